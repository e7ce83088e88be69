/*
 * Fills the theme strip each time it opens. OnInit collects the markers and the two images once;
 * OnOpen works out the first level of the current block, sets the progress bar, gives each marker
 * its level and loads the next theme's picture. The block arithmetic sits in two static functions
 * that depend on their arguments alone. ThemeManager supplies the block size and the next theme,
 * LevelRewardManager the gifts.
 */
#include "ui/shop/ThemeUI.h"

#include <algorithm>
#include <limits>

#include "data/DRTheme.h"
#include "entry/GameEntry.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/frontend/LevelRewardManager.h"
#include "ui/frontend/UIExtension.h"
#include "ui/shop/ThemeLevelItem.h"
#include "ui/shop/ThemeManager.h"
#include "user/UserComponent.h"

namespace arena {

namespace {

// A missing child and a child without an image both log an error and return null; OnOpen then
// skips that image and still fills the rest.
platform::Image* FindImage(platform::Transform& root, const char* name) {
    platform::Transform* child = root.Find(name);
    auto* image = child != nullptr ? child->GetGameObject().GetComponent<platform::Image>() : nullptr;
    if (image == nullptr) {
        platform::Log::Error("Theme strip has no image '{0}'.", name);
    }
    return image;
}

}  // namespace

// With 6 levels per block, level 8 gives 6 * (7 / 6) + 1 = 7, and level 6 still gives 1.
int ThemeUI::FirstLevelOfBlock(int level, int count) {
    count = std::max(1, count);
    return count * ((std::max(1, level) - 1) / count) + 1;
}

// The divisor is the number of gaps between markers: level 8 in blocks of 6 with 6 markers is step
// 1 of 5, so 0.2. A strip with fewer markers than levels would pass 1, which the clamp stops. With
// one marker or none there is no gap to divide by, so the bar is full.
float ThemeUI::ProgressOfLevel(int level, int count, int markers) {
    count = std::max(1, count);
    if (markers <= 1) {
        return 1.0f;
    }
    // A real fraction: a whole-number division would leave the bar empty until the block's last level.
    const int step = (std::max(1, level) - 1) % count;
    return std::clamp(static_cast<float>(step) / static_cast<float>(markers - 1), 0.0f, 1.0f);
}

void ThemeUI::OnInit() {
    _themeLevelItems = GetGameObject().GetComponentsInChildren<ThemeLevelItem>(true);
    _themeUI = FindImage(GetTransform(), "LevelProgress");
    _nextThemeImage = FindImage(GetTransform(), "NextThemeImage");
}

void ThemeUI::OnOpen() {
    const int level = std::max(1, GameEntry::User->GetUILevelId());
    // Passed on unchecked because both block functions raise it to at least 1, as ThemeManager
    // does for its own sums.
    const int count = ThemeManager::Instance().ChangeThemeCount;
    const int first = FirstLevelOfBlock(level, count);
    if (_themeUI != nullptr) {
        _themeUI->SetFillAmount(ProgressOfLevel(level, count, static_cast<int>(_themeLevelItems.size())));
    }
    const LevelRewardManager& rewards = LevelRewardManager::Instance();
    for (std::size_t i = 0; i < _themeLevelItems.size(); ++i) {
        // The position in the list decides the level: marker i stands for first + i, so the order
        // found in OnInit matters.
        ThemeLevelItem* item = _themeLevelItems[i];
        // Saturating: a record at the last representable level must not wrap the markers round.
        const int v = static_cast<int>(std::min<long long>(static_cast<long long>(first) + static_cast<long long>(i),
                                                           std::numeric_limits<int>::max()));
        item->GetGameObject().SetActive(true);
        item->Refresh(v, level, rewards.HasLevelReward(v));
    }
    if (_nextThemeImage != nullptr) {
        if (const DRTheme* next = ThemeManager::Instance().GetNextThemeData()) {
            UIExtension::SetNomalSpriteWithNative(platform::Format("Home/Theme/{0}", next->EntityId()),
                                                  _nextThemeImage->GetGameObject(), false);
        }
    }
}

}  // namespace arena
