#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/GameResultAction.h"
#include "ui/frontend/UGuiForm.h"

namespace platform {
class Transform;
}

namespace arena {

class CardNode;
class CommonButton;

// The three face-down reward cards after a won level. Closing it (skip, or once all three have folded away) runs the
// result chain's next step.
class LevelRewardForm : public UGuiForm {
public:
    static constexpr int ClickSoundId = 1001;
    static constexpr float GrowTime = 0.5f;  // [Units: s]
    static constexpr int CardCount = 3;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void SkipButtonClick();
    const std::vector<CardNode*>& Cards() const { return _carNodes; }

private:
    void OnLevelRewardClick();
    void OnLevelRewardComplete();
    void Unsubscribe();

    platform::Transform* _rewardNode = nullptr;
    CommonButton* _skipBtn = nullptr;
    GameResultAction _argsData;
    std::function<void()> _callFun;
    std::vector<CardNode*> _carNodes;
    bool m_CloseOnUpdate = false;
    std::uint64_t m_ClickSubscription = 0;
    std::uint64_t m_CompleteSubscription = 0;
};

}  // namespace arena
