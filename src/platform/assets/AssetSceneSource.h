#pragma once

#include "platform/assets/AssetLoader.h"
#include "platform/scene/SceneManager.h"

namespace platform {

// Feeds the scene manager from scene files of an asset loader.
class AssetSceneSource : public SceneSource {
public:
    explicit AssetSceneSource(AssetLoader& loader) : m_Loader(loader) {}

    bool Prepare(const std::string& sceneAssetName, std::string& errorMessage) override;
    bool Build(const std::string& sceneAssetName, Scene& scene, std::string& errorMessage) override;

private:
    AssetLoader& m_Loader;
};

}  // namespace platform
