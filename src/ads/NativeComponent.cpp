/*
 * Passes vibrations and toasts on to the device, whose native class is opened at Start or at the
 * first request. Toasts also pass a time lock, which ShowToast sets and Update releases.
 */
#include "ads/NativeComponent.h"

#include "entry/GameEntry.h"
#include "user/UserComponent.h"

namespace arena {

NativeComponent::NativeComponent(std::unique_ptr<INativeDevice> device) : m_Device(std::move(device)) {}

NativeComponent::~NativeComponent() {
    // Destroying an instance that is not the registered one leaves the registration alone.
    if (GameEntry::Native == this) {
        GameEntry::Native = nullptr;
    }
}

void NativeComponent::Start() {
    if (m_Device != nullptr && !m_OpenTried) {
        // Marks the attempt, not its success: after a failed Open, m_Opened stays false and later
        // requests are dropped without a retry.
        m_OpenTried = true;
        m_Opened = m_Device->Open(NativeClassName);
    }
}

bool NativeComponent::Ready() {
    // A call before the first frame still reaches the device; a class that is missing is reported once.
    Start();
    return m_Opened;
}

void NativeComponent::Update(float realElapseSeconds) {
    if (!LockToast) {
        return;
    }
    LockTimeAdd += realElapseSeconds;
    // With LockTime 3 and updates of 0.5 s, the sixth update frees the lock.
    if (LockTimeAdd >= LockTime) {
        LockTimeAdd = 0.0f;
        LockToast = false;
    }
}

void NativeComponent::NomalVibarte() {
    NomalVibarte(NomalVibartePat);
}

void NativeComponent::NomalVibarte(std::int64_t milliseconds) {
    // The setting is checked on this path only; direct calls to Vibrate skip it.
    if (!GameEntry::User->GetVibrateSetting()) {
        return;
    }
    Vibrate(milliseconds, -1);
}

void NativeComponent::Vibrate(std::int64_t milliseconds, int repeat) {
    if (Ready()) {
        m_Device->Vibrator(milliseconds, repeat);
    }
}

void NativeComponent::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (Ready()) {
        m_Device->Vibrator(pattern, repeat);
    }
}

void NativeComponent::ShowToast(const std::string& text, int length) {
    if (LockToast) {
        return;
    }
    // Locked before the device is asked, so a toast holds back the next ones even when no device
    // could show it.
    LockToast = true;
    LockTimeAdd = 0.0f;
    if (Ready()) {
        m_Device->ShowToast(text, length);
    }
}

}  // namespace arena
