/*
 * Runs the step from start-up to play: on entry it logs what was loaded, prepares the user data
 * and sounds, ties the splash view to the first level load and sends the game to its home screen.
 * The splash then follows level events, not this procedure: a progress report feeds its bar, and a
 * finished or failed load fades it out. The hooks are set before the game starts, so they are in
 * place for whatever load comes first.
 */
#include "app/procedures/ProcedureMain.h"

#include <any>
#include <memory>

#include "ads/SoundSwitches.h"
#include "analytics/ABTestHelper.h"
#include "app/procedures/StartupContext.h"
#include "core/IUIMask.h"
#include "core/camera/SplashView.h"
#include "core/game/Game.h"
#include "core/level/LevelSceneManager.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "user/UserComponent.h"

namespace arena {

// Items that failed or never reported have Ok false and are left out, so both totals cover loaded
// tables only. With tables A of 3 rows and B of 5, the text reads "2 data tables with 8 rows (A 3,
// B 5)".
std::string ProcedureMain::LoadedSummary(const StartupContext& context) {
    std::string config;
    std::string tables;
    std::string dictionary;
    std::string font;
    int tableCount = 0;
    int rowCount = 0;
    for (const StartupItem& item : context.Items) {
        if (!item.Ok) {
            continue;
        }
        switch (item.Kind) {
            case StartupItemKind::Config:
                config = item.Name;
                break;
            case StartupItemKind::DataTable:
                // The separator is empty while the list is, so no comma leads it.
                tables += platform::Format("{0}{1} {2}", tables.empty() ? "" : ", ", item.Name, item.RowCount);
                ++tableCount;
                rowCount += item.RowCount;
                break;
            case StartupItemKind::Dictionary:
                dictionary = item.Name;
                break;
            case StartupItemKind::Font:
                font = item.Name;
                break;
        }
    }
    return platform::Format(
        "Loaded config '{0}', {1} data tables with {2} rows ({3}), dictionary '{4}' ({5}), font '{6}'.", config,
        tableCount, rowCount, tables, dictionary, context.Language, font);
}

void ProcedureMain::HookSplashToFirstLevelLoad() {
    // An id exists only once Add returns, after the lambda was built; the shared box lets the
    // handler read it later.
    LevelSceneManager& levels = LevelSceneManager::Instance();
    // Each handler removes itself on its first call: only the first level load after start-up feeds the splash.
    auto progressId = std::make_shared<std::uint64_t>(0);
    *progressId = levels.OnLevelSceneLoadUpdate.Add([progressId](const std::string&, const std::any&, float progress) {
        LevelSceneManager::Instance().OnLevelSceneLoadUpdate.Remove(*progressId);
        if (SplashView::Instance != nullptr) {
            SplashView::Instance->SetRealProgress(progress);
        }
    });
    auto loadedId = std::make_shared<std::uint64_t>(0);
    // Both handlers share these two ids, so whichever outcome comes first removes the pair and the
    // splash is ended once.
    auto failedId = std::make_shared<std::uint64_t>(0);
    // A first level that does not load ends the splash too; the game shows the home instead.
    const auto done = [loadedId, failedId] {
        LevelSceneManager::Instance().OnLevelSceneLoad.Remove(*loadedId);
        LevelSceneManager::Instance().OnLevelSceneLoadFailure.Remove(*failedId);
        if (SplashView::Instance != nullptr) {
            SplashView::Instance->DestroySelfByAnim();
        }
    };
    *loadedId = levels.OnLevelSceneLoad.Add([done](const std::string&, const std::any&) {
        // Only the first report reaches the bar; a load that is complete is shown full before the view fades.
        if (SplashView::Instance != nullptr) {
            SplashView::Instance->SetRealProgress(1.0f);
        }
        done();
    });
    *failedId = levels.OnLevelSceneLoadFailure.Add([done](const std::string&, const std::string&) { done(); });
}

void ProcedureMain::OnEnter() {
    platform::Log::Info(LoadedSummary(m_Context));
    GameEntry::User->Init();
    SoundSwitches::ApplySaved();
    HookSplashToFirstLevelLoad();
    Game& game = Game::Instance();
    game.Init();
    GameEntry::UIMask->Init();
    game.LoadHome(false);
    ABTestHelper::Instance().CachedABTestData();
    // OnStarted may be unset, and calling an empty std::function would throw.
    if (m_Context.OnStarted) {
        m_Context.OnStarted();
    }
}

}  // namespace arena
