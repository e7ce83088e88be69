#include "app/autoplay/ResultFormStandIn.h"

#include <any>
#include <utility>

#include "core/GameResultAction.h"
#include "core/GameReviveEvent.h"
#include "core/ReviveManager.h"
#include "entry/GameEntry.h"
#include "platform/event/EventPool.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIForm.h"
#include "platform/ui/UIManager.h"

namespace arena {

ResultFormStandIn::ResultFormStandIn(platform::UIManager& ui) : m_UI(ui) {
    m_FailureId = m_UI.OpenUIFormFailure.Add([this](const platform::OpenUIFormFailureArgs& e) { OnOpenFailure(e); });
    m_SuccessId = m_UI.OpenUIFormSuccess.Add([this](const platform::OpenUIFormSuccessArgs& e) { OnOpenSuccess(e); });
}

ResultFormStandIn::~ResultFormStandIn() {
    m_UI.OpenUIFormFailure.Remove(m_FailureId);
    m_UI.OpenUIFormSuccess.Remove(m_SuccessId);
}

void ResultFormStandIn::OnOpenSuccess(const platform::OpenUIFormSuccessArgs& e) {
    const std::string& name = e.Form.UIFormAssetName();
    if (name == "ReviveForm") {
        m_LastForm = name;
        m_PendingPress = "ReviveBtn";
    } else if (name == "FailForm" || name == "TiedForm") {
        m_LastForm = name;
        m_MatchOver = true;
    }
}

bool ResultFormStandIn::Press(const std::string& name) {
    platform::Transform* node = m_UI.Root().GetTransform().Find(name);
    if (node == nullptr || !node->GetGameObject().ActiveInHierarchy()) {
        return false;
    }
    const auto* rect = node->GetGameObject().GetComponent<platform::RectTransform>();
    if (rect == nullptr) {
        return false;
    }
    const glm::vec2 at = rect->WorldRect().Center();
    m_UI.Router().PointerDown(0, at);
    m_UI.Router().PointerUp(0, at);
    return true;
}

void ResultFormStandIn::Reset() {
    m_Pending = nullptr;
    m_PendingPress.clear();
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
    if (!m_PendingPress.empty()) {
        const std::string name = std::move(m_PendingPress);
        m_PendingPress.clear();
        Press(name);
    }
    if (!m_Pending) {
        return;
    }
    // Moved out first: the answer may open the next form, whose failure queues the next answer.
    std::function<void()> pending = std::move(m_Pending);
    m_Pending = nullptr;
    pending();
}

}  // namespace arena
