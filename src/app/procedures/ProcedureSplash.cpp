#include "app/procedures/ProcedureSplash.h"

#include "app/procedures/ProcedurePreload.h"

namespace arena {

void ProcedureSplash::OnUpdate(float, float) {
    ChangeState<ProcedurePreload>();
}

}  // namespace arena
