#pragma once

namespace platform {
class AssetLoader;
class DataTableManager;
}  // namespace platform

namespace arena {

// Reads the model of every row of the Entity table into the asset loader's cache while the game starts, so the
// first time a skin, a hat or an effect shows in a match costs no file read (no hitch), and the cache holds its
// whole size from the first match on. Returns how many models are cached; a model that does not load is left to
// the show that asks for it, which reports it.
int WarmEntityPrefabs(const platform::DataTableManager& tables, platform::AssetLoader& assets);

}  // namespace arena
