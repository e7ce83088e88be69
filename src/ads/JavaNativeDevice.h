/*
 * Declares the device that forwards vibrations and toasts over a borrowed Java bridge, which must
 * outlive it because the destructor still uses it.
 */
#pragma once

#include "ads/INativeDevice.h"
#include "sdk/IJavaBridge.h"

namespace arena {

// The phone's vibration and toast class reached through the Java bridge.
class JavaNativeDevice final : public INativeDevice {
public:
    explicit JavaNativeDevice(OrvSDK::IJavaBridge& bridge) : m_Bridge(bridge) {}
    ~JavaNativeDevice() override;
    // The device owns the handle in m_Class; a copy would delete it a second time.
    JavaNativeDevice(const JavaNativeDevice&) = delete;
    JavaNativeDevice& operator=(const JavaNativeDevice&) = delete;

    bool Open(const std::string& className) override;
    void Vibrator(std::int64_t milliseconds, int repeat) override;
    void Vibrator(const std::vector<std::int64_t>& pattern, int repeat) override;
    void ShowToast(const std::string& text, int length) override;

private:
    void Call(const std::string& method, std::vector<OrvSDK::JavaArg> args);

    OrvSDK::IJavaBridge& m_Bridge;
    // 0 means that no class is open.
    OrvSDK::IJavaBridge::ObjectId m_Class = 0;
};

}  // namespace arena
