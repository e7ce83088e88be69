/*
 * Ties type names to the classes of the match's forms, widgets and entity logics, so that they can
 * be made by name.
 */
#include "ui/match/MatchUIComponents.h"

#include <string>

#include "platform/entity/EntityLogicRegistry.h"
#include "platform/scene/ComponentRegistry.h"
#include "ui/match/GameForm.h"
#include "ui/match/GuideEntity.h"
#include "ui/match/HandGuideComponent.h"
#include "ui/match/HitFeedbackUI.h"
#include "ui/match/KillTipsUI.h"
#include "ui/match/PauseForm.h"
#include "ui/match/RankItem.h"
#include "ui/match/RankUI.h"
#include "ui/match/TimerUI.h"

namespace arena {

// Each name is tested before it is registered, so a second call adds nothing and a class
// registered earlier under the same name stays in force. The quoted names must stay equal to those
// the layouts use; renaming a class does not change them. HandGuideComponent brings its name as a
// constant, which its other users can share.
void RegisterMatchUIComponents(platform::ComponentRegistry& registry) {
    if (!registry.Has("GameForm")) {
        registry.Register<GameForm>("GameForm");
    }
    if (!registry.Has("TimerUI")) {
        registry.Register<TimerUI>("TimerUI");
    }
    if (!registry.Has("RankUI")) {
        registry.Register<RankUI>("RankUI");
    }
    if (!registry.Has("RankItem")) {
        registry.Register<RankItem>("RankItem");
    }
    if (!registry.Has("PauseForm")) {
        registry.Register<PauseForm>("PauseForm");
    }
    if (!registry.Has("KillTipsUI")) {
        registry.Register<KillTipsUI>("KillTipsUI");
    }
    if (!registry.Has("HitFeedbackUI")) {
        registry.Register<HitFeedbackUI>("HitFeedbackUI");
    }
    if (!registry.Has(HandGuideComponent::TypeName)) {
        registry.Register<HandGuideComponent>(HandGuideComponent::TypeName);
    }
}

void RegisterMatchUIEntityLogics(platform::EntityLogicRegistry& registry) {
    if (!registry.Has(GuideEntity::LogicTypeName)) {
        registry.Register<GuideEntity>(std::string(GuideEntity::LogicTypeName));
    }
}

}  // namespace arena
