#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
class AssetLoader;
}

namespace arena {

struct DataCheckOptions {
    // Every asset a table row names must exist (`arena check --assets-complete`). Without it, missing assets
    // are only counted; files that exist are always parsed.
    bool AssetsComplete = false;
    // Registers the game's component types (and the UI widgets) with the loader, so files that use them parse
    // as they do in the game. Without it only the framework's own types are known.
    std::function<void(platform::AssetLoader&)> RegisterComponents;
    // The child names the game looks up, per prefab and scene (tools/required_children.json); empty: not checked.
    std::string RequiredChildren;
    // What the game's composition declares as not built yet, one "<slot> (<what builds it>)" each; listed as
    // missing with AssetsComplete.
    std::vector<std::string> NotBuiltYet;
};

// The data check behind `arena check [--assets DIR] [--assets-complete]`: loads every data table, the
// configuration and both dictionaries under assetsDir, verifies every cross reference the game relies on, and
// parses every prefab, scene, UI layout and recipe file. Each problem is printed as "<file>:<line>: <message>";
// returns 1 when any problem was found, 0 otherwise.
int RunDataCheck(const std::string& assetsDir, std::ostream& out, const DataCheckOptions& options);
int RunDataCheck(const std::string& assetsDir, std::ostream& out);

}  // namespace arena
