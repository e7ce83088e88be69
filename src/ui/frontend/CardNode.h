#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/Component.h"

namespace platform {
class Text;
class Transform;
}  // namespace platform

namespace arena {

class CommonButton;

// One face-down card of the level reward form. The first card opened is free, each further one costs a rewarded
// video; once any card is open the others turn face up, each taking the next reward of the row's order.
class CardNode : public platform::Component {
public:
    static constexpr int ClickSoundId = 1001;
    static constexpr float RewardScale = 0.6f;  // helmet and bricks pictures
    static constexpr float FoldTime = 0.2f;     // [Units: s]
    static constexpr float FoldedScaleX = 0.01f;

    ~CardNode() override;

    void OpenButtonClick();
    void OpenReward();
    void RefreshRewardData();

    bool IsOpened() const { return _click; }
    int RewardDataId() const { return _rewardDataId; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindParts();
    void OnLevelRewardClick();
    void CloseStep();

    bool _click = false;
    CommonButton* _commonButton = nullptr;
    CommonButton* _videoButton = nullptr;
    int _rewardDataId = -1;
    platform::Transform* _rewardData = nullptr;
    platform::Text* _goldCount = nullptr;
    std::uint64_t m_ClickSubscription = 0;
    // Lets a video's close callback, which may come after the card is gone, see that it is.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace arena
