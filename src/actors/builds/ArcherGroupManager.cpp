/*
 * Turns the standing points under one tower level into archer spawns: each child supplies the
 * position and angles for one spawn data object, which also carries a reference to the owning
 * tower.
 */
#include "actors/builds/ArcherGroupManager.h"

#include "actors/builds/ArcherEntity.h"
#include "actors/builds/DinoEntity.h"
#include "entity/ArcherEntityData.h"
#include "entity/EntityDataFactory.h"
#include "entity/EntityExtension.h"
#include "entity/EntityGroups.h"
#include "entry/GameEntry.h"
#include "platform/scene/Transform.h"

namespace arena {

void ArcherGroupManager::ShowArcher(int archerId, DinoEntity& owner) {
    const LogicRef<DinoEntity> ownerRef = LogicRef<DinoEntity>::From(&owner);
    for (platform::Transform* point : GetTransform().Children()) {
        auto data = EntityDataFactory::ArcherEntityData(archerId, point->Position(), point->EulerAngles(), ownerRef);
        // Read before data is moved into the show call; only an accepted request is noted with the
        // tower.
        const int id = data->Id();
        if (EntityExtension::ShowEntity(*GameEntry::Entity, ArcherEntity::LogicTypeName, EntityGroups::Archer, 0,
                                        std::move(data))) {
            owner.AddArcherRequest(id);
        }
    }
}

}  // namespace arena
