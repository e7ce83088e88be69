/*
 * Carries out what is asked of a rival's body by passing each call to the owning PlayerEntity,
 * keeping no state of its own, so every answer is the player's state at that moment.
 */
#include "actors/players/AgentBody.h"

#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerStates.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/Transform.h"

namespace arena {

const PlayerEntityData& AgentBody::Profile() const {
    // Data is dereferenced unchecked, so the owner must hold its data whenever this is called.
    return *m_Owner.Data;
}

glm::vec3 AgentBody::Position() const {
    return m_Owner.CachedTransform().Position();
}

int AgentBody::FoodsCount() const {
    return m_Owner.FoodsCount();
}

bool AgentBody::Stuck() {
    return m_Owner.CheckPlayerIsStopMove();
}

bool AgentBody::FollowingPath() const {
    // A player without an agent counts as having no path.
    return m_Owner.AgentCharacter != nullptr && m_Owner.AgentCharacter->HasPath();
}

float& AgentBody::PursuitProtectTime() {
    return m_Owner.PursuitProtectTime;
}

void AgentBody::WalkTo(const glm::vec3& point) {
    m_Owner.Move(point);
}

void AgentBody::WalkToSite(const glm::vec3& site) {
    // A computer player feeds while walking through.
    m_Owner.Move(site);
}

void AgentBody::Freeze(bool stop) {
    m_Owner.SetStop(stop);
}

void AgentBody::StepBack() {
    // The qualifier is needed: a plain StepBack would find this member, which takes no argument.
    arena::StepBack(m_Owner);
}

void AgentBody::PlayAnim(PlayerState state) {
    m_Owner.PlayAnim(state);
}

}  // namespace arena
