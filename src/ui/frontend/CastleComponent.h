#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "ui/frontend/ButtonPulse.h"

namespace platform {
class Image;
class Text;
class Transform;
}  // namespace platform

namespace arena {

class CommonButton;
class DRCastle;
class HomeBottomMenu;

// The castle view of the home: the level panel that slides in from above with the experience bar and the upgrade
// button, the battle button that slides in from below, and the castle on the home page that gold raises level by
// level. Each upgrade flies the castle camera out to the new part and back while the home form steps aside.
class CastleComponent : public platform::Component {
public:
    static constexpr int FirstPartId = 1021;  // entity type of the part that castle level 1 adds
    static constexpr int TopLevel = 12;
    static constexpr float LevelBoxDrop = 800.0f;     // [Units: reference pixels] above the panel's place
    static constexpr float ButtonGroupRise = 900.0f;  // [Units: reference pixels] below the box's place
    static constexpr float FlightTime = 1.5f;         // [Units: s] each way
    static constexpr float FirstVisitPause = 3.0f;    // [Units: s] over the new castle
    static constexpr float UpgradePause = 1.0f;       // [Units: s]

    using Callback = std::function<void()>;

    void Init();
    void Show(const Callback& callback);
    void Close(const Callback& callback);
    void ShowCastleEntity();
    void OnUpdateButtonClick();
    // The labels, bar and price for the castle level now; the row that prices the next level when it can be
    // bought, else nothing (beyond the table: the highest row).
    const DRCastle* UpdateUI();
    // Ends a running upgrade flight where it started, without bringing the home form back.
    void StopFlight();

    bool Showed() const { return _showed; }
    bool Guide() const { return _guide; }
    bool Flying() const { return m_Flying; }

protected:
    void OnDestroy() override;

private:
    void PlayeUpdateAnimation(const DRCastle& row, float pause);
    void ShowPart(int typeId, int level, bool playAnimation);
    void ShowBattleWay();
    void FillLabels(const DRCastle& row);
    void SetInactive(bool inactive);
    platform::Transform* CastleRoot() const;
    HomeBottomMenu* BottomMenu() const;

    CommonButton* _updateButton = nullptr;
    platform::Text* _title = nullptr;
    platform::Text* _levelLabel = nullptr;
    platform::Text* _expLabel = nullptr;
    platform::Transform* _levelBox = nullptr;
    platform::Transform* _buttonGroup = nullptr;
    platform::Transform* _cameraNode = nullptr;
    CommonButton* _battleButton = nullptr;
    platform::Image* _progressFill = nullptr;
    platform::Text* _priceLabel = nullptr;
    glm::vec2 _levelBoxStartPosition{0.0f};
    glm::vec2 _levelBoxEndPosition{0.0f};
    glm::vec2 _buttonGroupStartPosition{0.0f};
    glm::vec2 _buttonGroupEndPosition{0.0f};
    ButtonPulse _battleButtonSequence;
    float _buttonAnimationDuration = 0.3f;  // [Units: s]
    bool _showed = false;
    bool _guide = false;
    platform::Transform* _homeButtonMenu = nullptr;

    // Where the camera node rests between flights, so a flight cut short never leaves it astray.
    glm::vec3 m_CameraHome{0.0f};
    bool m_Flying = false;
    // Parts asked for but not shown yet: a second rebuild before they arrive must not double them.
    std::vector<int> m_PendingParts;
};

}  // namespace arena
