/*
 * Runs a state machine that yields a walking target, or none, per frame. Update first follows the
 * player's real state, then calls Tick, which tests the current state's exits and returns its
 * target. Change switches state and runs Enter, which draws the chances, picks targets and loads
 * the timers that Tick counts down. States share m_Timer, m_Target, m_Seizing and m_Dino, so these
 * hold only what the latest entry put there. Reset has to come before the first Update for a new
 * player, since it sets the home point that range checks measure from.
 */
#include "app/autoplay/PilotBrain.h"

#include <glm/geometric.hpp>

#include "actors/builds/CannonBuildComponent.h"
#include "actors/builds/CannonBuildManager.h"
#include "actors/builds/DinoBuildComponent.h"
#include "actors/builds/DinoBuildManager.h"
#include "actors/foods/FoodsManager.h"
#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerManager.h"
#include "actors/players/PlayerState.h"
#include "core/game/Game.h"
#include "entity/MathUtility.h"
#include "entity/RandomPosTools.h"
#include "platform/scene/Transform.h"

namespace arena {

namespace {

// Height is dropped, so a target on a raised spot still counts as reached: (0, 5, 0) and (3, 0, 4)
// are 5 apart.
float GroundDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec3(a.x, 0.0f, a.z), glm::vec3(b.x, 0.0f, b.z));
}

bool GameRunning() {
    return Game::HasInstance() && Game::Instance().State == GameState::Start;
}

}  // namespace

float PilotBrain::Draw() {
    return MathUtility::Random(0.0f, 1.0f);
}

// The state is set directly because Change needs a player for Enter; the Idle timer that Enter
// would load is therefore loaded here. Clearing the building pointers keeps those of an earlier
// match from being used.
void PilotBrain::Reset(const glm::vec3& home) {
    m_Home = home;
    m_State = State::Idle;
    m_Timer = m_Profile.IdleTime;
    m_InState = 0.0f;
    m_PursuitProtect = 0.0f;
    m_NeedFoodTarget = glm::vec3(0.0f);
    m_Dino = nullptr;
    m_Cannon = nullptr;
}

float PilotBrain::HomeDistance(const glm::vec3& point) const {
    return GroundDistance(point, m_Home);
}

// m_InState restarts at every change of state, so a player who has not yet begun to move is not
// taken for stuck in the first 0.2 s.
bool PilotBrain::Stuck(PlayerEntity& self) const {
    return m_InState >= StuckGrace && self.CheckPlayerIsStopMove();
}

// Changing to the current state does nothing, so its timers run on and its chances are not drawn
// again. The fields are set before Enter because Enter may call Change itself, and the innermost
// state must be the one that stays.
void PilotBrain::Change(State state, PlayerEntity& self) {
    if (state == m_State) {
        return;
    }
    m_State = state;
    m_InState = 0.0f;
    m_Changed = true;
    Enter(self);
}

std::optional<glm::vec3> PilotBrain::Update(PlayerEntity& self, float dt) {
    const PlayerState real = self.CurrentState();
    // The real state overrides the decisions. Out and Knocked are assigned without Change, as they
    // have no entry work, and they serve as a mark that tells the first frame after them how to
    // resume.
    if (real == PlayerState::PlayerFail || real == PlayerState::PlayerSuccess) {
        m_State = State::Out;
        return std::nullopt;
    }
    if (real == PlayerState::PlayerBeAttrack) {
        m_State = State::Knocked;
        return std::nullopt;
    }
    if (m_State == State::Out) {
        // Revived.
        Change(State::Idle, self);
    } else if (m_State == State::Knocked) {
        // A knocked rival scrambles for what it dropped.
        Change(State::Fight, self);
    }
    m_InState += dt;
    // A state may hand over to another on entry; the new one decides in the same frame, as the rival's do.
    std::optional<glm::vec3> target;
    // The limit of four keeps states from handing over to each other endlessly within a frame.
    // Each pass gives Tick the full dt, so a state entered in this frame already loses dt from its
    // timer. If the fourth pass changes state too, the result is nullopt and the player stands
    // still for this frame.
    for (int hops = 0; hops < 4; ++hops) {
        m_Changed = false;
        target = Tick(self, dt);
        if (!m_Changed) {
            break;
        }
    }
    return target;
}

