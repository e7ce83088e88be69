/*
 * Fills a notice's two texts from its data and plays one tween sequence that ends by hiding the
 * entity. The text components are looked up once at init and reused by later shows, while the data
 * pointer is held only from show to hide. The sequence is registered under the entity's transform,
 * which is the key both OnShow and OnHide use to kill it.
 */
#include "ui/frontend/AttentionEntity.h"

#include "entity/AttentionEntityData.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TextMesh.h"
#include "platform/tween/TweenManager.h"

namespace arena {

namespace {

platform::TextMesh* FindText(platform::Transform& root, const char* name) {
    platform::Transform* child = root.Find(name);
    return child ? child->GetGameObject().GetComponent<platform::TextMesh>() : nullptr;
}

}  // namespace

void AttentionEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    _title = FindText(CachedTransform(), "Title");
    _content = FindText(CachedTransform(), "Content");
}

void AttentionEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    _data = GetEntityData<AttentionEntityData>();
    // Without data there is nothing to place or animate, so the entity hides before a sequence
    // exists.
    if (_data == nullptr) {
        platform::Log::Error("Attention data is invalid.");
        HideSelf();
        return;
    }
    platform::Transform& transform = CachedTransform();
    if (_data->Parent != nullptr) {
        transform.SetParent(_data->Parent, false);
    }
    if (_title != nullptr) {
        _title->Text = _data->Title;
    }
    if (_content != nullptr) {
        _content->Text = _data->Content;
    }
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalScale(glm::vec3(SmallScale));
    platform::TweenManager* tweens = GameEntry::Tween;
    // A sequence still running on this transform would write the same position and scale as the
    // new one.
    tweens->Kill(&transform);
    platform::Transform* target = &transform;
    auto position = [target] { return target->LocalPosition(); };
    auto setPosition = [target](const glm::vec3& value) { target->SetLocalPosition(value); };
    auto scale = [target] { return target->LocalScale(); };
    auto setScale = [target](const glm::vec3& value) { target->SetLocalScale(value); };
    using Vec3Tween = platform::ValueTween<glm::vec3>;
    const glm::vec3 stay = _data->StayPosition;
    auto sequence = tweens->CreateSequence(&transform);
    sequence->Append(std::make_shared<Vec3Tween>(position, setPosition, stay, MoveTime));
    sequence->Join(std::make_shared<Vec3Tween>(scale, setScale, glm::vec3(1.0f), MoveTime));
    sequence->AppendInterval(StayTime);
    sequence->Append(std::make_shared<Vec3Tween>(position, setPosition, stay + glm::vec3(0.0f, 1.0f, 0.0f), MoveTime));
    // Insert takes an absolute time: 0.3 s of moving in plus 1.5 s of staying is 1.8 s, when the
    // rise appended above begins. Shrink and rise then both end at 2.1 s, where the callback hides
    // the entity. Change ShrinkAt together with MoveTime or StayTime.
    sequence->Insert(ShrinkAt, std::make_shared<Vec3Tween>(scale, setScale, glm::vec3(SmallScale), MoveTime));
    sequence->AppendCallback([this] { HideSelf(); });
}

void AttentionEntity::OnHide(bool isShutdown, const std::any& userData) {
    // The tweens hold raw pointers to the transform and the entity, so they must not run on after
    // the hide.
    GameEntry::Tween->Kill(&CachedTransform());
    _data = nullptr;
    Entity::OnHide(isShutdown, userData);
}

}  // namespace arena
