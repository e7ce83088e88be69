/*
 * Connects the match's actors to the program in three separate steps: entity logics go into the
 * registry passed in, managers register their hooks, and four managers get an update in the
 * GameManagers stage. Each step just forwards to the players, foods, builds and enemies code.
 */
#include "app/launcher/MatchActorsSetup.h"

#include "actors/builds/BuildRegistration.h"
#include "actors/builds/DinoBuildManager.h"
#include "actors/builds/match/MatchBuildActors.h"
#include "actors/enemies/EnemyProduceManager.h"
#include "actors/enemies/EnemyRegistration.h"
#include "actors/foods/FoodsManager.h"
#include "actors/foods/FoodsModule.h"
#include "actors/foods/PropManager.h"
#include "actors/players/PlayerManagerEnemyPlayers.h"
#include "actors/players/PlayerRegistration.h"
#include "platform/app/Application.h"

namespace arena {

void RegisterMatchActorLogics(platform::EntityLogicRegistry& registry) {
    RegisterPlayerLogics(registry);
    RegisterFoodsLogics(registry);
    RegisterBuildLogics(registry);
    RegisterEnemyLogics(registry);
}

void RegisterMatchActorManagers() {
    // Static because it is handed on by reference and must outlive this call; it is built on the
    // first call and lives until the process ends.
    static PlayerManagerEnemyPlayers s_EnemyPlayers;
    RegisterPlayerManagers();
    RegisterFoodsMatchCalls();
    RegisterBuildManagers();
    RegisterMatchBuildActors();
    RegisterEnemyManagers(s_EnemyPlayers);
}

void AddMatchManagerUpdates(platform::Application& app) {
    using platform::UpdateStage;
    // The updates capture nothing and fetch the manager's instance on each run. They pass on the
    // first time value and ignore the second.
    app.AddUpdate(UpdateStage::GameManagers, "DinoBuildManager",
                  [](float elapse, float) { DinoBuildManager::Instance().Update(elapse); });
    app.AddUpdate(UpdateStage::GameManagers, "FoodsManager",
                  [](float elapse, float) { FoodsManager::Instance().Update(elapse); });
    app.AddUpdate(UpdateStage::GameManagers, "PropManager",
                  [](float elapse, float) { PropManager::Instance().Update(elapse); });
    app.AddUpdate(UpdateStage::GameManagers, "EnemyProduceManager",
                  [](float elapse, float) { EnemyProduceManager::Instance().Update(elapse); });
}

}  // namespace arena
