/*
 * Keeps the latest walking order for the local player and answers where the stick should point.
 * WalkTo and WalkToSite overwrite the target and its site mark, Steer reads them without changing
 * either, and Detach drops the target. Position, FoodsCount and Stuck go straight to the player,
 * so they need one attached.
 */
#include "app/autoplay/StickBody.h"

#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerStates.h"
#include "entity/PlayerEntityData.h"
#include "platform/scene/Transform.h"

namespace arena {

void StickBody::Attach(PlayerEntity* player, std::shared_ptr<PlayerEntityData> profile) {
    m_Player = player;
    m_Profile = std::move(profile);
    m_Target.reset();
    m_Site = false;
    m_Frozen = false;
    m_PursuitProtectTime = 0.0f;
}

void StickBody::Detach() {
    m_Player = nullptr;
    m_Target.reset();
}

std::optional<glm::vec3> StickBody::Steer() const {
    if (m_Player == nullptr || m_Frozen || !m_Target) {
        return std::nullopt;
    }
    // Reaching a site only pauses steering: the target stays, so steering resumes if the player
    // drifts past 1.2 m.
    if (m_Site && GroundDistance(Position(), *m_Target) <= FeedDistance) {
        return std::nullopt;
    }
    return m_Target;
}

glm::vec3 StickBody::Position() const {
    return m_Player->CachedTransform().Position();
}

int StickBody::FoodsCount() const {
    return m_Player->FoodsCount();
}

bool StickBody::Stuck() {
    return m_Player->CheckPlayerIsStopMove();
}

void StickBody::WalkTo(const glm::vec3& point) {
    m_Target = point;
    m_Site = false;
}

void StickBody::WalkToSite(const glm::vec3& site) {
    m_Target = site;
    m_Site = true;
}

}  // namespace arena
