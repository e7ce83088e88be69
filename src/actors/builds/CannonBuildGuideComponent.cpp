#include "actors/builds/CannonBuildGuideComponent.h"

#include "actors/builds/BuildConfig.h"
#include "entry/GameEntry.h"
#include "platform/scene/Transform.h"
#include "user/UserComponent.h"

namespace arena {

void CannonBuildGuideComponent::Start() {
    CannonBuildComponent::Start();
    _showTipes = false;
    _fistTipesShowed = false;
}

void CannonBuildGuideComponent::Update(float elapseSeconds) {
    CannonBuildComponent::Update(elapseSeconds);
    if (_showTipes || _fistTipesShowed || CurrentGameState() != GameState::Start) {
        return;
    }
    if (!GameEntry::User->IsNewPlayer() || GetCampType() != CampType::Camp1 || !HasRender() ||
        guideEntity.IsShowing()) {
        return;
    }
    _showTipes = true;
    guideEntity.Show(*this, GetTransform().Position(), false);
}

void CannonBuildGuideComponent::HideRender() {
    CannonBuildComponent::HideRender();
    guideEntity.Hide();
    // The next crossbow is a fresh, locked one: it may call the player again.
    _showTipes = false;
    _fistTipesShowed = false;
}

void CannonBuildGuideComponent::Fill() {
    CannonBuildComponent::Fill();
    _fistTipesShowed = true;
    guideEntity.Hide();
}

bool CannonBuildGuideComponent::UseGuide() {
    return GameEntry::User->IsLevelGuide();
}

void CannonBuildGuideComponent::OnDestroy() {
    // Also runs when the process tears the scenes down after the registry was cleared.
    if (GameEntry::Entity != nullptr) {
        guideEntity.Hide();
    }
    CannonBuildComponent::OnDestroy();
}

}  // namespace arena
