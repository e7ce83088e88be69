/*
 * Shortens LevelGame's win chain: the skin step goes straight to the success form, and the rank
 * step completes the guide, resets the logic level and shuts down.
 */
#include "core/game/GuideGame.h"

#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "user/UserComponent.h"

namespace arena {

void GuideGame::OpenGameSkinUnlockForm() {
    OpenSuccessForm();
}

void GuideGame::OpenRankForm() {
    GameEntry::User->CompleteLevelGuide();
    GameEntry::User->ResetLogicLevelIdInNormal();
    Game::Instance().ShutdownGame();
}

}  // namespace arena
