#pragma once

namespace platform {
class AssetLoader;
}  // namespace platform

namespace arena {

// Registers every component type the game's prefabs, scenes and UI layouts may name. The game and the data
// check share it, so the check knows exactly the types the game can build. Calling it again changes nothing.
void RegisterGameComponents(platform::AssetLoader& loader);

}  // namespace arena
