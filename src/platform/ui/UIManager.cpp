/*
 * Runs the life of UI forms from request to reuse. OpenUIForm either reopens an idle instance at
 * once or queues a load, which Update hands to CompleteLoad to build the layout and wrap it in a
 * UIForm; both paths end in InternalOpen. m_Instances owns the forms, while groups only point to
 * the open ones. Closing takes a form out of its group but leaves it in m_Instances for the next
 * opening. A serial id names one opening, not one instance.
 */
#include "platform/ui/UIManager.h"

#include <algorithm>

#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIComponents.h"
#include "platform/ui/UIFormLogic.h"

namespace platform {

UIManager::UIManager(AssetLoader& loader) : m_Loader(loader), m_Builder(loader) {
    if (!m_Loader.UIComponents().Has("Canvas")) {
        RegisterUIComponents(m_Loader.UIComponents());
    }
    m_Scene = std::make_unique<Scene>("UI");
    m_Root = &m_Scene->CreateGameObject("UIRoot");
    m_Root->AddComponent<RectTransform>().StretchToParent();
    m_Root->AddComponent<Canvas>();
    m_Root->AddComponent<CanvasScaler>();
    m_Router.AddRoot(*m_Root);
    ApplyScreenSize();
}

UIManager::~UIManager() {
    // The router lets go of the root while the root still exists, because resetting the scene ends
    // it. Open forms are not closed through CloseUIForm here; call Shutdown first if their close
    // handlers and events must run.
    m_Router.Reset();
    m_Router.RemoveRoot(*m_Root);
    m_Loading.clear();
    m_Scene.reset();
    m_Instances.clear();
}

CanvasScaler* UIManager::RootScaler() const {
    return m_Root->GetComponent<CanvasScaler>();
}

void UIManager::RemoveRootScaler() {
    // Repeats until no scaler is left on the root. The removal has to be immediate, or the lookup
    // would keep finding the same component.
    while (CanvasScaler* scaler = RootScaler()) {
        GameObject::DestroyImmediate(scaler);
    }
}

void UIManager::SetScreenSize(glm::vec2 pixels) {
    // Each axis is at least one pixel, so (0, 720) becomes (1, 720) and the scaler is not handed a
    // zero or negative size.
    m_ScreenSize = glm::max(pixels, glm::vec2(1.0f));
    ApplyScreenSize();
}

void UIManager::ApplyScreenSize() {
    auto* canvas = m_Root->GetComponent<Canvas>();
    canvas->ScreenSize = m_ScreenSize;
    if (CanvasScaler* scaler = RootScaler()) {
        scaler->Handle(m_ScreenSize);
    }
}

bool UIManager::HasUIGroup(std::string_view name) const {
    return GetUIGroup(name) != nullptr;
}

UIGroup* UIManager::GetUIGroup(std::string_view name) const {
    for (const auto& group : m_Groups) {
        if (group->Name() == name) {
            return group.get();
        }
    }
    return nullptr;
}

std::vector<UIGroup*> UIManager::GetAllUIGroups() const {
    std::vector<UIGroup*> result;
    for (const auto& group : m_Groups) {
        result.push_back(group.get());
    }
    return result;
}

bool UIManager::AddUIGroup(const std::string& name, int depth) {
    // An empty or taken name creates nothing, which keeps lookups by name unambiguous.
    if (name.empty() || HasUIGroup(name)) {
        return false;
    }
    GameObject& root = m_Root->CreateChild("UI Group - " + name);
    root.AddComponent<RectTransform>().StretchToParent();
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.OverrideSorting = true;
    // The canvas must already be on the root, because the UIGroup constructor looks it up to set
    // the sorting order.
    m_Groups.push_back(std::make_unique<UIGroup>(name, depth, root));
    return true;
}

int UIManager::OpenUIForm(const std::string& assetName, const std::string& groupName, int priority,
                          bool pauseCoveredUIForm, std::any userData) {
    // The first id is 1, and failed openings use one up too.
    const int serialId = ++m_Serial;
    UIGroup* group = GetUIGroup(groupName);
    if (group == nullptr) {
        // The failure event runs before this method returns, so listeners see the id before the
        // caller has it. The same holds for the success event when an idle instance is reopened
        // below.
        Fail(serialId, assetName, groupName, pauseCoveredUIForm, "UI group '" + groupName + "' is not exist.",
             userData);
        return serialId;
    }
    if (UIForm* idle = TakeIdleInstance(assetName)) {
        InternalOpen(*idle, serialId, *group, pauseCoveredUIForm, false, 0.0f, userData);
        return serialId;
    }
    // The group is stored by name and looked up again when the load completes.
    m_Loading.push_back(Loading{serialId, assetName, groupName, priority, pauseCoveredUIForm, std::move(userData)});
    return serialId;
}

// Nothing is removed from m_Instances; an instance is idle simply while it is not open. Two
// requests for one asset queued before either loads each build their own instance.
UIForm* UIManager::TakeIdleInstance(const std::string& assetName) {
    for (const auto& instance : m_Instances) {
        if (!instance->IsOpen() && instance->UIFormAssetName() == assetName) {
            return instance.get();
        }
    }
    return nullptr;
}

void UIManager::CompleteLoad(Loading& loading) {
    UIGroup* group = GetUIGroup(loading.GroupName);
    if (group == nullptr) {
        Fail(loading.SerialId, loading.AssetName, loading.GroupName, loading.PauseCoveredUIForm,
             "UI group '" + loading.GroupName + "' is not exist.", loading.UserData);
        return;
    }
    std::string error;
    GameObject* handle = m_Builder.Build(loading.AssetName, group->Root().GetTransform(), &error);
    if (handle == nullptr) {
        Fail(loading.SerialId, loading.AssetName, loading.GroupName, loading.PauseCoveredUIForm, error,
             loading.UserData);
        return;
    }
    auto* logic = handle->GetComponent<UIFormLogic>();
    if (logic == nullptr) {
        // The tree was already built under the group's root, so it is destroyed before the failure
        // is reported.
        GameObject::DestroyImmediate(handle);
        Fail(loading.SerialId, loading.AssetName, loading.GroupName, loading.PauseCoveredUIForm,
             "UI form '" + loading.AssetName + "' has no form logic on its root.", loading.UserData);
        return;
    }
    // Groups keep raw pointers to forms; holding each form by unique_ptr keeps its address fixed
    // when the vector grows.
    m_Instances.push_back(std::make_unique<UIForm>(*handle, *logic, loading.AssetName));
    InternalOpen(*m_Instances.back(), loading.SerialId, *group, loading.PauseCoveredUIForm, true, loading.Elapsed,
                 loading.UserData);
}

void UIManager::InternalOpen(UIForm& form, int serialId, UIGroup& group, bool pauseCoveredUIForm, bool isNewInstance,
                             float duration, const std::any& userData) {
    // An idle instance may last have been open in another group.
    if (form.Handle().GetTransform().Parent() != &group.Root().GetTransform()) {
        form.Handle().GetTransform().SetParent(&group.Root().GetTransform(), false);
    }
    // The order matters: the form receives its serial id and group before the group lists it, and
    // Refresh comes after OnOpen so that OnResume and OnReveal reach a form that has been opened.
    form.OnInit(serialId, group, pauseCoveredUIForm, isNewInstance, userData);
    group.AddUIForm(form);
    form.OnOpen(userData);
    group.Refresh();
    // Handlers above may have closed the form, or closed and reopened it under a new id. If
    // opening 7 is closed in OnOpen and the instance reopened as 8, no success is raised for 7.
    if (form.IsOpen() && form.SerialId() == serialId) {
        OpenUIFormSuccess.Invoke(OpenUIFormSuccessArgs{form, duration, userData});
    }
}

void UIManager::Fail(int serialId, const std::string& assetName, const std::string& groupName, bool pause,
                     const std::string& message, const std::any& userData) {
    // A form that cannot open leaves the flow waiting on it: an error, not a warning.
    Log::Error("Open UI form failure, asset name '{0}', UI group name '{1}', error message '{2}'.", assetName,
               groupName, message);
    // The arguments hold the user data by reference, so a listener that needs it after the call
    // must copy it.
    OpenUIFormFailure.Invoke(OpenUIFormFailureArgs{serialId, assetName, groupName, pause, message, userData});
}

bool UIManager::IsLoadingUIForm(int serialId) const {
    // Cancelled entries stay in the list until the next Update, so they have to be filtered out.
    return std::any_of(m_Loading.begin(), m_Loading.end(),
                       [&](const Loading& l) { return !l.Cancelled && l.SerialId == serialId; });
}

bool UIManager::IsLoadingUIForm(std::string_view assetName) const {
    return std::any_of(m_Loading.begin(), m_Loading.end(),
                       [&](const Loading& l) { return !l.Cancelled && l.AssetName == assetName; });
}

bool UIManager::HasUIForm(int serialId) const {
    return GetUIForm(serialId) != nullptr;
}

bool UIManager::HasUIForm(std::string_view assetName) const {
    return GetUIForm(assetName) != nullptr;
}

// Only groups are searched, so idle instances and pending loads are not found.
UIForm* UIManager::GetUIForm(int serialId) const {
    for (const auto& group : m_Groups) {
        if (UIForm* form = group->GetUIForm(serialId)) {
            return form;
        }
    }
    return nullptr;
}

// Groups are searched in the order they were added, not by depth, so the result need not be the
// form drawn on top.
UIForm* UIManager::GetUIForm(std::string_view assetName) const {
    for (const auto& group : m_Groups) {
        if (UIForm* form = group->GetUIForm(assetName)) {
            return form;
        }
    }
    return nullptr;
}

std::vector<UIForm*> UIManager::GetUIForms(std::string_view assetName) const {
    std::vector<UIForm*> result;
    for (const auto& group : m_Groups) {
        for (UIForm* form : group->GetUIForms(assetName)) {
            result.push_back(form);
        }
    }
    return result;
}

std::vector<UIForm*> UIManager::GetAllLoadedUIForms() const {
    std::vector<UIForm*> result;
    CollectLoadedUIForms(result);
    return result;
}

void UIManager::CollectLoadedUIForms(std::vector<UIForm*>& out) const {
    out.clear();
    for (const auto& group : m_Groups) {
        group->AppendUIForms(out);
    }
}

std::vector<int> UIManager::GetAllLoadingUIFormSerialIds() const {
    std::vector<int> result;
    for (const Loading& loading : m_Loading) {
        if (!loading.Cancelled) {
            result.push_back(loading.SerialId);
        }
    }
    return result;
}

// Null is accepted, but any other pointer is read and must refer to an existing form. Instances
// live until Shutdown or the destructor.
bool UIManager::IsValidUIForm(const UIForm* form) const {
    if (form == nullptr || !form->IsOpen()) {
        return false;
    }
    const UIGroup* group = form->GetUIGroup();
    return group != nullptr && group->GetUIForm(form->SerialId()) == form;
}

void UIManager::CloseUIForm(int serialId, const std::any& userData) {
    for (Loading& loading : m_Loading) {
        if (loading.SerialId == serialId && !loading.Cancelled) {
            // Only marked here; Update drops the entry, and no success, failure or close event is
            // raised for it.
            loading.Cancelled = true;
            return;
        }
    }
    if (UIForm* form = GetUIForm(serialId)) {
        CloseUIForm(*form, userData);
        return;
    }
    Log::Warning("Can not find UI form '{0}'.", serialId);
}

void UIManager::CloseUIForm(UIForm& form, const std::any& userData) {
    UIGroup* group = form.GetUIGroup();
    if (!IsValidUIForm(&form) || group == nullptr) {
        Log::Warning("UI form '{0}' is not open.", form.UIFormAssetName());
        return;
    }
    // Saved first because a handler may reopen the instance under a new id, while the event must
    // name the opening that ended.
    const int serialId = form.SerialId();
    // Leaving the group first means that a handler closing the same form again fails the validity
    // test and only logs a warning. Refresh follows OnClose, so the forms below resume once this
    // one has closed.
    group->RemoveUIForm(form);
    form.OnClose(m_ShuttingDown, userData);
    group->Refresh();
    CloseUIFormComplete.Invoke(CloseUIFormCompleteArgs{serialId, form.UIFormAssetName(), group, userData});
}

void UIManager::CloseAllLoadedUIForms(const std::any& userData) {
    // Works on a copy of the list, and tests each form again because one form's close handler may
    // close others. Forms opened by those handlers are not in the copy.
    for (UIForm* form : GetAllLoadedUIForms()) {
        if (IsValidUIForm(form)) {
            CloseUIForm(*form, userData);
        }
    }
}

void UIManager::CloseAllLoadingUIForms() {
    for (Loading& loading : m_Loading) {
        loading.Cancelled = true;
    }
}

void UIManager::RefocusUIForm(UIForm& form, const std::any& userData) {
    if (!IsValidUIForm(&form)) {
        return;
    }
    UIGroup* group = form.GetUIGroup();
    group->RefocusUIForm(form);
    group->Refresh();
    // Called after Refresh, so the form is already on top when it hears of the refocus.
    form.OnRefocus(userData);
}

void UIManager::Update(float elapseSeconds, float realElapseSeconds) {
    for (Loading& loading : m_Loading) {
        // Counted before completion, so a load finished by its first Update reports that frame's
        // real time: 0.02 for a 0.02 s frame.
        loading.Elapsed += realElapseSeconds;
    }
    // Loads requested before this update complete now; those requested while completing wait for the next.
    std::vector<Loading> due = std::move(m_Loading);
    m_Loading.clear();
    // Higher priority first, and equal ones in request order: priorities 0, 5, 0 complete as the
    // 5, then the first 0, then the second.
    std::stable_sort(due.begin(), due.end(),
                     [](const Loading& a, const Loading& b) { return a.Priority > b.Priority; });
    for (Loading& loading : due) {
        if (!loading.Cancelled) {
            CompleteLoad(loading);
        }
    }
    // Repeated every frame before the forms update, which also covers a change of scaler or of its
    // settings.
    ApplyScreenSize();
    // Groups added by a form's update start next frame; groups are never removed while the manager runs.
    const std::size_t groups = m_Groups.size();
    for (std::size_t i = 0; i < groups && i < m_Groups.size(); ++i) {
        m_Groups[i]->Update(elapseSeconds, realElapseSeconds);
    }
    m_Scene->Update(realElapseSeconds);
    m_Scene->LateUpdate(realElapseSeconds);
    m_Scene->FlushDestroyed();
}

void UIManager::Shutdown() {
    // Makes CloseUIForm pass isShutdown as true to the forms.
    m_ShuttingDown = true;
    // Forms are closed before any object is destroyed, so their close handlers still have a layout
    // to work on.
    CloseAllLoadedUIForms();
    CloseAllLoadingUIForms();
    // Also drops loads that close handlers requested meanwhile.
    m_Loading.clear();
    m_Router.Reset();
    for (const auto& instance : m_Instances) {
        // The objects are reached through the instances, so they go before the list is cleared.
        GameObject::DestroyImmediate(&instance->Handle());
    }
    m_Instances.clear();
    // The scene, root and groups remain, so forms can be opened again afterwards; each asset is
    // then built anew, and serial ids go on from the last one.
    m_ShuttingDown = false;
}

}  // namespace platform
