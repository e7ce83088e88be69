/*
 * Runs the tutorial's food pile from the match start to the hand-over. On a guide level the start
 * event stacks the foods and schedules the request to collect them; the foods passed to
 * CachedFoods form the pile that ColliderFadeBack gives to the player. The flag _colliderWithOther
 * is set at the hand-over and keeps a late request or a late pointer from showing.
 */
#include "actors/foods/GuideFoodsComponent.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "actors/foods/FoodsEntity.h"
#include "actors/foods/FoodsLogic.h"
#include "actors/foods/FoodsState.h"
#include "actors/foods/IFoodsCarrier.h"
#include "core/GuideTipsEvent.h"
#include "core/StartGameEvent.h"
#include "core/game/Game.h"
#include "entity/Entity.h"
#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/event/EventPool.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/Transform.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

// The pointer stands just behind the pile, so the pile stays in view under it.
constexpr glm::vec3 kPointerOffset(0.0f, 0.0f, -1.0f);

}  // namespace

bool GuideFoodsComponent::ReadFields(platform::ComponentFields& fields) {
    fields.ReadColor("TipsColor", TipsColor);
    fields.Read("FoodsGuideCount", FoodsGuideCount);
    return fields.Errors().empty();
}

void GuideFoodsComponent::Awake() {
    CachedTransform = &GetTransform();
}

void GuideFoodsComponent::Start() {
    // The level is in long before its match starts, so the pile hears the start from its first frame on.
    GameEntry::Event->Subscribe<StartGameEvent>([this](const void*, StartGameEvent&) { OnStartGame(); }, this);
}

void GuideFoodsComponent::OnDestroy() {
    // Also runs when the process tears the scenes down after the registry was cleared.
    if (GameEntry::Event != nullptr) {
        // The event handler and the delayed call both capture this component, so both are dropped
        // by owner before it goes away.
        GameEntry::Event->UnsubscribeAll(this);
    }
    if (GameEntry::Scheduler != nullptr) {
        GameEntry::Scheduler->StopAll(this);
    }
    if (GameEntry::Entity != nullptr) {
        _guideEntity.Hide();
    }
}

bool GuideFoodsComponent::UseGuide() {
    return GameEntry::User->IsLevelGuide();
}

void GuideFoodsComponent::OnStartGame() {
    if (!UseGuide()) {
        return;
    }
    StackFoods();
    GameEntry::Scheduler->Delay(this, TackFoodsDelay, [this] { AskToCollect(); });
}

void GuideFoodsComponent::StackFoods() {
    const glm::vec3 base = CachedTransform->Position();
    const glm::quat rotation = CachedTransform->Rotation();
    for (int i = 0; i < FoodsGuideCount; ++i) {
        FoodsLogic* logic = FoodsLogic::Create(base, CampType::Public, 0);
        // The height comes from the logic, so each food is created at the base and then lifted by
        // its index. With a height of 0.2 the fourth food (i = 3) lies 0.6 above the base.
        logic->CachedPos = base + glm::vec3(0.0f, logic->GetHeight() * static_cast<float>(i), 0.0f);
        logic->ShowRender(this, rotation);
    }
}

void GuideFoodsComponent::AskToCollect() {
    // A player quick enough to take the pile first has already moved the tutorial on.
    if (_colliderWithOther) {
        return;
    }
    Game::Instance().ChangeGuideStep(GuideStep::TackFoods);
    GameEntry::Event->Fire(this, GuideTipsEvent::Create(false, "Guide.Collect", TipsColor));
    _guideEntity.Show(*this, CachedTransform->Position() + kPointerOffset, true);
}

// References whose food is gone give nullptr and are skipped, so this can be less than the size of
// _foods.
int GuideFoodsComponent::CachedFoodsCount() const {
    return static_cast<int>(std::count_if(_foods.begin(), _foods.end(),
                                          [](const LogicRef<FoodsEntity>& food) { return food.Get() != nullptr; }));
}

void GuideFoodsComponent::CachedFoods(FoodsEntity* food) {
    _foods.push_back(LogicRef<FoodsEntity>::From(food));
}

void GuideFoodsComponent::ColliderFadeBack(IFoodsCarrier* player) {
    // The pile goes over whole or not at all: with a count of 10 and 9 foods present, a touch does
    // nothing. After the hand-over _foods is empty, so a further touch normally ends here too.
    if (player == nullptr || CachedFoodsCount() < FoodsGuideCount) {
        return;
    }
    std::vector<LogicRef<FoodsEntity>> pile;
    // The list is emptied before any food is handed on, so a call that comes back here during the
    // loop finds no pile to give out twice.
    pile.swap(_foods);
    for (const LogicRef<FoodsEntity>& ref : pile) {
        FoodsEntity* food = ref.Get();
        if (food == nullptr) {
            continue;
        }
        // The node has to be stored before the state change, because the carried states read it
        // from this data, as FoodsOnBack does on entry.
        food->SetFsmData("HandNode", player->GetHandNode());
        food->ChangeState(FoodsState::FoodsMoveBack);
        food->SetCampType(CampType::Camp1);
        player->AddFoodsEntity(food);
    }
    _colliderWithOther = true;
    _guideEntity.Hide();
    Game::Instance().ChangeGuideStep(GuideStep::BuildTower);
}

void GuideFoodsComponent::CachedGuideEntity(Entity* guide) {
    // Remembered first so that Hide below has the pointer to act on when it arrives after the pile
    // was taken.
    _guideEntity.Remember(guide);
    if (_colliderWithOther) {
        _guideEntity.Hide();
    }
}

}  // namespace arena
