/*
 * Registers GameForm under its type name unless that name is taken, so repeated calls change
 * nothing.
 */
#include "ui/match/MatchUIComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/match/GameForm.h"

namespace arena {

void RegisterMatchUIComponents(platform::ComponentRegistry& registry) {
    if (!registry.Has("GameForm")) {
        registry.Register<GameForm>("GameForm");
    }
}

}  // namespace arena
