#pragma once

#include "ui/frontend/TiedRankItem.h"

namespace arena {

// One of the tie list's top three rows (drawn as a podium place); it behaves as any row.
class TopthreeItem : public TiedRankItem {};

}  // namespace arena
