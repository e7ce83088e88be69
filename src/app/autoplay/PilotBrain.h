#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "app/autoplay/PilotProfile.h"
#include "types/CampType.h"

namespace arena {

class CannonBuildComponent;
class DinoBuildComponent;
class PlayerEntity;

// The decisions of a computer rival, made for the local player: the same rules and draws as the rival's
// behaviour states, on the values of a rival profile. It only says where to walk (or to stand still); the pilot
// turns that into joystick input. The chase of the local player has no meaning for the local player itself and
// is left out. Feeding an unclaimed site or a crossbow site needs the local player to stand still there, so the
// pilot stops on arrival.
class PilotBrain {
public:
    enum class State {
        Idle,
        FindFood,
        FindNeadFood,
        RandomMove,
        FindBuild,
        UpgradeBuild,
        FindCannon,
        UpgradeCannon,
        Pursuit,
        Fight,
        Knocked,
        Out
    };

    // The joystick reaches the player a frame later: stuck tests wait this long in a state. [Units: s]
    static constexpr float StuckGrace = 0.2f;
    // Standing at a site this long without the stack shrinking gives up on it. [Units: s]
    static constexpr float FeedPatience = 6.0f;
    // Within this distance of a site the pilot stops to feed it. [Units: m]
    static constexpr float FeedDistance = 1.2f;

    explicit PilotBrain(PilotProfile profile) : m_Profile(profile) {}

    // A new player to decide for, at its home point.
    void Reset(const glm::vec3& home);
    // The point to walk to this frame; nullopt stands still.
    std::optional<glm::vec3> Update(PlayerEntity& self, float dt);
    State GetState() const { return m_State; }
    const PilotProfile& Profile() const { return m_Profile; }

private:
    void Change(State state, PlayerEntity& self);
    void Enter(PlayerEntity& self);
    std::optional<glm::vec3> Tick(PlayerEntity& self, float dt);
    std::optional<glm::vec3> TickFindFood(PlayerEntity& self, float dt);
    std::optional<glm::vec3> TickFeed(PlayerEntity& self, const glm::vec3& site, float dt);
    void ChooseFightTarget();
    bool Stuck(PlayerEntity& self) const;
    float HomeDistance(const glm::vec3& point) const;
    static float Draw();

    PilotProfile m_Profile;
    State m_State = State::Idle;
    glm::vec3 m_Home{0.0f};
    float m_InState = 0.0f;
    bool m_Changed = false;

    // Per-state values, as the rival's states keep them.
    float m_Timer = 0.0f;
    float m_Seizing = 0.0f;
    float m_PursuitProtect = 0.0f;
    bool m_HasFoods = false;
    bool m_TowerOrCannon = true;
    bool m_UpGrade = false;
    bool m_UnLock = false;
    bool m_UpGradeCrossBow = false;
    bool m_UnLockCrossBow = false;
    bool m_GoDeath = false;
    bool m_GoFight = false;
    glm::vec3 m_Target{0.0f};
    glm::vec3 m_NeedFoodTarget{0.0f};
    glm::vec3 m_FightPos{0.0f};
    int m_FightCount = 0;
    int m_FeedStack = 0;
    float m_FeedWait = 0.0f;
    DinoBuildComponent* m_Dino = nullptr;
    CannonBuildComponent* m_Cannon = nullptr;
    CampType m_WelfareCamp = CampType::Public;
};

}  // namespace arena
