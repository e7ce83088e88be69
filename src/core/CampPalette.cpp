/*
 * Finds the colour, sprite name and shape glyph of a camp under a palette, and recolours live
 * objects when the palette changes. MatManager holds the current palette; nothing is cached here.
 * Use switches it, gathers the root objects of scenes, entities and UI, and hands them to Repaint,
 * which recognises a camp by the old colour an object still shows. Labels that went through
 * PaintName carry their camp in a CampNameMark instead, so they don't depend on that match.
 */
#include "core/CampPalette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include "core/CampNameMark.h"
#include "core/CampPaletteChangedEvent.h"
#include "data/DRNameColor.h"
#include "entity/MatManager.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "platform/entity/EntityManager.h"
#include "platform/event/EventPool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TextMesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIManager.h"

namespace arena {

namespace {

// The order matters: a camp's position here also selects its name colour row and its entry in
// kShapes, so all three must change together.
constexpr std::array kCamps{CampType::Camp1, CampType::Camp2, CampType::Camp3,
                            CampType::Camp4, CampType::Camp5, CampType::Camp6};
// Row of the first camp in kCamps; the others follow without gaps, so Camp3 reads row 1003.
constexpr int kFirstNameColorId = 1001;
// The sprites drawn in a camp's colour, by their names under the shipped palette (a camp number follows); the
// colour-blind ones are the same names in this folder.
constexpr std::array<std::string_view, 4> kCampSprites{"Tower/T", "Tower/progress", "HUD/LevelPro", "HUD/PlayerTipsUI"};
constexpr std::string_view kColourBlindSprites = "ColourBlind/";
// A glyph and the space after it.
constexpr std::string_view kMarkSeparator = " ";

using ColorKey = std::array<int, 3>;

// Rounds each channel to 0..255 so that small float differences don't prevent a match: 0.5 becomes
// 128. Alpha is left out, so a faded object is still recognised.
ColorKey Key(const glm::vec4& color) {
    const auto channel = [](float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    return {channel(color.r), channel(color.g), channel(color.b)};
}

// Gives -1 for a camp outside kCamps; callers must test for it before using the result as an
// index.
int CampIndex(CampType camp) {
    for (std::size_t i = 0; i < kCamps.size(); ++i) {
        if (kCamps[i] == camp) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::optional<glm::vec4> ModelColor(PaletteKind kind, CampType camp) {
    for (const StructData& entry : MatManager::CampColors(kind, false)) {
        if (entry.key == camp) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// Empty when the data tables aren't there yet, the row is missing or the text isn't six characters
// long; NameColorOf then falls back to the model colour.
std::optional<glm::vec4> TableNameColor(CampType camp) {
    const int index = CampIndex(camp);
    if (index < 0 || GameEntry::DataTable == nullptr) {
        return std::nullopt;
    }
    const auto* table = GameEntry::DataTable->GetDataTable<DRNameColor>();
    const DRNameColor* row = table != nullptr ? table->GetDataRow(kFirstNameColorId + index) : nullptr;
    if (row == nullptr || row->NameColor().size() != 6) {
        return std::nullopt;
    }
    // The text is read as RRGGBB: "FF8000" gives red 1.0, green 128/255 and blue 0.
    const unsigned long hex = std::stoul(row->NameColor(), nullptr, 16);
    return glm::vec4(static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
                     static_cast<float>(hex & 0xFF) / 255.0f, 1.0f);
}

std::optional<glm::vec4> NameColorOf(PaletteKind kind, CampType camp) {
    // The shipped names keep the colours of their table; the colour-blind names take the model colours.
    if (kind == PaletteKind::Standard) {
        if (auto table = TableNameColor(camp)) {
            return table;
        }
    }
    return ModelColor(kind, camp);
}

// Old colour -> camp, for the models and the texts of one palette.
std::map<ColorKey, CampType> CampsByColor(PaletteKind kind) {
    std::map<ColorKey, CampType> camps;
    for (CampType camp : kCamps) {
        // Both colours of a camp are entered, since an object may show either. emplace keeps the
        // first entry, so if two camps round to the same key, the one earlier in kCamps gets it.
        if (auto model = ModelColor(kind, camp)) {
            camps.emplace(Key(*model), camp);
        }
        if (auto name = NameColorOf(kind, camp)) {
            camps.emplace(Key(*name), camp);
        }
    }
    return camps;
}

bool IsCampSprite(std::string_view sprite) {
    for (std::string_view stem : kCampSprites) {
        // Exactly one digit from 1 to 6 may follow the stem: "Tower/T3" matches, "Tower/T7" and
        // "Tower/T10" don't.
        if (sprite.size() == stem.size() + 1 && sprite.substr(0, stem.size()) == stem && sprite.back() >= '1' &&
            sprite.back() <= '6') {
            return true;
        }
    }
    return false;
}

// Removes the folder before adding it, so the input may come from either palette and the folder
// never doubles. "ColourBlind/Tower/T3" becomes "Tower/T3" under the standard palette and stays as
// it is under the other.
std::string SpriteFor(std::string_view sprite, PaletteKind kind) {
    std::string_view shipped = sprite;
    if (shipped.substr(0, kColourBlindSprites.size()) == kColourBlindSprites) {
        shipped.remove_prefix(kColourBlindSprites.size());
    }
    if (!IsCampSprite(shipped)) {
        // Returns the name as it came, with its folder if it had one, so sprites that aren't a
        // camp's are untouched.
        return std::string(sprite);
    }
    return kind == PaletteKind::ColourBlind ? std::string(kColourBlindSprites) + std::string(shipped)
                                            : std::string(shipped);
}

std::string MarkedText(std::string_view text, CampType camp, PaletteKind kind) {
    // Any earlier shape is taken off first. Painting a label twice doesn't stack glyphs, and a
    // label that moves to another camp loses the old one.
    const std::string_view name = CampPalette::Unmarked(text);
    if (kind != PaletteKind::ColourBlind || CampPalette::ShapeGlyph(camp).empty()) {
        return std::string(name);
    }
    std::string marked(CampPalette::ShapeGlyph(camp));
    marked += kMarkSeparator;
    marked += name;
    return marked;
}

}  // namespace

PaletteKind CampPalette::Current() {
    return MatManager::Instance().Palette();
}

CampShape CampPalette::Shape(CampType camp) {
    // Parallel to kCamps: Camp2 has index 1 and so gets the square.
    static constexpr std::array kShapes{CampShape::Circle,  CampShape::Square, CampShape::Triangle,
                                        CampShape::Diamond, CampShape::Star,   CampShape::Hexagon};
    const int index = CampIndex(camp);
    return index >= 0 ? kShapes[static_cast<std::size_t>(index)] : CampShape::None;
}

// The views refer to string literals and stay valid for the whole run. Their size counts bytes,
// not characters.
std::string_view CampPalette::ShapeGlyph(CampType camp) {
    switch (Shape(camp)) {
        case CampShape::Circle:
            return "\u25CF";
        case CampShape::Square:
            return "\u25A0";
        case CampShape::Triangle:
            return "\u25B2";
        case CampShape::Diamond:
            return "\u25C6";
        case CampShape::Star:
            return "\u2605";
        case CampShape::Hexagon:
            return "\u2B22";
        case CampShape::None:
            break;
    }
    return {};
}

std::string_view CampPalette::Unmarked(std::string_view text) {
    // Tries the glyphs of all camps, because the text may have been marked for a different one.
    // Each camp in kCamps must have a glyph: an empty one would match any text that starts with a
    // space and cut it.
    for (CampType camp : kCamps) {
        const std::string_view glyph = ShapeGlyph(camp);
        if (text.size() >= glyph.size() + kMarkSeparator.size() && text.substr(0, glyph.size()) == glyph &&
            text.substr(glyph.size(), kMarkSeparator.size()) == kMarkSeparator) {
            return text.substr(glyph.size() + kMarkSeparator.size());
        }
    }
    return text;
}

std::string CampPalette::CampSprite(std::string_view sprite) {
    return SpriteFor(sprite, Current());
}

glm::vec4 CampPalette::NameColor(CampType camp) {
    // White when neither the table nor the model colours know the camp.
    return NameColorOf(Current(), camp).value_or(glm::vec4(1.0f));
}

// Works on the text the label holds now, so set the name first and call this afterwards. An
// existing mark is reused, so a label can be painted again for another camp.
void CampPalette::PaintName(platform::Text& label, CampType camp) {
    platform::GameObject& object = label.GetGameObject();
    CampNameMark* mark = object.GetComponent<CampNameMark>();
    if (mark == nullptr) {
        mark = &object.AddComponent<CampNameMark>();
    }
    mark->Camp = camp;
    label.Color = NameColor(camp);
    label.SetText(MarkedText(label.GetText(), camp, Current()));
}

int CampPalette::Repaint(const std::vector<platform::GameObject*>& roots, PaletteKind from, PaletteKind to) {
    // Built from the old palette, so `from` must be the one the objects were last painted in;
    // otherwise their colours aren't found and stay.
    const std::map<ColorKey, CampType> models = CampsByColor(from);
    int changed = 0;
    // Looks up the camp by the colour now shown and writes that camp's new colour over it. A
    // colour that belongs to no camp is left alone. The flag chooses between name and model
    // colours, which can differ under the standard palette.
    const auto repaint = [&](glm::vec4& color, bool name) {
        const auto it = models.find(Key(color));
        if (it == models.end()) {
            return;
        }
        const std::optional<glm::vec4> next = name ? NameColorOf(to, it->second) : ModelColor(to, it->second);
        if (next.has_value()) {
            color = glm::vec4(glm::vec3(*next), color.a);
            ++changed;
        }
    };
    for (platform::GameObject* root : roots) {
        if (root == nullptr) {
            continue;
        }
        for (platform::MeshRenderer* mesh : root->GetComponentsInChildren<platform::MeshRenderer>(true)) {
            for (glm::vec4& material : mesh->Materials) {
                repaint(material, false);
            }
        }
        for (platform::Image* image : root->GetComponentsInChildren<platform::Image>(true)) {
            repaint(image->Color, false);
            // Sprites are matched by name, independently of the tint, so one image can add two to
            // the count.
            const std::string sprite = SpriteFor(image->SpriteName(), to);
            if (sprite != image->SpriteName()) {
                image->SetSpriteName(sprite);
                ++changed;
            }
        }
        for (platform::TextMesh* text : root->GetComponentsInChildren<platform::TextMesh>(true)) {
            repaint(text->Color, true);
        }
        for (platform::Text* text : root->GetComponentsInChildren<platform::Text>(true)) {
            // The mark names the camp directly, so the label is repainted even if its colour was
            // changed elsewhere. If the new palette has no colour for the camp, the present one
            // stays.
            if (const CampNameMark* mark = text->GetGameObject().GetComponent<CampNameMark>()) {
                text->Color = NameColorOf(to, mark->Camp).value_or(text->Color);
                text->SetText(MarkedText(text->GetText(), mark->Camp, to));
                ++changed;
            } else {
                repaint(text->Color, true);
            }
        }
    }
    return changed;
}

bool CampPalette::Use(PaletteKind kind) {
    MatManager& mats = MatManager::Instance();
    // Read before the switch, because Repaint needs the old palette to recognise the colours on
    // screen.
    const PaletteKind previous = mats.Palette();
    if (previous == kind) {
        return false;
    }
    mats.UsePalette(kind);
    std::vector<platform::GameObject*> roots;
    // Each manager may be absent; its objects are then left out and the switch still goes through.
    if (GameEntry::Scene != nullptr) {
        for (platform::Scene* scene : GameEntry::Scene->GetLoadedScenes()) {
            for (platform::GameObject* root : scene->GetRootGameObjects()) {
                roots.push_back(root);
            }
        }
    }
    if (GameEntry::Entity != nullptr) {
        for (platform::GameObject* root : GameEntry::Entity->InstanceScene().GetRootGameObjects()) {
            roots.push_back(root);
        }
    }
    if (GameEntry::UI != nullptr) {
        roots.push_back(&GameEntry::UI->Root());
    }
    const int changed = Repaint(roots, previous, kind);
    platform::Log::Info("Camp palette '{0}': {1} colours repainted.",
                        kind == PaletteKind::ColourBlind ? "colourblind" : "standard", changed);
    if (GameEntry::Event != nullptr) {
        GameEntry::Event->FireNow(nullptr, CampPaletteChangedEvent::Create(previous, kind));
    }
    return true;
}

}  // namespace arena
