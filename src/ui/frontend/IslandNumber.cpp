/*
 * Lays a level number flat on an island as seven-segment digits made of thin boxes. Show tags the
 * digit node with the text it displays, so a repeat call with the same number stops early and a
 * different number replaces the whole node. AddDigit then places one box for each lit segment of a
 * digit.
 */
#include "ui/frontend/IslandNumber.h"

#include <array>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"

namespace arena {

namespace {

// Segments a to g: top, top right, bottom right, bottom, bottom left, top left, middle.
constexpr std::array<unsigned, 10> kDigitSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

struct Segment {
    float X;  // across the road, from the digit's centre
    float Z;  // along the road
    bool Across;
};

// The order must match the bits of kDigitSegments, because AddDigit pairs bit s with entry s.
std::array<Segment, 7> Segments() {
    const float w = IslandNumber::DigitWidth / 2.0f;
    const float h = IslandNumber::DigitHeight / 2.0f;
    return {{{0.0f, h, true},
             {w, h / 2.0f, false},
             {w, -h / 2.0f, false},
             {0.0f, -h, true},
             {-w, -h / 2.0f, false},
             {-w, h / 2.0f, false},
             {0.0f, 0.0f, true}}};
}

void AddDigit(platform::GameObject& parent, int digit, float centreX) {
    const std::array<Segment, 7> segments = Segments();
    for (std::size_t s = 0; s < segments.size(); ++s) {
        if ((kDigitSegments[static_cast<std::size_t>(digit)] & (1u << s)) == 0) {
            continue;
        }
        platform::GameObject& bar = parent.CreateChild("Segment");
        bar.SetLayer(parent.Layer());
        bar.GetTransform().SetLocalPosition(glm::vec3(centreX + segments[s].X, 0.0f, segments[s].Z));
        auto& mesh = bar.AddComponent<platform::MeshRenderer>();
        mesh.Primitive = platform::MeshPrimitive::Box;
        mesh.CastShadows = false;
        mesh.Materials = {glm::vec4(1.0f)};
        // Bars along the road cover half the digit plus a stroke, 1.3 + 0.4 = 1.7, so their ends
        // overlap the crossing bars and close the corners.
        const float along = IslandNumber::DigitHeight / 2.0f + IslandNumber::Stroke;
        mesh.Size = segments[s].Across
                        ? glm::vec3(IslandNumber::DigitWidth + IslandNumber::Stroke, 0.06f, IslandNumber::Stroke)
                        : glm::vec3(IslandNumber::Stroke, 0.06f, along);
    }
}

}  // namespace

// The number must not be negative: every character is used as a digit index, and a minus sign is
// none.
void IslandNumber::Show(platform::Transform& island, int number) {
    const std::string text = std::to_string(number);
    if (platform::Transform* old = island.Find(NodeName)) {
        if (old->Parent() == &island && old->GetGameObject().Tag() == text) {
            return;
        }
        platform::GameObject::DestroyImmediate(&old->GetGameObject());
    }
    platform::GameObject& digits = island.GetGameObject().CreateChild(NodeName);
    digits.SetTag(text);
    digits.SetLayer(island.GetGameObject().Layer());
    digits.GetTransform().SetLocalPosition(glm::vec3(0.0f, TopHeight, 0.0f));
    const float advance = DigitWidth + DigitSpacing;
    // Centres the row on the island: two digits advance by 1.4 + 0.55 = 1.95 and sit at -0.975 and
    // 0.975, a single one at 0.
    const float first = -advance * static_cast<float>(text.size() - 1) / 2.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        AddDigit(digits, text[i] - '0', first + advance * static_cast<float>(i));
    }
}

}  // namespace arena
