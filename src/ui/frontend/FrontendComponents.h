#pragma once

namespace platform {
class ComponentRegistry;
class EntityLogicRegistry;
}  // namespace platform

namespace arena {

// The shared front-end widgets and forms UI layouts may name: CommonButton, KivRadioButtonGroup,
// KivRadioButtonItem, KivCanvasScaler, UIMaskComponent, SettingUI, ComfortForm,
// HandedMirror, LoadForm, SuccessForm, TurntableUI.
void RegisterFrontendUIComponents(platform::ComponentRegistry& uiRegistry);
// AttentionEntity; names already registered are left as they are.
void RegisterFrontendEntityLogics(platform::EntityLogicRegistry& registry);

}  // namespace arena
