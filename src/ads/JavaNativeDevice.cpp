/*
 * Sends vibrations and toasts to a native class as static Java calls. Open obtains the class
 * handle, each request packs its arguments for Call, and the destructor releases the handle.
 */
#include "ads/JavaNativeDevice.h"

#include "platform/base/Log.h"

namespace arena {

JavaNativeDevice::~JavaNativeDevice() {
    if (m_Class != 0) {
        m_Bridge.DeleteObject(m_Class);
    }
}

bool JavaNativeDevice::Open(const std::string& className) {
    // Keeps the first handle, whatever name is passed, since overwriting it would leave it
    // undeleted. After a failure m_Class is still 0, so a later call tries again.
    if (m_Class != 0) {
        return true;
    }
    m_Class = m_Bridge.NewObject(className);
    if (m_Class == 0) {
        platform::Log::Error("Native class [{0}] not found; vibration and toasts are off.", className);
        return false;
    }
    return true;
}

void JavaNativeDevice::Call(const std::string& method, std::vector<OrvSDK::JavaArg> args) {
    // Without an open class, requests are dropped silently.
    if (m_Class == 0) {
        return;
    }
    m_Bridge.CallStatic(m_Class, method, OrvSDK::JavaType::Void, args);
}

void JavaNativeDevice::Vibrator(std::int64_t milliseconds, int repeat) {
    Call("Vibrator", {OrvSDK::MakeJavaArg(milliseconds), OrvSDK::MakeJavaArg(repeat)});
}

void JavaNativeDevice::Vibrator(const std::vector<std::int64_t>& pattern, int repeat) {
    Call("Vibrator", {OrvSDK::MakeJavaArg(pattern), OrvSDK::MakeJavaArg(repeat)});
}

void JavaNativeDevice::ShowToast(const std::string& text, int length) {
    Call("ShowToast", {OrvSDK::MakeJavaArg(text), OrvSDK::MakeJavaArg(length)});
}

}  // namespace arena
