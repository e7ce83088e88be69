#pragma once

#include "actors/common/ICampType.h"
#include "core/level/ILevelSites.h"
#include "entity/LogicRef.h"
#include "platform/scene/Component.h"
#include "types/CampType.h"

namespace arena {

class CrossbowEntity;

// The crossbow site beside a build site. From the level the game mode names, it shows a crossbow that food
// first unlocks and then loads.
class CannonBuildComponent : public platform::Component, public virtual ICampType, public ICannonBuildSite {
public:
    static constexpr const char* TypeName = "CannonBuildComponent";

    CampType _campType = CampType::Public;
    int _showLevel = 0;
    int _useId = 0;
    LogicRef<CrossbowEntity> _render;
    // True while no crossbow is shown or requested.
    bool _canshowRender = true;

    bool ReadFields(platform::ComponentFields& fields) override;

    void Start() override;
    void Update(float elapseSeconds) override;

    bool HasRender() const;
    int ShowLevel() const { return _showLevel; }
    CrossbowEntity* GetRender() const;
    void SaveRender(CrossbowEntity* render);
    virtual void ShowRender();
    virtual void HideRender();
    // Hooks: the crossbow starts loading; the crossbow enters its locked state.
    virtual void Fill() {}
    virtual void Unlock() {}

    CampType GetCampType() override { return _campType; }
    void SetCampType(CampType campType) override { _campType = campType; }

private:
    int _pendingId = 0;  // the crossbow being shown, 0 when none
};

}  // namespace arena
