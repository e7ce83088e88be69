#pragma once

#include "entry/GameEntry.h"
#include "platform/entity/EntityInstance.h"
#include "platform/entity/EntityLogic.h"
#include "platform/entity/EntityManager.h"
#include "platform/entity/EntityRef.h"

namespace arena {

// A typed reference to the logic of one showing of an entity (or to an interface that logic implements). It goes
// stale when that entity hides, so a pooled and re-shown instance is never mistaken for the old one. T may be
// incomplete where the reference is only stored; Get and From need it complete.
template <typename T>
class LogicRef {
public:
    LogicRef() = default;
    explicit LogicRef(platform::EntityRef ref) : m_Ref(ref) {}

    // An empty reference for nullptr or a logic that is not shown.
    template <typename U>
    static LogicRef From(U* logic) {
        const auto* base = dynamic_cast<const platform::EntityLogic*>(logic);
        if (base == nullptr || !base->Available() || base->GetEntity() == nullptr) {
            return {};
        }
        return LogicRef(base->GetEntity()->Ref());
    }

    // The logic while its entity is still shown by GameEntry::Entity, else nullptr.
    T* Get() const {
        if (m_Ref.IsNull()) {
            return nullptr;
        }
        platform::EntityInstance* entity = GameEntry::Entity->Resolve(m_Ref);
        if (entity == nullptr) {
            return nullptr;
        }
        // One showing keeps one logic, so the cast found for it stands while the same logic answers.
        const platform::EntityLogic* logic = entity->Logic();
        if (logic != m_CastFrom) {
            m_CastFrom = logic;
            m_Cast = dynamic_cast<T*>(entity->Logic());
        }
        return m_Cast;
    }

    const platform::EntityRef& Ref() const { return m_Ref; }
    int Id() const { return m_Ref.Id; }
    bool IsNull() const { return m_Ref.IsNull(); }
    void Reset() { *this = LogicRef(); }

    friend bool operator==(const LogicRef& a, const LogicRef& b) { return a.m_Ref == b.m_Ref; }

private:
    platform::EntityRef m_Ref;
    mutable const platform::EntityLogic* m_CastFrom = nullptr;
    mutable T* m_Cast = nullptr;
};

}  // namespace arena
