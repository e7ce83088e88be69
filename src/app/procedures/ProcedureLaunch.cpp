/*
 * Settles the language on entry, keeping one that is already set in the shared context, and moves
 * on to the splash procedure at its first update.
 */
#include "app/procedures/ProcedureLaunch.h"

#include "app/procedures/ProcedureSplash.h"
#include "app/procedures/StartupContext.h"
#include "platform/base/Log.h"

namespace arena {

void ProcedureLaunch::OnEnter() {
    if (m_Context.Language.empty()) {
        m_Context.Language = "English";
    }
    platform::Log::Info("Init language settings complete, current language is '{0}'.", m_Context.Language);
}

void ProcedureLaunch::OnUpdate(float, float) {
    ChangeState<ProcedureSplash>();
}

}  // namespace arena
