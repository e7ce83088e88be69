/*
 * Supplies what the game modes share: entity-show subscriptions, owned delays, guarded callbacks
 * and teardown helpers. OnLoad subscribes and lets the derived mode choose its data before the
 * per-match caches are reset. OnShutdown unsubscribes and turns off the shared alive flag, which
 * disarms steps already handed to forms. Delays are separate: they are keyed by the mode's address
 * and end with StopAllRoutines.
 */
#include "core/game/GameBase.h"

#include "ads/ADManager.h"
#include "analytics/GANewDesignEvent.h"
#include "core/DataManager.h"
#include "core/game/GameForms.h"
#include "core/game/MatchManagers.h"
#include "entry/GameEntry.h"
#include "platform/app/Scheduler.h"
#include "platform/base/Log.h"
#include "platform/entity/EntityManager.h"

namespace arena {

GameBase::~GameBase() {
    *m_Alive = false;
    // A mode can outlive the registry when the process or a test tears down.
    if (GameEntry::Scheduler != nullptr) {
        StopAllRoutines();
    }
    if (GameEntry::Entity != nullptr) {
        RemoveShowHandlers();
    }
}

void GameBase::OnLoad() {
    // Drops earlier subscriptions so that loading the same mode again does not handle each show
    // twice.
    RemoveShowHandlers();
    m_ShowSuccessId = GameEntry::Entity->ShowEntitySuccess.Add(
        [this](const platform::ShowEntitySuccessArgs& e) { OnShowEntitySuccess(e); });
    m_ShowFailureId = GameEntry::Entity->ShowEntityFailure.Add(
        [this](const platform::ShowEntityFailureArgs& e) { OnShowEntityFailure(e); });
    // Selects the level data that LevelGame::OnLoad reads for the scene name and total time once
    // this method returns.
    InitCurGameData();
    LoadGameTheme();
    ADManager::Instance().ClearAllCached();
    GANewDesignEvent::Instance().ClearAllCached();
    DataManager::Instance().Init();
}

void GameBase::LoadGameTheme() {
    MatchManagers::Instance().LoadGameTheme(-1);
}

void GameBase::OnShutdown(bool) {
    // A result form the teardown closes must not take the next step of the chain it carries (a second rank form,
    // a second level advance): from here on the mode's guarded steps do nothing.
    *m_Alive = false;
    RemoveShowHandlers();
}

void GameBase::RemoveShowHandlers() {
    // Id 0 means not subscribed. Both ids return to 0 below, so the later call from the destructor
    // does nothing after a shutdown.
    if (m_ShowSuccessId != 0) {
        GameEntry::Entity->ShowEntitySuccess.Remove(m_ShowSuccessId);
    }
    if (m_ShowFailureId != 0) {
        GameEntry::Entity->ShowEntityFailure.Remove(m_ShowFailureId);
    }
    m_ShowSuccessId = 0;
    m_ShowFailureId = 0;
}

void GameBase::ClearAllManagerData() {
    MatchManagers::Instance().ClearAll();
}

void GameBase::HideAllEntites() {
    GameEntry::Entity->HideAllLoadedEntities();
    GameEntry::Entity->HideAllLoadingEntities();
}

void GameBase::ReleaseIdleEntities() {
    GameEntry::Entity->ReleaseIdleInstances();
}

void GameBase::CloseAllUiForm() {
    GameForms::CloseAllLoadedUIForms();
    GameForms::CloseAllLoadingUIForms();
}

void GameBase::OnShowEntityFailure(const platform::ShowEntityFailureArgs& e) {
    platform::Log::Warning("Show entity failure with error message '{0}'.", e.ErrorMessage);
}

void GameBase::Delay(float seconds, std::function<void()> step) {
    GameEntry::Scheduler->Delay(this, seconds, std::move(step));
}

// The weak pointer covers a destroyed mode, and the flag covers one that is shut down but still
// held until the next frame. The step's captured `this` is therefore used only while the mode is
// live.
std::function<void()> GameBase::Guarded(std::function<void()> step) const {
    return [alive = std::weak_ptr<bool>(m_Alive), step = std::move(step)] {
        const std::shared_ptr<bool> live = alive.lock();
        if (live && *live) {
            step();
        }
    };
}

void GameBase::StopAllRoutines() {
    GameEntry::Scheduler->StopAll(this);
}

}  // namespace arena
