#pragma once

#include <string>

namespace OrvSDK {

// Settings of the makers' plug-in; the value comes from the settings asset.
struct OrvSettingSo {
    std::string AppKey;
};

}  // namespace OrvSDK
