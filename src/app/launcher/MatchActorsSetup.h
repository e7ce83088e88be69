#pragma once

namespace platform {
class Application;
class EntityLogicRegistry;
}  // namespace platform

namespace arena {

// The actors of a match (players, foods and props, build sites and towers, enemy waves): their entity logics, their
// managers' hooks into the game flow, and the managers' per-frame updates in the game-manager stage. Their scene
// components are registered with the game's component types (RegisterGameComponents).
void RegisterMatchActorLogics(platform::EntityLogicRegistry& registry);
void RegisterMatchActorManagers();
// Adds the managers' updates after the ones already in the stage, in the order their state is cleared.
void AddMatchManagerUpdates(platform::Application& app);

}  // namespace arena
