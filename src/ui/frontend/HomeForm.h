#pragma once

#include "ui/frontend/UGuiForm.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace arena {

class CastleComponent;
class HomeBottomMenu;
class IThemeStrip;

// The home between matches, laid over the 3D home page: the level to play next, the gold, the settings, the
// compliance corner and the bottom menu with its battle button. The level scene is already loaded behind it;
// starting only puts the players in.
class HomeForm : public UGuiForm {
public:
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnResume() override;
    void OnClose(bool isShutdown, const std::any& userData) override;

    // Starts the match once per opening, and only while the level waits behind the home.
    void OnStartButtonClick();
    bool Clicked() const { return _clicked; }
    HomeBottomMenu* BottomMenu() const { return m_BottomMenu; }
    CastleComponent* Castle() const { return _castleComponent; }

private:
    void RefreshLevel();
    void InitTournamentViews();

    CastleComponent* _castleComponent = nullptr;
    // The tournament view and the join panel are empty nodes until their views exist; the theme strip may be
    // absent.
    platform::GameObject* _tournamentComponent = nullptr;
    platform::GameObject* _joinTournamentComponent = nullptr;
    IThemeStrip* _themeUI = nullptr;
    bool _clicked = false;
    HomeBottomMenu* m_BottomMenu = nullptr;
    platform::Text* m_LevelLable = nullptr;
};

}  // namespace arena
