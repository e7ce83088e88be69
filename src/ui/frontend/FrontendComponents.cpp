#include "ui/frontend/FrontendComponents.h"

#include <string>

#include "entity/EntityLogicTypes.h"
#include "platform/entity/EntityLogicRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/frontend/AttentionEntity.h"
#include "ui/frontend/CommonButton.h"
#include "ui/frontend/KivCanvasScaler.h"
#include "ui/frontend/KivRadioButtonGroup.h"
#include "ui/frontend/KivRadioButtonItem.h"
#include "ui/frontend/LoadForm.h"
#include "ui/frontend/SettingUI.h"
#include "ui/frontend/SuccessForm.h"
#include "ui/frontend/TurntableUI.h"
#include "ui/frontend/UIMaskComponent.h"

namespace arena {

void RegisterFrontendUIComponents(platform::ComponentRegistry& uiRegistry) {
    uiRegistry.Register<CommonButton>("CommonButton");
    uiRegistry.Register<KivRadioButtonGroup>("KivRadioButtonGroup");
    uiRegistry.Register<KivRadioButtonItem>("KivRadioButtonItem");
    uiRegistry.Register<KivCanvasScaler>("KivCanvasScaler");
    uiRegistry.Register<UIMaskComponent>("UIMaskComponent");
    uiRegistry.Register<SettingUI>("SettingUI");
    uiRegistry.Register<LoadForm>("LoadForm");
    uiRegistry.Register<SuccessForm>("SuccessForm");
    uiRegistry.Register<TurntableUI>("TurntableUI");
}

void RegisterFrontendEntityLogics(platform::EntityLogicRegistry& registry) {
    if (!registry.Has(EntityLogicTypes::AttentionEntity)) {
        registry.Register<AttentionEntity>(std::string(EntityLogicTypes::AttentionEntity));
    }
}

}  // namespace arena
