#include "app/autoplay/ResultFormStandIn.h"

#include <any>
#include <utility>

#include "core/GameResultAction.h"
#include "core/GameReviveEvent.h"
#include "core/ReviveManager.h"
#include "entry/GameEntry.h"
#include "platform/event/EventPool.h"
#include "platform/ui/UIManager.h"

namespace arena {

ResultFormStandIn::ResultFormStandIn(platform::UIManager& ui) : m_UI(ui) {
    m_FailureId = m_UI.OpenUIFormFailure.Add([this](const platform::OpenUIFormFailureArgs& e) { OnOpenFailure(e); });
}

ResultFormStandIn::~ResultFormStandIn() {
    m_UI.OpenUIFormFailure.Remove(m_FailureId);
}

void ResultFormStandIn::Reset() {
    m_Pending = nullptr;
    m_MatchOver = false;
    m_LastForm.clear();
}

void ResultFormStandIn::OnOpenFailure(const platform::OpenUIFormFailureArgs& e) {
    const std::string& name = e.UIFormAssetName;
    if (name == "ReviveForm") {
        m_LastForm = name;
        m_Pending = [] {
            ReviveManager::Instance().ReduceReviveCount();
            GameEntry::Event->Fire(nullptr, GameReviveEvent::Create(true));
        };
    } else if (name == "SkinUnlockForm" || name == "SuccessForm" || name == "LevelRewardForm") {
        m_LastForm = name;
        const auto* result = std::any_cast<GameResultAction>(&e.UserData);
        std::function<void()> next = result != nullptr ? result->action : nullptr;
        if (next) {
            m_Pending = std::move(next);
        } else {
            m_MatchOver = true;
        }
    } else if (name == "RankForm" || name == "FailForm" || name == "TiedForm") {
        m_LastForm = name;
        m_MatchOver = true;
    }
}

void ResultFormStandIn::Update() {
    if (!m_Pending) {
        return;
    }
    // Moved out first: the answer may open the next form, whose failure queues the next answer.
    std::function<void()> pending = std::move(m_Pending);
    m_Pending = nullptr;
    pending();
}

}  // namespace arena
