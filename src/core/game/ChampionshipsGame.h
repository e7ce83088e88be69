#pragma once

#include "core/game/LevelGame.h"

namespace arena {

class DRChampionShipLevel;

// A championship match: the local player alone against enemy waves on a championship level. It starts as soon
// as the player is in, records the result in the user record and returns home after the result form.
class ChampionshipsGame : public LevelGame {
public:
    static constexpr int ChampPlayerId = 1000;
    // The DRLevelCamp rows of championship levels follow the normal levels' at this offset.
    static constexpr int LevelCampIdOffset = 1001;

    const arena::DRChampionShipLevel* DRChampionShipLevel = nullptr;

    void LoadGameTheme() override {}
    void LevelSceneManager_OnLevelSceneLoad(const std::string& sceneAseetName, const std::any& userData) override;
    void ShowPlayer() override;
    void ShowPlayerSuccess() override;
    void LoadLevelScene() override;
    void UnLoadLevel() override;
    void OnFinish(GameFinish gameFinish) override;
    void OpenSuccessForm() override;
    void InitCurGameData() override;

    std::string GetCurLevelSceneName() const override;
    int GetCurGameTotalTime() const override;
    int GetCurGamePropId() const override;
    int GetCrossbowRefreshLevel() const override;
    int GetCrossbowUseId() const override;
    int GetCurGameStartRefreshFoodsCount() const override;
    int GetCurGameRefreshFoodsId() const override;
    // The championship row's enemy producer id; an index outside 0..3 raises the row's invalid-index error.
    int GetEnemyProduceId(int index) const override;

protected:
    int LevelCampId() const override;

private:
    void CloseGame();

    int m_ChampLevelId = 0;
};

}  // namespace arena
