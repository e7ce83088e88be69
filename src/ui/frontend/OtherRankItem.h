#pragma once

#include "ui/frontend/TiedRankItem.h"

namespace arena {

// A tie list row below the top three; it behaves as any row.
class OtherRankItem : public TiedRankItem {};

}  // namespace arena
