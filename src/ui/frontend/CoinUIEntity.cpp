/*
 * Flies a coin in two steps: a short scatter to a random spot, then the way to its goal while it
 * shrinks. OnShow sets the coin up and calls StartAnimation, which fixes the points of the path
 * and credits the gold; OnUpdate then moves the coin and at the end runs the callback and hides
 * it. The points are world positions, and PlaceAt turns them into local moves when the coin lives
 * in the UI.
 */
#include "ui/frontend/CoinUIEntity.h"

#include <utility>

#include "entity/CoinUIEntityData.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

glm::vec3 RandomVector(float range) {
    platform::Random& random = platform::Random::Cosmetic();
    const float x = random.Range(-range, range);
    const float y = random.Range(-range, range);
    const float z = random.Range(-range, range);
    return {x, y, z};
}

const platform::RectTransform* RectOf(const platform::Transform& transform) {
    return transform.GetGameObject().GetComponent<platform::RectTransform>();
}

}  // namespace

glm::vec3 CoinUIEntity::UIWorldPosition(const platform::Transform& transform) {
    if (const platform::RectTransform* rect = RectOf(transform)) {
        const glm::vec2 centre = rect->WorldRect().Center();
        return {centre.x, centre.y, 0.0f};
    }
    return transform.Position();
}

// The guard also covers a zero duration, which could not be divided by below. At half time
// InOutSine gives 0.5, so from 0 to 10 the value is 5; InBack first goes below 0, which pulls the
// coin back before it shoots off.
glm::vec3 CoinUIEntity::EaseBetween(const glm::vec3& start, const glm::vec3& end, float tick, float duration,
                                    platform::Ease ease) {
    if (duration <= 0.0f || tick >= duration) {
        return end;
    }
    return start + (end - start) * platform::Evaluate(ease, tick / duration);
}

// Both the coin and its parent need a rectangle, because PlaceAt reads the parent's ChildScale.
bool CoinUIEntity::FliesInUI() const {
    const platform::Transform* parent = CachedTransform().Parent();
    return RectOf(CachedTransform()) != nullptr && parent != nullptr && RectOf(*parent) != nullptr;
}

glm::vec3 CoinUIEntity::CurrentPosition() const {
    return FliesInUI() ? UIWorldPosition(CachedTransform()) : CachedTransform().Position();
}

void CoinUIEntity::PlaceAt(const glm::vec3& position) {
    platform::Transform& transform = CachedTransform();
    if (!FliesInUI()) {
        transform.SetPosition(position);
        return;
    }
    // The local position adds to the rectangle's place in the parent's reference pixels.
    const glm::vec2 scale = glm::max(RectOf(*transform.Parent())->ChildScale(), glm::vec2(1e-6f));
    const glm::vec3 now = UIWorldPosition(transform);
    // With a child scale of 2, a coin that is 100 world units short of the position moves 50 local
    // units. The floor on the scale keeps the divisor above zero.
    const glm::vec2 move = glm::vec2(position - now) / scale;
    transform.SetLocalPosition(transform.LocalPosition() + glm::vec3(move, 0.0f));
}

void CoinUIEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    _data = GetEntityData<CoinUIEntityData>();
    if (_data == nullptr) {
        platform::Log::Error("Coin data is invalid.");
        HideSelf();
        return;
    }
    platform::Transform& transform = CachedTransform();
    if (_data->Parent != nullptr) {
        transform.SetParent(_data->Parent, false);
    }
    transform.SetLocalPosition(glm::vec3(0.0f));
    // Step two shrinks the coin, so one that is shown again has to get its full scale back.
    transform.SetLocalScale(glm::vec3(1.0f));
    _rotateAdd = RandomVector(1.0f) * 20.0f;
    // Drawn before StartAnimation, which builds the scatter point from it.
    _randomOffset = RandomVector(RandomOffset);
    StartAnimation(nullptr);
}

void CoinUIEntity::StartAnimation(std::function<void()> completeCallback) {
    _completeCallback = std::move(completeCallback);
    _step = 1;
    _tick = 0.0f;
    _step1StartPosition = _data->Parent != nullptr ? UIWorldPosition(*_data->Parent) : CurrentPosition();
    glm::vec3 offset = _randomOffset;
    if (FliesInUI()) {
        const glm::vec2 scale = RectOf(*CachedTransform().Parent())->ChildScale();
        // The offset is in world units outside the UI; here it becomes pixels at the parent's
        // scale, and the depth is dropped.
        offset = glm::vec3(glm::vec2(offset) * UIUnitPixels * scale, 0.0f);
    }
    _step1EndPosition = _step1StartPosition + offset;
    _step2EndPosition = _data->EndPosition;
    // The gold counts from the start of the flight, not from the coin's arrival.
    GameEntry::User->AddGold(_data->CoinCount);
    _startAnimation = true;
}

void CoinUIEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Entity::OnUpdate(elapseSeconds, realElapseSeconds);
    if (!_startAnimation) {
        return;
    }
    _tick += elapseSeconds;
    switch (_step) {
        case 1:
            if (_tick <= _step1Duration) {
                PlaceAt(EaseBetween(_step1StartPosition, _step1EndPosition, _tick, _step1Duration,
                                    platform::Ease::InOutSine));
            } else {
                // The frame that passes the duration only switches the step. Step two starts from
                // the planned end point, so the coin need not have been placed there exactly.
                _step = 2;
                _tick = 0.0f;
            }
            break;
        case 2:
            if (_tick <= _step2Duration) {
                PlaceAt(
                    EaseBetween(_step1EndPosition, _step2EndPosition, _tick, _step2Duration, platform::Ease::InBack));
                platform::Transform& transform = CachedTransform();
                transform.SetLocalScale(transform.LocalScale() * StepTwoShrink);
            } else {
                _step = 3;
            }
            break;
        default: {
            _startAnimation = false;
            // Taken out of the member before the call, so that it runs once, and before HideSelf,
            // since OnHide clears the member.
            std::function<void()> callback = std::move(_completeCallback);
            _completeCallback = nullptr;
            if (callback) {
                callback();
            }
            HideSelf();
            break;
        }
    }
}

void CoinUIEntity::OnHide(bool isShutdown, const std::any& userData) {
    _startAnimation = false;
    _completeCallback = nullptr;
    _data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace arena
