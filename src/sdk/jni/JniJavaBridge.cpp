/*
 * Carries calls from the game into Java classes and queues the strings Java sends back. NewObject
 * resolves a class, creates an instance and stores both as global references under an id, which
 * CallStatic and DeleteObject then use to find them. In the other direction, NativeSendMessage
 * finds the current bridge through g_Active and appends to its inbox, and DispatchPendingMessages
 * later hands the entries to the sink on the caller's thread. Java failures are logged and cleared
 * by CatchException, and callers see them as 0, nullptr or a default value. The object map has no
 * lock, while g_Active and the inbox each have their own.
 */
#include "sdk/jni/JniJavaBridge.h"

#include <algorithm>
#include <vector>

#include "platform/base/Log.h"
#include "sdk/jni/JniStrings.h"

namespace OrvSDK {

namespace {

// The bridge the native method feeds; Java threads reach it only under this lock.
std::mutex g_ActiveMutex;
JniJavaBridge* g_Active = nullptr;

// JNI's FindClass wants "java/lang/String" where Java source and ClassLoader.loadClass use
// "java.lang.String". The parameter is a copy, so the caller keeps the dotted name.
std::string SlashName(std::string className) {
    std::replace(className.begin(), className.end(), '.', '/');
    return className;
}

// Local references made for one call's arguments, released when the call is done.
class LocalRefs {
public:
    explicit LocalRefs(JNIEnv* env) : m_Env(env) {}
    // Runs on every return of the calling function, early ones included. A native thread attached
    // to the VM has no Java frame whose return would free its local references, so without this
    // they would pile up with each call.
    ~LocalRefs() {
        for (jobject ref : m_Refs) {
            m_Env->DeleteLocalRef(ref);
        }
    }
    // A copy would delete the same references a second time.
    LocalRefs(const LocalRefs&) = delete;
    LocalRefs& operator=(const LocalRefs&) = delete;
    void Add(jobject ref) {
        if (ref != nullptr) {
            m_Refs.push_back(ref);
        }
    }

private:
    JNIEnv* m_Env;
    std::vector<jobject> m_Refs;
};

}  // namespace

std::string JStringToUtf8(JNIEnv* env, jstring text) {
    if (text == nullptr) {
        return {};
    }
    // The length counts UTF-16 units, not characters, which is also the unit GetStringRegion works
    // in. The region call copies into our own buffer, so there is nothing to release afterwards.
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    if (length > 0) {
        env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    }
    return Utf16ToUtf8(units);
}

// Returns a local reference that the caller must delete. It is nullptr, with a Java exception
// pending, when the VM cannot allocate the string. The length is passed explicitly, so a zero
// character inside the text does not cut it short.
jstring Utf8ToJString(JNIEnv* env, const std::string& text) {
    const std::u16string units = Utf8ToUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

// The bridge constructed last becomes the receiver of Java's messages; an earlier one gets no more
// of them.
JniJavaBridge::JniJavaBridge(JavaVM* vm) : m_Vm(vm) {
    std::lock_guard lock(g_ActiveMutex);
    g_Active = this;
}

JniJavaBridge::~JniJavaBridge() {
    {
        // Comes before the rest of the teardown. NativeSendMessage holds this lock while it
        // pushes, so once the block ends no Java thread is inside the inbox or can reach it again.
        std::lock_guard lock(g_ActiveMutex);
        // If a newer bridge has taken over, its registration must stay.
        if (g_Active == this) {
            g_Active = nullptr;
        }
    }
    JNIEnv* env = Env();
    if (env == nullptr) {
        return;
    }
    for (auto& [id, object] : m_Objects) {
        env->DeleteGlobalRef(object.Instance);
        env->DeleteGlobalRef(object.Class);
    }
    if (m_ClassLoader != nullptr) {
        env->DeleteGlobalRef(m_ClassLoader);
    }
}

// A JNIEnv belongs to one thread, so it is fetched for each operation and not kept in a member. A
// thread the VM does not know yet is attached first; nullptr means Java cannot be reached from
// here.
JNIEnv* JniJavaBridge::Env() {
    if (m_Vm == nullptr) {
        return nullptr;
    }
    void* env = nullptr;
    const jint status = m_Vm->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_EDETACHED) {
        if (m_Vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
            platform::Log::Error("JNI: cannot attach the thread to the Java VM");
            return nullptr;
        }
    } else if (status != JNI_OK) {
        platform::Log::Error("JNI: no environment for this thread");
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

bool JniJavaBridge::CatchException(JNIEnv* env, const std::string& context) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    jthrowable thrown = env->ExceptionOccurred();
    // Must come before the calls below: with an exception pending, JNI permits only a few
    // functions, and GetMethodID and CallObjectMethod are not among them.
    env->ExceptionClear();
    std::string description = "unknown exception";
    if (thrown != nullptr) {
        jclass cls = env->GetObjectClass(thrown);
        jmethodID toString = env->GetMethodID(cls, "toString", "()Ljava/lang/String;");
        if (toString != nullptr) {
            auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
            // toString is Java code and may throw too. The description then stays "unknown
            // exception", and the second clear below removes the new exception.
            if (!env->ExceptionCheck()) {
                description = JStringToUtf8(env, text);
            }
            env->DeleteLocalRef(text);
        }
        env->ExceptionClear();
        env->DeleteLocalRef(cls);
        env->DeleteLocalRef(thrown);
    }
    platform::Log::Error("Java exception in {0}: {1}", context, description);
    return true;
}

// Needs a constructor without arguments. Ids start at 1, so 0 can stand for failure. The native
// method is registered before the id is returned, so the class can already send messages when the
// caller makes its first call.
IJavaBridge::ObjectId JniJavaBridge::NewObject(const std::string& className) {
    JNIEnv* env = Env();
    if (env == nullptr) {
        return 0;
    }
    jclass cls = FindClass(env, className);
    if (cls == nullptr) {
        return 0;
    }
    ObjectId id = 0;
    jmethodID constructor = env->GetMethodID(cls, "<init>", "()V");
    if (!CatchException(env, className + ".<init>") && constructor != nullptr) {
        jobject instance = env->NewObject(cls, constructor);
        if (!CatchException(env, className + ".<init>") && instance != nullptr) {
            RegisterNativeMethod(env, cls, className);
            Object object;
            // Local references are valid only on this thread and for a limited time, while the map
            // entry is used by later calls, hence global ones. The local references are deleted
            // below.
            object.Class = static_cast<jclass>(env->NewGlobalRef(cls));
            object.Instance = env->NewGlobalRef(instance);
            object.Name = className;
            id = m_NextObject++;
            m_Objects.emplace(id, object);
        }
        env->DeleteLocalRef(instance);
    }
    env->DeleteLocalRef(cls);
    return id;
}

jclass JniJavaBridge::FindClass(JNIEnv* env, const std::string& className) {
    jclass cls = env->FindClass(SlashName(className).c_str());
    // Without a loader there is no second try, so the failure is logged here. With one, the first
    // failure is cleared silently and only the loader's own failure is reported.
    if (m_ClassLoader == nullptr) {
        return CatchException(env, className) ? nullptr : cls;
    }
    if (cls != nullptr && !env->ExceptionCheck()) {
        return cls;
    }
    // The failed FindClass left an exception pending, which would make the following JNI calls
    // illegal.
    env->ExceptionClear();
    jclass loaderClass = env->GetObjectClass(m_ClassLoader);
    jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    env->DeleteLocalRef(loaderClass);
    if (CatchException(env, "ClassLoader.loadClass") || loadClass == nullptr) {
        return nullptr;
    }
    jstring name = Utf8ToJString(env, className);
    if (CatchException(env, className) || name == nullptr) {
        return nullptr;
    }
    // loadClass takes the dotted name, so className is passed as it came and not through
    // SlashName.
    auto found = static_cast<jclass>(env->CallObjectMethod(m_ClassLoader, loadClass, name));
    env->DeleteLocalRef(name);
    return CatchException(env, className) ? nullptr : found;
}

void JniJavaBridge::SetClassLoader(jobject loader) {
    JNIEnv* env = Env();
    if (env == nullptr) {
        return;
    }
    if (m_ClassLoader != nullptr) {
        env->DeleteGlobalRef(m_ClassLoader);
    }
    // The caller may pass a local reference, so the bridge holds its own global one. Passing
    // nullptr goes back to plain FindClass.
    m_ClassLoader = loader != nullptr ? env->NewGlobalRef(loader) : nullptr;
}

void JniJavaBridge::RegisterNativeMethod(JNIEnv* env, jclass cls, const std::string& className) {
    // Registration applies to the class, so one time covers all its instances. The name is
    // inserted before the attempt, so a class that lacks the method is warned about once and not
    // tried again.
    if (!m_Registered.insert(className).second) {
        return;
    }
    JNINativeMethod method{const_cast<char*>(NativeMethodName), const_cast<char*>(NativeMethodSignature),
                           reinterpret_cast<void*>(&JniJavaBridge::NativeSendMessage)};
    if (env->RegisterNatives(cls, &method, 1) != JNI_OK) {
        // A class without the native method simply sends nothing back.
        env->ExceptionClear();
        platform::Log::Warning("JNI: {0} declares no {1}; its messages cannot arrive", className, NativeMethodName);
    }
}

// An unknown id, 0 included, is ignored, so deleting twice does no harm. Ids only count up, so an
// old id does not come to mean a newer object.
void JniJavaBridge::DeleteObject(ObjectId object) {
    const auto it = m_Objects.find(object);
    if (it == m_Objects.end()) {
        return;
    }
    if (JNIEnv* env = Env()) {
        env->DeleteGlobalRef(it->second.Instance);
        env->DeleteGlobalRef(it->second.Class);
    }
    m_Objects.erase(it);
}

// Looks the method up on the stored class by name and exact signature, converts the arguments to
// jvalues, calls it and converts the result. Any failure gives a default JavaValue, which is also
// what a successful Void call returns, so the caller cannot tell those two apart.
JavaValue JniJavaBridge::CallStatic(ObjectId object, const std::string& method, JavaType result,
                                    const std::vector<JavaArg>& args) {
    const auto it = m_Objects.find(object);
    JNIEnv* env = Env();
    if (it == m_Objects.end() || env == nullptr) {
        platform::Log::Error("JNI: call {0} on a released object", method);
        return {};
    }
    const jclass cls = it->second.Class;
    const std::string signature = JavaSignature(result, args);
    const std::string context = it->second.Name + "." + method + signature;
    // The types in the signature must match the Java declaration exactly: an int argument does not
    // find a method that takes a long. A mismatch raises NoSuchMethodError, which is logged with
    // the full signature from context.
    jmethodID id = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    if (CatchException(env, context) || id == nullptr) {
        return {};
    }

    LocalRefs refs(env);
    std::vector<jvalue> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        // jvalue is a union without a type tag; the VM reads the field the signature names. Each
        // branch must therefore fill the field that belongs to its argument type.
        jvalue& v = values[i];
        const JavaArg& arg = args[i];
        if (const bool* b = std::get_if<bool>(&arg)) {
            v.z = *b ? JNI_TRUE : JNI_FALSE;
        } else if (const int* n = std::get_if<int>(&arg)) {
            v.i = *n;
        } else if (const std::int64_t* l = std::get_if<std::int64_t>(&arg)) {
            v.j = *l;
        } else if (const float* f = std::get_if<float>(&arg)) {
            v.f = *f;
        } else if (const double* d = std::get_if<double>(&arg)) {
            v.d = *d;
        } else if (const std::string* s = std::get_if<std::string>(&arg)) {
            jstring text = Utf8ToJString(env, *s);
            if (CatchException(env, context) || text == nullptr) {
                return {};
            }
            refs.Add(text);
            v.l = text;
        } else {
            // Takes whatever the tests above did not match. A further JavaArg alternative needs
            // its own branch before this one, or std::get throws here.
            const auto& longs = std::get<std::vector<std::int64_t>>(arg);
            jlongArray array = env->NewLongArray(static_cast<jsize>(longs.size()));
            if (CatchException(env, context) || array == nullptr) {
                return {};
            }
            refs.Add(array);
            // jlong and std::int64_t may be different C++ types of the same width, so the elements
            // are converted one by one instead of casting the pointer.
            std::vector<jlong> copy(longs.begin(), longs.end());
            env->SetLongArrayRegion(array, 0, static_cast<jsize>(copy.size()), copy.data());
            v.l = array;
        }
    }

    const jvalue* argv = values.empty() ? nullptr : values.data();
    JavaValue value;
    switch (result) {
        case JavaType::Void:
            env->CallStaticVoidMethodA(cls, id, argv);
            break;
        case JavaType::Bool: {
            const jboolean b = env->CallStaticBooleanMethodA(cls, id, argv);
            value = JavaValue{b == JNI_TRUE};
            break;
        }
        case JavaType::Int:
            value = JavaValue{static_cast<int>(env->CallStaticIntMethodA(cls, id, argv))};
            break;
        case JavaType::Long:
            value = JavaValue{static_cast<std::int64_t>(env->CallStaticLongMethodA(cls, id, argv))};
            break;
        case JavaType::String: {
            auto text = static_cast<jstring>(env->CallStaticObjectMethodA(cls, id, argv));
            // After an exception the returned reference has no meaning and must not be read. A
            // Java null without an exception becomes "".
            if (!env->ExceptionCheck()) {
                value = JavaValue{std::in_place_type<std::string>, JStringToUtf8(env, text)};
            }
            env->DeleteLocalRef(text);
            break;
        }
    }
    // Covers every case of the switch. When Java threw, the value read above is undefined, so it
    // is dropped.
    if (CatchException(env, context)) {
        return {};
    }
    return value;
}

void JNICALL JniJavaBridge::NativeSendMessage(JNIEnv* env, jclass, jstring handler, jstring data) {
    // A C++ exception must not unwind through the JVM's frames; a message that cannot be queued is lost.
    try {
        // Converted before the locks are taken, so they are held only for the push.
        std::pair<std::string, std::string> message{JStringToUtf8(env, handler), JStringToUtf8(env, data)};
        std::lock_guard lock(g_ActiveMutex);
        if (g_Active == nullptr) {
            return;
        }
        // Taken while g_ActiveMutex is still held, which keeps the bridge alive during the push.
        // Code that needs both locks must keep this order to avoid a deadlock.
        std::lock_guard inbox(g_Active->m_InboxMutex);
        g_Active->m_Inbox.push_back(std::move(message));
    } catch (...) {
    }
}

// Swaps the inbox out under the lock and delivers without it. A sink may call into Java, and Java
// may answer at once through NativeSendMessage, which would deadlock if the lock were still held.
// Messages that arrive during delivery wait for the next call and are not in the returned count.
int JniJavaBridge::DispatchPendingMessages() {
    std::deque<std::pair<std::string, std::string>> messages;
    {
        std::lock_guard lock(m_InboxMutex);
        messages.swap(m_Inbox);
    }
    for (const auto& [handler, data] : messages) {
        if (m_Sink) {
            m_Sink(handler, data);
        } else {
            // Without a sink the message is dropped, not kept for later, though it still counts in
            // the result.
            platform::Log::Warning("SendMessage {0} has no receiver!", handler);
        }
    }
    return static_cast<int>(messages.size());
}

int JniJavaBridge::PendingMessageCount() const {
    std::lock_guard lock(m_InboxMutex);
    return static_cast<int>(m_Inbox.size());
}

}  // namespace OrvSDK
