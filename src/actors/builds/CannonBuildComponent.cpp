/*
 * Keeps at most one crossbow on the site in step with the show and hide calls. _canshowRender
 * carries the wish between calls: ShowRender clears it and sends the request, the crossbow hands
 * itself in through SaveRender from its OnShow, and HideRender sets the flag again. The level and
 * id come from the game mode in Start, so an earlier ShowRender would ask with id 0.
 */
#include "actors/builds/CannonBuildComponent.h"

#include "actors/builds/BuildConfig.h"
#include "actors/builds/CrossbowEntity.h"
#include "core/GameSetting.h"
#include "core/IDebugKeys.h"
#include "core/game/GameBase.h"
#include "entity/CrossbowEntityData.h"
#include "entity/EntityDataFactory.h"
#include "entity/EntityExtension.h"
#include "entity/EntityGroups.h"
#include "entry/GameEntry.h"
#include "platform/entity/EntityManager.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/Transform.h"

namespace arena {

bool CannonBuildComponent::ReadFields(platform::ComponentFields& fields) {
    return fields.Errors().empty();
}

void CannonBuildComponent::Start() {
    _render.Reset();
    _canshowRender = true;
    const GameBase* mode = CurrentGameMode();
    // Without a game mode the level is 0, and no build level lies below that, so the build site
    // would never hide the crossbow.
    _showLevel = mode != nullptr ? mode->GetCrossbowRefreshLevel() : 0;
    _useId = mode != nullptr ? mode->GetCrossbowUseId() : 0;
}

void CannonBuildComponent::Update(float /*elapseSeconds*/) {
    if (GameEntry::DebugKeys->GetKeyDown('Y') && GetCampType() == CampType::Camp1) {
        HideRender();
    }
}

bool CannonBuildComponent::HasRender() const {
    return _render.Get() != nullptr;
}

CrossbowEntity* CannonBuildComponent::GetRender() const {
    return _render.Get();
}

void CannonBuildComponent::SaveRender(CrossbowEntity* render) {
    _pendingId = 0;
    if (_canshowRender) {
        // A hide came in while the crossbow was on its way.
        if (render != nullptr) {
            render->HideSelf();
        }
        _render.Reset();
        return;
    }
    _render = LogicRef<CrossbowEntity>::From(render);
}

void CannonBuildComponent::ShowRender() {
    if (!_canshowRender) {
        return;
    }
    // Cleared before the request, because SaveRender turns away a crossbow that arrives while the
    // flag is set.
    _canshowRender = false;
    if (HasRender()) {
        return;
    }
    auto data = EntityDataFactory::CrossbowEntityData(_useId, GetTransform().Position(), this);
    if (data == nullptr) {
        return;
    }
    // Read now, since the data is moved away in the call below.
    const int id = data->Id();
    if (EntityExtension::ShowEntity(*GameEntry::Entity, CrossbowEntity::LogicTypeName, EntityGroups::Crossbow, 0,
                                    std::move(data))) {
        _pendingId = id;
    }
}

void CannonBuildComponent::HideRender() {
    // Set even when no crossbow is held, so SaveRender hides one that is still on its way.
    _canshowRender = true;
    if (CrossbowEntity* render = _render.Get()) {
        render->HideSelf();
    }
    _render.Reset();
}

}  // namespace arena
