#pragma once

#include <jni.h>

#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "sdk/IJavaBridge.h"

namespace OrvSDK {

// The Java bridge of the device: JNI calls into the plug-in's classes, and a native method through which Java sends
// its messages back. Java may call that method from any of its threads, so messages wait in an inbox until the
// game's thread collects them with DispatchPendingMessages.
class JniJavaBridge final : public IJavaBridge {
public:
    // Declared by the plug-in's class as: static native void nativeSendMessage(String handler, String data);
    static constexpr const char* NativeMethodName = "nativeSendMessage";
    static constexpr const char* NativeMethodSignature = "(Ljava/lang/String;Ljava/lang/String;)V";

    explicit JniJavaBridge(JavaVM* vm);
    ~JniJavaBridge() override;
    JniJavaBridge(const JniJavaBridge&) = delete;
    JniJavaBridge& operator=(const JniJavaBridge&) = delete;

    ObjectId NewObject(const std::string& className) override;
    void DeleteObject(ObjectId object) override;
    JavaValue CallStatic(ObjectId object, const std::string& method, JavaType result,
                         const std::vector<JavaArg>& args) override;
    void SetMessageSink(MessageSink sink) override { m_Sink = std::move(sink); }

    // The app's class loader (the activity's getClassLoader()). A thread the game attached to the VM finds only the
    // system classes with FindClass, so the plug-in's class is looked up through this loader when FindClass fails.
    void SetClassLoader(jobject loader);

    // Delivers what Java sent since the last call, in arrival order; returns how many.
    int DispatchPendingMessages();
    int PendingMessageCount() const;

private:
    struct Object {
        jclass Class = nullptr;
        jobject Instance = nullptr;
        std::string Name;
    };

    static void JNICALL NativeSendMessage(JNIEnv* env, jclass, jstring handler, jstring data);

    JNIEnv* Env();
    // Logs and clears a pending Java exception; true when there was one.
    bool CatchException(JNIEnv* env, const std::string& context);
    // A local reference to the class, or nullptr (logged).
    jclass FindClass(JNIEnv* env, const std::string& className);
    void RegisterNativeMethod(JNIEnv* env, jclass cls, const std::string& className);

    JavaVM* m_Vm;
    MessageSink m_Sink;
    std::map<ObjectId, Object> m_Objects;
    ObjectId m_NextObject = 1;
    std::set<std::string> m_Registered;
    jobject m_ClassLoader = nullptr;  // global reference

    mutable std::mutex m_InboxMutex;
    std::deque<std::pair<std::string, std::string>> m_Inbox;
};

// Java strings to and from UTF-8 (null gives "").
std::string JStringToUtf8(JNIEnv* env, jstring text);
jstring Utf8ToJString(JNIEnv* env, const std::string& text);

}  // namespace OrvSDK
