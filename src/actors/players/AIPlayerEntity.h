#pragma once

#include <string_view>

#include "actors/players/PlayerEntity.h"

namespace arena {

// A computer rival: decides through AIPlayerFsm, refreshes its behaviour profile once at a match second, and
// chases the local player every FindPlayerInterval.
class AIPlayerEntity : public PlayerEntity {
public:
    static constexpr std::string_view LogicTypeName = "AIPlayerEntity";

    void InitFsm() override;
    void FindPlayerCallBack() override;
    virtual void FindPlayerAction(float dt);

    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void UpDataPlayerData(float dt);
    bool HasRefeshData() const { return _hasRefeshData; }
    float FindPlayerTimeAdd() const { return _findPlayerTimeAdd; }

private:
    bool _hasRefeshData = false;
    float _refreshDataIntervalAdd = 0.0f;
    float _findPlayerTimeAdd = 0.0f;
    float _refreshDataInterval = 3.0f;
};

}  // namespace arena
