#pragma once

#include <functional>
#include <memory>

namespace platform {
class Transform;
}

namespace arena {

class HomeBottomMenu;

// Entering a championship from the tournament view or the invitation panel: the first free entries start at
// once, every later one after a rewarded video watched to the end.
class TournamentEntry {
public:
    static constexpr int ButtonSoundId = 1001;

    // Entries used so far are below the free ones the A/B switches allow.
    static bool HasFreeEntry();
    // The game behind the home has finished loading, so it can be shut down for the championship.
    static bool CanEnter();
    // Calls `start` now for a free entry, else when a rewarded video closes with code 0, and `declined` when it
    // closes with another code (neither once `alive` has expired). Without a video ready the "Toast.noVideo" toast
    // shows. False when nothing is under way.
    static bool Enter(const std::weak_ptr<int>& alive, std::function<void()> start, std::function<void()> declined);
    // Marks the next game as a championship and has the home's bottom menu (a child of `home`) shut the
    // current game down; the tournament view under `home` forgets it was shown.
    static void StartChampionship(platform::Transform& home);
};

}  // namespace arena
