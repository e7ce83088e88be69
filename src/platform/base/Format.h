#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

// One argument of a game format string, converted when the call is made.
class FormatArg {
public:
    enum class Kind { Integer, Unsigned, Float, Double, Text };

    template <typename T>
    requires(std::is_integral_v<T>&& std::is_signed_v<T> && !std::is_same_v<T, bool>) FormatArg(T value)
        : m_Kind(Kind::Integer), m_Int(value) {}
    template <typename T>
    requires(std::is_integral_v<T>&& std::is_unsigned_v<T> && !std::is_same_v<T, bool>) FormatArg(T value)
        : m_Kind(Kind::Unsigned), m_Uint(value) {}
    template <typename T>
    requires std::is_enum_v<T> FormatArg(T value) : m_Kind(Kind::Integer), m_Int(static_cast<std::int64_t>(value)) {}
    FormatArg(bool value) : m_Kind(Kind::Text), m_Text(value ? "True" : "False") {}
    FormatArg(float value) : m_Kind(Kind::Float), m_Double(value) {}
    FormatArg(double value) : m_Kind(Kind::Double), m_Double(value) {}
    FormatArg(const char* value) : m_Kind(Kind::Text), m_Text(value ? value : "") {}
    FormatArg(std::string_view value) : m_Kind(Kind::Text), m_Text(value) {}
    FormatArg(const std::string& value) : m_Kind(Kind::Text), m_Text(value) {}

    // Appends the argument formatted with a format item's spec ("" for none, "00", "0.0", "F2", "D3", "N0").
    void AppendTo(std::string& out, std::string_view spec) const;

private:
    Kind m_Kind;
    std::int64_t m_Int = 0;
    std::uint64_t m_Uint = 0;
    double m_Double = 0;
    std::string m_Text;
};

// The game's composite format strings: "{0}", "{1:00}", "{{" and "}}" for literal braces.
// An item whose index has no argument, or that is malformed, is copied through unchanged; formatting never fails.
std::string FormatArgs(std::string_view format, const FormatArg* args, std::size_t count);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(format, nullptr, 0);
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(format, list, sizeof...(Args));
    }
}

// Shortest text that reads back as the same value ("0.5", "1", "-2.25"), as the game prints numbers.
std::string NumberToString(double value);
std::string NumberToString(float value);

}  // namespace platform
