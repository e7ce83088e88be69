/*
 * Holds the text size percent to its range: 500 is stored as 300.
 */
#include "platform/ui/TextScale.h"

#include <algorithm>

namespace platform {

void TextScale::SetPercent(int percent) {
    s_Percent = std::clamp(percent, MinPercent, MaxPercent);
}

}  // namespace platform
