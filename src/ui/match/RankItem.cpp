/*
 * Fills one rank bar entry from a player and moves it to whatever slot it is handed. ResetItem has
 * to come first, because it alone looks up the labels and the death mark; SetPlayer then binds the
 * player and shows the item, and Refresh updates its place, level and mark. CampType doubles as
 * the sign of an empty item, which RankUI reads to skip it.
 */
#include "ui/match/RankItem.h"

#include "actors/players/PlayerEntity.h"
#include "core/CampPalette.h"
#include "entity/PlayerEntityData.h"
#include "platform/base/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/match/HUDNodes.h"

namespace arena {

void RankItem::FindParts() {
    platform::Transform& self = GetTransform();
    RankLable = HUDNodes::FindText(self, "RankLable");
    TowerLevelLable = HUDNodes::FindText(self, "TowerLevelLable");
    platform::Transform* death = HUDNodes::Find(self, "DeathImage");
    DeathImage = death != nullptr ? &death->GetGameObject() : nullptr;
}

void RankItem::ResetItem() {
    FindParts();
    _playerEntity = nullptr;
    // The leading :: reaches the enum, as the plain name means the member inside this class.
    CampType = ::arena::CampType::Public;
    GetGameObject().SetActive(false);
}

void RankItem::SetPlayer(PlayerEntity& player) {
    // Only the address is kept, so the item must be reset before it is used again once the player
    // is gone.
    _playerEntity = &player;
    GetGameObject().SetActive(true);
    CampType = player.GetCampType();
    if (DeathImage != nullptr) {
        DeathImage->SetActive(false);
    }
    if (RankLable != nullptr) {
        // A player without data gets an empty name rather than the one left by the previous
        // player.
        RankLable->SetText(player.Data != nullptr ? player.Data->Name() : std::string());
        CampPalette::PaintName(*RankLable, CampType);
    }
    if (TowerLevelLable != nullptr) {
        TowerLevelLable->SetText(platform::Format("{0}", player.MaxTowerLevelHas));
    }
}

void RankItem::Refresh(const platform::RectTransform& slot, int towerLevel) {
    // Items and slots lie in twin containers over the same bar, so taking the slot's placement puts the item on
    // the slot in any window shape.
    if (auto* rect = GetGameObject().GetComponent<platform::RectTransform>()) {
        // The size is not taken over, so the item keeps its own on every slot.
        rect->AnchorMin = slot.AnchorMin;
        rect->AnchorMax = slot.AnchorMax;
        rect->Pivot = slot.Pivot;
        rect->AnchoredPosition = slot.AnchoredPosition;
    }
    if (TowerLevelLable != nullptr) {
        TowerLevelLable->SetText(platform::Format("{0}", towerLevel));
    }
    // This reads through the kept pointer; RankUI checks that the player is still ranked before it
    // calls here.
    if (DeathImage != nullptr && _playerEntity != nullptr) {
        DeathImage->SetActive(_playerEntity->IsInState(PlayerState::PlayerFail));
    }
}

}  // namespace arena
