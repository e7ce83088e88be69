#pragma once

#include <map>
#include <string>

namespace platform {
class UIManager;
}

namespace arena {

// Answers the result forms that are in the game the way a player does: once the button a player takes shows, it
// is pressed through the UI's pointer path, once per opening. The success form's collect, the skin offer's skip
// (the pilot watches no videos).
class ResultButtonPresser {
public:
    explicit ResultButtonPresser(platform::UIManager& ui) : m_UI(ui) {}

    void Update();
    void Reset() { m_Pressed.clear(); }

private:
    bool Press(const std::string& formName, const std::string& buttonName);

    platform::UIManager& m_UI;
    // The opening (serial id) last answered, per form.
    std::map<std::string, int> m_Pressed;
};

}  // namespace arena
