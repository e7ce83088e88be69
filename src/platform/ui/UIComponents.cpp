/*
 * Ties the names used in layouts to the widget classes behind them, by entering each class in the
 * given registry under a string. UIManager's constructor runs this on its loader's registry.
 */
#include "platform/ui/UIComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyButton.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VirtualJoystick.h"

namespace platform {

void RegisterUIComponents(ComponentRegistry& registry) {
    // UIManager looks for this name to tell whether the set is already registered, so a second
    // manager on the same loader does not register it again.
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<CanvasScaler>("CanvasScaler");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<KeyButton>("KeyButton");
    registry.Register<Slider>("Slider");
    registry.Register<ScrollRect>("ScrollRect");
    registry.Register<RecyclingList>("RecyclingList");
    registry.Register<RectMask2D>("RectMask2D");
    registry.Register<VirtualJoystick>("VirtualJoystick");
}

}  // namespace platform