// Wherever a case calls Change, a nested Enter has already set up the next state on return, so the
// case must leave at once or it would overwrite those values.
void PilotBrain::Enter(PlayerEntity& self) {
    const glm::vec3 position = self.CachedTransform().Position();
    const CampType camp = self.GetCampType();
    switch (m_State) {
        case State::Idle:
            m_Timer = m_Profile.IdleTime;
            break;
        case State::FindFood: {
            // m_Seizing is the stuck time in seconds that the state tolerates. It is not refilled
            // when the player moves again, so separate short stops add up.
            m_Seizing = 1.0f;
            m_TowerOrCannon = true;
            // Without a cannon of the own camp the tower side is certain and this draw is skipped.
            // With a chance of 0.7, a draw of 0.4 picks towers and 0.8 picks cannons.
            if (CannonBuildManager::Instance().HasCampTypeCannon(camp)) {
                m_TowerOrCannon = Draw() < m_Profile.BuildOrCannonRandom;
            }
            // The rival draws the prop and escape chances too; drawn here so the sequence of draws matches.
            Draw();
            // These chances are drawn once per entry and held, so TickFindFood does not roll them
            // again each frame. Reordering the calls would give each chance a different draw.
            m_UpGrade = Draw() < m_Profile.UpgradeBuildRandom;
            m_UnLock = Draw() < m_Profile.FindEmptyBuildRandom;
            m_UpGradeCrossBow = Draw() < m_Profile.UpgradeCannonRandom;
            m_UnLockCrossBow = Draw() < m_Profile.FindEmptyCannonRandom;
            m_GoDeath = Draw() < m_Profile.PursuitRandom;
            m_GoFight = Draw() < m_Profile.FightRandom;
            Draw();
            m_Target = FoodsManager::Instance().GetRandomFoods(m_HasFoods, position);
            // With no food the range test below measures home against the world origin. For a
            // range of 30, a home at (40, 0, 0) moves on to FindNeadFood, while one at (20, 0,
            // 10), about 22.4 away, stays here without a target.
            if (!m_HasFoods) {
                m_Target = glm::vec3(0.0f);
            }
            if (HomeDistance(m_Target) > m_Profile.FindFoodRange) {
                Change(State::FindNeadFood, self);
            }
            break;
        }
        case State::FindNeadFood: {
            // Zero means the first stuck frame after the grace time already gives up.
            m_Seizing = 0.0f;
            bool found = false;
            glm::vec3 near = FoodsManager::Instance().GetNearFoods(found, position);
            if (!found) {
                near = glm::vec3(0.0f);
            }
            if (HomeDistance(near) > m_Profile.FindFoodRange) {
                Change(State::RandomMove, self);
            } else if (found) {
                // The previous target outlives the state, so food within 1 m of it counts as the
                // same piece and the pilot wanders off instead of trying it again. Last (4, 0, 0)
                // and now (4.5, 0, 0) is a repeat.
                const bool repeated = glm::distance(near, m_NeedFoodTarget) < 1.0f;
                m_NeedFoodTarget = near;
                if (repeated) {
                    Change(State::RandomMove, self);
                }
            } else {
                // Reached with no food and a home within range of the origin that stood in for it.
                Change(State::Idle, self);
            }
            break;
        }
        case State::RandomMove:
            m_Timer = 1.0f;
            m_Target = RandomPosTools::Instance().GetPos();
            if (HomeDistance(m_Target) > m_Profile.FindFoodRange) {
                m_Target = DinoBuildManager::Instance().GetSameCampPlayerPos(camp, m_Profile.FindFoodRange);
                m_Target.y = 0.0f;
            }
            break;
        case State::FindBuild:
            m_Dino = DinoBuildManager::Instance().GetCanUnlockBuild();
            // The stack at entry is the baseline by which TickFeed judges whether feeding makes
            // progress.
            m_FeedStack = self.FoodsCount();
            m_FeedWait = 0.0f;
            if (m_Dino == nullptr) {
                Change(State::FindFood, self);
            }
            break;
        case State::UpgradeBuild:
            m_Seizing = 3.0f;
            m_Dino = DinoBuildManager::Instance().GetCanUpGradeBuild(camp);
            if (m_Dino == nullptr) {
                Change(State::FindFood, self);
            }
            break;
        case State::FindCannon:
        case State::UpgradeCannon:
            // Change has already set m_State, so it tells which of the two shared cases was
            // entered.
            m_Cannon = m_State == State::FindCannon ? CannonBuildManager::Instance().GetCanUnlockCannon(camp)
                                                    : CannonBuildManager::Instance().GetCanUpgradeCannon(camp);
            m_FeedStack = self.FoodsCount();
            m_FeedWait = 0.0f;
            if (m_Cannon == nullptr) {
                Change(State::FindFood, self);
            }
            break;
        case State::Pursuit: {
            // The cool-down starts even if no welfare player is found. Only TickFindFood counts it
            // down, so a value of 10 means ten seconds spent in FindFood, not ten seconds of play.
            m_PursuitProtect = m_Profile.PursuitCoolTime;
            m_Timer = m_Profile.PursuitTime;
            const PlayerEntity* welfare = PlayerManager::Instance().GetWelfarePlayer(camp);
            if (welfare == nullptr) {
                Change(State::FindFood, self);
                break;
            }
            // The camp is kept rather than the player, and Tick looks the player up again each
            // frame to notice when there is none.
            m_WelfareCamp = welfare->GetCampType();
            m_Dino = DinoBuildManager::Instance().GetCanUpGradeBuild(m_WelfareCamp);
            m_Target = m_Dino != nullptr ? m_Dino->GetearRandomPos() : welfare->CachedTransform().Position();
            break;
        }
        case State::Fight:
            m_FightPos = position;
            m_FightCount = 0;
            if (m_Profile.FightCount <= 0) {
                Change(State::Idle, self);
                break;
            }
            ChooseFightTarget();
            // Replaces the 3 s that ChooseFightTarget has just set, so this has to come after the
            // call: the first target gets 5 s, later ones 3 s.
            m_Timer = 5.0f;
            break;
        case State::Knocked:
        case State::Out:
            break;
    }
}

