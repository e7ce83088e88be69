/*
 * Caches one Java object, and tries again on the next Get after a failed creation, because a
 * failure leaves the cache empty.
 */
#include "sdk/OrvJavaClass.h"

#include "platform/base/Log.h"

namespace OrvSDK {

JavaObject* OrvJavaClass::Get() {
    if (m_JavaClass == nullptr) {
        return Recreate();
    }
    return m_JavaClass.get();
}

JavaObject* OrvJavaClass::Recreate() {
    // The old object is released before the new one is requested, so a failure leaves null, not
    // the old object.
    m_JavaClass.reset();
    if (m_Bridge != nullptr) {
        m_JavaClass = JavaObject::Create(*m_Bridge, ClassName);
    }
    if (m_JavaClass == nullptr) {
        platform::Log::Error("初始化安卓对象[com.orvsdk.plug.game.OrvSDKPlug]失败");
    }
    return m_JavaClass.get();
}

}  // namespace OrvSDK
