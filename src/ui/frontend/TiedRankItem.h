#pragma once

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace arena {

class PlayerEntity;

// One row of the tie list: the player's name in its camp colour, its highest tower level of the match, and the
// highlight behind the local player's row.
class TiedRankItem : public platform::Component {
public:
    // Fills the row with the player and shows it at full size.
    void SetPlayer(const PlayerEntity& player);
    // A row without a player.
    void Hide();

    platform::GameObject* MaskImage() const { return _maskImage; }
    platform::Text* PlayerName() const { return _playerName; }
    platform::Text* TowerLable() const { return _towerLable; }

private:
    void FindParts();

    platform::GameObject* _maskImage = nullptr;
    platform::Text* _playerName = nullptr;
    platform::Text* _towerLable = nullptr;
    bool m_Found = false;
};

}  // namespace arena
