#pragma once

#include <memory>

#include "ui/frontend/UGuiForm.h"

namespace platform {
class Image;
class Text;
class Transform;
}  // namespace platform

namespace arena {

class DRMapRewardBox;
class MapRewardEntityData;

// The content of an opened map reward box (gold, or a skin, bricks or helmet named by the box's id), granted once
// by its button. Opened with the box's std::shared_ptr<MapRewardEntityData>.
class GetRewardForm : public UGuiForm {
public:
    static constexpr float LightDegreesPerFrame = 2.0f;

    // Opens the form for a box; a box opened while the form still shows (or fades out) another waits its turn.
    static void Open(std::shared_ptr<MapRewardEntityData> box);

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void GetRewardButtonClick();
    float LightRotateZ() const { return _lightRotateZ; }

private:
    void GrantItem(int id);

    platform::Image* _previewImage = nullptr;
    platform::Text* _coinLabel = nullptr;
    platform::GameObject* _getRewardButton = nullptr;
    std::shared_ptr<MapRewardEntityData> _entityData;
    const DRMapRewardBox* _rewardDataRow = nullptr;
    platform::Transform* _light = nullptr;
    float _lightRotateZ = 0.0f;
    int m_RewardId = 0;
    bool m_Granted = false;
};

}  // namespace arena
