/*
 * Queues requests to load and unload scenes and carries them out in Update, telling listeners the
 * outcome. A request is checked when it is made and refused at once if it clashes with the scene's
 * present state; an accepted one waits for Update, which handles unloads first and then moves each
 * load one frame further. A load is prepared on its first frame and built on its last. Loaded
 * scenes are owned by one list and mirrored as raw pointers in a second, so both must change
 * together and keep the same order.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/event/EventPool.h"
#include "platform/scene/SceneEvents.h"

namespace platform {

SceneManager::~SceneManager() {
    Shutdown();
}

// Runs the direct callback first, then the pooled event if an event pool is set. Both run before
// this returns, so a caller of LoadScene that gets false has already had its failure reported.
void SceneManager::FailLoad(const std::string& name, const std::string& message, const std::any& userData) {
    Log::Warning("Load scene '{0}' failure: {1}", name, message);
    LoadSceneFailure.Invoke(LoadSceneFailureArgs{name, message, userData});
    if (m_Events != nullptr) {
        auto e = std::make_unique<LoadSceneFailureEventArgs>();
        e->SceneAssetName = name;
        e->ErrorMessage = message;
        e->UserData = userData;
        m_Events->FireNow(this, std::move(e));
    }
}

void SceneManager::FailUnload(const std::string& name, const std::string& message, const std::any& userData) {
    Log::Warning("Unload scene '{0}' failure: {1}", name, message);
    UnloadSceneFailure.Invoke(UnloadSceneFailureArgs{name, message, userData});
    if (m_Events != nullptr) {
        auto e = std::make_unique<UnloadSceneFailureEventArgs>();
        e->SceneAssetName = name;
        e->ErrorMessage = message;
        e->UserData = userData;
        m_Events->FireNow(this, std::move(e));
    }
}

void SceneManager::NotifyUpdate(const std::string& name, float progress, const std::any& userData) {
    LoadSceneUpdate.Invoke(LoadSceneUpdateArgs{name, progress, userData});
    if (m_Events != nullptr) {
        auto e = std::make_unique<LoadSceneUpdateEventArgs>();
        e->SceneAssetName = name;
        e->Progress = progress;
        e->UserData = userData;
        m_Events->FireNow(this, std::move(e));
    }
}

void SceneManager::NotifySuccess(const std::string& name, float duration, const std::any& userData) {
    LoadSceneSuccess.Invoke(LoadSceneSuccessArgs{name, duration, userData});
    if (m_Events != nullptr) {
        auto e = std::make_unique<LoadSceneSuccessEventArgs>();
        e->SceneAssetName = name;
        e->Duration = duration;
        e->UserData = userData;
        m_Events->FireNow(this, std::move(e));
    }
}

void SceneManager::NotifyUnloaded(const std::string& name, const std::any& userData) {
    UnloadSceneSuccess.Invoke(UnloadSceneSuccessArgs{name, userData});
    if (m_Events != nullptr) {
        auto e = std::make_unique<UnloadSceneSuccessEventArgs>();
        e->SceneAssetName = name;
        e->UserData = userData;
        m_Events->FireNow(this, std::move(e));
    }
}

// The order of the checks decides the message: a scene waiting to be unloaded is still in the
// loaded list, so asking for "loaded" first would hide that it is on its way out. True means only
// that the request is queued; failures in Prepare or Build are reported later.
bool SceneManager::LoadScene(const std::string& sceneAssetName, std::any userData) {
    if (sceneAssetName.empty()) {
        FailLoad(sceneAssetName, "Scene asset name is invalid.", userData);
        return false;
    }
    if (SceneIsUnloading(sceneAssetName)) {
        FailLoad(sceneAssetName, "Scene asset '" + sceneAssetName + "' is being unloaded.", userData);
        return false;
    }
    if (SceneIsLoading(sceneAssetName)) {
        FailLoad(sceneAssetName, "Scene asset '" + sceneAssetName + "' is being loaded.", userData);
        return false;
    }
    if (SceneIsLoaded(sceneAssetName)) {
        FailLoad(sceneAssetName, "Scene asset '" + sceneAssetName + "' is already loaded.", userData);
        return false;
    }
    if (m_Source == nullptr) {
        FailLoad(sceneAssetName, "No scene source is set.", userData);
        return false;
    }
    m_Loading.push_back(Loading{sceneAssetName, std::move(userData)});
    return true;
}

// The pending check comes first because such a scene still counts as loaded; without it, a second
// request for the same scene would be queued too.
bool SceneManager::UnloadScene(const std::string& sceneAssetName, std::any userData) {
    if (SceneIsUnloading(sceneAssetName)) {
        FailUnload(sceneAssetName, "Scene asset '" + sceneAssetName + "' is being unloaded.", userData);
        return false;
    }
    if (SceneIsLoading(sceneAssetName)) {
        FailUnload(sceneAssetName, "Scene asset '" + sceneAssetName + "' is being loaded.", userData);
        return false;
    }
    if (!SceneIsLoaded(sceneAssetName)) {
        FailUnload(sceneAssetName, "Scene asset '" + sceneAssetName + "' is not loaded yet.", userData);
        return false;
    }
    m_Unloading.push_back(Unloading{sceneAssetName, std::move(userData)});
    return true;
}

// Skips the queue and notifies nobody. Names are not compared here; lookups by name return the
// first match, so an earlier scene of the same name keeps being the one found.
Scene& SceneManager::AddLoadedScene(std::unique_ptr<Scene> scene) {
    m_Loaded.push_back(std::move(scene));
    m_LoadedView.push_back(m_Loaded.back().get());
    return *m_Loaded.back();
}

bool SceneManager::SceneIsLoaded(std::string_view name) const {
    return GetScene(name) != nullptr;
}

// Cancelled also marks requests that have finished or failed but are not erased yet. Leaving them
// out lets a failure callback ask for the same scene again.
bool SceneManager::SceneIsLoading(std::string_view name) const {
    return std::any_of(m_Loading.begin(), m_Loading.end(),
                       [&](const Loading& loading) { return !loading.Cancelled && loading.Name == name; });
}

bool SceneManager::SceneIsUnloading(std::string_view name) const {
    return std::any_of(m_Unloading.begin(), m_Unloading.end(),
                       [&](const Unloading& unloading) { return unloading.Name == name; });
}

// Includes scenes whose unload is queued but not carried out.
std::vector<std::string> SceneManager::GetLoadedSceneAssetNames() const {
    std::vector<std::string> names;
    for (const auto& scene : m_Loaded) {
        names.push_back(scene->Name());
    }
    return names;
}

std::vector<std::string> SceneManager::GetLoadingSceneAssetNames() const {
    std::vector<std::string> names;
    for (const Loading& loading : m_Loading) {
        if (!loading.Cancelled) {
            names.push_back(loading.Name);
        }
    }
    return names;
}

std::vector<std::string> SceneManager::GetUnloadingSceneAssetNames() const {
    std::vector<std::string> names;
    for (const Unloading& unloading : m_Unloading) {
        names.push_back(unloading.Name);
    }
    return names;
}

Scene* SceneManager::GetScene(std::string_view name) const {
    for (const auto& scene : m_Loaded) {
        if (scene->Name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

// Searches the scenes in the order they were added, each one completely before the next, so the
// earliest scene with a match wins.
GameObject* SceneManager::FindObject(std::string_view name) const {
    for (const auto& scene : m_Loaded) {
        if (GameObject* found = scene->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

GameObject* SceneManager::FindWithTag(std::string_view tag) const {
    for (const auto& scene : m_Loaded) {
        if (GameObject* found = scene->FindWithTag(tag)) {
            return found;
        }
    }
    return nullptr;
}

void SceneManager::Update(float /*elapseSeconds*/, float realElapseSeconds) {
    // Unloads first, so a scene unloaded and loaded again in the same frame sees its old copy gone.
    std::vector<Unloading> unloading;
    // Taking the whole queue leaves m_Unloading empty for requests made by hooks and callbacks
    // below; those wait for the next update.
    unloading.swap(m_Unloading);
    for (Unloading& request : unloading) {
        auto it = std::find_if(m_Loaded.begin(), m_Loaded.end(),
                               [&](const auto& scene) { return scene->Name() == request.Name; });
        if (it == m_Loaded.end()) {
            FailUnload(request.Name, "Scene asset '" + request.Name + "' is not loaded yet.", request.UserData);
            continue;
        }
        // Out of both lists before Clear runs, so destroy hooks and unload listeners no longer
        // find the scene by name. The local pointer keeps it alive until its objects are gone.
        std::unique_ptr<Scene> scene = std::move(*it);
        m_Loaded.erase(it);
        std::erase(m_LoadedView, scene.get());
        scene->Clear();
        scene.reset();
        NotifyUnloaded(request.Name, request.UserData);
    }

    // Requests made by callbacks below join the next update.
    const std::size_t count = m_Loading.size();
    // Goes by index because callbacks may append to m_Loading. Finished requests are only flagged
    // in the loop and erased after it, which keeps the remaining indices right.
    for (std::size_t i = 0; i < count; ++i) {
        Loading& loading = m_Loading[i];
        if (loading.Cancelled) {
            continue;
        }
        loading.Elapsed += realElapseSeconds;
        ++loading.Frame;
        // Copies: callbacks may add requests, which can move the vector.
        const std::string name = loading.Name;
        if (loading.Frame == 1) {
            std::string error;
            if (!m_Source->Prepare(name, error)) {
                const std::any userData = std::move(m_Loading[i].UserData);
                m_Loading[i].Cancelled = true;
                FailLoad(name, error, userData);
                continue;
            }
        }
        // With m_LoadFrames at 3, frame 1 prepares and reports 1/3, frame 2 reports 2/3, and frame
        // 3 builds and reports 1. With 1, Prepare and Build run in the same update.
        if (loading.Frame < m_LoadFrames) {
            const float progress = static_cast<float>(loading.Frame) / static_cast<float>(m_LoadFrames);
            // Copied, not moved: the request needs its user data again on later frames.
            const std::any userData = loading.UserData;
            NotifyUpdate(name, progress, userData);
            continue;
        }
        auto scene = std::make_unique<Scene>(name);
        std::string error;
        const std::any userData = std::move(m_Loading[i].UserData);
        const float duration = m_Loading[i].Elapsed;
        m_Loading[i].Cancelled = true;
        // The scene is not listed while it is being built, so lookups through the manager cannot
        // find it yet. After a failure, Clear destroys whatever objects were already made, and the
        // scene is never listed.
        if (!m_Source->Build(name, *scene, error)) {
            scene->Clear();
            FailLoad(name, error, userData);
            continue;
        }
        // Listed before the notifications, so listeners can already find the scene and its
        // objects.
        m_Loaded.push_back(std::move(scene));
        m_LoadedView.push_back(m_Loaded.back().get());
        NotifyUpdate(name, 1.0f, userData);
        NotifySuccess(name, duration, userData);
    }
    std::erase_if(m_Loading, [](const Loading& loading) { return loading.Cancelled; });
}

void SceneManager::UpdateScenes(float elapseSeconds) {
    ForEachLoaded([&](Scene& scene) { scene.Update(elapseSeconds); });
}

void SceneManager::LateUpdateScenes(float elapseSeconds) {
    ForEachLoaded([&](Scene& scene) { scene.LateUpdate(elapseSeconds); });
}

void SceneManager::FixedUpdateScenes(float stepSeconds) {
    ForEachLoaded([&](Scene& scene) { scene.FixedUpdate(stepSeconds); });
}

void SceneManager::FlushDestroyed() {
    ForEachLoaded([&](Scene& scene) { scene.FlushDestroyed(); });
}

// Drops queued requests without notifying anyone, then destroys scenes from the last added to the
// first. Unlike an unload in Update, each scene is still listed while its destroy hooks run. A
// second call finds empty lists and does nothing, so the destructor may follow an explicit
// shutdown.
void SceneManager::Shutdown() {
    m_Loading.clear();
    m_Unloading.clear();
    while (!m_Loaded.empty()) {
        m_Loaded.back()->Clear();
        m_Loaded.pop_back();
        m_LoadedView.pop_back();
    }
}

}  // namespace platform
