#include "app/components/GameComponents.h"

#include "platform/assets/AssetLoader.h"
#include "platform/nav/NavComponents.h"
#include "platform/ui/UIComponents.h"
#include "ui/frontend/FrontendComponents.h"

namespace arena {

void RegisterGameComponents(platform::AssetLoader& loader) {
    platform::RegisterNavComponents(loader.Components());
    platform::RegisterUIComponents(loader.Components());
    RegisterFrontendUIComponents(loader.Components());
}

}  // namespace arena
