/*
 * Builds the JNI descriptor that identifies a Java method overload, from the shapes of the
 * arguments and the result type.
 */
#include "sdk/JavaTypes.h"

namespace OrvSDK {

namespace {

// The cases follow the order of the types in JavaArg; reordering that variant without this switch
// would give wrong descriptors.
const char* ArgDescriptor(const JavaArg& arg) {
    switch (arg.index()) {
        case 0:
            return "Z";
        case 1:
            return "I";
        case 2:
            return "J";
        case 3:
            return "F";
        case 4:
            return "D";
        case 5:
            return "Ljava/lang/String;";
        // Index 6, the list of 64-bit integers, is passed as a Java long array.
        default:
            return "[J";
    }
}

const char* ResultDescriptor(JavaType type) {
    switch (type) {
        case JavaType::Void:
            return "V";
        case JavaType::Bool:
            return "Z";
        case JavaType::Int:
            return "I";
        case JavaType::Long:
            return "J";
        case JavaType::String:
            return "Ljava/lang/String;";
    }
    return "V";
}

}  // namespace

// Two strings and a void result give "(Ljava/lang/String;Ljava/lang/String;)V". No separators
// stand between the arguments, and an empty list gives "()" before the result.
std::string JavaSignature(JavaType result, const std::vector<JavaArg>& args) {
    std::string signature = "(";
    for (const JavaArg& arg : args) {
        signature += ArgDescriptor(arg);
    }
    signature += ")";
    signature += ResultDescriptor(result);
    return signature;
}

}  // namespace OrvSDK
