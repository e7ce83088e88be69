#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;
class UIForm;

// An ordered stack of open forms, top first. Groups sort by depth; inside a group the last opened (or
// refocused) form is on top. A form opened with PauseCoveredUIForm pauses every form below it in its group.
class UIGroup {
public:
    // Sorting order per group depth step, so every group's forms sort above the groups below it.
    static constexpr int DepthFactor = 10000;

    UIGroup(std::string name, int depth, GameObject& root);
    UIGroup(const UIGroup&) = delete;
    UIGroup& operator=(const UIGroup&) = delete;

    const std::string& Name() const { return m_Name; }
    int Depth() const { return m_Depth; }
    void SetDepth(int depth);
    bool Pause() const { return m_Pause; }
    // Pauses (or resumes) every form of the group.
    void SetPause(bool pause);
    GameObject& Root() const { return *m_Root; }

    int UIFormCount() const { return static_cast<int>(m_Infos.size()); }
    UIForm* CurrentUIForm() const { return m_Infos.empty() ? nullptr : m_Infos.front().Form; }
    bool HasUIForm(int serialId) const;
    bool HasUIForm(std::string_view assetName) const;
    UIForm* GetUIForm(int serialId) const;
    UIForm* GetUIForm(std::string_view assetName) const;
    std::vector<UIForm*> GetUIForms(std::string_view assetName) const;
    // Top first.
    std::vector<UIForm*> GetAllUIForms() const;
    // Appends the forms, in the order GetAllUIForms gives them.
    void AppendUIForms(std::vector<UIForm*>& out) const;
    bool IsPaused(const UIForm& form) const;
    bool IsCovered(const UIForm& form) const;

private:
    friend class UIManager;

    struct Info {
        UIForm* Form;
        bool Paused;
        bool Covered;
    };

    void AddUIForm(UIForm& form);
    void RemoveUIForm(UIForm& form);
    void RefocusUIForm(UIForm& form);
    void Refresh();
    void Update(float elapseSeconds, float realElapseSeconds);
    const Info* Find(const UIForm& form) const;

    std::string m_Name;
    int m_Depth;
    bool m_Pause = false;
    GameObject* m_Root;
    std::vector<Info> m_Infos;
    // The forms as Update found them, kept for its capacity (an update run inside another takes a fresh one).
    std::vector<Info> m_Snapshot;
};

}  // namespace platform
