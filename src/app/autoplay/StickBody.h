#pragma once

#include <memory>
#include <optional>

#include "actors/players/RivalBody.h"

namespace arena {

class PlayerEntity;

// The local player as a rival's decisions see it: its position, stack and stuck test, the pilot's rung for the
// decision values, and the walking orders kept as the point the joystick should steer to.
class StickBody : public RivalBody {
public:
    // Within this distance of a site it is fed from, the player stands still: a local player's food goes into an
    // unclaimed site or a crossbow site only while it does. [Units: m]
    static constexpr float FeedDistance = 1.2f;

    // The player to drive and the rung to decide by (its camp and home already the player's).
    void Attach(PlayerEntity* player, std::shared_ptr<PlayerEntityData> profile);
    void Detach();

    // Where the stick should point the player now; nullopt lets go.
    std::optional<glm::vec3> Steer() const;
    std::optional<glm::vec3> Order() const { return m_Target; }

    const PlayerEntityData& Profile() const override { return *m_Profile; }
    glm::vec3 Position() const override;
    int FoodsCount() const override;
    bool Stuck() override;
    // The stick keeps steering to the last order until it is reached.
    bool FollowingPath() const override { return m_Target.has_value(); }
    float& PursuitProtectTime() override { return m_PursuitProtectTime; }
    void WalkTo(const glm::vec3& point) override;
    void WalkToSite(const glm::vec3& site) override;
    void Freeze(bool stop) override { m_Frozen = stop; }
    // The stick cannot jump the player backwards; the random walk that follows a stuck test frees it instead.
    void StepBack() override {}
    // The local player's own machine animates it from its walking.
    void PlayAnim(PlayerState state) override { (void)state; }

private:
    PlayerEntity* m_Player = nullptr;
    std::shared_ptr<PlayerEntityData> m_Profile;
    std::optional<glm::vec3> m_Target;
    bool m_Site = false;
    bool m_Frozen = false;
    float m_PursuitProtectTime = 0.0f;
};

}  // namespace arena
