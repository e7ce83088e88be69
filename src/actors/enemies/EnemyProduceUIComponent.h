#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace platform {
class Camera;
class Image;
class RectTransform;
}  // namespace platform

namespace arena {

class EnemyProduceComppnent;

// A game-form marker that follows one spawn point on screen, kept inside the screen edges, and fills with the
// point's progress towards its next wave.
class EnemyProduceUIComponent : public platform::Component {
public:
    static constexpr const char* FillMaskName = "FillMask";

    // Remembers the point index and finds the own rectangle and "FillMask".
    void Init(int index);
    // Follows point number index; hides the marker when there is none.
    void OnOpen();
    // Places the marker and refreshes its fill; the cameras may be nullptr (no projection then).
    void Refresh(const platform::Camera* mainCamera, const glm::vec2& screenPixels);

    // The anchored position kept within the screen: |x| <= w/2 - size, |y| <= h/2 - size, with whole-number
    // halves of the pixel size.
    static glm::vec2 ClampToScreen(const glm::vec2& local, const glm::vec2& screenPixels, float size);

    int Index() const { return _index; }
    EnemyProduceComppnent* ProduceComp() const { return _produceComp; }
    platform::Image* FillImage() const { return _fillImage; }

protected:
    void Update(float elapseSeconds) override;

private:
    int _index = -1;
    EnemyProduceComppnent* _produceComp = nullptr;
    platform::RectTransform* _rectTransform = nullptr;
    float _size = 50.0f;                  // [Units: reference pixels]
    glm::vec3 _offset{0.0f, 3.0f, 0.0f};  // [Units: m] above the point
    platform::Image* _fillImage = nullptr;
};

}  // namespace arena
