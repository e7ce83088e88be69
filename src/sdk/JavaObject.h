/*
 * Lets C++ code call static Java methods with ordinary arguments. Each typed call packs its
 * arguments into variants, passes them with the expected result type to the bridge, and unpacks
 * the answer. The result type helps choose the Java method, so picking the wrong CallStatic
 * variant can miss a method whose name and arguments are right.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/IJavaBridge.h"

namespace OrvSDK {

// A Java object held through the bridge, released with this handle; typed static calls on its class.
class JavaObject {
public:
    // nullptr when the bridge cannot make the object.
    static std::unique_ptr<JavaObject> Create(IJavaBridge& bridge, const std::string& className);
    ~JavaObject();
    // A copy would hold the same id, and the object would then be deleted twice.
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    const std::string& ClassName() const { return m_ClassName; }
    IJavaBridge& Bridge() const { return m_Bridge; }

    // CallStatic("buyProduct", productID, ext) packs two strings and asks for a void method; the
    // result is discarded, so a failure is not visible to the caller.
    template <typename... A>
    void CallStatic(const std::string& method, A&&... args) {
        Call(method, JavaType::Void, Pack(std::forward<A>(args)...));
    }
    template <typename... A>
    bool CallStaticBool(const std::string& method, A&&... args) {
        return ToBool(Call(method, JavaType::Bool, Pack(std::forward<A>(args)...)));
    }
    template <typename... A>
    int CallStaticInt(const std::string& method, A&&... args) {
        return ToInt(Call(method, JavaType::Int, Pack(std::forward<A>(args)...)));
    }
    template <typename... A>
    std::string CallStaticString(const std::string& method, A&&... args) {
        return ToString(Call(method, JavaType::String, Pack(std::forward<A>(args)...)));
    }

private:
    JavaObject(IJavaBridge& bridge, IJavaBridge::ObjectId id, std::string className);

    // Fills the list from left to right, which is the order of the Java parameters. With no
    // arguments it gives an empty list.
    template <typename... A>
    static std::vector<JavaArg> Pack(A&&... args) {
        std::vector<JavaArg> packed;
        packed.reserve(sizeof...(A));
        (packed.push_back(MakeJavaArg(std::forward<A>(args))), ...);
        return packed;
    }
    JavaValue Call(const std::string& method, JavaType result, const std::vector<JavaArg>& args);
    static bool ToBool(const JavaValue& value);
    static int ToInt(const JavaValue& value);
    static std::string ToString(const JavaValue& value);

    // Held by reference and used again in the destructor, so the bridge must outlive this handle.
    IJavaBridge& m_Bridge;
    IJavaBridge::ObjectId m_Id;
    std::string m_ClassName;
};

}  // namespace OrvSDK
