#include "platform/base/Log.h"

int main() {
    platform::Log::Info("arena");
    return 0;
}