// Targets are chosen around the spot where the fight began, not around the player, so the scramble
// does not drift away. Without food the point lies up to 3 away on x and on z.
void PilotBrain::ChooseFightTarget() {
    m_Timer = 3.0f;
    bool found = false;
    m_Target = FoodsManager::Instance().GetNearFoods(found, m_FightPos, 5.0f);
    if (!found) {
        m_Target = m_FightPos + glm::vec3(MathUtility::Random(-3.0f, 3.0f), 0.0f, MathUtility::Random(-3.0f, 3.0f));
    }
    ++m_FightCount;
}

std::optional<glm::vec3> PilotBrain::TickFeed(PlayerEntity& self, const glm::vec3& site, float dt) {
    if (GroundDistance(self.CachedTransform().Position(), site) > FeedDistance) {
        return site;
    }
    // Standing on the site; the food goes in while the player stays still.
    if (self.FoodsCount() < m_FeedStack) {
        // Only a stack below the lowest one seen counts as progress. Entered with 10 and grown to
        // 12 on the way, it must fall to 9 before the wait starts over.
        m_FeedStack = self.FoodsCount();
        m_FeedWait = 0.0f;
    }
    m_FeedWait += dt;
    if (m_FeedWait >= FeedPatience) {
        Change(State::RandomMove, self);
    }
    return std::nullopt;
}

// The order of the tests is their priority: arrival and being stuck, then building, then pursuit,
// then the fight flag. Building tests need both the drawn chance and enough carried food.
std::optional<glm::vec3> PilotBrain::TickFindFood(PlayerEntity& self, float dt) {
    const CampType camp = self.GetCampType();
    const int carried = self.FoodsCount();
    m_PursuitProtect -= dt;
    std::optional<glm::vec3> target;
    if (m_HasFoods && !m_GoFight) {
        target = m_Target;
        if (GroundDistance(self.CachedTransform().Position(), m_Target) < 1.0f) {
            Change(State::Idle, self);
            return std::nullopt;
        }
        if (Stuck(self)) {
            m_Seizing -= dt;
            if (m_Seizing <= 0.0f) {
                Change(State::RandomMove, self);
                return std::nullopt;
            }
        }
    }
    DinoBuildManager& dinos = DinoBuildManager::Instance();
    CannonBuildManager& cannons = CannonBuildManager::Instance();
    if (m_TowerOrCannon) {
        if (m_UpGrade && carried >= m_Profile.UpgradeBuildCount && dinos.HasUpGradeBuild(camp)) {
            Change(State::UpgradeBuild, self);
            return std::nullopt;
        }
        if (m_UnLock && carried >= m_Profile.FindEmptyBuildCount && dinos.CanUnlockBuild()) {
            Change(State::FindBuild, self);
            return std::nullopt;
        }
    } else {
        if (m_UpGradeCrossBow && carried >= m_Profile.UpgradeCannonCount && cannons.HasCampTypeCannon(camp)) {
            Change(State::UpgradeCannon, self);
            return std::nullopt;
        }
        if (m_UnLockCrossBow && carried >= m_Profile.FindEmptyCannonCount && cannons.HasCampTypeCannon(camp)) {
            Change(State::FindCannon, self);
            return std::nullopt;
        }
    }
    // The test is strict, but Reset leaves the cool-down at 0 and the subtraction above takes it
    // below, so a first pursuit need not wait.
    if (m_GoDeath && m_PursuitProtect < 0.0f && PlayerManager::Instance().HasWelfarePlayer(camp)) {
        Change(State::Pursuit, self);
        return std::nullopt;
    }
    // This flag leads to FindNeadFood; the Fight state itself is entered only from Update after a
    // knock. Coming last, it still lets a building or pursuit choice win.
    if (m_GoFight) {
        Change(State::FindNeadFood, self);
        return std::nullopt;
    }
    return target;
}

