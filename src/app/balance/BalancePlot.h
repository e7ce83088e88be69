#pragma once

#include <string>
#include <vector>

#include "app/balance/BalanceSummary.h"

namespace arena {

// An SVG picture of a balance run: above, the won and tied share per level over the target band of the won share;
// below, the median match length per level with its 90th percentile and the target band of the median.
class BalancePlot {
public:
    // The won share a level should land in. [Units: %]
    static constexpr double WonBandLow = 40.0;
    static constexpr double WonBandHigh = 90.0;
    // The median match length a level should land in. [Units: s]
    static constexpr double SecondsBandLow = 60.0;
    static constexpr double SecondsBandHigh = 150.0;

    static std::string Svg(const std::vector<LevelSummary>& summaries, const std::string& title);
};

// Text for an SVG element or attribute: &, <, >, " and ' written as entities.
std::string SvgEscape(const std::string& text);

}  // namespace arena
