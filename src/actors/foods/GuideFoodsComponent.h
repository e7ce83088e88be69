#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "actors/builds/GuidePointer.h"
#include "actors/common/ILevelGuide.h"
#include "entity/LogicRef.h"
#include "platform/scene/Component.h"

namespace platform {
class Transform;
}  // namespace platform

namespace arena {

// The tutorial's pile of food. When the match starts it stacks its foods and, a moment later, asks the player
// to collect them; walking into it hands the whole pile over at once, and the tutorial moves on to building.
class GuideFoodsComponent : public platform::Component, public ILevelGuide {
public:
    static constexpr const char* TypeName = "GuideFoodsComponent";
    // From the start until the first instruction. [Units: s]
    static constexpr float TackFoodsDelay = 0.5f;
    // How high over the pile the pointer hovers. [Units: m]
    static constexpr float PointerHeight = 2.0f;

    int FoodsGuideCount = 10;
    std::vector<LogicRef<FoodsEntity>> _foods;
    platform::Transform* CachedTransform = nullptr;
    GuidePointer _guideEntity;
    // The pile has been handed over.
    bool _colliderWithOther = false;
    glm::vec4 TipsColor{1.0f};

    bool ReadFields(platform::ComponentFields& fields) override;

    // The pile's foods that are still shown.
    int CachedFoodsCount() const;

    bool UseGuide() override;
    CampType GetCampType() override { return CampType::Camp1; }
    void SetCampType(CampType /*campType*/) override {}
    void ColliderFadeBack(IFoodsCarrier* player) override;
    void CachedFoods(FoodsEntity* food) override;
    void CachedGuideEntity(Entity* guide) override;
    float GetGuidePointerHeight() override { return PointerHeight; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnStartGame();
    void StackFoods();
    void AskToCollect();
};

}  // namespace arena
