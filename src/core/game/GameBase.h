#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "types/CampType.h"
#include "types/GameTypes.h"

namespace platform {
struct ShowEntityFailureArgs;
struct ShowEntitySuccessArgs;
}  // namespace platform

namespace arena {

// One match's game mode: how its level loads, which level data it answers with, how the players are put in,
// and what follows the match. The game controller creates one per match. Delayed steps a mode starts are owned by
// the mode and stopped when the controller drops it.
class GameBase {
public:
    GameBase() = default;
    virtual ~GameBase();
    GameBase(const GameBase&) = delete;
    GameBase& operator=(const GameBase&) = delete;

    virtual void OnLoad();
    virtual void LoadGameTheme();
    virtual void OnStart() {}
    virtual void OnFinish(GameFinish gameFinish) { (void)gameFinish; }
    virtual void OnRevive() {}
    virtual void OnShutdown(bool showMask);
    virtual void ClearAllManagerData();
    virtual void HideAllEntites();
    // After the match's entities have gone back to their pools: frees the pooled ones the match never showed.
    void ReleaseIdleEntities();
    virtual void CloseAllUiForm();
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {
        (void)elapseSeconds;
        (void)realElapseSeconds;
    }
    virtual void ShowPlayer() {}
    virtual void ShowPlayerSuccess() {}
    virtual void OnShowEntitySuccess(const platform::ShowEntitySuccessArgs& e) { (void)e; }
    virtual void OnShowEntityFailure(const platform::ShowEntityFailureArgs& e);
    virtual void InitCurGameData() {}
    // Empty when the mode has no level scene.
    virtual std::string GetCurLevelSceneName() const { return {}; }
    virtual int GetCurGameTotalTime() const { return 0; }
    virtual int GetCurGamePropId() const { return 0; }
    virtual int GetCrossbowRefreshLevel() const { return 0; }
    virtual int GetCrossbowUseId() const { return 0; }
    virtual int GetCurGameStartRefreshFoodsCount() const { return 0; }
    virtual int GetCurGameRefreshFoodsId() const { return 0; }
    virtual CampType GetDinoBuildCampType(int index) const {
        (void)index;
        return CampType::Public;
    }
    virtual int GetDinoBuildId(int index) const {
        (void)index;
        return 0;
    }
    virtual int GetEnemyProduceId(int index) const {
        (void)index;
        return 0;
    }

    // Delays owned by this mode (run by the game controller's scheduler).
    void Delay(float seconds, std::function<void()> step);
    void StopAllRoutines();
    // Wraps a step that a form or another owner may call later: it does nothing once this mode is gone.
    std::function<void()> Guarded(std::function<void()> step) const;

private:
    void RemoveShowHandlers();

    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    std::uint64_t m_ShowSuccessId = 0;
    std::uint64_t m_ShowFailureId = 0;
};

}  // namespace arena
