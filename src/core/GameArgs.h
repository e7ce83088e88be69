/*
 * Plain data holder whose fields start at -1 and false.
 */
#pragma once

namespace arena {

class GameArgs {
public:
    int GameLevel = -1;
    bool EditorLevel = false;
};

}  // namespace arena
