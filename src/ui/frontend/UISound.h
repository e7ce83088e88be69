#pragma once

namespace arena {

// Plays a row of the "Sound" table in the "UISound" group (button presses and menu sounds).
class UISound {
public:
    static constexpr const char* GroupName = "UISound";
    // The request's serial id, or 0 when the row or the sound manager is missing.
    static int Play(int soundId);
};

}  // namespace arena
