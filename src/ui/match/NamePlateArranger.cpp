/*
 * Collects the live head bars, works out where each plate would like to be, lets NamePlateLayout
 * settle the conflicts and writes the positions and visibility back. m_Plates, m_Arranged and the
 * returned placements run in parallel: index i is the same bar in all three. Positions are in root
 * units counted from the root rect's minimum corner, and tower bars are converted from pixels to
 * match. Bars skipped while collecting keep the position and alpha they already had.
 */
#include "ui/match/NamePlateArranger.h"

#include <algorithm>
#include <optional>

#include "actors/foods/FoodsEntity.h"
#include "actors/players/PlayerEntity.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/match/GoldItem.h"
#include "ui/match/HUDItemManager.h"

namespace arena {

namespace {

// The point the bar floats at: the head node, or above the player's stack when that is taller.
glm::vec3 FloatPoint(const platform::Transform& head, const PlayerEntity* player) {
    glm::vec3 point = head.Position();
    if (player == nullptr) {
        return point;
    }
    for (const FoodsEntity* food : player->CachedFoods) {
        if (food != nullptr) {
            // Only the height changes. With the head at 1.8 and the highest food at 2.5, the point
            // rises to 3.2; a food at 1.5, below the head, still lifts it to 2.2.
            point.y = std::max(point.y, food->CachedTransform().Position().y + NamePlateArranger::StackClearance);
        }
    }
    return point;
}

}  // namespace

// Enlarges but never shrinks: a name 12.5 pixels high gets 20 / 12.5 = 1.6, one of 40 pixels stays
// at 1. A height of 0 also gives 1, which avoids the division.
float NamePlateArranger::ItemScale(float pixelsPerUnit) {
    const float namePixels = static_cast<float>(GoldItem::NameFontSize) * GoldItem::TitleScale * pixelsPerUnit;
    return namePixels > 0.0f ? std::max(1.0f, MinNamePixels / namePixels) : 1.0f;
}

void NamePlateArranger::Arrange(HUDItemManager& gold, const HUDItemManager* towerBars) {
    platform::RectTransform* root = gold.m_HUDInstanceRoot;
    if (root == nullptr) {
        return;
    }
    platform::UIRect rootRect;
    glm::vec2 pixelsPerUnit(1.0f);
    root->Compute(rootRect, pixelsPerUnit);
    // Both values are divided by below, so a root without a usable scale leaves the bars as they
    // are.
    if (pixelsPerUnit.x <= 0.0f || pixelsPerUnit.y <= 0.0f) {
        return;
    }
    const platform::UIRect screen{glm::vec2(0.0f), rootRect.Size() / pixelsPerUnit};
    const float scale = ItemScale(pixelsPerUnit.y);

    m_Plates.clear();
    m_Arranged.clear();
    const std::vector<HUDItem*>& items = gold.ActiveItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* item = dynamic_cast<GoldItem*>(items[i]);
        // Dying bars and those with nothing to follow are left out, so they take no room from the
        // others.
        if (item == nullptr || item->Death || item->Followed() == nullptr || item->Rect() == nullptr) {
            continue;
        }
        const PlayerEntity* player = item->Followed()->GetGameObject().GetComponentInParent<PlayerEntity>(true);
        const std::optional<glm::vec2> point = HUDItem::ProjectToRoot(*root, FloatPoint(*item->Followed(), player));
        if (!point) {
            continue;  // behind the camera: the item has faded itself out
        }
        item->GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
        // The offset leads from the item's position to its plate's centre and grows with the item.
        // It is added for the layout and taken off again when the result is written.
        const glm::vec2 offset = item->PlateOffset() * scale;
        NamePlateLayout::Plate plate;
        plate.Anchor = *point + offset;
        plate.Size = item->PlateSize() * scale;
        plate.Own = player != nullptr && player->IsMyPlayer();
        // The layout places plates in key order after the local player's, so the earlier of two
        // rival bars in the list keeps its place and the later one gives way.
        plate.Key = static_cast<int>(i);
        m_Plates.push_back(plate);
        // Pushed together with the plate, after the last continue, which keeps the two lists in
        // step.
        m_Arranged.push_back(Arranged{item, offset});
    }

    m_KeepClear.clear();
    if (towerBars != nullptr) {
        for (const HUDItem* bar : towerBars->ActiveItems()) {
            const auto* group = bar->GetGameObject().GetComponent<platform::CanvasGroup>();
            // A tower bar that is dying or fully faded covers nothing visible, so names may use
            // its place.
            if (bar->Death || bar->Rect() == nullptr || (group != nullptr && group->Alpha <= 0.0f)) {
                continue;
            }
            // With a root minimum of 0 and 2 pixels per unit, an edge at pixel 200 lies at 100
            // root units.
            const platform::UIRect pixels = bar->Rect()->WorldRect();
            m_KeepClear.push_back(platform::UIRect{(pixels.Min - rootRect.Min) / pixelsPerUnit,
                                                   (pixels.Max - rootRect.Min) / pixelsPerUnit});
        }
    }
    const std::vector<NamePlateLayout::Placement> places = NamePlateLayout::Arrange(m_Plates, screen, m_KeepClear);
    for (std::size_t i = 0; i < m_Arranged.size(); ++i) {
        GoldItem& item = *m_Arranged[i].Item;
        // Turns the plate's centre back into the item's position: a centre at height 350 with an
        // offset of 30 puts the item at 320.
        item.Rect()->AnchoredPosition = places[i].Centre - m_Arranged[i].Offset;
        if (auto* group = item.GetGameObject().GetComponent<platform::CanvasGroup>()) {
            // Hidden through alpha, with the object left active. Alpha is written in both cases,
            // so a plate that is shown again becomes visible at once.
            group->Alpha = places[i].Shown ? 1.0f : 0.0f;
        }
        // Last among its siblings draws on top; only moved when it is not, as a move changes the UI's structure.
        if (m_Plates[i].Own) {
            platform::Transform& transform = item.GetTransform();
            if (const platform::Transform* parent = transform.Parent();
                parent != nullptr && transform.GetSiblingIndex() + 1 != static_cast<int>(parent->ChildCount())) {
                transform.SetSiblingIndex(static_cast<int>(parent->ChildCount()) - 1);
            }
        }
    }
}

}  // namespace arena
