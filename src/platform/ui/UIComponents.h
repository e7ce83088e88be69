#pragma once

namespace platform {

class ComponentRegistry;

// Canvas, CanvasGroup, CanvasScaler, Image, Text, Button, Toggle, Slider, ScrollRect, RecyclingList,
// RectMask2D, VirtualJoystick: the widgets a UI layout may name.
void RegisterUIComponents(ComponentRegistry& registry);

}  // namespace platform
