/*
 * Keeps a group's forms in m_Infos, top first, and turns their order into pause, cover and depth
 * calls on the forms. Adding, removing and refocusing only edit the list; Refresh then compares
 * the flags in each entry with what its position asks for and calls the handlers for the
 * differences, so it has to follow each such edit. Update passes the frame time to the forms that
 * are not paused.
 */
#include "platform/ui/UIGroup.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIForm.h"

namespace platform {

UIGroup::UIGroup(std::string name, int depth, GameObject& root)
    : m_Name(std::move(name)), m_Depth(depth), m_Root(&root) {
    // A root without a Canvas gets no sorting order. With one, depth 2 gives 20000 and depth 3
    // gives 30000.
    if (auto* canvas = m_Root->GetComponent<Canvas>()) {
        canvas->SortingOrder = DepthFactor * m_Depth;
    }
}

void UIGroup::SetDepth(int depth) {
    if (m_Depth == depth) {
        return;
    }
    m_Depth = depth;
    if (auto* canvas = m_Root->GetComponent<Canvas>()) {
        canvas->SortingOrder = DepthFactor * m_Depth;
    }
    // Forms learn of the new group depth only through OnDepthChanged, which Refresh calls.
    Refresh();
}

void UIGroup::SetPause(bool pause) {
    if (m_Pause == pause) {
        return;
    }
    m_Pause = pause;
    Refresh();
}

bool UIGroup::HasUIForm(int serialId) const {
    return GetUIForm(serialId) != nullptr;
}

bool UIGroup::HasUIForm(std::string_view assetName) const {
    return GetUIForm(assetName) != nullptr;
}

UIForm* UIGroup::GetUIForm(int serialId) const {
    for (const Info& info : m_Infos) {
        if (info.Form->SerialId() == serialId) {
            return info.Form;
        }
    }
    return nullptr;
}

// Several instances of one asset can be in the group; the one nearest the top is returned.
UIForm* UIGroup::GetUIForm(std::string_view assetName) const {
    for (const Info& info : m_Infos) {
        if (info.Form->UIFormAssetName() == assetName) {
            return info.Form;
        }
    }
    return nullptr;
}

std::vector<UIForm*> UIGroup::GetUIForms(std::string_view assetName) const {
    std::vector<UIForm*> result;
    for (const Info& info : m_Infos) {
        if (info.Form->UIFormAssetName() == assetName) {
            result.push_back(info.Form);
        }
    }
    return result;
}

std::vector<UIForm*> UIGroup::GetAllUIForms() const {
    std::vector<UIForm*> result;
    AppendUIForms(result);
    return result;
}

void UIGroup::AppendUIForms(std::vector<UIForm*>& out) const {
    for (const Info& info : m_Infos) {
        out.push_back(info.Form);
    }
}

// The result points into m_Infos, so it must not be kept across a handler call or an edit of the
// list.
const UIGroup::Info* UIGroup::Find(const UIForm& form) const {
    for (const Info& info : m_Infos) {
        if (info.Form == &form) {
            return &info;
        }
    }
    return nullptr;
}

bool UIGroup::IsPaused(const UIForm& form) const {
    const Info* info = Find(form);
    return info != nullptr && info->Paused;
}

bool UIGroup::IsCovered(const UIForm& form) const {
    const Info* info = Find(form);
    return info != nullptr && info->Covered;
}

void UIGroup::AddUIForm(UIForm& form) {
    // Starting as paused and covered makes the next Refresh see a difference for a form on top of
    // a running group, which is what raises its OnResume and OnReveal.
    m_Infos.insert(m_Infos.begin(), Info{&form, true, true});
}

void UIGroup::RemoveUIForm(UIForm& form) {
    auto it = std::find_if(m_Infos.begin(), m_Infos.end(), [&](const Info& info) { return info.Form == &form; });
    if (it == m_Infos.end()) {
        return;
    }
    // The entry is copied because erasing it ends the iterator, and it is erased first so that
    // handlers no longer find the form in the group. A form already covered or paused does not get
    // that call twice.
    Info info = *it;
    m_Infos.erase(it);
    if (!info.Covered) {
        form.OnCover();
    }
    if (!info.Paused) {
        form.OnPause();
    }
}

void UIGroup::RefocusUIForm(UIForm& form) {
    auto it = std::find_if(m_Infos.begin(), m_Infos.end(), [&](const Info& info) { return info.Form == &form; });
    if (it == m_Infos.end()) {
        return;
    }
    // The flags travel with the entry, so the following Refresh calls only the handlers the new
    // position requires.
    Info info = *it;
    m_Infos.erase(it);
    m_Infos.insert(m_Infos.begin(), info);
}

void UIGroup::Refresh() {
    bool pause = m_Pause;
    bool cover = false;
    // Depths count down from the top: with three forms the top one gets 3 and the bottom one 1.
    int depth = UIFormCount();
    // Handlers may open or close forms; walk a copy and skip what left the group meanwhile.
    const std::vector<Info> snapshot = m_Infos;
    for (const Info& entry : snapshot) {
        UIForm& form = *entry.Form;
        // Looked up anew before each step, since a handler may have removed the form or moved the
        // entries in memory.
        auto find = [&]() -> Info* {
            for (Info& info : m_Infos) {
                if (info.Form == &form) {
                    return &info;
                }
            }
            return nullptr;
        };
        if (find() == nullptr) {
            continue;
        }
        form.OnDepthChanged(m_Depth, depth--);
        if (pause) {
            if (Info* info = find(); info && !info->Covered) {
                // The flag is set before the handler runs, so a Refresh started from inside the
                // handler does not raise the same call again.
                info->Covered = true;
                form.OnCover();
            }
            if (Info* info = find(); info && !info->Paused) {
                info->Paused = true;
                form.OnPause();
            }
            continue;
        }
        if (Info* info = find(); info && info->Paused) {
            info->Paused = false;
            form.OnResume();
        }
        // Tested after the form's own resume, so it pauses only what lies below. With A over B and
        // A pausing what it covers, A is resumed and revealed, while B is covered and paused.
        if (form.PauseCoveredUIForm()) {
            pause = true;
        }
        if (cover) {
            if (Info* info = find(); info && !info->Covered) {
                info->Covered = true;
                form.OnCover();
            }
        } else {
            if (Info* info = find(); info && info->Covered) {
                info->Covered = false;
                form.OnReveal();
            }
            cover = true;
        }
    }
    // Bottom first among the siblings, so drawing order follows the stack even for forms without a canvas.
    for (auto it = m_Infos.rbegin(); it != m_Infos.rend(); ++it) {
        // Each form in turn goes to the last place, so the top form, moved last, ends up there.
        it->Form->Handle().GetTransform().SetSiblingIndex(static_cast<int>(m_Root->GetTransform().ChildCount()) - 1);
    }
}

void UIGroup::Update(float elapseSeconds, float realElapseSeconds) {
    std::vector<Info> snapshot = std::move(m_Snapshot);
    snapshot.assign(m_Infos.begin(), m_Infos.end());
    for (const Info& entry : snapshot) {
        // An earlier form's update may have closed or paused this one, so the live entry decides,
        // not the copy.
        const Info* info = Find(*entry.Form);
        if (info == nullptr || info->Paused) {
            continue;
        }
        entry.Form->OnUpdate(elapseSeconds, realElapseSeconds);
    }
    snapshot.clear();
    m_Snapshot = std::move(snapshot);
}

}  // namespace platform
