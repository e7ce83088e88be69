#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game/GameBase.h"

namespace arena {

class DRLevel;

// A normal level: loads the level row's scene, puts in the row's players one by one, and after a won match
// runs the result chain skin unlock, success, level reward, rank.
class LevelGame : public GameBase {
public:
    // Waits of the player put-in and of the start. [Units: s]
    static constexpr float ShowPlayerFirstDelay = 1.0f;
    static constexpr float ShowPlayerInterval = 0.5f;
    static constexpr float StartDelay = 1.5f;
    static constexpr float WinnerCameraDelay = 0.1f;
    // Players are put in around their camp's site within this distance, this high above it. [Units: m]
    static constexpr float PlayerSpawnRange = 5.0f;
    static constexpr float PlayerSpawnHeight = 30.0f;

    std::string curLevelName;
    int NeedLoadPlayerCount = 0;
    // How many players this match puts in; with NeedLoadPlayerCount, how far the loading screen has come.
    int LoadPlayerTotal = 0;
    // The row of the current logic level; nullptr when the table has none.
    const arena::DRLevel* DRLevel = nullptr;

    ~LevelGame() override;

    void OnLoad() override;
    void OnStart() override;
    void OnFinish(GameFinish gameFinish) override;
    void OnRevive() override;
    void OnShutdown(bool showMask) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void ShowPlayer() override;
    void ShowPlayerSuccess() override;
    void InitCurGameData() override;
    // The share of the players put in so far, 0..1; 0 before the put-in starts.
    float LoadedPlayerShare() const;

    std::string GetCurLevelSceneName() const override;
    int GetCurGameTotalTime() const override;
    int GetCurGamePropId() const override;
    int GetCrossbowRefreshLevel() const override;
    int GetCrossbowUseId() const override;
    int GetCurGameStartRefreshFoodsCount() const override;
    int GetCurGameRefreshFoodsId() const override;
    // From the DRLevelCamp row of the logic level; an index outside the row raises its invalid-index error.
    CampType GetDinoBuildCampType(int index) const override;
    int GetDinoBuildId(int index) const override;

    virtual void OpenGameSkinUnlockForm();
    virtual void OpenSuccessForm();
    virtual void OpenLevelRewardForm();
    virtual void OpenRankForm();
    virtual void LevelSceneManager_OnLevelSceneLoad(const std::string& sceneAseetName, const std::any& userData);
    virtual void LoadLevelScene();
    virtual void UnLoadLevel();

    // The player ids of the level row in column order, zeros left out.
    static std::vector<int> LevelPlayerIds(const arena::DRLevel& level);

protected:
    // Id of the DRLevelCamp row the build lookups read.
    virtual int LevelCampId() const;
    void RemoveSceneLoadHandler();
    void ShowPlayerAt(const std::vector<int>& players, std::size_t index);
    void InitMatchManagers();

    int m_LogicLevelId = 0;

private:
    std::uint64_t m_SceneLoadHandler = 0;
    std::uint64_t m_SceneFailureHandler = 0;
};

}  // namespace arena
