/*
 * Looks a sound up by id in the sound table and plays its asset in the "Sound" group with the
 * row's priority, loop, volume and spatial blend.
 */
#include "core/game/GameSound.h"

#include "data/DRSound.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "platform/sound/SoundManager.h"

namespace arena {

void GameSound::PlaySound(int soundId) {
    const platform::DataTable<DRSound>* table = GameEntry::DataTable->GetDataTable<DRSound>();
    // A missing table and an unknown id both end as a null row, so one check covers them.
    const DRSound* row = table != nullptr ? table->GetDataRow(soundId) : nullptr;
    if (row == nullptr) {
        platform::Log::Error("Can not load sound '{0}' from data table.", soundId);
        return;
    }
    platform::PlaySoundParams params;
    params.Priority = row->Priority();
    params.Loop = row->Loop();
    params.VolumeInSoundGroup = row->Volume();
    params.SpatialBlend = row->SpatialBlend();
    GameEntry::Sound->PlaySound(row->AssetName(), "Sound", params);
}

}  // namespace arena
