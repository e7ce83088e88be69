#pragma once

#include <memory>
#include <optional>

#include <glm/vec3.hpp>

#include "actors/players/PlayerFsm.h"
#include "app/autoplay/StickBody.h"
#include "types/CampType.h"

namespace arena {

class PlayerEntity;

// The decisions of a computer rival, made for the local player: the rival's own decision states on the values of a
// rung of the rival ladder (a Player row), acting on a body that keeps the orders for the joystick. Around the
// decisions it does what a rival's player does around them: the scramble after a knock, the one-time refresh to
// the rung's next rung, and the periodic impulse, which for the local player (nobody to chase) is a fresh
// decision.
class PilotBrain {
public:
    explicit PilotBrain(int profileId) : m_ProfileId(profileId) {}

    // The rung's values for a player of this camp and home; nullptr (logged) when the Player row is missing.
    static std::shared_ptr<PlayerEntityData> LoadProfile(int profileId, CampType camp, const glm::vec3& home);

    // A new player to decide for, at its home point, by the rung's values.
    void Reset(PlayerEntity& player);
    // The same with the values given (camp and home already the player's).
    void Reset(PlayerEntity& player, std::shared_ptr<PlayerEntityData> profile);
    // Decides for this frame; Steer then says where to walk.
    void Update(PlayerEntity& player, float dt);
    std::optional<glm::vec3> Steer() const { return m_Body.Steer(); }
    // The last walking order of the decisions, before the stick's own stops.
    std::optional<glm::vec3> Order() const { return m_Body.Order(); }
    const BrainFsm* Machine() const { return m_Fsm.get(); }

    // The decision state; nullopt before a player or without a profile.
    std::optional<PlayerState> GetState() const;
    const PlayerEntityData* Profile() const { return m_Profile.get(); }
    int ProfileId() const { return m_ProfileId; }

private:
    void Rebuild(PlayerEntity& player, std::shared_ptr<PlayerEntityData> profile);
    void RefreshProfile(PlayerEntity& player, float dt);

    int m_ProfileId;
    std::shared_ptr<PlayerEntityData> m_Profile;
    StickBody m_Body;
    std::unique_ptr<BrainFsm> m_Fsm;
    bool m_Knocked = false;
    bool m_Out = false;
    bool m_HasRefeshData = false;
    float m_RefreshDataIntervalAdd = 0.0f;
    float m_FindPlayerTimeAdd = 0.0f;
};

}  // namespace arena
