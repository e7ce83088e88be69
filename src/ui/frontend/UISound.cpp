/*
 * Turns an id from the sound table into a playback request: the row supplies loop, volume, spatial
 * blend, distance and priority, and the sound manager gets them with the asset name.
 */
#include "ui/frontend/UISound.h"

#include "data/DRSound.h"
#include "entry/GameEntry.h"
#include "platform/base/Log.h"
#include "platform/data/DataTableManager.h"
#include "platform/sound/SoundManager.h"

namespace arena {

int UISound::Play(int soundId) {
    // A missing table and a missing row end the same way, with the error below and 0.
    const auto* table = GameEntry::DataTable->GetDataTable<DRSound>();
    const DRSound* row = table ? table->GetDataRow(soundId) : nullptr;
    if (row == nullptr) {
        platform::Log::Error("Can not load sound '{0}' from data table.", soundId);
        return 0;
    }
    platform::PlaySoundParams params;
    params.Loop = row->Loop();
    params.VolumeInSoundGroup = row->Volume();
    params.SpatialBlend = row->SpatialBlend();
    params.MaxDistance = row->MaxDistance();
    params.Priority = row->Priority();
    return GameEntry::Sound->PlaySound(row->AssetName(), GroupName, params);
}

}  // namespace arena
