package com.orvsdk.plug.game;

// Kept off the class path: reachable only through a class loader, as the plug-in's class is on a phone.
public class LoaderOnlyPlug {
    public static String ping() {
        return "pong";
    }
}
