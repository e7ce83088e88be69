#pragma once

namespace OrvSDK {

// Which wrappers the managers use. The desktop runs the Android wrappers against its simulated plug-in.
enum class SDKPlatform { Android, IOS };

}  // namespace OrvSDK
