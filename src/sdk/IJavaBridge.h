#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/JavaTypes.h"

namespace OrvSDK {

// The one door into the Java side: objects of a named class, static calls on their class, and the messages the
// Java side sends back (a handler name and one JSON string). The device implements it over JNI, the desktop with a
// simulated plug-in; the game's wrappers cannot tell which.
class IJavaBridge {
public:
    using ObjectId = std::uint64_t;  // 0 is never a valid object
    using MessageSink = std::function<void(const std::string& handler, const std::string& data)>;

    virtual ~IJavaBridge() = default;

    // An instance of the class made with its no-argument constructor; 0 (logged) when the class cannot be used.
    virtual ObjectId NewObject(const std::string& className) = 0;
    virtual void DeleteObject(ObjectId object) = 0;

    // A static method of the object's class, chosen by name and by the shapes of the arguments and the result.
    // Never throws: a missing method or a Java exception is logged and gives monostate.
    virtual JavaValue CallStatic(ObjectId object, const std::string& method, JavaType result,
                                 const std::vector<JavaArg>& args) = 0;

    // Where incoming messages go. Messages are delivered on the game's thread.
    virtual void SetMessageSink(MessageSink sink) = 0;
};

}  // namespace OrvSDK
