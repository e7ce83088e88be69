/*
 * Ties the life of one bridge object to a C++ handle and reads typed results out of the variant
 * that the bridge returns. A failed call arrives as monostate and becomes false, 0 or an empty
 * string.
 */
#include "sdk/JavaObject.h"

namespace OrvSDK {

const char* JavaTypeName(JavaType type) {
    switch (type) {
        case JavaType::Void:
            return "void";
        case JavaType::Bool:
            return "boolean";
        case JavaType::Int:
            return "int";
        case JavaType::Long:
            return "long";
        case JavaType::String:
            return "String";
    }
    return "?";
}

std::unique_ptr<JavaObject> JavaObject::Create(IJavaBridge& bridge, const std::string& className) {
    const IJavaBridge::ObjectId id = bridge.NewObject(className);
    if (id == 0) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<JavaObject>(new JavaObject(bridge, id, className));
}

JavaObject::JavaObject(IJavaBridge& bridge, IJavaBridge::ObjectId id, std::string className)
    : m_Bridge(bridge), m_Id(id), m_ClassName(std::move(className)) {}

// The id is never 0 here, because Create builds a handle only for a valid object.
JavaObject::~JavaObject() {
    m_Bridge.DeleteObject(m_Id);
}

JavaValue JavaObject::Call(const std::string& method, JavaType result, const std::vector<JavaArg>& args) {
    return m_Bridge.CallStatic(m_Id, method, result, args);
}

bool JavaObject::ToBool(const JavaValue& value) {
    const bool* b = std::get_if<bool>(&value);
    return b != nullptr && *b;
}

// Only a stored int counts. A 64-bit value is not narrowed and gives 0, just like a failed call,
// so callers cannot tell failure from a real 0.
int JavaObject::ToInt(const JavaValue& value) {
    const int* i = std::get_if<int>(&value);
    return i != nullptr ? *i : 0;
}

std::string JavaObject::ToString(const JavaValue& value) {
    const std::string* s = std::get_if<std::string>(&value);
    return s != nullptr ? *s : std::string();
}

}  // namespace OrvSDK
