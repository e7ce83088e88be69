#pragma once

namespace platform {
class ComponentRegistry;
class EntityLogicRegistry;
}  // namespace platform

namespace arena {

class IEnemyPlayers;

// Scene components of the enemy waves by type name ("EnemyProduceComppnent", "EnemyProduceUIComponent").
// Names already taken are left as they are.
void RegisterEnemyComponents(platform::ComponentRegistry& registry);
// The soldier logics (MeleeEntity, ArcherEnemyEntity).
void RegisterEnemyLogics(platform::EntityLogicRegistry& registry);
// Hooks the manager into the match: the level reader's spawn-point hand-over and the per-match clear. The soldiers
// see the match's players through players, which must outlive the match.
void RegisterEnemyManagers(IEnemyPlayers& players);

}  // namespace arena
