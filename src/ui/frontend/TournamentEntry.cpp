/*
 * Decides whether a championship entry is free or costs a rewarded video, and hands the match
 * start to the home's bottom menu. Enter either runs the start callback before it returns or
 * leaves it to the video's result, so a caller must cope with both timings. Starting the match is
 * a separate step: Enter does not call StartChampionship, and neither of them checks CanEnter.
 */
#include "ui/frontend/TournamentEntry.h"

#include <utility>

#include "ads/ADResult.h"
#include "ads/ADResultCallbacks.h"
#include "ads/AdComponent.h"
#include "ads/NativeComponent.h"
#include "core/DataManager.h"
#include "core/game/Game.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/settings/Localization.h"
#include "ui/frontend/HomeBottomMenu.h"
#include "ui/frontend/TournamentComponent.h"
#include "user/UserComponent.h"

namespace arena {

bool TournamentEntry::HasFreeEntry() {
    // The comparison is strict: with a limit of 2, join counts 0 and 1 are free and count 2 needs
    // a video.
    return GameEntry::User->GetJoinCampCount() < DataManager::Instance().FreeJoinChampGameCount;
}

bool TournamentEntry::CanEnter() {
    return Game::HasInstance() && Game::Instance().State == GameState::Loaded;
}

bool TournamentEntry::Enter(const std::weak_ptr<int>& alive, std::function<void()> start,
                            std::function<void()> declined) {
    if (HasFreeEntry()) {
        start();
        return true;
    }
    AdComponent* ad = GameEntry::AD;
    if (!ad->IsVideoReady()) {
        GameEntry::Native->ShowToast(GameEntry::Localization->GetString("Toast.noVideo"), 0);
        return false;
    }
    ADResultCallbacks callbacks(
        [](const ADResult&) {},
        [alive, start = std::move(start), declined = std::move(declined)](const ADResult& result) {
            // The video can outlast the view that asked for it. Once the view's token has expired
            // neither callback runs, since both may refer to the destroyed view.
            if (alive.expired()) {
                return;
            }
            if (result.Code != 0) {
                platform::Log::Info("Tournament entry video closed with code {0}; no entry.", result.Code);
                if (declined) {
                    declined();
                }
                return;
            }
            start();
        },
        [](const ADResult&) {});
    return ad->PlayVideo(callbacks, "");
}

void TournamentEntry::StartChampionship(platform::Transform& home) {
    if (platform::Transform* view = home.Find("Tournament")) {
        if (auto* tournament = view->GetGameObject().GetComponent<TournamentComponent>()) {
            // Clears the flag directly, without the slide that Close would run.
            tournament->Showed = false;
        }
    }
    GameEntry::User->SetLastGameIsTournament(true);
    platform::Transform* menuNode = home.Find("HomeBottomMenu");
    auto* menu = menuNode != nullptr ? menuNode->GetGameObject().GetComponent<HomeBottomMenu>() : nullptr;
    if (menu == nullptr) {
        platform::Log::Error("The tournament has no home bottom menu to start its match from.");
        return;
    }
    menu->OnTournamentGameStart();
}

}  // namespace arena
