#pragma once

#include <functional>
#include <string>
#include <vector>

#include "types/CampType.h"
#include "ui/frontend/UGuiForm.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace arena {

class LoadPlayerEvent;

// The loading screen while a match's players are put in: one name line per player, in its camp's colour, and a bar
// with the share put in so far (it only grows while the screen is open, and is full once every player is in).
class LoadForm : public UGuiForm {
public:
    struct SpawnedPlayer {
        int Index = 0;
        std::string Name;
        ::arena::CampType CampType = ::arena::CampType::Public;
    };
    // The players already put in, in roster order; the roster sets it (none while it is missing).
    inline static std::function<std::vector<SpawnedPlayer>()> SpawnedPlayers;

    std::vector<platform::Text*> LoadPlayerNames;

    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    // What the bar shows now, 0..1.
    float LoadedShare() const { return m_Share; }

    // The name colour of a camp: row 1001..1006 of "NameColor" for Camp1..Camp6, row 1001 for any other camp.
    static int NameColorRowId(::arena::CampType camp);

private:
    void ShowName(int index, const std::string& name, ::arena::CampType camp);
    void ShowShare(float share);

    std::uint64_t m_Subscription = 0;
    platform::Image* m_ProgressFill = nullptr;
    platform::Text* m_ProgressLable = nullptr;
    float m_Share = 0.0f;
};

}  // namespace arena
