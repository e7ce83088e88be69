/*
 * Passes the calls of the scene manager on to the asset loader and turns its answers into one
 * message.
 */
#include "platform/assets/AssetSceneSource.h"

namespace platform {

bool AssetSceneSource::Prepare(const std::string& sceneAssetName, std::string& errorMessage) {
    std::vector<std::string> errors;
    if (!m_Loader.LoadSceneAsset(sceneAssetName, &errors)) {
        // Only the first error is handed on; the general text covers a failure without any.
        errorMessage = errors.empty() ? "scene '" + sceneAssetName + "' failed to load" : errors.front();
        return false;
    }
    return true;
}

bool AssetSceneSource::Build(const std::string& sceneAssetName, Scene& scene, std::string& errorMessage) {
    return m_Loader.BuildScene(sceneAssetName, scene, errorMessage);
}

}  // namespace platform
