/*
 * Listens for forms that failed to open and schedules the effect their button would have had.
 * OnOpenFailure picks the answer by form name, and Answer hands it to the scheduler with this
 * object as the owner. Result forms carry the next step of their chain in the user data, and
 * NextStep falls back to shutting the game down.
 */
#include "app/autoplay/ResultFormStandIn.h"

#include <any>
#include <utility>

#include "app/autoplay/FormPolicy.h"
#include "core/GameResultAction.h"
#include "core/GameReviveEvent.h"
#include "core/ReviveManager.h"
#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/event/EventPool.h"
#include "platform/ui/UIManager.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

void Shutdown() {
    // Runs from a delayed answer, by which time the Game instance may be gone.
    if (Game::HasInstance()) {
        Game::Instance().ShutdownGame();
    }
}

// The next step of the result chain, or the end of the match when the form was opened without one.
std::function<void()> NextStep(const std::any& userData) {
    // The pointer form of any_cast gives null for empty data or another type, where the reference
    // form would throw.
    const auto* result = std::any_cast<GameResultAction>(&userData);
    if (result != nullptr && result->action) {
        return result->action;
    }
    return Shutdown;
}

}  // namespace

ResultFormStandIn::ResultFormStandIn(platform::UIManager& ui, const FormPolicy& policy) : m_UI(ui), m_Policy(policy) {
    m_FailureId = m_UI.OpenUIFormFailure.Add([this](const platform::OpenUIFormFailureArgs& e) { OnOpenFailure(e); });
}

ResultFormStandIn::~ResultFormStandIn() {
    m_UI.OpenUIFormFailure.Remove(m_FailureId);
    // Answers still waiting are dropped with their owner; the scheduler may already be gone when
    // the application closes.
    if (GameEntry::Scheduler != nullptr) {
        GameEntry::Scheduler->StopAll(this);
    }
}

void ResultFormStandIn::Answer(float seconds, std::function<void()> answer) {
    GameEntry::Scheduler->Delay(this, seconds, std::move(answer));
}

void ResultFormStandIn::OnOpenFailure(const platform::OpenUIFormFailureArgs& e) {
    const std::string& name = e.UIFormAssetName;
    if (name == "ReviveForm") {
        m_LastForm = name;
        // The count goes down when the offer appears, whether it is taken or not.
        ReviveManager::Instance().ReduceReviveCount();
        // Copied into the lambda, so the answer follows the policy as it stood when the form
        // failed to open.
        const bool take = m_Policy.TakeRevive;
        Answer(take ? 0.0f : ReviveLapseSeconds,
               [take] { GameEntry::Event->Fire(nullptr, GameReviveEvent::Create(take)); });
    } else if (name == "SuccessForm") {
        m_LastForm = name;
        // The gold is granted at once and only the next step waits; the tie form below grants its
        // gold inside the delayed answer.
        GameEntry::User->AddGold(SuccessGold);
        Answer(SuccessCloseSeconds, NextStep(e.UserData));
    } else if (name == "SkinUnlockForm" || name == "LevelRewardForm") {
        m_LastForm = name;
        Answer(0.0f, NextStep(e.UserData));
    } else if (name == "TiedForm") {
        m_LastForm = name;
        Answer(0.0f, [] {
            GameEntry::User->AddGold(TiedGold);
            Shutdown();
        });
    } else if (name == "RankForm" || name == "FailForm") {
        m_LastForm = name;
        Answer(0.0f, Shutdown);
    }
}

}  // namespace arena
