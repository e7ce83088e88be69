#pragma once

#include "core/game/LevelGame.h"

namespace arena {

// The tutorial level: a level without skin progress and rank form; a win completes the tutorial and reloads.
class GuideGame : public LevelGame {
public:
    void OpenGameSkinUnlockForm() override;
    void OpenRankForm() override;
};

}  // namespace arena
