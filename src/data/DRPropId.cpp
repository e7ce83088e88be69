/*
 * Makes the six prop fields reachable by number, with keys starting at 1.
 */
#include "data/DRPropId.h"

namespace arena {

void DRPropId::GeneratePropertyArray() {
    m_PropArray.Assign({{1, m_Prop1}, {2, m_Prop2}, {3, m_Prop3}, {4, m_Prop4}, {5, m_Prop5}, {6, m_Prop6}});
}

}  // namespace arena
