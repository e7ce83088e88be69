package com.orvsdk.plug.game;

import java.util.ArrayList;
import java.util.List;

// Stands in for the makers' plug-in class: every static method the game calls, with the plug-in's argument types.
// Each records its call; some answer through the native method the way the plug-in does.
public class OrvSDKPlug {
    private static final List<String> calls = new ArrayList<>();

    private static native void nativeSendMessage(String handler, String data);

    public OrvSDKPlug() {
        record("<init>");
    }

    private static synchronized void record(String call) {
        calls.add(call);
    }

    // Every call since the last drain, one per line.
    public static synchronized String drainCalls() {
        String joined = String.join("\n", calls);
        calls.clear();
        return joined;
    }

    // Ads.
    public static void initOrvSDK(boolean splash, boolean banner, boolean interstitial, boolean video, boolean nativeAd) {
        record("initOrvSDK " + splash + " " + banner + " " + interstitial + " " + video + " " + nativeAd);
    }

    public static void onBackPressed() {
        record("onBackPressed");
        nativeSendMessage("onBackPressedCallback", "{\"code\":\"0\"}");
    }

    public static String getAppChannel() {
        record("getAppChannel");
        return "oppo_\u4e2d\u6587_\ud83d\ude00";
    }

    public static String getGameBanhao() {
        record("getGameBanhao");
        return null;
    }

    public static void jumpToPrivacyPolicyView() {
        record("jumpToPrivacyPolicyView");
    }

    public static void jumpToUserAgreementView() {
        record("jumpToUserAgreementView");
    }

    public static void showBanner(int pos) {
        record("showBanner " + pos);
        nativeSendMessage("onBannerShowCallback", "{\"code\":\"0\"}");
    }

    public static void hideBanner() {
        record("hideBanner");
    }

    public static void showInters() {
        record("showInters");
    }

    public static void showInters(String slotId) {
        record("showInters " + slotId);
    }

    public static void setTimeInterval(int time) {
        record("setTimeInterval " + time);
    }

    public static void playVideoAds() {
        record("playVideoAds");
        nativeSendMessage("onVideoRewardedCallback", "{\"code\":\"0\"}");
    }

    public static boolean isVideoReady() {
        record("isVideoReady");
        return true;
    }

    public static boolean isInterstitialReady() {
        record("isInterstitialReady");
        return false;
    }

    public static void showNativeAd() {
        record("showNativeAd");
    }

    public static void showNativeAd(int adsPos) {
        record("showNativeAd " + adsPos);
    }

    public static void removeNativeAd() {
        record("removeNativeAd");
    }

    // Account, compliance and reporting.
    public static void login() {
        record("login");
        nativeSendMessage("onLoginSuccessCallback", "{\"uid\":\"J7\"}");
    }

    public static void switchLogin() {
        record("switchLogin");
    }

    public static String getLoginUserInfo() {
        record("getLoginUserInfo");
        return "{\"uid\":\"J7\"}";
    }

    public static void overrideUserInfo() {
        record("overrideUserInfo");
    }

    public static boolean isLocationInEea() {
        record("isLocationInEea");
        return true;
    }

    public static void showGDPRDialogInGame() {
        record("showGDPRDialogInGame");
    }

    public static void jumpLeisureSubject() {
        record("jumpLeisureSubject");
    }

    public static String checkSensitiveWord(String str) {
        record("checkSensitiveWord " + str.length());
        return str;
    }

    public static String getOnlineParamByKey(String key) {
        record("getOnlineParamByKey " + key);
        return "value of " + key;
    }

    public static void goEvaluate() {
        record("goEvaluate");
    }

    public static void goFeedBack() {
        record("goFeedBack");
    }

    public static int getOrganicInstall() {
        record("getOrganicInstall");
        return -3;
    }

    public static int getABChannelId() {
        record("getABChannelId");
        return 7;
    }

    public static void onEvent(String event_id, String label, int count) {
        record("onEvent " + event_id + " " + label + " " + count);
    }

    public static void onEventOnlyOnce(String event_id, String label, int count) {
        record("onEventOnlyOnce " + event_id + " " + label + " " + count);
    }

    public static void onDuration(String event_id, String label, int time) {
        record("onDuration " + event_id + " " + label + " " + time);
    }

    public static void onNewEvent(String eventId, String jsonProperties) {
        record("onNewEvent " + eventId + " " + jsonProperties);
    }

    public static void onNewEventOnlyOnce(String eventId, String jsonProperties) {
        record("onNewEventOnlyOnce " + eventId + " " + jsonProperties);
    }

    public static void showEligibleAgeAlertStatic() {
        record("showEligibleAgeAlertStatic");
    }

    public static int getUnderAgeLimitLevelStatic() {
        record("getUnderAgeLimitLevelStatic");
        return 2;
    }

    public static void flushCurrentUserInfo(String tempProperty) {
        record("flushCurrentUserInfo " + tempProperty);
    }

    // Purchases.
    public static void buyProduct(String productID, String ext) throws InterruptedException {
        record("buyProduct " + productID + " " + ext);
        // Store answers come from a thread of their own on a phone.
        Thread store = new Thread(() -> nativeSendMessage("onPayResultCallback",
                "{\"code\":\"0\",\"orvOrderNo\":\"J1\",\"prodId\":\"" + productID + "\"}"));
        store.start();
        store.join();
    }

    public static void notifyProductResult(String orderId) {
        record("notifyProductResult " + orderId);
    }

    public static void getFailedOrders() {
        record("getFailedOrders");
        nativeSendMessage("getFailedOrdersByPlatCallback",
                "{\"code\":\"0\",\"FailedOrderList\":[{\"orderNo\":\"J0\",\"platStatus\":\"1\"}]}");
    }

    // Only for the bridge's own tests.
    public static long sum(long[] values, long extra) {
        long total = extra;
        for (long v : values) {
            total += v;
        }
        return total;
    }

    // A loader over a folder of classes, standing in for an app's class loader.
    public static ClassLoader loaderFor(String folder) throws java.net.MalformedURLException {
        java.net.URL[] urls = {new java.io.File(folder).toURI().toURL()};
        return new java.net.URLClassLoader(urls, OrvSDKPlug.class.getClassLoader());
    }

    public static void failingCall() {
        throw new IllegalStateException("the store is closed");
    }
}
