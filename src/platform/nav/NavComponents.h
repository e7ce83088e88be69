#pragma once

namespace platform {

class ComponentRegistry;

// Registers "NavMeshAgent" so prefabs can carry agents.
void RegisterNavComponents(ComponentRegistry& registry);

}  // namespace platform
