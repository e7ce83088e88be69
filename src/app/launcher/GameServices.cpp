/*
 * Starts the SDK bridge, analytics, the social SDK and then the ad and native components, and
 * takes them down again. m_Started guards the whole cycle: a second Start, an Update before Start
 * and a repeated Shutdown return at once, and a Start after Shutdown builds new objects. Update
 * then drives the native component and its device once per call, and the destructor ends in the
 * same Shutdown.
 */
#include "app/launcher/GameServices.h"

#include <utility>

#include "ads/AdComponent.h"
#include "ads/DesktopNativeDevice.h"
#include "ads/NativeComponent.h"
#include "analytics/DesktopAnalyticsService.h"
#include "analytics/KivGameAnalytics.h"
#include "analytics/SocialSDKInitializer.h"
#include "app/launcher/DesktopSDKSettingsFile.h"
#include "entry/GameEntry.h"
#include "entry/IGameFlow.h"
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "sdk/DesktopSDKPlugin.h"
#include "sdk/OrvSDKManager.h"

namespace arena {

GameServices::GameServices(platform::Application& app, platform::UIManager& ui) : m_App(app), m_Mask(ui) {}

GameServices::~GameServices() {
    Shutdown();
}

void GameServices::Start(const Options& options) {
    if (m_Started) {
        return;
    }
    m_Started = true;
    StartSDK(options);
    StartAnalytics(options);
    SocialSDKInitializer::Initialize(m_Social);

    m_AD = std::make_unique<AdComponent>();
    auto device = std::make_unique<DesktopNativeDevice>();
    // Taken before the move, which leaves device empty; Update needs the concrete type that
    // m_Native now owns.
    m_NativeDevice = device.get();
    m_Native = std::make_unique<NativeComponent>(std::move(device));
    m_Native->Start();
}

void GameServices::StartSDK(const Options& options) {
    OrvSDK::DesktopSDKSettings settings = DesktopSDKSettingsFile::For(options.Headless, options.DataDirectory);
    // The word given in the options wins over the settings; an empty one leaves their mode as it
    // is.
    if (!options.Ads.empty()) {
        // The command line has checked the word already.
        settings.Ads = OrvSDK::ParseAdsMode(options.Ads).value_or(settings.Ads);
    }
    m_Plugin = std::make_unique<OrvSDK::DesktopSDKPlugin>(m_App.GetScheduler(), std::move(settings));
    // GameFlow is looked up at each call, so it may be set after this point; while it is null no
    // match counts as running.
    m_Plugin->SetMatchRunning(
        [] { return GameEntry::GameFlow != nullptr && GameEntry::GameFlow->GetState() == GameState::Start; });
    OrvSDK::OrvSDKManager::Instance().SetJavaBridge(m_Plugin.get());
    OrvSDK::OrvSDKInitializer::Initialize();
}

void GameServices::StartAnalytics(const Options& options) {
    KivGameAnalytics::Init(std::make_unique<DesktopAnalyticsService>(options.DataDirectory));
}

void GameServices::Update(float realElapseSeconds) {
    if (!m_Started) {
        return;
    }
    m_Native->Update(realElapseSeconds);
    m_NativeDevice->Update(realElapseSeconds);
}

void GameServices::Shutdown() {
    if (!m_Started) {
        return;
    }
    m_Started = false;
    // Cleared only while it still points at this object's mask, so a mask set by someone else
    // stays in place.
    if (GameEntry::UIMask == &m_Mask) {
        GameEntry::UIMask = nullptr;
    }
    if (GameEntry::Native == m_Native.get()) {
        GameEntry::Native = nullptr;
    }
    // Dropped together with its owner, because the device dies with m_Native.
    m_NativeDevice = nullptr;
    m_Native.reset();
    // Its helper drops its handlers from the SDK's ads manager, which must still be there.
    m_AD.reset();
    KivGameAnalytics::Shutdown();
    // The wrappers release their Java objects through the bridge, so the plug-in outlives the reset.
    OrvSDK::OrvSDKManager::Reset();
    m_Plugin.reset();
}

}  // namespace arena
