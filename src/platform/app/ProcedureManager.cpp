/*
 * Runs a state machine whose states are looked up by their runtime type. Add takes ownership and
 * sets the back pointer through which a procedure's ChangeState reaches ChangeProcedure, where
 * starting and switching both end up. Update forwards frame time to the current procedure, and
 * Shutdown leaves it before destroying the whole set.
 */
#include "platform/app/ProcedureManager.h"

#include "platform/base/Log.h"

namespace platform {

bool ProcedureBase::ChangeState(std::type_index procedure) {
    if (m_Owner == nullptr) {
        Log::Error("Procedure '{0}' is not owned by a procedure manager.", typeid(*this).name());
        return false;
    }
    return m_Owner->ChangeProcedure(procedure);
}

ProcedureManager::~ProcedureManager() {
    Shutdown();
}

bool ProcedureManager::Add(std::unique_ptr<ProcedureBase> procedure) {
    if (!procedure) {
        Log::Error("Procedure is invalid.");
        return false;
    }
    // typeid of the dereferenced pointer gives the derived type, which is the key that later
    // lookups by type compare against.
    const std::type_index type(typeid(*procedure));
    if (Find(type) != nullptr) {
        Log::Error("Procedure '{0}' is already added.", type.name());
        return false;
    }
    // The owner is set and the procedure stored before OnInit, so OnInit can already use Owner()
    // and be found by type.
    procedure->m_Owner = this;
    ProcedureBase* raw = procedure.get();
    m_Procedures.push_back(std::move(procedure));
    raw->OnInit();
    return true;
}

bool ProcedureManager::StartProcedure(std::type_index type) {
    if (m_Current != nullptr) {
        Log::Error("Procedure machine is already running.");
        return false;
    }
    return ChangeProcedure(type);
}

bool ProcedureManager::ChangeProcedure(std::type_index type) {
    ProcedureBase* next = Find(type);
    if (next == nullptr) {
        Log::Error("Can not change to procedure '{0}' which does not exist.", type.name());
        return false;
    }
    // A change asked for from inside OnLeave or OnEnter would nest one transition in another and leave the
    // machine in whichever state finished last; refuse it so the order stays readable.
    if (m_Changing) {
        Log::Error("Can not change to procedure '{0}' while a procedure change is running.", type.name());
        return false;
    }
    // Both checks have passed by now, so a refused change leaves the current procedure running and
    // never calls its OnLeave.
    m_Changing = true;
    if (m_Current != nullptr) {
        m_Current->OnLeave(false);
    }
    m_Current = next;
    // The time restarts before OnEnter, so the new procedure reads 0 there.
    m_CurrentTime = 0.0f;
    m_Current->OnEnter();
    m_Changing = false;
    return true;
}

void ProcedureManager::Update(float elapseSeconds, float realElapseSeconds) {
    if (m_Current == nullptr) {
        return;
    }
    m_CurrentTime += elapseSeconds;
    m_Current->OnUpdate(elapseSeconds, realElapseSeconds);
}

void ProcedureManager::Shutdown() {
    if (m_Current != nullptr) {
        ProcedureBase* current = m_Current;
        // Cleared first, so during the final OnLeave the manager reports no current procedure. A
        // repeated Shutdown, such as the destructor's, finds nothing left to do.
        m_Current = nullptr;
        current->OnLeave(true);
    }
    for (auto& procedure : m_Procedures) {
        procedure->OnDestroy();
    }
    m_Procedures.clear();
}

ProcedureBase* ProcedureManager::Find(std::type_index type) const {
    for (const auto& procedure : m_Procedures) {
        if (std::type_index(typeid(*procedure)) == type) {
            return procedure.get();
        }
    }
    return nullptr;
}

}  // namespace platform
