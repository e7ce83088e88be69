#pragma once

#include "actors/builds/CannonBuildComponent.h"
#include "actors/builds/GuidePointer.h"
#include "actors/common/ILevelGuide.h"

namespace arena {

// A crossbow site that points new players at their first crossbow: once the local player's camp has one shown,
// a pointer hovers over it until the crossbow starts loading. A crossbow that goes takes its pointer with it, and
// the next one shown may call the player again.
class CannonBuildGuideComponent : public CannonBuildComponent, public ILevelGuide {
public:
    static constexpr const char* TypeName = "CannonBuildGuideComponent";
    // How high over the crossbow the pointer hovers. [Units: m]
    static constexpr float PointerHeight = 2.0f;

    GuidePointer guideEntity;
    bool _showTipes = false;
    bool _fistTipesShowed = false;

    void Start() override;
    void Update(float elapseSeconds) override;
    void HideRender() override;
    void Fill() override;

    bool UseGuide() override;
    void ColliderFadeBack(IFoodsCarrier* /*player*/) override {}
    void CachedFoods(FoodsEntity* /*food*/) override {}
    void CachedGuideEntity(Entity* guide) override { guideEntity.Remember(guide); }
    float GetGuidePointerHeight() override { return PointerHeight; }

protected:
    void OnDestroy() override;
};

}  // namespace arena
