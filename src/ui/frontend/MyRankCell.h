#pragma once

#include "ui/frontend/RankCell.h"

namespace arena {

// The player's own row of the ranking: its head picture stays as the layout has it.
class MyRankCell : public RankCell {
public:
    void RefreshHeadImage() override {}
};

}  // namespace arena
