/*
 * Makes a scene object pulse: enabling draws a new phase and peak size, and every update advances
 * the phase and writes the scale.
 */
#include "actors/builds/StarComponent.h"

#include <cmath>

#include "entity/MathUtility.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/Transform.h"

namespace arena {

bool StarComponent::ReadFields(platform::ComponentFields& fields) {
    fields.Read("_scale", _scale);
    return fields.Errors().empty();
}

void StarComponent::OnEnable() {
    _cachedTransform = &GetTransform();
    _rot = static_cast<float>(MathUtility::CosmeticRandom(0, 180));
    _maxSize = MathUtility::CosmeticRandom(0.5f, 1.3f);
}

void StarComponent::Update(float elapseSeconds) {
    _rot += elapseSeconds;
    // The phase is in radians and gains one per second, so a cycle lasts about 6.28 s.
    _scale = std::sin(_rot) * _maxSize;
    if (_cachedTransform != nullptr) {
        _cachedTransform->SetLocalScale(glm::vec3(_scale));
    }
}

}  // namespace arena
