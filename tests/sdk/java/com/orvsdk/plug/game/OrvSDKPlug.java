package com.orvsdk.plug.game;

import java.util.ArrayList;
import java.util.List;

// Stands in for the makers' plug-in class: records every call it receives and answers through the native method.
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

    public static void initOrvSDK(boolean splash, boolean banner, boolean interstitial, boolean video, boolean nativeAd) {
        record("initOrvSDK " + splash + " " + banner + " " + interstitial + " " + video + " " + nativeAd);
    }

    public static void showBanner(int pos) {
        record("showBanner " + pos);
    }

    public static void showInters() {
        record("showInters");
    }

    public static void showInters(String slotId) {
        record("showInters " + slotId);
    }

    public static void onEvent(String eventId, String label, int count) {
        record("onEvent " + eventId + " " + label + " " + count);
    }

    public static String getAppChannel() {
        return "oppo_\u4e2d\u6587_\ud83d\ude00";
    }

    public static String getGameBanhao() {
        return null;
    }

    public static boolean isVideoReady() {
        return true;
    }

    public static int getABChannelId() {
        return 7;
    }

    public static long sum(long[] values, long extra) {
        long total = extra;
        for (long v : values) {
            total += v;
        }
        return total;
    }

    public static String checkSensitiveWord(String str) {
        record("checkSensitiveWord " + str.length());
        return str;
    }

    public static void goFeedBack() {
        throw new IllegalStateException("feedback is closed");
    }

    public static void playVideoAds() {
        record("playVideoAds");
        nativeSendMessage("onVideoRewardedCallback", "{\"code\":\"0\"}");
    }

    public static void buyProduct(String productID, String ext) throws InterruptedException {
        record("buyProduct " + productID + " " + ext);
        // Store answers come from a thread of their own on a phone.
        Thread store = new Thread(() -> nativeSendMessage("onPayResultCallback",
                "{\"code\":\"0\",\"orvOrderNo\":\"J1\",\"prodId\":\"" + productID + "\"}"));
        store.start();
        store.join();
    }
}
