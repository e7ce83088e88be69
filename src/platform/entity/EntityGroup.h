#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class EntityInstance;
class GameObject;

// A named set of entities with a pool of hidden instances, kept per asset.
class EntityGroup {
public:
    const std::string& Name() const { return m_Name; }
    // Hidden instances kept for reuse; more are destroyed on hide [Limit: >= 0].
    int InstanceCapacity() const { return m_InstanceCapacity; }
    void SetInstanceCapacity(int capacity) { m_InstanceCapacity = capacity < 0 ? 0 : capacity; }
    int Priority() const { return m_Priority; }
    int ShownCount() const { return m_ShownCount; }
    int PooledCount() const { return static_cast<int>(m_Pool.size()); }
    GameObject* Root() const { return m_Root; }

private:
    friend class EntityManager;

    std::string m_Name;
    int m_InstanceCapacity = 64;
    int m_Priority = 0;
    int m_ShownCount = 0;
    GameObject* m_Root = nullptr;
    std::vector<EntityInstance*> m_Pool;                       // hidden, most recently hidden last
    std::vector<std::unique_ptr<EntityInstance>> m_Instances;  // every live instance of the group
};

}  // namespace platform
