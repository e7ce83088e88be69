#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace OrvSDK {

// The argument shapes the plug-in's static methods take, in the order they are passed.
using JavaArg = std::variant<bool, int, std::int64_t, float, double, std::string, std::vector<std::int64_t>>;

enum class JavaType { Void, Bool, Int, Long, String };

// Void calls and failed calls give monostate.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, std::string>;

const char* JavaTypeName(JavaType type);

// Turns a C++ argument into the Java shape it is passed as. String literals must become strings, not booleans.
template <typename T>
JavaArg MakeJavaArg(T&& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, bool>) {
        return JavaArg{std::in_place_type<bool>, value};
    } else if constexpr (std::is_same_v<V, int>) {
        return JavaArg{std::in_place_type<int>, value};
    } else if constexpr (std::is_same_v<V, std::int64_t> || std::is_same_v<V, long long>) {
        return JavaArg{std::in_place_type<std::int64_t>, static_cast<std::int64_t>(value)};
    } else if constexpr (std::is_same_v<V, float>) {
        return JavaArg{std::in_place_type<float>, value};
    } else if constexpr (std::is_same_v<V, double>) {
        return JavaArg{std::in_place_type<double>, value};
    } else if constexpr (std::is_same_v<V, std::vector<std::int64_t>>) {
        return JavaArg{std::in_place_type<std::vector<std::int64_t>>, std::forward<T>(value)};
    } else {
        return JavaArg{std::in_place_type<std::string>, std::string(std::forward<T>(value))};
    }
}

}  // namespace OrvSDK

namespace OrvSDK {

// The JNI descriptor of a static method taking these arguments and giving this result, e.g. "(ZI)Ljava/lang/String;".
std::string JavaSignature(JavaType result, const std::vector<JavaArg>& args);

}  // namespace OrvSDK
