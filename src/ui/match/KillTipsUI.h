#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
// local player knows when it was knocked out itself or has knocked a rival out. Knocks over (a lost stack) the
// local player takes or gives show in the same notice.
class KillTipsUI : public platform::Component {
public:
    static constexpr float MoveTime = 0.3f;  // [Units: s]
    static constexpr float StayTime = 1.0f;  // [Units: s]

    void OnOpen();
    void OnClose();
    // Looks for knocks the local player took or gave since the last frame and shows the latest.
    void OnUpdate();

    // The notice's second line, in the current language.
    static std::string KillInfoText(const PlayerEntity& slain, const PlayerEntity* killer);
    static std::string KnockInfoText(const PlayerEntity& knocked, const PlayerEntity* knocker);

private:
    void FindParts();
    void OnGameKill(const GameKillEvent& e);
    void ShowNotice(const PlayerEntity& player, const std::string& info);
    void BuildSequence();

    struct KnocksSeen {
        int PlayerId = 0;
        int Count = 0;
    };

    platform::Transform* _cachedTransfrom = nullptr;
    platform::RectTransform* _killTipsNode = nullptr;
    platform::Text* _defeatedPlayer = nullptr;
    platform::Text* _killInfo = nullptr;
    platform::RectTransform* _start = nullptr;
    platform::RectTransform* _end = nullptr;
    platform::SequencePtr _moveAnimSequence;
    std::uint64_t m_Subscription = 0;
    std::vector<KnocksSeen> m_Knocks;
};

}  // namespace arena
