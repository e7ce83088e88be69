#pragma once

namespace arena {

// Plays a row of the Sound table in the "Sound" group; skipped without a sound manager or a row.
class GameSound {
public:
    static void PlaySound(int soundId);
};

}  // namespace arena
