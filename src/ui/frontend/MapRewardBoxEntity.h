#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "entity/Entity.h"

namespace platform {
class Animator;
}  // namespace platform

namespace arena {

class MapRewardEntityData;

// A reward box standing beside an island of the level map. Once its level is passed a tap opens it and, after the
// lid has sprung, shows its content; before that a tap tells the player from which level it opens.
class MapRewardBoxEntity : public Entity {
public:
    static constexpr std::string_view LogicTypeName = "MapRewardBoxEntity";
    static constexpr float SideOffset = 4.5f;  // [Units: m] from the island's centre, towards the road's middle
    static constexpr float Height = -0.55f;
    // The chest model is a hand's size beside a 7 m island; shown larger so it reads, and takes taps, on the map.
    static constexpr float BoxScale = 2.0f;       // [Units: m]
    static constexpr float OpenDelay = 2.0f;      // [Units: s] from the tap to the reward form
    static constexpr float AutoOpenDelay = 2.0f;  // [Units: s] from the show, for the first box
    // The first box opens by itself when the player reaches this level, standing on the level before it.
    static constexpr int AutoOpenLevel = 6;
    static constexpr int AutoOpenBoxLevel = 5;

    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnHide(bool isShutdown, const std::any& userData) override;

    void ShowRewardUI();
    MapRewardEntityData* Data() const { return _entityData.get(); }

private:
    std::shared_ptr<MapRewardEntityData> _entityData;
    platform::Animator* _animator = nullptr;
};

}  // namespace arena
