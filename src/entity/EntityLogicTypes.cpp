/*
 * Puts the Effect logic into the given registry; the Has check lets repeated calls pass without
 * registering it twice.
 */
#include "entity/EntityLogicTypes.h"

#include <string>

#include "entity/Effect.h"
#include "platform/entity/EntityLogicRegistry.h"

namespace arena {

void RegisterEntityLogics(platform::EntityLogicRegistry& registry) {
    if (!registry.Has(Effect::LogicTypeName)) {
        registry.Register<Effect>(std::string(Effect::LogicTypeName));
    }
}

}  // namespace arena
