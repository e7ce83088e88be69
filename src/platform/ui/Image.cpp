/*
 * Keeps an image's sprite, sprite name and fill settings consistent as they are set from code or
 * read from layout fields.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/scene/ComponentFields.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Image::SetSprite(SpritePtr sprite) {
    m_Sprite = std::move(sprite);
    // The name is taken from the member because the parameter was moved from on the line before. A
    // null sprite clears the name too.
    m_SpriteName = m_Sprite ? m_Sprite->Name : std::string();
}

void Image::SetSpriteName(std::string name) {
    // Dropped so that GetSprite can't return a sprite that belongs to the previous name.
    m_Sprite.reset();
    m_SpriteName = std::move(name);
}

void Image::SetFillAmount(float amount) {
    FillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (!m_Sprite || m_Sprite->Size.x <= 0.0f || m_Sprite->Size.y <= 0.0f) {
        return;
    }
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) {
        // With both anchors at one point the anchor span is zero and SizeDelta alone sets the
        // size. Anchors left at 0 and 1 in a 1000 wide parent would make a 200 wide sprite 1200
        // wide.
        rect->AnchorMax = rect->AnchorMin;
        rect->SizeDelta = m_Sprite->Size;
    }
}

bool Image::ReadFields(ComponentFields& fields) {
    ReadGraphicFields(fields);
    fields.Read("sprite", m_SpriteName);
    fields.ReadEnum("imageType", Type,
                    {{"simple", ImageType::Simple},
                     {"sliced", ImageType::Sliced},
                     {"tiled", ImageType::Tiled},
                     {"filled", ImageType::Filled}});
    fields.ReadEnum("fillMethod", FillMethod,
                    {{"horizontal", FillMethod::Horizontal},
                     {"vertical", FillMethod::Vertical},
                     {"radial90", FillMethod::Radial90},
                     {"radial180", FillMethod::Radial180},
                     {"radial360", FillMethod::Radial360}});
    fields.Read("fillAmount", FillAmount);
    fields.Read("fillOrigin", FillOrigin);
    fields.Read("fillClockwise", FillClockwise);
    fields.Read("preserveAspect", PreserveAspect);
    // Unlike SetFillAmount, which clamps, a value outside the range in the fields is reported as
    // an error.
    if (FillAmount < 0.0f || FillAmount > 1.0f) {
        fields.Error("field 'fillAmount': must be within 0..1");
    }
    if (FillOrigin < 0 || FillOrigin > 3) {
        fields.Error("field 'fillOrigin': must be within 0..3");
    }
    return fields.Errors().empty();
}

}  // namespace platform
