/*
 * Drives NativeComponent and the devices under it, checking what reaches the native side for each
 * toast or vibration. Calls go from the component to an INativeDevice: a recorder that turns them
 * into text, JavaNativeDevice over a logging bridge, or DesktopNativeDevice with its toast model
 * and a recording rumble. The component adds the rules tested first: a three-second toast lock,
 * the user's vibration setting and silence when the native class can't be opened. Time moves only
 * through Update, so the tests choose their moments exactly.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/DesktopNativeDevice.h"
#include "ads/JavaNativeDevice.h"
#include "ads/NativeComponent.h"

namespace arena::testing {
namespace {

// Turns each call into one line of text, so a single vector comparison checks the order, the
// arguments and that nothing else was called.
class RecordingNativeDevice final : public INativeDevice {
public:
    std::vector<std::string> Calls;
    // Open returns this, so it has to be set before the component first opens the device.
    bool Available = true;

    bool Open(const std::string& className) override {
        Calls.push_back("open " + className);
        return Available;
    }
    void Vibrator(std::int64_t ms, int repeat) override {
        Calls.push_back("vibrate " + std::to_string(ms) + " " + std::to_string(repeat));
    }
    void Vibrator(const std::vector<std::int64_t>& pattern, int repeat) override {
        Calls.push_back("pattern " + std::to_string(pattern.size()) + " " + std::to_string(repeat));
    }
    void ShowToast(const std::string& text, int length) override {
        Calls.push_back("toast " + text + " " + std::to_string(length));
    }
};

class NativeWorld : public AdsWorld {
protected:
    void SetUp() override {
        AdsWorld::SetUp();
        auto device = std::make_unique<RecordingNativeDevice>();
        // The component takes ownership of the device, so the raw pointer is taken before the move
        // and is good only while Native holds it.
        Device = device.get();
        Native = std::make_unique<NativeComponent>(std::move(device));
        Native->Start();
        // Whatever Start logged, such as the open call, is dropped so that the tests compare only
        // their own calls.
        Device->Calls.clear();
    }

    RecordingNativeDevice* Device = nullptr;
    std::unique_ptr<NativeComponent> Native;
};

TEST_F(NativeWorld, TwoToastsASecondApartShowOne) {
    Native->ShowToast("No video", 0);
    // The toast refused here, at 1.0 s, must not restart the lock. At 1.0 + 1.9 = 2.9 s it is
    // still closed and at 3.0 s it opens; a lock counted from the refused toast would hold until
    // 4.0 s.
    Native->Update(1.0f);
    Native->ShowToast("No video", 0);
    EXPECT_EQ(Device->Calls, (std::vector<std::string>{"toast No video 0"}));
    // The lock opens three seconds after the first.
    Native->Update(1.9f);
    Native->ShowToast("No video", 0);
    EXPECT_EQ(Device->Calls.size(), 1u);
    Native->Update(0.1f);
    Native->ShowToast("No video", 1);
    EXPECT_EQ(Device->Calls, (std::vector<std::string>{"toast No video 0", "toast No video 1"}));
}

TEST_F(NativeWorld, VibrationFollowsTheUsersSetting) {
    // Without an argument the vibration lasts 50 ms; both forms pass -1 as the repeat value.
    Native->NomalVibarte();
    Native->NomalVibarte(120);
    EXPECT_EQ(Device->Calls, (std::vector<std::string>{"vibrate 50 -1", "vibrate 120 -1"}));

    SetUser(3, false);
    Device->Calls.clear();
    Native->NomalVibarte();
    Native->NomalVibarte(120);
    EXPECT_TRUE(Device->Calls.empty());
}

// A failed Open is remembered: three requests leave a single open line, so the class is neither
// called nor looked up again.
TEST_F(NativeWorld, MissingNativeClassSilencesEverything) {
    auto device = std::make_unique<RecordingNativeDevice>();
    device->Available = false;
    RecordingNativeDevice* raw = device.get();
    NativeComponent native(std::move(device));
    native.NomalVibarte();
    native.ShowToast("x", 0);
    native.Vibrate({0, 10, 20}, -1);
    EXPECT_EQ(raw->Calls, (std::vector<std::string>{"open com.kivrano.sdk.KivSDK"}));
    // A component built without a device has to take the same calls without crashing; there is
    // nothing to assert beyond getting through them.
    NativeComponent none;
    none.NomalVibarte();
    none.ShowToast("x", 0);
}

// The Java side as the phone's bridge sees it.
class CallLogBridge final : public OrvSDK::IJavaBridge {
public:
    std::vector<std::string> Calls;
    ObjectId NewObject(const std::string& className) override {
        Calls.push_back("new " + className);
        // An arbitrary handle that shows up again as the "7 " before each method, proving that the
        // calls use the object created here.
        return 7;
    }
    void DeleteObject(ObjectId) override { Calls.push_back("delete"); }
    OrvSDK::JavaValue CallStatic(ObjectId object, const std::string& method, OrvSDK::JavaType result,
                                 const std::vector<OrvSDK::JavaArg>& args) override {
        Calls.push_back(std::to_string(object) + " " + method + OrvSDK::JavaSignature(result, args));
        return {};
    }
    void SetMessageSink(MessageSink) override {}
};

TEST(JavaNativeDevice, CallsTheNativeClassStaticMethods) {
    CallLogBridge bridge;
    {
        // The inner scope destroys the component, and the device with it, before the log is
        // compared; otherwise the closing "delete" would be missing. The bridge stands outside
        // because the device still uses it while being destroyed.
        NativeComponent native(std::make_unique<JavaNativeDevice>(bridge));
        native.Start();
        native.Vibrate(50, -1);
        native.Vibrate({0, 30, 40, 30}, -1);
        native.ShowToast("没有视频", 0);
    }
    EXPECT_EQ(bridge.Calls,
              (std::vector<std::string>{"new com.kivrano.sdk.KivSDK", "7 Vibrator(JI)V", "7 Vibrator([JI)V",
                                        "7 ShowToast(Ljava/lang/String;I)V", "delete"}));
}

TEST(DesktopNativeDevice, ToastsQueueAndVibrationsRumble) {
    RecordingGamepadRumble rumble;
    DesktopNativeDevice device(&rumble);
    device.ShowToast("first", 0);
    device.ShowToast("second", 1);
    ASSERT_TRUE(device.Toasts().Current());
    EXPECT_EQ(device.Toasts().Current()->Text, "first");
    // The toast on screen is not counted as queued, so two requests give a count of one.
    EXPECT_EQ(device.Toasts().QueuedCount(), 1u);
    // A full short duration ends the first toast and brings up the second in the same Update. The
    // second has length 1 and so gets LongSeconds: it is still there 0.1 s before its end and gone
    // 0.1 s after it.
    device.Update(DesktopToastModel::ShortSeconds);
    ASSERT_TRUE(device.Toasts().Current());
    EXPECT_EQ(device.Toasts().Current()->Text, "second");
    device.Update(DesktopToastModel::LongSeconds - 0.1f);
    EXPECT_TRUE(device.Toasts().Current());
    device.Update(0.2f);
    EXPECT_FALSE(device.Toasts().Current());
    EXPECT_EQ(device.Toasts().ShownCount(), 2);

    device.Vibrator(50, -1);
    device.Vibrator({0, 10, 5, 10}, -1);
    ASSERT_EQ(rumble.Requests.size(), 2u);
    // A single duration arrives as a pattern of one element, so the rumble side handles only one
    // form.
    EXPECT_EQ(rumble.Requests[0].Pattern, std::vector<std::int64_t>{50});
    EXPECT_EQ(rumble.Requests[1].Pattern, (std::vector<std::int64_t>{0, 10, 5, 10}));
}

TEST(RecordingGamepadRumble, AHoursLongRunKeepsOnlyTheLatestVibrations) {
    RecordingGamepadRumble rumble;
    constexpr std::size_t kept = RecordingGamepadRumble::KeptRequests;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(10 * kept + 3); ++i) {
        rumble.Rumble(i);
        // The list may grow to twice the kept amount between trims, but never beyond, even just
        // after a request is added.
        ASSERT_LE(rumble.Requests.size(), 2 * kept);
    }
    ASSERT_GE(rumble.Requests.size(), kept);
    EXPECT_EQ(rumble.Requests.back().Pattern, std::vector<std::int64_t>{static_cast<std::int64_t>(10 * kept + 2)});
    // Each request carries its loop index, so neighbours differing by exactly one show that
    // trimming drops only the oldest and leaves no gap.
    for (std::size_t i = 1; i < rumble.Requests.size(); ++i) {
        EXPECT_EQ(rumble.Requests[i].Pattern[0], rumble.Requests[i - 1].Pattern[0] + 1);
    }
}

TEST(DesktopToastModel, ABacklogIsCapped) {
    DesktopToastModel model;
    for (int i = 0; i < 20; ++i) {
        model.Show("t" + std::to_string(i), 0);
    }
    EXPECT_EQ(model.QueuedCount(), DesktopToastModel::MaxQueued);
}

}  // namespace
}  // namespace arena::testing
