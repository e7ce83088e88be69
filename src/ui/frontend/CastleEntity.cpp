/*
 * Shows one castle part under the castle root, either standing at once or rising from below with
 * dust. OnShow takes the piece and its dust by child index, then sets the height itself or hands
 * over to Rise, whose sequence starts PlayDust partway. The rise is bound to the entity, which is
 * how OnHide can stop it. Heights here are local y, with 0 as the finished place.
 */
#include "ui/frontend/CastleEntity.h"

#include <string>

#include "entity/CastleEntityData.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "ui/frontend/CastleRows.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

void SetHeight(platform::Transform& node, float y) {
    glm::vec3 position = node.LocalPosition();
    position.y = y;
    node.SetLocalPosition(position);
}

platform::TweenPtr HeightTween(platform::Transform& node, float y, float duration) {
    platform::Transform* target = &node;
    return std::make_shared<platform::ValueTween<float>>([target] { return target->LocalPosition().y; },
                                                         [target](const float& v) { SetHeight(*target, v); }, y,
                                                         duration);
}

}  // namespace

void CastleEntity::SinkOldItems(platform::Transform& castleRoot, bool animate) {
    for (const std::string& name : CastleRows::SunkItems(GameEntry::User->Data().CastleLevel)) {
        platform::Transform* item = castleRoot.Find(name);
        if (item == nullptr) {
            continue;
        }
        if (!animate) {
            item->GetGameObject().SetActive(false);
            continue;
        }
        // An item already sinking goes on from where it is, with a single tween in charge of its
        // height.
        GameEntry::Tween->Kill(item);
        GameEntry::Tween->To<float>(
            item, [item] { return item->LocalPosition().y; }, [item](const float& y) { SetHeight(*item, y); }, SinkTo,
            SinkTime);
    }
}

void CastleEntity::OnShow(const std::any& userData) {
    Entity::OnShow(userData);
    auto* data = GetEntityData<CastleEntityData>();
    if (data == nullptr) {
        platform::Log::Error("Castle part data is invalid.");
        return;
    }
    platform::Transform& transform = CachedTransform();
    if (data->Parent != nullptr) {
        transform.SetParent(data->Parent, false);
    }
    transform.SetLocalPosition(glm::vec3(0.0f));
    platform::Transform* root = data->Parent != nullptr ? data->Parent : &transform;
    const int castleLevel = GameEntry::User->Data().CastleLevel;
    // The child order depends on the layout: with a "Plane" the piece is child 2 and the dust
    // child 3, otherwise they are 0 and 1.
    const bool plane = transform.Find("Plane") != nullptr;
    platform::Transform* piece = transform.GetChild(plane ? 2 : 0);
    platform::Transform* dust = transform.GetChild(plane ? 3 : 1);
    if (piece == nullptr) {
        platform::Log::Error("Castle part {0} has no piece to show.", data->TypeId());
        return;
    }
    if (!data->PlayAnimation) {
        if (castleLevel >= data->Level) {
            SinkOldItems(*root, false);
        }
        // The height is set outright because a part hidden in mid-rise may have been left below
        // its place.
        SetHeight(*piece, 0.0f);
        piece->GetGameObject().SetActive(true);
        return;
    }
    Rise(*piece, dust, plane);
    // Only the part of the castle's present level sinks scenery here. At level 3 that takes the
    // items of rows 1 and 2.
    if (castleLevel == data->Level) {
        SinkOldItems(*root, true);
    }
}

void CastleEntity::Rise(platform::Transform& piece, platform::Transform* dust, bool plane) {
    platform::TweenManager& tweens = *GameEntry::Tween;
    tweens.Kill(this);
    if (dust != nullptr && !plane) {
        dust->GetGameObject().SetActive(true);
    }
    piece.GetGameObject().SetActive(true);
    // The tween starts from the height it finds, so the piece has to be lowered first.
    SetHeight(piece, RiseFrom);
    platform::SequencePtr sequence = tweens.CreateSequence(this);
    if (plane) {
        sequence->AppendInterval(PlaneDelay);
    }
    sequence->Append(HeightTween(piece, 0.0f, plane ? PlaneRiseTime : RiseTime));
    if (dust != nullptr) {
        // The time counts from the start of the sequence. With a plane the dust runs from 1.2 s to
        // 2.0 s, just until the piece starts to move; without one it runs from 0.2 s to 1.0 s,
        // while the piece lands at 0.5 s.
        sequence->InsertCallback(plane ? PlaneDustAt : DustAt, [dust] { PlayDust(*dust); });
    }
}

void CastleEntity::PlayDust(platform::Transform& dust) {
    dust.GetGameObject().SetActive(true);
    dust.SetLocalScale(glm::vec3(0.4f));
    platform::Transform* target = &dust;
    platform::TweenManager& tweens = *GameEntry::Tween;
    tweens.Kill(target);
    tweens
        .To<glm::vec3>(
            target, [target] { return target->LocalScale(); },
            [target](const glm::vec3& s) { target->SetLocalScale(s); }, glm::vec3(1.6f), DustTime)
        ->OnComplete([target] { target->GetGameObject().SetActive(false); });
}

void CastleEntity::OnHide(bool isShutdown, const std::any& userData) {
    if (GameEntry::Tween != nullptr) {
        GameEntry::Tween->Kill(this);
    }
    Entity::OnHide(isShutdown, userData);
}

}  // namespace arena
