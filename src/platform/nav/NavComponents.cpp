/*
 * Makes the agent component known to the registry under its prefab type name.
 */
#include "platform/nav/NavComponents.h"

#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {

void RegisterNavComponents(ComponentRegistry& registry) {
    registry.Register<NavMeshAgent>("NavMeshAgent");
}

}  // namespace platform
