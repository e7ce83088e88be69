/*
 * Tracks one guide marker with two fields: the id of a requested show and a reference to the
 * arrived entity. Show stores the id, Remember swaps it for the reference and Hide clears both, so
 * at most one of them is set at a time.
 */
#include "actors/builds/GuidePointer.h"

#include <memory>

#include "actors/common/ILevelGuide.h"
#include "entity/Entity.h"
#include "entity/EntityExtension.h"
#include "entity/EntityGroups.h"
#include "entity/EntityLogicTypes.h"
#include "entity/EntityTypeIds.h"
#include "entity/GuideEntityData.h"
#include "entry/GameEntry.h"
#include "platform/entity/EntityManager.h"

namespace arena {

bool GuidePointer::Show(ILevelGuide& node, const glm::vec3& position, bool showCameraAnim) {
    auto data = std::make_shared<GuideEntityData>(EntityTypeIds::GuideMarker);
    data->SetName("GuideTips");
    data->ShowCameraAnim = showCameraAnim;
    data->GuideNode = &node;
    data->SetPosition(position);
    // Read now, because the data is moved away by the show call.
    const int id = data->Id();
    if (!EntityExtension::ShowDefaultEntity(*GameEntry::Entity, EntityLogicTypes::GuideEntity, std::move(data),
                                            EntityGroups::GuideTips)) {
        return false;
    }
    // Reached after an accepted show; a refused one leaves the earlier pointer tracked.
    m_Guide.Reset();
    m_PendingId = id;
    return true;
}

void GuidePointer::Remember(Entity* guide) {
    m_Guide = LogicRef<Entity>::From(guide);
    m_PendingId = 0;
}

void GuidePointer::Hide() {
    if (Entity* guide = m_Guide.Get()) {
        guide->HideSelf();
    } else if (m_PendingId != 0 && GameEntry::Entity->IsLoadingEntity(m_PendingId)) {
        GameEntry::Entity->HideEntity(m_PendingId);
    }
    m_Guide.Reset();
    m_PendingId = 0;
}

Entity* GuidePointer::Get() const {
    return m_Guide.Get();
}

bool GuidePointer::IsShowing() const {
    // A pending id counts just while its entity is loading.
    return m_Guide.Get() != nullptr || (m_PendingId != 0 && GameEntry::Entity->IsLoadingEntity(m_PendingId));
}

}  // namespace arena
