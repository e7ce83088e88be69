/*
 * Shows, hides, attaches and pools entities that game code names by id. ShowEntity only queues a
 * request; Update completes the queue, taking an instance from the group's pool or building one,
 * and then runs the logics in show order. Hiding acts at once and ends in the pool or in
 * destruction. Handlers may call back into the manager at nearly any step, so the lists being
 * walked are only marked or left with holes, and the clean-up waits until the walk is over.
 * EntityRef generations tell whether an entity is still in the same showing after a handler ran.
 */
#include "platform/entity/EntityManager.h"

#include <algorithm>
#include <ranges>

#include "platform/assets/AssetLoader.h"
#include "platform/base/Log.h"
#include "platform/entity/EntityEvents.h"
#include "platform/event/EventPool.h"
#include "platform/scene/GameObject.h"

namespace platform {

EntityManager::EntityManager() = default;

EntityManager::~EntityManager() {
    Shutdown();
}

// The lambda holds the loader by reference, so the loader must outlive the last show that this
// manager completes.
void EntityManager::UseAssetLoader(AssetLoader& loader) {
    m_Instantiator = [&loader](const std::string& assetName, Transform& parent, std::string& error) {
        return loader.Instantiate(assetName, parent, &error);
    };
}

// A name already in use returns false without a log line; AddEntityGroups checks for it beforehand
// to log it. A negative capacity becomes 0, which means that no hidden instance is kept.
bool EntityManager::AddEntityGroup(const std::string& name, int instanceCapacity, int priority) {
    if (name.empty()) {
        Log::Error("Entity group name is invalid.");
        return false;
    }
    if (HasEntityGroup(name)) {
        return false;
    }
    auto group = std::make_unique<EntityGroup>();
    group->m_Name = name;
    group->SetInstanceCapacity(instanceCapacity);
    group->m_Priority = priority;
    group->m_Root = &m_Scene.CreateGameObject("Entity Group - " + name);
    m_Groups.push_back(std::move(group));
    return true;
}

int EntityManager::AddEntityGroups(const std::vector<EntityGroupSettings>& groups) {
    int added = 0;
    for (const EntityGroupSettings& settings : groups) {
        if (HasEntityGroup(settings.Name)) {
            Log::Warning("Entity group '{0}' is already exist.", settings.Name);
            continue;
        }
        added += AddEntityGroup(settings.Name, settings.InstanceCapacity, settings.Priority) ? 1 : 0;
    }
    return added;
}

EntityGroup* EntityManager::GetEntityGroup(std::string_view name) const {
    for (const auto& group : m_Groups) {
        if (group->m_Name == name) {
            return group.get();
        }
    }
    return nullptr;
}

std::vector<EntityGroup*> EntityManager::GetAllEntityGroups() const {
    std::vector<EntityGroup*> groups;
    for (const auto& group : m_Groups) {
        groups.push_back(group.get());
    }
    return groups;
}

// The null factory makes CreateLogic take the logic from the registry by its type name.
bool EntityManager::ShowEntity(int entityId, const std::string& entityLogicType, const std::string& entityAssetName,
                               const std::string& entityGroupName, int priority, std::any userData) {
    return ShowEntity(entityId, entityLogicType, nullptr, entityAssetName, entityGroupName, priority,
                      std::move(userData));
}

// The request is checked now, but the first reason to refuse it is only stored. The refusal goes
// through the queue like a valid show, so the caller gets false at once and the failure handlers
// run in the next CompletePendingShows, never inside this call.
bool EntityManager::ShowEntity(int entityId, const std::string& entityLogicType, LogicFactory factory,
                               const std::string& entityAssetName, const std::string& entityGroupName, int priority,
                               std::any userData) {
    auto show = std::make_unique<PendingShow>();
    show->Id = entityId;
    show->LogicType = entityLogicType;
    show->Factory = std::move(factory);
    show->AssetName = entityAssetName;
    show->GroupName = entityGroupName;
    show->Priority = priority;
    show->UserData = std::move(userData);
    show->Sequence = ++m_Sequence;
    if (m_ShuttingDown) {
        show->Error = "Entity manager is shutting down.";
    } else if (HasEntity(entityId)) {
        show->Error = Format("Entity id '{0}' is already exist.", entityId);
    } else if (IsLoadingEntity(entityId)) {
        show->Error = Format("Entity '{0}' is already being loaded.", entityId);
    } else if (entityAssetName.empty()) {
        show->Error = "Entity asset name is invalid.";
    } else if (!HasEntityGroup(entityGroupName)) {
        show->Error = Format("Entity group '{0}' is not exist.", entityGroupName);
    } else if (!show->Factory && !m_Registry.Has(entityLogicType)) {
        show->Error = Format("Entity logic type '{0}' is not registered.", entityLogicType);
    } else if (!m_Instantiator) {
        show->Error = "No entity instantiator is set.";
    }
    return Queue(std::move(show));
}

bool EntityManager::Queue(std::unique_ptr<PendingShow> show) {
    const bool ok = show->Error.empty();
    m_Pending.push_back(std::move(show));
    return ok;
}

// Refused requests are left out. Otherwise a request refused for some other reason would block a
// correct one for the same id until the next Update.
bool EntityManager::IsLoadingEntity(int entityId) const {
    return std::any_of(m_Pending.begin(), m_Pending.end(),
                       [&](const auto& show) { return !show->Done && show->Error.empty() && show->Id == entityId; });
}

EntityInstance* EntityManager::GetEntity(int entityId) const {
    auto it = m_Entities.find(entityId);
    return it == m_Entities.end() ? nullptr : it->second;
}

// Walks m_Order and not the id map, so the result is in show order; empty slots are entities
// hidden since the last compaction.
std::vector<EntityInstance*> EntityManager::GetEntities(std::string_view assetName) const {
    std::vector<EntityInstance*> found;
    for (const OrderSlot& slot : m_Order) {
        if (slot.Owner != nullptr && slot.Owner->m_AssetName == assetName) {
            found.push_back(slot.Owner);
        }
    }
    return found;
}

std::vector<EntityInstance*> EntityManager::GetAllLoadedEntities() const {
    std::vector<EntityInstance*> all;
    all.reserve(m_Entities.size());
    for (const OrderSlot& slot : m_Order) {
        if (slot.Owner != nullptr) {
            all.push_back(slot.Owner);
        }
    }
    return all;
}

std::vector<int> EntityManager::GetAllLoadingEntityIds() const {
    std::vector<int> ids;
    for (const auto& show : m_Pending) {
        if (!show->Done && show->Error.empty()) {
            ids.push_back(show->Id);
        }
    }
    return ids;
}

// An id alone can be reused, so the generation must match as well. If id 7 is shown as generation
// 3, hidden, and shown again as generation 4, a reference {7, 3} gives null. The lookup starts
// from the id and reads no stored pointer of the caller, so it can be used to check whether an
// instance survived a handler.
EntityInstance* EntityManager::Resolve(const EntityRef& ref) const {
    if (ref.IsNull()) {
        return nullptr;
    }
    EntityInstance* entity = GetEntity(ref.Id);
    return entity != nullptr && entity->m_Shown && entity->m_Generation == ref.Generation ? entity : nullptr;
}

// Climbs from the transform to the root and stops at the first entity handle, so a part of an
// attached child belongs to the child and not to its parent. Each step scans the shown entities,
// which makes this costly for deep trees with many entities.
EntityInstance* EntityManager::FindOwner(const Transform& transform) const {
    for (const Transform* node = &transform; node != nullptr; node = node->Parent()) {
        const GameObject* object = &node->GetGameObject();
        for (const auto& [id, entity] : m_Entities) {
            if (entity->m_Shown && entity->m_Handle == object) {
                return entity;
            }
        }
    }
    return nullptr;
}

// Shows are completed first, so an entity shown here gets its first OnUpdate in the same frame.
void EntityManager::Update(float elapseSeconds, float realElapseSeconds) {
    CompletePendingShows(realElapseSeconds);
    UpdateLogics(elapseSeconds, realElapseSeconds);
}

// Runs one batch of queued shows: refusals are reported, the others completed by priority up to
// the frame limit. What exceeds the limit stays queued and competes again in the next call.
void EntityManager::CompletePendingShows(float realElapseSeconds) {
    // Frees the instances that OnLogicDestroyed set aside earlier, when their hooks could still be
    // running.
    m_Graveyard.clear();
    // Only what was queued before this call; shows requested by the handlers below wait for the next Update.
    std::vector<PendingShow*> batch;
    batch.reserve(m_Pending.size());
    for (const auto& show : m_Pending) {
        // Time also adds up for shows held back by the frame limit, so the reported duration
        // includes the wait.
        show->Elapsed += realElapseSeconds;
        // The raw pointer stays valid when a handler queues more shows and m_Pending reallocates,
        // because the vector holds unique_ptrs.
        batch.push_back(show.get());
    }
    // The sort is stable, so equal priorities keep their request order. Requests A (0), B (5), C
    // (refused) and D (5) run as C, B, D, A.
    std::stable_sort(batch.begin(), batch.end(), [](const PendingShow* a, const PendingShow* b) {
        // Refusals first, then by priority.
        if (a->Error.empty() != b->Error.empty()) {
            return !a->Error.empty();
        }
        return a->Priority > b->Priority;
    });
    int completed = 0;
    // Handlers below may hide (cancel) other pending shows; those are only marked, so batch stays valid.
    m_CompletingShows = true;
    for (PendingShow* show : batch) {
        if (show->Done) {
            continue;  // cancelled by a hide
        }
        if (!show->Error.empty()) {
            show->Done = true;
            Fail(*show, show->Error);
            continue;
        }
        // A limit of 0 or less means no limit. Refusals do not count, but an attempt that fails
        // inside Complete does. With a limit of 2, five valid shows take three updates.
        if (m_MaxShowsPerFrame > 0 && completed >= m_MaxShowsPerFrame) {
            continue;
        }
        ++completed;
        // Marked before Complete runs, so a HideEntity for this id from OnShow reaches the entity
        // and is not taken for the cancelling of a pending show.
        show->Done = true;
        Complete(*show);
    }
    m_CompletingShows = false;
    ErasePendingIfIdle();
}

// Finished requests are erased only when neither pass is running, because CompletePendingShows
// holds pointers to them. Both passes call this at their end, which removes whatever was marked
// meanwhile.
void EntityManager::ErasePendingIfIdle() {
    if (!m_CompletingShows && !m_UpdatingLogics) {
        std::erase_if(m_Pending, [](const auto& pending) { return pending->Done; });
    }
}

// Direct subscribers hear first, then the event pool, with the same data. The request must stay
// alive through both, which holds as it is marked and not erased during the pass.
void EntityManager::Fail(const PendingShow& show, const std::string& message) {
    ShowEntityFailure.Invoke(
        ShowEntityFailureArgs{show.Id, show.LogicType, show.AssetName, show.GroupName, message, show.UserData});
    if (m_Events != nullptr) {
        auto e = std::make_unique<ShowEntityFailureEventArgs>();
        e->EntityId = show.Id;
        e->EntityLogicType = show.LogicType;
        e->EntityAssetName = show.AssetName;
        e->EntityGroupName = show.GroupName;
        e->ErrorMessage = message;
        e->UserData = show.UserData;
        m_Events->FireNow(this, std::move(e));
    }
}

void EntityManager::NotifyShown(EntityInstance& entity, EntityLogic& logic, const PendingShow& show) {
    // Taken before the handlers run, as a handler may hide the entity or even get it shown again
    // under a new generation.
    const EntityRef ref = entity.Ref();
    ShowEntitySuccess.Invoke(ShowEntitySuccessArgs{entity, logic, show.Elapsed, show.UserData});
    // A success handler may have hidden it again; then the event would name a pooled instance.
    if (m_Events != nullptr && Resolve(ref) == &entity) {
        auto e = std::make_unique<ShowEntitySuccessEventArgs>();
        e->ShownEntity = &entity;
        e->Logic = &logic;
        e->Ref = ref;
        e->Duration = show.Elapsed;
        e->UserData = show.UserData;
        m_Events->FireNow(this, std::move(e));
    }
}

// A factory given with the request wins over the registry. A null result from either one fills in
// the error.
std::unique_ptr<EntityLogic> EntityManager::CreateLogic(const PendingShow& show, std::string& error) const {
    std::unique_ptr<EntityLogic> logic = show.Factory ? show.Factory() : m_Registry.Create(show.LogicType);
    if (!logic) {
        error = Format("Can not create entity logic '{0}'.", show.LogicType);
    }
    return logic;
}

// Turns one request into a shown entity: find or build the instance, register it, reset its
// transform, switch it on, call OnShow and then report. An early return reports the failure and
// registers nothing.
void EntityManager::Complete(PendingShow& show) {
    EntityGroup* group = GetEntityGroup(show.GroupName);
    if (group == nullptr) {
        Fail(show, Format("Entity group '{0}' is not exist.", show.GroupName));
        return;
    }
    // The id may have been taken by a show completed earlier in this batch.
    if (HasEntity(show.Id)) {
        Fail(show, Format("Entity id '{0}' is already exist.", show.Id));
        return;
    }
    Transform& groupRoot = group->m_Root->GetTransform();
    EntityInstance* entity = nullptr;
    // Searches from the back, so the most recently hidden instance of the asset is reused first.
    // Only the asset name has to match; a different logic type is dealt with below.
    for (auto it = group->m_Pool.rbegin(); it != group->m_Pool.rend(); ++it) {
        if ((*it)->m_AssetName == show.AssetName) {
            entity = *it;
            // A reverse iterator's base() points one element further on, so it is moved by one to
            // erase the element that was found.
            group->m_Pool.erase(std::next(it).base());
            break;
        }
    }
    std::string error;
    if (entity == nullptr) {
        // Made before the asset is instantiated, so a logic that cannot be created leaves no game
        // object behind.
        auto logic = CreateLogic(show, error);
        if (!logic) {
            Fail(show, error);
            return;
        }
        GameObject* handle = m_Instantiator(show.AssetName, groupRoot, error);
        if (handle == nullptr) {
            Fail(show, error.empty() ? Format("Can not load entity asset '{0}'.", show.AssetName) : error);
            return;
        }
        // Kept switched off until its show, so OnInit sees a complete but idle instance.
        handle->SetActive(false);
        auto owned = std::make_unique<EntityInstance>();
        entity = owned.get();
        group->m_Instances.push_back(std::move(owned));
        entity->m_AssetName = show.AssetName;
        entity->m_Group = group;
        entity->m_Handle = handle;
        // Remembered so that InternalHide can undo a layer change made during a showing.
        entity->m_OriginalLayer = handle->Layer();
        entity->m_LogicType = show.LogicType;
        entity->m_Logic = static_cast<EntityLogic*>(&handle->AddComponent(std::move(logic)));
        // The links are set before OnInit so that the logic can reach its entity there. The id is
        // assigned later: in OnInit, Id() is 0 for a new instance and the id of the previous
        // showing for a pooled one.
        entity->m_Logic->m_Entity = entity;
        entity->m_Logic->m_Manager = this;
        entity->m_Logic->OnInit(show.UserData);
    } else if (entity->m_LogicType != show.LogicType) {
        // Same model, other behaviour: the old logic goes, the new one is created once for this instance.
        auto logic = CreateLogic(show, error);
        if (!logic) {
            // Already taken out of the pool above, so it goes back in, with its old logic still in
            // place.
            group->m_Pool.push_back(entity);
            Fail(show, error);
            return;
        }
        EntityLogic* old = entity->m_Logic;
        old->OnRecycle();
        // Without this, destroying the old logic would reach OnLogicDestroyed, which would drop
        // the whole instance as destroyed from outside.
        old->m_Manager = nullptr;
        GameObject::DestroyImmediate(old);
        entity->m_LogicType = show.LogicType;
        entity->m_Logic = static_cast<EntityLogic*>(&entity->m_Handle->AddComponent(std::move(logic)));
        entity->m_Logic->m_Entity = entity;
        entity->m_Logic->m_Manager = this;
        entity->m_Logic->OnInit(show.UserData);
    }
    // If OnInit destroyed the object, OnLogicDestroyed has cleared both pointers. The instance
    // itself waits in m_Graveyard, so it can still be read here.
    if (entity->m_Handle == nullptr || entity->m_Logic == nullptr) {
        Fail(show, "Entity instance was destroyed during its creation.");
        return;
    }

    // All bookkeeping is done before OnShow, so that the logic can already be found by id,
    // attached or hidden from there. Each showing takes the next number of one counter shared by
    // the whole manager, and m_OrderIndex is the slot that the push_back below fills.
    entity->m_Id = show.Id;
    entity->m_Generation = ++m_Generation;
    entity->m_Shown = true;
    entity->m_ShownSinceRelease = true;
    entity->m_OrderIndex = m_Order.size();
    m_Order.push_back(OrderSlot{entity, entity->m_Logic});
    m_Entities[show.Id] = entity;
    ++group->m_ShownCount;

    Transform& transform = entity->m_Handle->GetTransform();
    if (transform.Parent() != &groupRoot) {
        transform.SetParent(&groupRoot, false);
    }
    // A pooled instance still has the pose of its last showing. The quaternion takes w first, so
    // this is no rotation.
    transform.SetLocalPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
    entity->m_Handle->SetActive(true);

    const EntityRef ref = entity->Ref();
    EntityLogic* logic = entity->m_Logic;
    // Set directly and not through SetVisible, since the object has just been switched on. Set
    // before OnShow because SetVisible is ignored while the logic is not available.
    logic->m_Available = true;
    logic->m_Visible = true;
    logic->OnShow(show.UserData);
    // A logic may hide itself while showing; then there is nothing to report.
    if (Resolve(ref) == entity) {
        NotifyShown(*entity, *logic, show);
    }
}

// A show that is still waiting is cancelled first; otherwise the shown entity is hidden. A refused
// request for the same id is passed over, so its failure is still reported.
void EntityManager::HideEntity(int entityId, const std::any& userData) {
    for (const auto& show : m_Pending) {
        if (!show->Done && show->Error.empty() && show->Id == entityId) {
            show->Done = true;  // cancelled: nothing is created, nothing reported
            // This may erase elements of the vector being walked, so the return has to follow
            // directly.
            ErasePendingIfIdle();
            return;
        }
    }
    EntityInstance* entity = GetEntity(entityId);
    if (entity == nullptr) {
        Log::Warning("Can not find entity '{0}'.", entityId);
        return;
    }
    InternalHide(*entity, false, userData);
}

// An instance that waits in the pool only gets a warning, with the id of its last showing.
void EntityManager::HideEntity(EntityInstance& entity, const std::any& userData) {
    if (!entity.m_Shown) {
        Log::Warning("Can not find entity '{0}'.", entity.m_Id);
        return;
    }
    InternalHide(entity, false, userData);
}

void EntityManager::HideAllLoadedEntities(const std::any& userData) {
    // Latest shown first, so attached children go before the parents they hang on.
    for (EntityInstance* entity : GetAllLoadedEntities() | std::views::reverse) {
        if (entity->m_Shown) {
            InternalHide(*entity, false, userData);
        }
    }
}

// Refused requests are not touched; their failures still go out with the next Update.
void EntityManager::HideAllLoadingEntities() {
    for (const auto& show : m_Pending) {
        if (show->Error.empty()) {
            show->Done = true;
        }
    }
    ErasePendingIfIdle();
}

// Hides in a fixed order: children, the link to the parent, OnHide, the bookkeeping, the pool or
// release, and last the report. During OnHide the entity can still be found by id and its logic is
// still available. The m_Hiding flag makes a second hide from one of the handlers return at once.
void EntityManager::InternalHide(EntityInstance& entity, bool isShutdown, const std::any& userData) {
    if (entity.m_Hiding || !entity.m_Shown) {
        return;
    }
    entity.m_Hiding = true;
    // Copied because the hide of a child detaches it, which erases it from the original list.
    const std::vector<EntityInstance*> children = entity.m_Children;
    for (EntityInstance* child : children) {
        InternalHide(*child, isShutdown, userData);
    }
    if (entity.m_Parent != nullptr) {
        InternalDetach(entity, userData);
    }
    EntityLogic* logic = entity.m_Logic;
    if (logic != nullptr) {
        logic->OnHide(isShutdown, userData);
        logic->m_Available = false;
        logic->m_Visible = false;
    }
    // OnHide may have destroyed the instance (then OnLogicDestroyed cleaned up already).
    if (entity.m_Logic == nullptr) {
        return;
    }
    const int id = entity.m_Id;
    m_Entities.erase(id);
    RemoveFromOrder(entity);
    entity.m_Shown = false;
    EntityGroup& group = *entity.m_Group;
    --group.m_ShownCount;

    GameObject* handle = entity.m_Handle;
    // Switched off, returned to the group's root and given back its layer, so the instance does
    // not stay below whatever it was placed under and is ready for another show.
    handle->SetActive(false);
    Transform& groupRoot = group.m_Root->GetTransform();
    if (handle->GetTransform().Parent() != &groupRoot) {
        handle->GetTransform().SetParent(&groupRoot, false);
    }
    handle->SetLayer(entity.m_OriginalLayer);
    entity.m_Hiding = false;
    // Copied now, because ReleaseInstance may free the entity before the report that needs the
    // name.
    const std::string assetName = entity.m_AssetName;

    // With a capacity of 8, an instance hidden while 7 are pooled becomes the eighth, and the next
    // one is released. A capacity of 0 releases each one, and so does a shutdown.
    if (!isShutdown && static_cast<int>(group.m_Pool.size()) < group.m_InstanceCapacity) {
        group.m_Pool.push_back(&entity);
    } else {
        ReleaseInstance(entity);
    }
    // Reported last and from copies, as the entity may be gone. By now the id is free, so a
    // handler can request it again.
    HideEntityComplete.Invoke(HideEntityCompleteArgs{id, assetName, group, userData});
    if (m_Events != nullptr) {
        auto e = std::make_unique<HideEntityCompleteEventArgs>();
        e->EntityId = id;
        e->EntityAssetName = assetName;
        e->Group = &group;
        e->UserData = userData;
        m_Events->FireNow(this, std::move(e));
    }
}

// Destroys a hidden instance for good, and the reference is dead once this returns. Callers must
// have hidden it first, as the id map and the show order are not updated here.
void EntityManager::ReleaseInstance(EntityInstance& entity) {
    EntityGroup& group = *entity.m_Group;
    if (entity.m_Logic != nullptr) {
        entity.m_Logic->OnRecycle();
        // Keeps the destruction below from coming back through InternalDestroyed as one from
        // outside the manager.
        entity.m_Logic->m_Manager = nullptr;
    }
    std::erase(group.m_Pool, &entity);
    GameObject::DestroyImmediate(entity.m_Handle);
    std::erase_if(group.m_Instances, [&](const auto& owned) { return owned.get() == &entity; });
}

// Leaves an empty slot instead of erasing, so the m_OrderIndex of other entities and the index of
// a running update pass stay right. Compaction needs more than 32 holes that also make up more
// than half of the list: 33 holes in 60 slots trigger it, 33 in 80 do not.
void EntityManager::RemoveFromOrder(EntityInstance& entity) {
    if (entity.m_OrderIndex < m_Order.size() && m_Order[entity.m_OrderIndex].Owner == &entity) {
        m_Order[entity.m_OrderIndex] = OrderSlot{};
        ++m_OrderHoles;
    }
    if (!m_UpdatingLogics && m_OrderHoles > 32 && m_OrderHoles * 2 > m_Order.size()) {
        CompactOrder();
    }
}

// Keeps the show order and gives the remaining entities their new slot numbers. Must not run
// during UpdateLogics, where the shift would make entities miss their update.
void EntityManager::CompactOrder() {
    std::erase_if(m_Order, [](const OrderSlot& slot) { return slot.Owner == nullptr; });
    for (std::size_t i = 0; i < m_Order.size(); ++i) {
        m_Order[i].Owner->m_OrderIndex = i;
    }
    m_OrderHoles = 0;
}

// Calls OnUpdate on each logic that has a slot, including those made invisible with SetVisible,
// since only a hide empties the slot.
void EntityManager::UpdateLogics(float elapseSeconds, float realElapseSeconds) {
    m_UpdatingLogics = true;
    // Entities shown during the pass start next frame; hidden ones leave a hole that is skipped.
    const std::size_t count = m_Order.size();
    // Goes by index because a show completed in a handler may reallocate m_Order. The list does
    // not shrink during the pass, so the count taken before stays within range.
    for (std::size_t i = 0; i < count; ++i) {
        if (EntityLogic* logic = m_Order[i].Logic) {
            logic->OnUpdate(elapseSeconds, realElapseSeconds);
        }
    }
    m_UpdatingLogics = false;
    // Makes up for the compaction that RemoveFromOrder put off during the pass.
    if (m_OrderHoles > 32 && m_OrderHoles * 2 > m_Order.size()) {
        CompactOrder();
    }
    ErasePendingIfIdle();
}

// Resolves the path below the parent's root object. An empty path means the root, and so does one
// that is not found: that logs a warning, but the attachment still goes ahead.
bool EntityManager::AttachEntity(int childEntityId, int parentEntityId, std::string_view parentTransformPath,
                                 const std::any& userData) {
    EntityInstance* parent = GetEntity(parentEntityId);
    if (parent == nullptr) {
        Log::Error("Can not find parent entity '{0}'.", parentEntityId);
        return false;
    }
    Transform* target = &parent->m_Handle->GetTransform();
    if (!parentTransformPath.empty()) {
        if (Transform* found = target->Find(parentTransformPath)) {
            target = found;
        } else {
            Log::Warning("Can not find transform path '{0}' from parent entity '{1}'.",
                         std::string(parentTransformPath), parentEntityId);
        }
    }
    return AttachEntity(childEntityId, parentEntityId, target, userData);
}

// Makes the checks first, then moves the child and informs both logics. A null transform means the
// parent's root object. An attached child is detached from its old parent before it is linked to
// the new one.
bool EntityManager::AttachEntity(int childEntityId, int parentEntityId, Transform* parentTransform,
                                 const std::any& userData) {
    if (childEntityId == parentEntityId) {
        Log::Error("Can not attach entity when child entity id equals to parent entity id '{0}'.", parentEntityId);
        return false;
    }
    EntityInstance* child = GetEntity(childEntityId);
    if (child == nullptr) {
        Log::Error("Can not find child entity '{0}'.", childEntityId);
        return false;
    }
    EntityInstance* parent = GetEntity(parentEntityId);
    if (parent == nullptr) {
        Log::Error("Can not find parent entity '{0}'.", parentEntityId);
        return false;
    }
    // Prevents cycles, which would make the recursive hide and this walk endless. If C hangs on B
    // and B on A, attaching A to C walks C, B, A and is refused.
    for (EntityInstance* node = parent; node != nullptr; node = node->m_Parent) {
        if (node == child) {
            Log::Error("Can not attach entity '{0}' below its own child entity '{1}'.", childEntityId, parentEntityId);
            return false;
        }
    }
    Transform& parentRoot = parent->m_Handle->GetTransform();
    if (parentTransform == nullptr) {
        parentTransform = &parentRoot;
    }
    if (!parentTransform->IsChildOf(parentRoot)) {
        Log::Error("Transform '{0}' is not a part of parent entity '{1}'.", parentTransform->GetGameObject().Name(),
                   parentEntityId);
        return false;
    }
    if (child->m_Parent != nullptr) {
        InternalDetach(*child, userData);
    }
    child->m_Handle->GetTransform().SetParent(parentTransform, true);
    child->m_Parent = parent;
    parent->m_Children.push_back(child);
    // OnAttached may hide either entity. The references then no longer resolve and OnAttachTo is
    // skipped, while the result stays true because the attachment did take place.
    const EntityRef childRef = child->Ref();
    const EntityRef parentRef = parent->Ref();
    parent->m_Logic->OnAttached(child->m_Logic, parentTransform, userData);
    if (Resolve(childRef) == child && Resolve(parentRef) == parent) {
        child->m_Logic->OnAttachTo(parent->m_Logic, parentTransform, userData);
    }
    return true;
}

// Both links and the transform are changed before the handlers run, so they see the entities
// already separated. The parent's logic is told first, then the child's. The child stays shown,
// now under its own group's root.
void EntityManager::InternalDetach(EntityInstance& child, const std::any& userData) {
    EntityInstance* parent = child.m_Parent;
    if (parent == nullptr) {
        return;
    }
    std::erase(parent->m_Children, &child);
    child.m_Parent = nullptr;
    if (child.m_Handle != nullptr) {
        child.m_Handle->GetTransform().SetParent(&child.m_Group->m_Root->GetTransform(), true);
    }
    if (parent->m_Logic != nullptr) {
        parent->m_Logic->OnDetached(child.m_Logic, userData);
    }
    if (child.m_Logic != nullptr) {
        child.m_Logic->OnDetachFrom(parent->m_Logic, userData);
    }
}

// An entity that exists but has no parent gives false without a log line; an unknown id is logged
// as an error.
bool EntityManager::DetachEntity(int childEntityId, const std::any& userData) {
    EntityInstance* child = GetEntity(childEntityId);
    if (child == nullptr) {
        Log::Error("Can not find child entity '{0}'.", childEntityId);
        return false;
    }
    if (child->m_Parent == nullptr) {
        return false;
    }
    InternalDetach(*child, userData);
    return true;
}

void EntityManager::DetachChildEntities(int parentEntityId, const std::any& userData) {
    EntityInstance* parent = GetEntity(parentEntityId);
    if (parent == nullptr) {
        Log::Error("Can not find parent entity '{0}'.", parentEntityId);
        return;
    }
    // InternalDetach erases from the parent's own list, so the loop runs over a copy.
    const std::vector<EntityInstance*> children = parent->m_Children;
    for (EntityInstance* child : children) {
        InternalDetach(*child, userData);
    }
}

// Null stands both for an unknown id and for an entity without a parent.
EntityInstance* EntityManager::GetParentEntity(int childEntityId) const {
    EntityInstance* child = GetEntity(childEntityId);
    return child != nullptr ? child->m_Parent : nullptr;
}

// The list is a copy, so the caller may attach or detach while walking it.
std::vector<EntityInstance*> EntityManager::GetChildEntities(int parentEntityId) const {
    EntityInstance* parent = GetEntity(parentEntityId);
    return parent != nullptr ? parent->m_Children : std::vector<EntityInstance*>{};
}

// Reached from EntityLogic::InternalDestroyed while the logic still has its manager. No OnHide,
// OnDetached or HideEntityComplete comes from here; the instance is just taken out of every list
// that knows it.
void EntityManager::OnLogicDestroyed(EntityLogic& logic) {
    // The instance died outside the manager (for example with a scene it was parented into): forget it.
    EntityInstance* entity = logic.m_Entity;
    // Ignores a logic that is not, or no longer, the current one of its instance.
    if (entity == nullptr || entity->m_Logic != &logic) {
        return;
    }
    if (!m_ShuttingDown) {
        Log::Warning("Entity '{0}' was destroyed outside the entity manager.", entity->m_Id);
    }
    for (EntityInstance* child : entity->m_Children) {
        child->m_Parent = nullptr;
    }
    entity->m_Children.clear();
    if (entity->m_Parent != nullptr) {
        std::erase(entity->m_Parent->m_Children, entity);
        entity->m_Parent = nullptr;
    }
    // The same bookkeeping as in InternalHide. A pooled instance has none of it, so it is left out
    // to keep the shown count right.
    if (entity->m_Shown) {
        m_Entities.erase(entity->m_Id);
        RemoveFromOrder(*entity);
        --entity->m_Group->m_ShownCount;
        entity->m_Shown = false;
    }
    // The null pointers tell Complete and InternalHide, which may be further up the call stack,
    // that the instance is gone.
    entity->m_Logic = nullptr;
    entity->m_Handle = nullptr;
    EntityGroup& group = *entity->m_Group;
    std::erase(group.m_Pool, entity);
    // Freed later: the caller may still be inside a hook of this entity.
    m_Graveyard.push_back(std::move(*std::find_if(group.m_Instances.begin(), group.m_Instances.end(),
                                                  [&](const auto& owned) { return owned.get() == entity; })));
    // The move above left a null entry in the list, which is removed here.
    std::erase_if(group.m_Instances, [](const auto& owned) { return owned == nullptr; });
}

// Hides and destroys all instances and drops the waiting requests without reporting them. While
// the flag is set, new shows from handlers are refused. The groups remain and the flag is cleared
// at the end, so the manager can be used again afterwards.
void EntityManager::Shutdown() {
    m_ShuttingDown = true;
    for (EntityInstance* entity : GetAllLoadedEntities() | std::views::reverse) {
        if (entity->m_Shown) {
            InternalHide(*entity, true, {});
        }
    }
    if (m_CompletingShows || m_UpdatingLogics) {
        // Called from a handler: the pending list is being walked.
        for (const auto& show : m_Pending) {
            show->Done = true;
        }
    } else {
        m_Pending.clear();
    }
    for (const auto& group : m_Groups) {
        // ReleaseInstance takes the instance out of the pool, which is what ends this loop.
        while (!group->m_Pool.empty()) {
            ReleaseInstance(*group->m_Pool.back());
        }
    }
    m_Graveyard.clear();
    m_ShuttingDown = false;
}

// Destroys pooled instances that were not shown at any time since the previous call, and returns
// their number. An instance shown and hidden between calls 1 and 2 survives call 2, which clears
// its mark, and goes in call 3 if it was not shown again.
int EntityManager::ReleaseIdleInstances() {
    int released = 0;
    for (const auto& group : m_Groups) {
        // Collected first because ReleaseInstance erases from the pool that is being walked.
        std::vector<EntityInstance*> idle;
        for (EntityInstance* entity : group->m_Pool) {
            if (!entity->m_ShownSinceRelease) {
                idle.push_back(entity);
            }
        }
        for (EntityInstance* entity : idle) {
            ReleaseInstance(*entity);
        }
        released += static_cast<int>(idle.size());
        // What is shown now is in use in the coming period too.
        for (const auto& owned : group->m_Instances) {
            if (owned != nullptr) {
                owned->m_ShownSinceRelease = owned->m_Shown;
            }
        }
    }
    return released;
}

}  // namespace platform
