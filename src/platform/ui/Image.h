#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace platform {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite on a rectangle. A layout may name the sprite before it is resolved; SpriteName is what shows.
class Image : public Graphic {
public:
    ImageType Type = ImageType::Simple;
    ::platform::FillMethod FillMethod = ::platform::FillMethod::Horizontal;
    float FillAmount = 1.0f;  // [Limit: 0..1]
    int FillOrigin = 0;
    bool FillClockwise = true;
    bool PreserveAspect = false;

    const std::string& SpriteName() const { return m_SpriteName; }
    const SpritePtr& GetSprite() const { return m_Sprite; }
    void SetSprite(SpritePtr sprite);
    void SetSpriteName(std::string name);
    void SetFillAmount(float amount);
    // The rectangle takes the sprite's pixel size (nothing without a sprite of known size).
    void SetNativeSize();

    bool ReadFields(ComponentFields& fields) override;

private:
    std::string m_SpriteName;
    SpritePtr m_Sprite;
};

}  // namespace platform
