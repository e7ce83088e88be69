#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/entity/EntityRef.h"

namespace platform {

class EntityGroup;
class EntityLogic;
class GameObject;

// One pooled instance: the GameObject tree of an asset and its logic. While shown it carries the entity id the
// game chose; hidden it waits in its group's pool.
class EntityInstance {
public:
    int Id() const { return m_Id; }
    const std::string& EntityAssetName() const { return m_AssetName; }
    const std::string& LogicTypeName() const { return m_LogicType; }
    EntityGroup* GetEntityGroup() const { return m_Group; }
    EntityLogic* Logic() const { return m_Logic; }
    GameObject* Handle() const { return m_Handle; }
    bool IsShown() const { return m_Shown; }
    // The reference to this showing; stale after the hide.
    EntityRef Ref() const { return {m_Id, m_Generation}; }

private:
    friend class EntityManager;

    int m_Id = 0;
    std::uint32_t m_Generation = 0;
    std::string m_AssetName;
    std::string m_LogicType;
    EntityGroup* m_Group = nullptr;
    EntityLogic* m_Logic = nullptr;
    GameObject* m_Handle = nullptr;
    int m_OriginalLayer = 0;
    bool m_Shown = false;
    bool m_Hiding = false;
    bool m_ShownSinceRelease = false;  // see EntityManager::ReleaseIdleInstances
    std::size_t m_OrderIndex = 0;
    EntityInstance* m_Parent = nullptr;
    std::vector<EntityInstance*> m_Children;
};

}  // namespace platform
