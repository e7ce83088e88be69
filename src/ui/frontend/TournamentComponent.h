#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace platform

namespace arena {

class CommonButton;

// The home's tournament view: the countdown to the next daily round, the round's three results, the round reward
// and the button that enters the next championship. It slides up from below the screen when shown; the newest
// result spins when the home comes back from a championship, and coins fly to the gold counter once the round is
// complete (the reward itself is paid when the third result is recorded).
class TournamentComponent : public platform::Component {
public:
    static constexpr int RecordSlots = 3;
    static constexpr float SlideTime = 0.3f;  // [Units: s]
    // The hidden place is this many screen heights below the shown one.
    static constexpr float HiddenScreens = 4.0f;
    static constexpr float ProgressPerRecord = 0.33f;
    static constexpr float SpinDegrees = 720.0f;
    static constexpr float SpinTime = 2.0f;  // [Units: s]
    static constexpr int FlyingCoins = 30;

    // The view is shown (or sliding in).
    bool Showed = false;

    void Init();
    void Show(bool showAnimation);
    // Calls the callback at once, then slides the view away when it was shown.
    void Close(const std::function<void()>& callback);
    void OnBattleButtonClick();

    platform::Text* CountDownLabel() const { return _countDownLabel; }
    std::chrono::system_clock::time_point NextRoundStart() const { return _nextRoundStart; }

protected:
    void OnEnable() override;
    void Update(float elapseSeconds) override;
    void OnDestroy() override;

private:
    void RefreshCountDown();
    void ShowRecords(bool showAnimation);
    void Spin(platform::Transform& icon, bool roundComplete);
    void FlyCoins();
    void SlideTo(const glm::vec2& position, std::function<void()> done);
    platform::RectTransform* OwnRect() const;

    platform::Text* _countDownLabel = nullptr;
    platform::Text* _rewardLabel = nullptr;
    CommonButton* _battleButton = nullptr;
    std::array<platform::Transform*, RecordSlots> _taskTransformList{};
    std::chrono::system_clock::time_point _nextRoundStart{};
    // Anchored positions: hidden (where the slide in starts) and shown (the layout's).
    glm::vec2 _startPosition{0.0f};
    glm::vec2 _endPosition{0.0f};
    platform::Image* _progress = nullptr;
    platform::GameObject* _videoIcon = nullptr;
    platform::GameObject* _freeBattleLabel = nullptr;
    platform::GameObject* _battleLabel = nullptr;
    bool _inited = false;
    // An entry is under way (started, or waiting for its video) since the view was last shown.
    bool m_Entering = false;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace arena
