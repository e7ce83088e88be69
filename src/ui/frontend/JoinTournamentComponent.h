#pragma once

#include <chrono>
#include <memory>

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace arena {

class CommonButton;

// The invitation to the first tournament, shown once by the home's bottom menu: the time left in the current
// round, the round reward and the button that joins. While entries are free it can only be left by joining; once
// they are used up a close button appears after a while.
class JoinTournamentComponent : public platform::Component {
public:
    static constexpr float CloseButtonDelay = 3.0f;  // [Units: s]

    void Init();
    void Show();
    void Close();
    void OnBattleButtonClick();

    platform::Text* CountDownLabel() const { return _countDownLabel; }
    std::chrono::system_clock::time_point NextRoundStart() const { return _nextRoundStart; }

protected:
    void Update(float elapseSeconds) override;
    void OnDestroy() override;

private:
    void RefreshCountDown();

    platform::Text* _countDownLabel = nullptr;
    platform::Text* _rewardLabel = nullptr;
    CommonButton* _battleButton = nullptr;
    CommonButton* _closeButton = nullptr;
    // The end of the round the invitation is for; the minimum until Init sets it.
    std::chrono::system_clock::time_point _nextRoundStart = std::chrono::system_clock::time_point::min();
    platform::GameObject* _videoIcon = nullptr;
    bool m_Entering = false;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace arena
