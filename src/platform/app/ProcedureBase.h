#pragma once

#include <typeindex>

namespace platform {

class ProcedureManager;

// One state of the application's procedure machine (launch, preload, main, ...). The manager owns it.
class ProcedureBase {
public:
    virtual ~ProcedureBase() = default;

    // Whether the procedure shows errors in a native dialog instead of the game's own UI.
    virtual bool UseNativeDialog() const = 0;

protected:
    friend class ProcedureManager;

    virtual void OnInit() {}
    virtual void OnEnter() {}
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {
        (void)elapseSeconds;
        (void)realElapseSeconds;
    }
    virtual void OnLeave(bool isShutdown) { (void)isShutdown; }
    virtual void OnDestroy() {}

    // Leaves this procedure and enters T right away. T must have been added to the same manager.
    template <typename T>
    bool ChangeState() {
        return ChangeState(std::type_index(typeid(T)));
    }
    bool ChangeState(std::type_index procedure);

    ProcedureManager* Owner() const { return m_Owner; }

private:
    ProcedureManager* m_Owner = nullptr;
};

}  // namespace platform
