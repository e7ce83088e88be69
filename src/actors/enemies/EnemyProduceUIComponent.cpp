/*
 * Keeps a marker on screen over one spawn point and fills it with that point's progress. Init must
 * run before OnOpen, which looks the point up by the stored index. Update then takes the main
 * camera each frame and passes it to Refresh, which projects the point, converts the result to the
 * parent's units and clamps it. Without a point the per-frame work is skipped.
 */
#include "actors/enemies/EnemyProduceUIComponent.h"

#include <algorithm>
#include <cmath>

#include "actors/enemies/EnemyProduceComppnent.h"
#include "actors/enemies/EnemyProduceManager.h"
#include "entry/GameEntry.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace arena {

void EnemyProduceUIComponent::Init(int index) {
    _index = index;
    _rectTransform = GetGameObject().GetComponent<platform::RectTransform>();
    _fillImage = nullptr;
    // The fill is optional: without the child, _fillImage stays null and Refresh skips it.
    if (platform::Transform* fill = GetTransform().Find(FillMaskName)) {
        _fillImage = fill->GetGameObject().GetComponent<platform::Image>();
    }
}

void EnemyProduceUIComponent::OnOpen() {
    _produceComp = EnemyProduceManager::Instance().GetFllowEnemyComponent(_index);
    if (_produceComp == nullptr) {
        GetGameObject().SetActive(false);
    }
}

// On a 1920x1080 screen with size 50 the bounds are 910 and 490, so (1200, -600) becomes (910,
// -490).
glm::vec2 EnemyProduceUIComponent::ClampToScreen(const glm::vec2& local, const glm::vec2& screenPixels, float size) {
    const float halfWidth = static_cast<float>(static_cast<int>(screenPixels.x) / 2);
    const float halfHeight = static_cast<float>(static_cast<int>(screenPixels.y) / 2);
    // A screen smaller than the marker leaves it at the centre rather than flipping the bounds.
    const float maxX = std::max(halfWidth - size, 0.0f);
    const float maxY = std::max(halfHeight - size, 0.0f);
    return {std::clamp(local.x, -maxX, maxX), std::clamp(local.y, -maxY, maxY)};
}

void EnemyProduceUIComponent::Refresh(const platform::Camera* mainCamera, const glm::vec2& screenPixels) {
    if (_produceComp == nullptr) {
        return;
    }
    if (_rectTransform != nullptr && mainCamera != nullptr) {
        const glm::vec3 screen = mainCamera->WorldToScreenPoint(_produceComp->GetTransform().Position() + _offset);
        glm::vec2 local(screen.x, screen.y);
        if (const platform::RectTransform* parent = _rectTransform->ParentRect()) {
            // The overlay canvas: screen pixels relative to the parent's centre, in its reference pixels.
            const platform::UIRect rect = parent->WorldRect();
            const glm::vec2 scale = parent->ChildScale();
            // With the centre at (960, 540) and scale 1.5, screen point (1260, 840) becomes (200,
            // 200). A zero scale counts as 1 to avoid dividing by zero.
            local =
                (local - rect.Center()) / glm::vec2(scale.x != 0.0f ? scale.x : 1.0f, scale.y != 0.0f ? scale.y : 1.0f);
        }
        _rectTransform->AnchoredPosition = ClampToScreen(local, screenPixels, _size);
    }
    if (_fillImage != nullptr) {
        _fillImage->SetFillAmount(_produceComp->GetProduceEnemy());
    }
}

void EnemyProduceUIComponent::Update(float elapseSeconds) {
    (void)elapseSeconds;
    if (_produceComp == nullptr) {
        return;
    }
    const platform::Camera* camera = platform::Camera::Main(*GameEntry::Scene);
    // The zero size is not used for placement: without a camera Refresh skips placing the marker
    // but still updates the fill.
    const glm::vec2 screen = camera != nullptr ? camera->PixelSize : glm::vec2(0.0f);
    Refresh(camera, screen);
}

}  // namespace arena
