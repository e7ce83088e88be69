#pragma once

#include "platform/scene/Component.h"
#include "types/CampType.h"

namespace platform {
class GameObject;
class RectTransform;
class Text;
}  // namespace platform

namespace arena {

class PlayerEntity;

// One entry of the match's rank bar: a player's name in its camp colour, its highest tower level, and a death
// mark while the player is out. An item without a player (camp Public) stays hidden.
class RankItem : public platform::Component {
public:
    ::arena::CampType CampType = ::arena::CampType::Public;
    platform::Text* RankLable = nullptr;
    platform::Text* TowerLevelLable = nullptr;
    platform::GameObject* DeathImage = nullptr;

    PlayerEntity* GetPlayer() const { return _playerEntity; }

    // Empties the item: no player, hidden.
    void ResetItem();
    void SetPlayer(PlayerEntity& player);
    // Puts the item on the slot's place, shows the tower level and the death mark.
    void Refresh(const platform::RectTransform& slot, int towerLevel);

private:
    void FindParts();

    PlayerEntity* _playerEntity = nullptr;
};

}  // namespace arena
