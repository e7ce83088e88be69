#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/app/ProcedureBase.h"

namespace platform {

// The framework's procedure machine: a fixed set of procedures, one current, changed by the procedures
// themselves. Update is driven once per frame by the application.
class ProcedureManager {
public:
    ProcedureManager() = default;
    ~ProcedureManager();
    ProcedureManager(const ProcedureManager&) = delete;
    ProcedureManager& operator=(const ProcedureManager&) = delete;

    // Takes ownership and runs OnInit. A second procedure of the same type is refused.
    bool Add(std::unique_ptr<ProcedureBase> procedure);

    template <typename T>
    T* GetProcedure() const {
        return static_cast<T*>(Find(std::type_index(typeid(T))));
    }
    bool HasProcedure(std::type_index type) const { return Find(type) != nullptr; }

    template <typename T>
    bool StartProcedure() {
        return StartProcedure(std::type_index(typeid(T)));
    }
    bool StartProcedure(std::type_index type);
    bool ChangeProcedure(std::type_index type);

    ProcedureBase* CurrentProcedure() const { return m_Current; }
    template <typename T>
    bool IsCurrent() const {
        return m_Current != nullptr && std::type_index(typeid(*m_Current)) == std::type_index(typeid(T));
    }
    // Scaled seconds spent in the current procedure.
    float CurrentProcedureTime() const { return m_CurrentTime; }

    void Update(float elapseSeconds, float realElapseSeconds);
    // Leaves the current procedure (isShutdown true) and destroys all of them.
    void Shutdown();

private:
    ProcedureBase* Find(std::type_index type) const;

    std::vector<std::unique_ptr<ProcedureBase>> m_Procedures;
    ProcedureBase* m_Current = nullptr;
    float m_CurrentTime = 0.0f;
    bool m_Changing = false;
};

}  // namespace platform
