/*
 * Decides when the guide pointer appears over a build site and walks the tutorial from the first
 * tower to the look at the rival. Update waits for the match to run, then asks for the pointer
 * through ShowGuide, and _showTipes closes that path afterwards. LevelUp carries the tutorial on:
 * it moves the guide step, turns the camera and schedules FinishLookEnemy, which turns it back.
 * The pointer entity itself is handed in through CachedGuideEntity.
 */
#include "actors/builds/DinoBuildGuideComponent.h"

#include "actors/builds/BuildConfig.h"
#include "actors/builds/BuildServices.h"
#include "actors/builds/DinoEntity.h"
#include "core/GuideTipsEvent.h"
#include "core/camera/Camerafollow.h"
#include "core/game/Game.h"
#include "core/level/LevelReader.h"
#include "entity/Entity.h"
#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/event/EventPool.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/Transform.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

// Over an unbuilt site the pointer stands above the nest; over a tower it dips into the beast's aim point.
constexpr float kPointerOverNest = 2.0f;
constexpr float kPointerOverTower = -1.0f;

// The lerp value goes back to zero even when the player is missing; the camera then keeps the
// target it already had.
void TurnCameraTo(Entity* player) {
    Camerafollow* rig = LevelReader::Instance().CameraFollower;
    if (rig == nullptr) {
        return;
    }
    rig->LocalPosLerpT = 0.0f;
    if (player != nullptr) {
        rig->SetTarget(&player->CachedTransform());
    }
}

}  // namespace

bool DinoBuildGuideComponent::ReadFields(platform::ComponentFields& fields) {
    DinoBuildComponent::ReadFields(fields);
    fields.ReadColor("TipsColor", TipsColor);
    fields.ReadColor("AITipsColor", AITipsColor);
    fields.Read("_showGuideFoodsCount", _showGuideFoodsCount);
    // The result rests on the shared error list, so errors the base read recorded in it count here
    // although its return value is dropped.
    return fields.Errors().empty();
}

void DinoBuildGuideComponent::Start() {
    DinoBuildComponent::Start();
    _showTipes = false;
    _fistTipesShowed = false;
}

void DinoBuildGuideComponent::Update(float elapseSeconds) {
    DinoBuildComponent::Update(elapseSeconds);
    if (_showTipes || CurrentGameState() != GameState::Start) {
        return;
    }
    if (UseGuide()) {
        if (IsMySite() && Game::Instance().GuideStep == GuideStep::BuildTower) {
            ShowGuide(true);
            GameEntry::Event->Fire(this, GuideTipsEvent::Create(false, "Guide.LoadBuild", TipsColor));
        }
        // Tutorial matches stop here whatever the guide step is, so the new-player rules below do
        // not apply to them.
        return;
    }
    if (!GameEntry::User->IsNewPlayer()) {
        return;
    }
    if (GetCampType() == CampType::Public) {
        ShowGuide(false);
    } else if (IsMySite() &&
               BuildServices::Instance().Actors().GetPlayerFoodsCount(CampType::Camp1) >= _showGuideFoodsCount) {
        ShowGuide(true);
    }
}

void DinoBuildGuideComponent::ShowGuide(bool showCameraAnim) {
    _showTipes = true;
    guideEntity.Show(*this, GetTransform().Position(), showCameraAnim);
}

void DinoBuildGuideComponent::SetCampType(CampType campType) {
    DinoBuildComponent::SetCampType(campType);
    if (campType != CampType::Public && campType != CampType::Camp1) {
        // Closes Update's path even if no pointer was shown yet, so the site will not call the
        // player after a rival took it, nor if it turns neutral later.
        _showTipes = true;
        guideEntity.Hide();
    }
}

void DinoBuildGuideComponent::LevelUp() {
    DinoBuildComponent::LevelUp();
    Game& game = Game::Instance();
    if (!UseGuide() || !IsMySite() || game.GuideStep != GuideStep::BuildTower) {
        return;
    }
    // Moving the step on also makes the next level-up of this site fail the check above, so the
    // camera turn is not repeated.
    game.ChangeGuideStep(GuideStep::LookEnemy);
    GameEntry::Event->Fire(this, GuideTipsEvent::Create(false, "Guide.BeatAI", AITipsColor));
    TurnCameraTo(BuildServices::Instance().Actors().GetPlayerWithCamp(CampType::Camp2));
    // Scheduled under this component so that OnDestroy can cancel it; otherwise the captured
    // pointer could outlive the site.
    GameEntry::Scheduler->Delay(this, LookEnemyTime, [this] { FinishLookEnemy(); });
}

void DinoBuildGuideComponent::FinishLookEnemy() {
    TurnCameraTo(BuildServices::Instance().Actors().GetPlayerWithCamp(CampType::Camp1));
    Game::Instance().ChangeGuideStep(GuideStep::Finsh);
    GameEntry::Event->Fire(this, GuideTipsEvent::Create(true, "Guide.BeatAI", AITipsColor));
}

void DinoBuildGuideComponent::ShowCannonBuild() {
    DinoBuildComponent::ShowCannonBuild();
    _fistTipesShowed = true;
    guideEntity.Hide();
}

bool DinoBuildGuideComponent::UseGuide() {
    return GameEntry::User->IsLevelGuide();
}

void DinoBuildGuideComponent::CachedGuideEntity(Entity* guide) {
    guideEntity.Remember(guide);
    if (_fistTipesShowed) {
        guideEntity.Hide();
    }
}

// The offset is added to the aim point's local height: with the aim at 1.5 the pointer gets 3.5 at
// level 0 and 0.5 at higher levels. Without a tower the height is 0.
float DinoBuildGuideComponent::GetGuidePointerHeight() {
    DinoEntity* tower = GetTowerRender();
    if (tower == nullptr) {
        return 0.0f;
    }
    const platform::Transform* aim = tower->GetTarget();
    const float aimHeight = aim != nullptr ? aim->LocalPosition().y : 0.0f;
    return (CurLevel == 0 ? kPointerOverNest : kPointerOverTower) + aimHeight;
}

void DinoBuildGuideComponent::OnDestroy() {
    // Also runs when the process tears the scenes down after the registry was cleared.
    if (GameEntry::Scheduler != nullptr) {
        GameEntry::Scheduler->StopAll(this);
    }
    if (GameEntry::Entity != nullptr) {
        guideEntity.Hide();
    }
    DinoBuildComponent::OnDestroy();
}

}  // namespace arena
