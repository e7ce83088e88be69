/*
 * Plays an entrance animation on each enable: two sides and two labels slide in from fixed offsets
 * while the middle label grows from nothing. Awake stores the layout positions that OnEnable then
 * uses as tween targets, so it has to run first. Parts left unset are skipped.
 */
#include "actors/players/SearchComponent.h"

#include "entry/GameEntry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/RectTransform.h"

namespace arena {

namespace {

// Slides a part from its off-screen start back to where the layout put it.
void SlideIn(platform::RectTransform* part, const glm::vec2& from, const glm::vec2& to, float duration) {
    if (part == nullptr) {
        return;
    }
    part->AnchoredPosition = from;
    // The tween reads and writes through the raw part pointer, so the part has to stay alive while
    // it slides.
    GameEntry::Tween->To<glm::vec2>(
        part, [part] { return part->AnchoredPosition; },
        [part](const glm::vec2& value) { part->AnchoredPosition = value; }, to, duration);
}

}  // namespace

void SearchComponent::Awake() {
    // Read once, before any slide moves the part; read in OnEnable, a re-enable in mid-slide would
    // take a halfway point as the target.
    if (RedTransform != nullptr)
        _redPos = RedTransform->AnchoredPosition;
    if (BlueTransform != nullptr)
        _bluePos = BlueTransform->AnchoredPosition;
    if (TopLabelTransform != nullptr)
        _topPos = TopLabelTransform->AnchoredPosition;
    if (BottomLabelTransform != nullptr)
        _bottomPos = BottomLabelTransform->AnchoredPosition;
}

void SearchComponent::OnEnable() {
    SlideIn(RedTransform, glm::vec2(720.0f, 0.0f), _redPos, Duration);
    SlideIn(BlueTransform, glm::vec2(-720.0f, 0.0f), _bluePos, Duration);
    SlideIn(TopLabelTransform, glm::vec2(720.0f, 120.0f), _topPos, Duration);
    SlideIn(BottomLabelTransform, glm::vec2(-720.0f, -120.0f), _bottomPos, Duration);
    if (MiddleLabelTransform == nullptr) {
        return;
    }
    platform::Transform* middle = &MiddleLabelTransform->GetTransform();
    middle->SetLocalScale(glm::vec3(0.0f));
    GameEntry::Tween->To<glm::vec3>(
        middle, [middle] { return middle->LocalScale(); },
        [middle](const glm::vec3& value) { middle->SetLocalScale(value); }, glm::vec3(1.0f), Duration);
}

}  // namespace arena
