#pragma once

#include <string_view>

#include "actors/players/MyPlayerEntity.h"

namespace arena {

// The local player of a championship: shoots at enemy soldiers in range on its own.
class MyPlayerChampEntity : public MyPlayerEntity {
public:
    static constexpr std::string_view LogicTypeName = "MyPlayerChampEntity";
    static constexpr int BulletId = 3001;

    void PlayAttrackAnim() override;
    virtual void ShowAttrackBullet();

    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    float AttrackIntervalAdd() const { return _attrackIntervalAdd; }

private:
    float _attrackIntervalAdd = 1.0f;
    float _attrackInterval = 1.0f;
    float _checkInterval = 0.2f;
    float _checkIntervalAdd = 0.0f;
    float _attrackCheckRange = 3.0f;
    int _attrackPower = 10;
    float _champMoveSpeed = 0.0f;
};

}  // namespace arena
