#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/entity/EntityGroup.h"
#include "platform/entity/EntityGroupSettings.h"
#include "platform/entity/EntityInstance.h"
#include "platform/entity/EntityLogic.h"
#include "platform/entity/EntityLogicRegistry.h"
#include "platform/entity/EntityRef.h"
#include "platform/entity/SerialIdGenerator.h"
#include "platform/scene/CallbackList.h"
#include "platform/scene/Scene.h"

namespace platform {

class AssetLoader;
class EventPool;

struct ShowEntitySuccessArgs {
    EntityInstance& ShownEntity;
    EntityLogic& Logic;
    float Duration = 0.0f;  // real seconds from the request
    const std::any& UserData;
};
struct ShowEntityFailureArgs {
    int EntityId = 0;
    std::string EntityLogicType;
    std::string EntityAssetName;
    std::string EntityGroupName;
    std::string ErrorMessage;
    const std::any& UserData;
};
struct HideEntityCompleteArgs {
    int EntityId = 0;
    std::string EntityAssetName;
    EntityGroup& Group;
    const std::any& UserData;
};

// Owns every entity. Shows are queued and complete on a later Update (never inside ShowEntity), in priority
// order; hidden instances go back to their group's pool and are reused for the same asset. Game code keeps
// EntityRef values (or ids) and resolves them each time, so nothing holds an instance past its hide.
class EntityManager {
public:
    using LogicFactory = std::function<std::unique_ptr<EntityLogic>()>;
    // Builds the GameObject tree of an asset under parent; nullptr and a message on failure.
    using Instantiator =
        std::function<GameObject*(const std::string& assetName, Transform& parent, std::string& error)>;

    EntityManager();
    ~EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    void SetInstantiator(Instantiator instantiator) { m_Instantiator = std::move(instantiator); }
    // Instances come from the loader's prefabs.
    void UseAssetLoader(AssetLoader& loader);
    void SetEventPool(EventPool* events) { m_Events = events; }
    EntityLogicRegistry& LogicRegistry() { return m_Registry; }
    // The scene holding the group roots and every instance not parented elsewhere.
    Scene& InstanceScene() { return m_Scene; }
    // Shows completed per Update [Limit: >= 0, 0 = all].
    void SetMaxShowsPerFrame(int count) { m_MaxShowsPerFrame = count < 0 ? 0 : count; }

    bool AddEntityGroup(const std::string& name, int instanceCapacity = 64, int priority = 0);
    // The game's group list, registered at start-up (from code or ParseEntityGroupSettings). Returns how many
    // groups were added; a name already present keeps its first settings and is logged as a warning.
    int AddEntityGroups(const std::vector<EntityGroupSettings>& groups);
    bool HasEntityGroup(std::string_view name) const { return GetEntityGroup(name) != nullptr; }
    EntityGroup* GetEntityGroup(std::string_view name) const;
    std::vector<EntityGroup*> GetAllEntityGroups() const;

    // -1, -2, ... for the life of this manager (see SerialIdGenerator).
    int GenerateSerialId() { return m_SerialIds.Next(); }

    // Queues a show; false (and a failure callback on the next Update) when the request is invalid.
    bool ShowEntity(int entityId, const std::string& entityLogicType, const std::string& entityAssetName,
                    const std::string& entityGroupName, int priority = 0, std::any userData = {});
    bool ShowEntity(int entityId, const std::string& entityLogicType, LogicFactory factory,
                    const std::string& entityAssetName, const std::string& entityGroupName, int priority = 0,
                    std::any userData = {});
    template <typename T>
    bool ShowEntity(int entityId, const std::string& entityAssetName, const std::string& entityGroupName,
                    int priority = 0, std::any userData = {}) {
        return ShowEntity(
            entityId, typeid(T).name(), [] { return std::make_unique<T>(); }, entityAssetName, entityGroupName,
            priority, std::move(userData));
    }

    // Hides a shown entity (its attached children first) or cancels a pending show. Unknown ids log a warning.
    void HideEntity(int entityId, const std::any& userData = {});
    void HideEntity(EntityInstance& entity, const std::any& userData = {});
    void HideAllLoadedEntities(const std::any& userData = {});
    void HideAllLoadingEntities();

    bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
    bool IsLoadingEntity(int entityId) const;
    EntityInstance* GetEntity(int entityId) const;
    std::vector<EntityInstance*> GetEntities(std::string_view assetName) const;
    // In show order.
    std::vector<EntityInstance*> GetAllLoadedEntities() const;
    std::vector<int> GetAllLoadingEntityIds() const;
    int EntityCount() const { return static_cast<int>(m_Entities.size()); }
    EntityInstance* Resolve(const EntityRef& ref) const;
    // The shown entity whose object tree holds this transform (the nearest up its parents), or nullptr for a
    // transform of a scene. Lets a holder of a bare transform keep the entity's reference instead.
    EntityInstance* FindOwner(const Transform& transform) const;
    template <typename T>
    T* ResolveLogic(const EntityRef& ref) const {
        EntityInstance* entity = Resolve(ref);
        return entity != nullptr ? dynamic_cast<T*>(entity->Logic()) : nullptr;
    }

    bool AttachEntity(int childEntityId, int parentEntityId, std::string_view parentTransformPath = {},
                      const std::any& userData = {});
    bool AttachEntity(int childEntityId, int parentEntityId, Transform* parentTransform, const std::any& userData = {});
    bool DetachEntity(int childEntityId, const std::any& userData = {});
    void DetachChildEntities(int parentEntityId, const std::any& userData = {});
    EntityInstance* GetParentEntity(int childEntityId) const;
    std::vector<EntityInstance*> GetChildEntities(int parentEntityId) const;

    // Completes queued shows, then updates the shown logics in show order.
    void Update(float elapseSeconds, float realElapseSeconds);
    void CompletePendingShows(float realElapseSeconds);
    void UpdateLogics(float elapseSeconds, float realElapseSeconds);
    // Hides everything with isShutdown set, drops queued shows and frees every instance.
    void Shutdown();
    // Frees every pooled instance that no show has taken since the last call, and returns how many. Pools only
    // grow to what is shown at once, but that high-water mark and the models of assets no longer asked for (other
    // skins, helmets, elite archers) would otherwise stay for the whole run; called between matches, the pools
    // keep what the last match needed.
    int ReleaseIdleInstances();

    CallbackList<const ShowEntitySuccessArgs&> ShowEntitySuccess;
    CallbackList<const ShowEntityFailureArgs&> ShowEntityFailure;
    CallbackList<const HideEntityCompleteArgs&> HideEntityComplete;

private:
    friend class EntityLogic;

    struct PendingShow {
        int Id = 0;
        std::string LogicType;
        LogicFactory Factory;
        std::string AssetName;
        std::string GroupName;
        int Priority = 0;
        std::any UserData;
        std::uint64_t Sequence = 0;
        float Elapsed = 0.0f;
        std::string Error;  // set: the request fails on the next Update
        bool Done = false;
    };

    bool Queue(std::unique_ptr<PendingShow> show);
    void Complete(PendingShow& show);
    void Fail(const PendingShow& show, const std::string& message);
    std::unique_ptr<EntityLogic> CreateLogic(const PendingShow& show, std::string& error) const;
    void InternalHide(EntityInstance& entity, bool isShutdown, const std::any& userData);
    void InternalDetach(EntityInstance& child, const std::any& userData);
    void ReleaseInstance(EntityInstance& entity);
    void RemoveFromOrder(EntityInstance& entity);
    void CompactOrder();
    void OnLogicDestroyed(EntityLogic& logic);
    void ErasePendingIfIdle();
    void NotifyShown(EntityInstance& entity, EntityLogic& logic, const PendingShow& show);
    Scene m_Scene{"Entity Instances"};
    EntityLogicRegistry m_Registry;
    Instantiator m_Instantiator;
    std::vector<std::unique_ptr<EntityGroup>> m_Groups;
    std::unordered_map<int, EntityInstance*> m_Entities;
    // Shown entities in show order, with their logic beside them: the per-frame pass calls the logic without
    // first reading the entity. A hidden entity leaves an empty slot until the order is compacted.
    struct OrderSlot {
        EntityInstance* Owner = nullptr;
        EntityLogic* Logic = nullptr;
    };
    std::vector<OrderSlot> m_Order;
    std::size_t m_OrderHoles = 0;
    bool m_UpdatingLogics = false;
    bool m_CompletingShows = false;  // the pending list is being walked: cancelled shows are only marked
    EventPool* m_Events = nullptr;
    SerialIdGenerator m_SerialIds;
    std::vector<std::unique_ptr<PendingShow>> m_Pending;
    std::vector<std::unique_ptr<EntityInstance>> m_Graveyard;  // destroyed from outside; freed on the next Update
    std::uint64_t m_Sequence = 0;
    std::uint32_t m_Generation = 0;
    int m_MaxShowsPerFrame = 0;
    bool m_ShuttingDown = false;
};

}  // namespace platform
