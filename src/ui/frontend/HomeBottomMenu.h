#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform {
class GameObject;
class RectTransform;
class Transform;
}  // namespace platform

namespace arena {

class CastleComponent;
class CommonButton;
class LevelMapComponent;
class TournamentComponent;

// The home's bottom menu: the map, base and tournament tabs, the shop, and the battle button that slides in over
// the map and starts the next match. The castle view, the tournament view and the invitation panel are shown and
// closed through their components; the theme strip is a node its own view fills, and until then
// showing one shows its node.
class HomeBottomMenu : public platform::Component {
public:
    static constexpr int ButtonSoundId = 1001;
    static constexpr int ShopFormId = 109;
    // How far below its shown place the battle button waits while hidden. [Units: reference pixels]
    static constexpr float HiddenDrop = 900.0f;
    static constexpr float PulseScale = 0.9f;
    static constexpr float PulseTime = 0.8f;  // [Units: s] each way
    // The rivals are "searched" this long before the players come in. [Units: s]
    static constexpr float SearchTime = 2.0f;
    static constexpr int JoinTournamentLevel = 8;
    static constexpr int MapFirstLevel = 6;
    // Tab highlight: icon height and scale, label size, selected and not.
    static constexpr float SelectedIconHeight = 97.0f;
    static constexpr float IconHeight = 87.0f;
    static constexpr float SelectedIconScale = 1.2f;
    static constexpr int SelectedLabelSize = 26;
    static constexpr int LabelSize = 22;
    static constexpr float TabMoveTime = 0.4f;     // [Units: s]
    static constexpr float TabFadeInTime = 1.0f;   // [Units: s]
    static constexpr float TabFadeOutTime = 0.1f;  // [Units: s]

    CommonButton* ShopButton = nullptr;
    CommonButton* MapButton = nullptr;
    CommonButton* BaseButton = nullptr;
    CommonButton* TournamentButton = nullptr;
    platform::Transform* LevelMapTouchTransform = nullptr;

    void Resume();
    void OnMapButtonClick();
    void OnBaseButtonClick();
    void OnTournamentButtonClick(bool showAnimation);
    void OnShopButtonClick();
    void OnBattleButtonClick();
    void OnTournamentGameStart();
    void ShowMapBattleButton();
    void HideMapBattleButton();
    void SelectItem(CommonButton* button);
    void ResumeButton(CommonButton* button);

    CommonButton* CurrentButton() const { return _currentButton; }
    CommonButton* MapBattleButton() const { return _mapBattleButton; }
    LevelMapComponent* LevelMap() const { return _levelMap; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::GameObject* Sibling(const char* name) const;
    void ShowView(platform::GameObject* view, bool show);
    void CloseCastle(bool thenBattleButton);
    void ShowTournament(bool showAnimation);
    void CloseTournament(const std::function<void()>& closed);
    void ShowJoinTournament();
    TournamentComponent* TournamentView() const;
    void ShowThemeStrip(bool show);
    void ResumeMap();
    // The battle button shown and slid in, the map left as it is.
    void SlideInMapBattleButton();
    void StartPulse();
    platform::RectTransform* BattleRect() const;

    CommonButton* _currentButton = nullptr;
    platform::TweenPtr _mapBattleButtonSequence;
    CastleComponent* _castleComponent = nullptr;
    platform::GameObject* _tournamentComponent = nullptr;
    platform::GameObject* _joinTournamentComponent = nullptr;
    CommonButton* _mapBattleButton = nullptr;
    platform::Transform* _battleButtonBox = nullptr;
    // Anchored positions of the battle button: hidden (start of the slide in) and shown.
    glm::vec2 _mapBattleButtonStartPosition{0.0f};
    glm::vec2 _mapBattleButtonEndPosition{0.0f};
    float _buttonAnimationDuration = 0.3f;  // [Units: s]
    bool _joinTournamentOpened = false;
    bool _mapButtonInited = false;
    platform::Transform* _themeNode = nullptr;
    LevelMapComponent* _levelMap = nullptr;
};

}  // namespace arena
