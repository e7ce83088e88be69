/*
 * Fills one row of the tie list from a player, looking up the row's parts on first use so that no
 * earlier set-up call is needed.
 */
#include "ui/frontend/TiedRankItem.h"

#include "actors/players/PlayerEntity.h"
#include "core/CampPalette.h"
#include "entity/PlayerEntityData.h"
#include "platform/base/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/frontend/FormChildren.h"

namespace arena {

// The flag is set even if a part is missing, so a failed lookup is not repeated; SetPlayer checks
// each pointer before using it.
void TiedRankItem::FindParts() {
    if (m_Found) {
        return;
    }
    m_Found = true;
    platform::Transform& self = GetTransform();
    platform::Transform* mask = FormChildren::Node(self, "Mask");
    _maskImage = mask != nullptr ? &mask->GetGameObject() : nullptr;
    _playerName = FormChildren::Get<platform::Text>(self, "PlayerName");
    _towerLable = FormChildren::Get<platform::Text>(self, "TowerLevel");
}

void TiedRankItem::SetPlayer(const PlayerEntity& player) {
    FindParts();
    // A pulse killed midway leaves the row off its normal size, so each filling starts again from
    // scale 1.
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    GetGameObject().SetActive(true);
    if (_maskImage != nullptr) {
        _maskImage->SetActive(player.IsMyPlayer());
    }
    if (_playerName != nullptr) {
        _playerName->SetText(player.Data != nullptr ? player.Data->Name() : std::string());
        CampPalette::PaintName(*_playerName, player.GetCampType());
    }
    if (_towerLable != nullptr) {
        _towerLable->SetText(platform::Format("{0}", player.MaxTowerLevelHas));
    }
}

void TiedRankItem::Hide() {
    GetGameObject().SetActive(false);
}

}  // namespace arena
