/*
 * Places a reward box on the level map and handles its opening. OnShow takes the
 * MapRewardEntityData, positions the box and picks its animation from the Opened flag and the
 * player's level. ShowRewardUI then either opens the box, with the reward form following after a
 * delay, or shows a notice naming the required level. Opened lives in the shared data and not in
 * the entity, so it outlasts a hide. Delayed calls are registered under this entity, which lets
 * OnHide cancel them together.
 */
#include "ui/frontend/MapRewardBoxEntity.h"

#include "entity/AttentionEntityData.h"
#include "entity/EntityExtension.h"
#include "entity/EntityLogicTypes.h"
#include "entity/EntityTypeIds.h"
#include "entity/MapRewardEntityData.h"
#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Localization.h"
#include "ui/frontend/GetRewardForm.h"
#include "ui/frontend/UGuiForm.h"
#include "ui/frontend/UIExtension.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

platform::Transform* RewardBoxNode() {
    platform::Transform* page = GameEntry::HomePageTransform;
    platform::Transform* map = page != nullptr ? page->Find("LevelMap") : nullptr;
    return map != nullptr ? map->Find("RewardBox") : nullptr;
}

}  // namespace

void MapRewardBoxEntity::OnInit(const std::any& userData) {
    Entity::OnInit(userData);
    _animator = CachedTransform().GetGameObject().GetComponent<platform::Animator>();
    // The animator on the box's own object is preferred; the cached one is the fallback.
    if (_animator == nullptr) {
        _animator = CachedAnimation();
    }
}

void MapRewardBoxEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    _entityData = std::dynamic_pointer_cast<MapRewardEntityData>(m_EntityData);
    if (_entityData == nullptr) {
        platform::Log::Error("Map reward box data is invalid.");
        HideSelf();
        return;
    }
    platform::Transform& own = CachedTransform();
    if (platform::Transform* node = RewardBoxNode()) {
        own.SetParent(node, false);
    } else {
        platform::Log::Error("The level map has no 'RewardBox' node; the box stands where it was shown.");
    }
    if (platform::Transform* island = _entityData->Parent) {
        // The box is moved from the island towards x = 0: an island at x = -6 puts it at -1.5, one
        // at 6 puts it at 1.5. An island at exactly 0 takes the second branch, giving -4.5. The
        // island's local position is used as the box's own, so both parents need to share the same
        // frame.
        const glm::vec3 at = island->LocalPosition();
        const float x = at.x < 0.0f ? at.x + SideOffset : at.x - SideOffset;
        own.SetLocalPosition(glm::vec3(x, Height, at.z));
    }
    own.SetLocalScale(glm::vec3(BoxScale));
    if (platform::Transform* fx = own.Find("FX_Open")) {
        fx->GetGameObject().SetActive(false);
    }
    const int newLevel = GameEntry::User->GetUILevelId();
    if (_animator != nullptr) {
        if (_entityData->Opened) {
            _animator->Speed = 1.0f;
            _animator->Play("Ani_Stop");
        } else {
            // Speed 0 freezes the idle animation while the box is still locked. The level must be
            // passed, not just reached: a box of level 5 is still at player level 5 and moves from
            // 6 on.
            _animator->Speed = _entityData->Level < newLevel ? 1.0f : 0.0f;
            _animator->Play("Ani_Idle");
        }
    }
    if (newLevel == AutoOpenLevel && _entityData->Level == AutoOpenBoxLevel) {
        // A tap during the wait opens the box first; the delayed call then finds Opened set and
        // does nothing.
        GameEntry::Scheduler->Delay(this, AutoOpenDelay, [this] { ShowRewardUI(); });
    }
}

void MapRewardBoxEntity::OnHide(bool isShutdown, const std::any& userData) {
    // Must come before the data is dropped, so no delayed call fires for a hidden box.
    GameEntry::Scheduler->StopAll(this);
    _entityData = nullptr;
    Entity::OnHide(isShutdown, userData);
}

void MapRewardBoxEntity::ShowRewardUI() {
    if (_entityData == nullptr) {
        return;
    }
    if (_entityData->Level < GameEntry::User->GetUILevelId()) {
        if (_entityData->Opened) {
            return;
        }
        // Set at the tap and not when the form appears, so further taps during the OpenDelay are
        // ignored.
        _entityData->Opened = true;
        if (_animator != nullptr) {
            _animator->Speed = 1.0f;
            _animator->Play("Ani_Open");
        }
        if (platform::Transform* fx = CachedTransform().Find("FX_Open")) {
            fx->GetGameObject().SetActive(true);
        }
        // The delayed call holds its own share of the data and does not depend on _entityData.
        std::shared_ptr<MapRewardEntityData> box = _entityData;
        GameEntry::Scheduler->Delay(this, OpenDelay, [box] { GetRewardForm::Open(box); });
        return;
    }
    UGuiForm* home = UIExtension::GetUIForm(*GameEntry::UI, UIFormId::HomeForm);
    auto data = std::make_shared<AttentionEntityData>(EntityTypeIds::Attention);
    data->Title = GameEntry::Localization->GetRawString("Map.Attention");
    data->Content = platform::Format(GameEntry::Localization->GetRawString("Map.AvailableAtLevel"), _entityData->Level);
    // The notice is attached to the home form when that is open, otherwise it gets no parent.
    data->Parent = home != nullptr ? &home->GetTransform() : nullptr;
    EntityExtension::ShowDefaultEntity(*GameEntry::Entity, EntityLogicTypes::AttentionEntity, std::move(data));
}

}  // namespace arena