std::optional<glm::vec3> PilotBrain::Tick(PlayerEntity& self, float dt) {
    const glm::vec3 position = self.CachedTransform().Position();
    switch (m_State) {
        case State::Idle:
            m_Timer -= dt;
            // The timer may run below zero while the game is not yet running; the pilot then
            // leaves Idle on the first frame that it is.
            if (m_Timer <= 0.0f && GameRunning()) {
                Change(State::FindFood, self);
            }
            return std::nullopt;
        case State::FindFood:
            return TickFindFood(self, dt);
        case State::FindNeadFood:
            if (GroundDistance(position, m_NeedFoodTarget) < 0.5f) {
                Change(State::Idle, self);
                return std::nullopt;
            }
            if (Stuck(self)) {
                m_Seizing -= dt;
                if (m_Seizing <= 0.0f) {
                    Change(State::RandomMove, self);
                    return std::nullopt;
                }
            }
            return m_NeedFoodTarget;
        case State::RandomMove:
            m_Timer -= dt;
            if (m_Timer <= 0.0f) {
                Change(State::Idle, self);
                return std::nullopt;
            }
            return m_Target;
        case State::FindBuild:
            // A site whose camp is no longer Public has been claimed, perhaps by this player's own
            // feeding, so there is nothing left to unlock.
            if (m_Dino == nullptr || m_Dino->_campType != CampType::Public || self.FoodIsEmpty()) {
                Change(State::FindFood, self);
                return std::nullopt;
            }
            return TickFeed(self, m_Dino->GetTransform().Position(), dt);
        case State::UpgradeBuild:
            if (m_Dino == nullptr || self.FoodIsEmpty()) {
                Change(State::FindFood, self);
                return std::nullopt;
            }
            // There is no arrival test here: the pilot keeps walking at the building until the
            // food is gone or 3 s of stuck time are used up.
            if (Stuck(self)) {
                m_Seizing -= dt;
                if (m_Seizing <= 0.0f) {
                    Change(State::RandomMove, self);
                    return std::nullopt;
                }
            }
            return m_Dino->GetTransform().Position();
        case State::FindCannon:
        case State::UpgradeCannon:
            if (m_Cannon == nullptr || !m_Cannon->HasRender() || self.FoodIsEmpty()) {
                Change(State::FindFood, self);
                return std::nullopt;
            }
            return TickFeed(self, m_Cannon->GetTransform().Position(), dt);
        case State::Pursuit: {
            const PlayerEntity* welfare = PlayerManager::Instance().GetPlayerWithCamp(m_WelfareCamp);
            if (self.FoodIsEmpty() || welfare == nullptr) {
                Change(State::FindFood, self);
                return std::nullopt;
            }
            m_Timer -= dt;
            if (m_Timer <= 0.0f) {
                Change(State::FindFood, self);
                return std::nullopt;
            }
            // Arriving or getting stuck only picks a fresh point; the state ends through its
            // timer, empty food or a missing welfare player.
            if (GroundDistance(position, m_Target) < 1.0f || Stuck(self)) {
                m_Target = m_Dino != nullptr ? m_Dino->GetearRandomPos() : welfare->CachedTransform().Position();
            }
            return m_Target;
        }
        case State::Fight:
            m_Timer -= dt;
            if (m_Timer <= 0.0f) {
                Change(State::Idle, self);
                return std::nullopt;
            }
            if (GroundDistance(position, m_Target) < 1.0f) {
                // Entry has already counted the first target. With a FightCount of 2, the first
                // arrival picks a second target and the next arrival ends in Idle.
                if (m_FightCount < m_Profile.FightCount) {
                    ChooseFightTarget();
                } else {
                    m_FightCount = 0;
                    Change(State::Idle, self);
                    return std::nullopt;
                }
            }
            return m_Target;
        case State::Knocked:
        case State::Out:
            break;
    }
    return std::nullopt;
}

}  // namespace arena
