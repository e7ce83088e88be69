/*
 * Assembles the node trees of the three HUD items in code. Small helpers add a rect, image, text
 * or fill bar to a node, and each Build method nests them under an item root that is anchored
 * bottom left and ignores the pointer. The item's component is added last, when its whole tree
 * exists. Siblings are drawn in creation order, so the order of the calls decides what covers
 * what.
 */
#include "ui/match/HUDItemTemplates.h"

#include <string>

#include <glm/glm.hpp>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/match/GoldItem.h"
#include "ui/match/HPBarItem.h"
#include "ui/match/NamePlateLayout.h"
#include "ui/match/PlayerTipsItem.h"

namespace arena {

namespace {

constexpr glm::vec4 kLabelColor{1.0f, 1.0f, 1.0f, 1.0f};

// HUDNodes looks parts up by name, so the names given here, odd spellings included, must match the
// ones searched for. Position and pivot default to zero and the centre.
platform::GameObject& Node(platform::GameObject& parent, std::string name, glm::vec2 size,
                           glm::vec2 position = glm::vec2(0.0f), glm::vec2 pivot = glm::vec2(0.5f)) {
    platform::GameObject& node = parent.CreateChild(std::move(name));
    auto& rect = node.AddComponent<platform::RectTransform>();
    rect.SizeDelta = size;
    rect.AnchoredPosition = position;
    rect.Pivot = pivot;
    return node;
}

// Turning RaycastTarget off keeps the graphic from catching touches meant for the joystick.
platform::Image& AddImage(platform::GameObject& node, const std::string& sprite) {
    auto& image = node.AddComponent<platform::Image>();
    image.SetSpriteName(sprite);
    image.RaycastTarget = false;
    return image;
}

platform::Text& AddText(platform::GameObject& node, int fontSize, std::string value = {}) {
    auto& text = node.AddComponent<platform::Text>();
    text.FontSize = fontSize;
    text.Value = std::move(value);
    text.Color = kLabelColor;
    return text;
}

// A filled image shows a horizontal share of itself, so a bar can change its level while its rect
// keeps its size.
platform::Image& AddBar(platform::GameObject& node, const std::string& sprite) {
    platform::Image& image = AddImage(node, sprite);
    image.Type = platform::ImageType::Filled;
    image.FillMethod = platform::FillMethod::Horizontal;
    return image;
}

// Anchored at the root's bottom left so the anchored position is the projected point itself.
platform::GameObject& ItemRoot(platform::Transform& parent, const char* name, glm::vec2 size) {
    platform::GameObject& item = parent.GetGameObject().CreateChild(name);
    auto& rect = item.AddComponent<platform::RectTransform>();
    rect.AnchorMin = glm::vec2(0.0f);
    rect.AnchorMax = glm::vec2(0.0f);
    rect.SizeDelta = size;
    auto& group = item.AddComponent<platform::CanvasGroup>();
    group.BlocksRaycasts = false;
    group.Interactable = false;
    return item;
}

}  // namespace

HPBarItem& HUDItemTemplates::BuildHPBarItem(platform::Transform& parent) {
    platform::GameObject& item = ItemRoot(parent, "HPBarItem", glm::vec2(240.0f, 60.0f));
    platform::GameObject& title = Node(item, "LevelTitle", glm::vec2(240.0f, 60.0f));
    platform::GameObject& node = Node(title, "TowerUINode", glm::vec2(190.0f, 30.0f), glm::vec2(20.0f, 0.0f));
    AddImage(node, "Tower/progressBg");
    // The fill is 8 smaller than its 190 by 30 background both ways, which leaves a border of 4 on
    // each side when centred.
    AddBar(Node(node, "LevelProgress", glm::vec2(182.0f, 22.0f)), "Tower/progress1");
    AddText(Node(node, "LevelLable1", glm::vec2(190.0f, 30.0f)), 24);
    // Built after the bar so that it covers the bar's left end: the bar starts at 20 - 95 = -75,
    // while the badge reaches from -121 to -69, an overlap of 6.
    platform::GameObject& badge = Node(title, "TowerColor", glm::vec2(52.0f, 52.0f), glm::vec2(-95.0f, 0.0f));
    AddImage(badge, "Tower/T1");
    AddText(Node(badge, "LevelLable", glm::vec2(52.0f, 52.0f)), 24);
    return item.AddComponent<HPBarItem>();
}

GoldItem& HUDItemTemplates::BuildGoldItem(platform::Transform& parent) {
    platform::GameObject& item = ItemRoot(parent, "GoldItem", glm::vec2(220.0f, 90.0f));
    platform::GameObject& title = Node(item, "LevelTitle", glm::vec2(220.0f, 90.0f));
    // The scale sits on the title and not on the item, because HUDItemManager sets the item's own
    // scale to 1 after building it.
    title.GetTransform().SetLocalScale(glm::vec3(GoldItem::TitleScale));
    // Drawn first, so the name sits on it; sized to the name when the name is set.
    AddImage(Node(title, "NamePlate", glm::vec2(200.0f, 44.0f), glm::vec2(0.0f, 28.0f)), "HUD/NamePlate").Color =
        NamePlateLayout::DarkPlate;
    AddText(Node(title, "PlayerName", glm::vec2(320.0f, 44.0f), glm::vec2(0.0f, 28.0f)), GoldItem::NameFontSize);
    // The bar spans -29 to -3 vertically and the name plate 6 to 50, so a gap of 9 stays between
    // them, before the title's scale.
    platform::GameObject& bar = Node(title, "LevelBar", glm::vec2(200.0f, 26.0f), glm::vec2(0.0f, -16.0f));
    AddImage(bar, "HUD/LevelProBg");
    AddBar(Node(bar, "LevelProgress", glm::vec2(192.0f, 18.0f)), "HUD/LevelPro1");
    AddText(Node(bar, "HpLable", glm::vec2(200.0f, 26.0f)), 22);
    return item.AddComponent<GoldItem>();
}

PlayerTipsItem& HUDItemTemplates::BuildPlayerTipsItem(platform::Transform& parent) {
    platform::GameObject& item = ItemRoot(parent, "PlayerTipsItem", glm::vec2(64.0f, 64.0f));
    platform::GameObject& rotation = Node(item, "RotationNode", glm::vec2(64.0f, 64.0f));
    // The node turns (0, -1) onto the direction from the rival to the local player, so the tip, drawn opposite to
    // (0, -1), ends up pointing at the rival.
    AddImage(Node(rotation, "UITipsImage", glm::vec2(40.0f, 40.0f)), "HUD/PlayerTipsUI1");
    // Both images are children of the rotation node, so the tip circles the centre at a distance
    // of 28. Being 16 high, it begins at 28 - 8 = 20, just where the 40 high image ends.
    AddImage(Node(rotation, "Tip", glm::vec2(16.0f, 16.0f), glm::vec2(0.0f, 28.0f)), "HUD/PlayerTipsUI1");
    return item.AddComponent<PlayerTipsItem>();
}

}  // namespace arena
