#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"

namespace platform {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace platform

namespace arena {

class GameKillEvent;
class PlayerEntity;

// The knock-out notice: the slain player's name slides from "Start" to "End", stays a moment and hides. One
// sequence serves every notice; a later knock-out restarts it. Its second line says who knocked whom, so the
// local player knows when it was knocked out itself or has knocked a rival out.
class KillTipsUI : public platform::Component {
public:
    static constexpr float MoveTime = 0.3f;  // [Units: s]
    static constexpr float StayTime = 1.0f;  // [Units: s]

    void OnOpen();
    void OnClose();

    // The notice's second line, in the current language.
    static std::string KillInfoText(const PlayerEntity& slain, const PlayerEntity* killer);

private:
    void FindParts();
    void OnGameKill(const GameKillEvent& e);
    void BuildSequence();

    platform::Transform* _cachedTransfrom = nullptr;
    platform::RectTransform* _killTipsNode = nullptr;
    platform::Text* _defeatedPlayer = nullptr;
    platform::Text* _killInfo = nullptr;
    platform::RectTransform* _start = nullptr;
    platform::RectTransform* _end = nullptr;
    platform::SequencePtr _moveAnimSequence;
    std::uint64_t m_Subscription = 0;
};

}  // namespace arena
