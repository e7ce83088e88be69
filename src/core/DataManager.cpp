/*
 * Turns the two A/B switches into per-match values; Init and ClearAllCached both recompute them,
 * so clearing takes up the switches' current answers.
 */
#include "core/DataManager.h"

#include "core/IAbSettings.h"
#include "entry/GameEntry.h"

namespace arena {

void DataManager::Init() {
    ApplyAbSettings();
}

void DataManager::ClearAllCached() {
    ApplyAbSettings();
}

void DataManager::ApplyAbSettings() {
    const IAbSettings* ab = GameEntry::AbSettings;
    FreeJoinChampGameCount = ab->ABTest_ChampLevel() ? 1 : 0;
    FoodsDefaultID = ab->ABTest_Collection() ? 20001 : 20002;
}

}  // namespace arena
