/*
 * Gives the UI tests a temporary asset directory, boxes at known pixel positions, and taps sent
 * through the real pointer router. Tests build their tree with boxes and then press points or
 * objects in it, always with pointer 0.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"

namespace uitest {

// A throw-away asset root with UI layouts written by the test.
class TempAssets {
public:
    // The tag and the process id keep test programs that run side by side apart. Leftovers of an
    // earlier run under the same name are removed first.
    explicit TempAssets(const std::string& tag)
        : m_Root(std::filesystem::temp_directory_path() / ("arena_ui_" + tag + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(m_Root);
        std::filesystem::create_directories(m_Root / "UI");
    }
    ~TempAssets() { std::filesystem::remove_all(m_Root); }
    const std::filesystem::path& Path() const { return m_Root; }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((m_Root / relative).parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be loaded right away.
        std::ofstream(m_Root / relative) << text;
    }

private:
    std::filesystem::path m_Root;
};

// A node with a rectangle at an absolute place inside a full-screen parent (bottom-left anchored).
inline platform::GameObject& AddBox(platform::GameObject& parent, const std::string& name, glm::vec2 min,
                                    glm::vec2 size, bool raycast = true) {
    platform::GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<platform::RectTransform>();
    // With anchors and pivot at zero, the position is the lower-left corner and the size delta is
    // the full size, both before canvas scaling.
    rect.AnchorMin = rect.AnchorMax = glm::vec2(0.0f);
    rect.Pivot = glm::vec2(0.0f);
    rect.AnchoredPosition = min;
    rect.SizeDelta = size;
    if (raycast) {
        object.AddComponent<platform::Image>();
    }
    return object;
}

inline glm::vec2 CenterOf(const platform::GameObject& object) {
    return object.GetComponent<platform::RectTransform>()->WorldRect().Center();
}

// Returns whether the press was taken; the release is sent either way, so no press stays open for
// the next tap.
inline bool Tap(platform::PointerRouter& router, const glm::vec2& at) {
    const bool taken = router.PointerDown(0, at);
    router.PointerUp(0, at);
    return taken;
}

// Presses the screen point at the object's centre, so whatever lies on top there gets the tap
// instead.
inline bool Click(platform::PointerRouter& router, const platform::GameObject& object) {
    return Tap(router, CenterOf(object));
}

}  // namespace uitest
