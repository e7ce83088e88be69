#pragma once

#include <cstddef>

#include "actors/players/IPlayerHud.h"
#include "core/game/MatchManagers.h"

// Stand-ins for the match's collaborators, for fixtures that build part of a match by hand.
namespace arena::testing {

// A HUD that shows nothing: players run without bars and arrows.
class NoPlayerHud : public IPlayerHud {
public:
    IPlayerHudItem* ShowGoldItem(platform::Transform*) override { return nullptr; }
    IPlayerTipsItem* ShowPlayerTips(platform::Transform*) override { return nullptr; }
};

// The composition connects every clear slot; a test that registered only its own module's gives the others one
// that does nothing before it clears.
inline void ConnectRemainingClears(MatchManagers& managers) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(MatchManagers::ClearSlot::Count); ++i) {
        const auto slot = static_cast<MatchManagers::ClearSlot>(i);
        if (!managers.HasClear(slot)) {
            managers.RegisterClear(slot, [] {});
        }
    }
}

}  // namespace arena::testing
