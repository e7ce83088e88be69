#include "app/autoplay/AutoplayPilot.h"

#include <glm/geometric.hpp>

#include "actors/players/PlayerEntity.h"
#include "actors/players/PlayerManager.h"
#include "actors/players/PlayerStates.h"
#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "platform/nav/INavQuery.h"
#include "platform/nav/NavTypes.h"
#include "platform/scene/Transform.h"

namespace arena {

namespace {

// Closer than this the direction is too short to mean anything. [Units: m]
constexpr float ArrivedDistance = 0.05f;
// A path corner this close is passed: the stick aims at the next one. [Units: m]
constexpr float CornerPassed = 0.3f;

}  // namespace

glm::vec3 AutoplayPilot::Aim(const glm::vec3& position, const glm::vec3& target) {
    if (GameEntry::Nav == nullptr || !GameEntry::Nav->HasNavMesh()) {
        return target;
    }
    platform::NavMeshPath path;
    if (!GameEntry::Nav->CalculatePath(position, target, path) || path.Status == platform::NavPathStatus::Invalid) {
        return target;
    }
    for (std::size_t i = 1; i < path.Corners.size(); ++i) {
        if (GroundDistance(path.Corners[i], position) > CornerPassed) {
            return path.Corners[i];
        }
    }
    return target;
}

void AutoplayPilot::Update(float dt) {
    PlayerEntity* player = PlayerManager::Instance().GetPlayerWithType(PlayerType::MyPlayer);
    if (player == nullptr) {
        // Dead players leave the living list; a revive brings the same one back.
        for (PlayerEntity* dead : PlayerManager::Instance().CachedDeathPlayer) {
            if (dead->IsMyPlayer()) {
                player = dead;
            }
        }
    }
    const bool running = Game::HasInstance() && Game::Instance().State == GameState::Start;
    if (player == nullptr || !running) {
        m_Joystick.Release();
        if (player == nullptr) {
            m_Player = nullptr;
        }
        return;
    }
    if (player != m_Player) {
        m_Player = player;
        m_Brain.Reset(*player);
    }
    m_Brain.Update(*player, dt);
    const std::optional<glm::vec3> target = m_Brain.Steer();
    if (!target) {
        m_Joystick.Release();
        return;
    }
    const glm::vec3 position = player->CachedTransform().Position();
    const glm::vec3 aim = Aim(position, *target);
    const glm::vec2 offset(aim.x - position.x, aim.z - position.z);
    const float length = glm::length(offset);
    if (length < ArrivedDistance) {
        m_Joystick.Release();
        return;
    }
    // The stick's x is the world's x and its y the world's z, as the local player reads it.
    m_Joystick.Steer(offset / length);
}

}  // namespace arena
