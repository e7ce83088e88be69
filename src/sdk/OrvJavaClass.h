#pragma once

#include <memory>
#include <string>

#include "sdk/JavaObject.h"

namespace OrvSDK {

// The plug-in's Java object as one Android wrapper caches it: made on first use, kept for the process.
class OrvJavaClass {
public:
    static constexpr const char* ClassName = "com.orvsdk.plug.game.OrvSDKPlug";

    explicit OrvJavaClass(IJavaBridge* bridge) : m_Bridge(bridge) {}

    // The cached object, made now when missing; nullptr (logged) when it cannot be made.
    JavaObject* Get();
    // Drops the cached object and makes a new one.
    JavaObject* Recreate();

private:
    IJavaBridge* m_Bridge;
    std::unique_ptr<JavaObject> m_JavaClass;
};

}  // namespace OrvSDK
