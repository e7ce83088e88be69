#pragma once

#include "types/GameTypes.h"
#include "ui/frontend/RewardData.h"
#include "ui/frontend/UGuiForm.h"

namespace platform {
class Text;
class Transform;
}  // namespace platform

namespace arena {

class CommonButton;

// Shows one reward (gold, a helmet or bricks) and grants it on "next". Gold flies to the gold counter as coins.
class RewardForm : public UGuiForm {
public:
    static constexpr int ClickSoundId = 1001;
    static constexpr float GrowTime = 0.5f;  // [Units: s]
    static constexpr float FoldedScaleX = 0.01f;
    static constexpr int FlyingCoins = 30;
    static constexpr float GoldFlightTime = 1.5f;  // [Units: s] from "next" to the close

    RewardData Data;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void NextButtonClick();
    RewardType GetRewardType() const { return _rewardType; }

private:
    void GoldFlight();

    platform::Text* _goldLable = nullptr;
    CommonButton* _nextBtn = nullptr;
    platform::Transform* _rewardPreview = nullptr;
    RewardType _rewardType = RewardType::None;
    platform::Transform* _rewardNode = nullptr;
    platform::Transform* _goldNode = nullptr;
    bool _buttonClick = false;
    bool m_NextOnUpdate = false;
};

}  // namespace arena
