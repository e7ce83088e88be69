#pragma once

#include <glm/vec4.hpp>

#include "actors/builds/DinoBuildComponent.h"
#include "actors/builds/GuidePointer.h"
#include "actors/common/ILevelGuide.h"

namespace arena {

// A build site that points the way: in the tutorial the local player's site calls the player over once the pile
// is taken and, on its first level, turns the camera to the rival; for new players in later matches their own
// site calls them once they carry enough food, and neutral sites call them at once. The pointer goes for good
// when the site's crossbow is shown or a rival takes the site.
class DinoBuildGuideComponent : public DinoBuildComponent, public ILevelGuide {
public:
    static constexpr const char* TypeName = "DinoBuildGuideComponent";
    // How long the camera stays on the rival before the tutorial's last step. [Units: s]
    static constexpr float LookEnemyTime = 1.5f;

    int _showGuideFoodsCount = 10;
    GuidePointer guideEntity;
    // The pointer has been shown (or is no longer wanted): the site stops asking.
    bool _showTipes = false;
    // The crossbow was shown: any pointer that still arrives is taken away.
    bool _fistTipesShowed = false;
    glm::vec4 TipsColor{1.0f};
    glm::vec4 AITipsColor{1.0f};

    bool ReadFields(platform::ComponentFields& fields) override;

    void Start() override;
    void Update(float elapseSeconds) override;
    void SetCampType(CampType campType) override;
    void LevelUp() override;
    void ShowCannonBuild() override;

    bool UseGuide() override;
    void ColliderFadeBack(IFoodsCarrier* /*player*/) override {}
    void CachedFoods(FoodsEntity* /*food*/) override {}
    void CachedGuideEntity(Entity* guide) override;
    float GetGuidePointerHeight() override;

protected:
    void OnDestroy() override;

private:
    // The tutorial's own site: the local player's.
    bool IsMySite() { return GetCampType() == CampType::Camp1; }
    void ShowGuide(bool showCameraAnim);
    void FinishLookEnemy();
};

}  // namespace arena
