#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A string on a rectangle. Texts take no pointer input unless the layout asks for it.
class Text : public Graphic {
public:
    Text() { RaycastTarget = false; }

    std::string Value;
    std::string Font;
    int FontSize = 32;  // [Limit: > 0]
    TextAnchor Alignment = TextAnchor::MiddleCenter;

    const std::string& GetText() const { return Value; }
    void SetText(std::string value) { Value = std::move(value); }

    bool ReadFields(ComponentFields& fields) override;
};

}  // namespace platform
