/*
 * Adapts a PlayerEntity to the RivalBody interface, so code written against that interface can
 * drive a real player.
 */
#pragma once

#include "actors/players/RivalBody.h"

namespace arena {

class PlayerEntity;

// A player's own body: its data, its navigation agent and its animations.
class AgentBody : public RivalBody {
public:
    explicit AgentBody(PlayerEntity& owner) : m_Owner(owner) {}

    const PlayerEntityData& Profile() const override;
    glm::vec3 Position() const override;
    int FoodsCount() const override;
    bool Stuck() override;
    bool FollowingPath() const override;
    float& PursuitProtectTime() override;
    void WalkTo(const glm::vec3& point) override;
    void WalkToSite(const glm::vec3& site) override;
    void Freeze(bool stop) override;
    void StepBack() override;
    void PlayAnim(PlayerState state) override;

private:
    // Held by reference and not owned, so the player has to outlive this body.
    PlayerEntity& m_Owner;
};

}  // namespace arena
