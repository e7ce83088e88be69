#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace arena {

// Problems found by the data check, each tied to a file (relative to the assets folder) and a line (1-based).
class CheckReport {
public:
    // A message quotes the data it complains of; past this many bytes the rest is cut. [Units: bytes]
    static constexpr std::size_t MaxMessageBytes = 240;

    // Control bytes and bytes that are not UTF-8 are written as \xNN, so a binary file in a table's place prints
    // as text a terminal shows safely.
    void Add(std::string file, int line, std::string message);

    bool Empty() const { return m_Problems.empty(); }
    int Count() const { return static_cast<int>(m_Problems.size()); }
    // True when some problem's text contains the fragment (tests).
    bool Contains(const std::string& fragment) const;

    // One "<file>:<line>: <message>" per problem, in the order found.
    void Print(std::ostream& out) const;

private:
    struct Problem {
        std::string File;
        int Line = 0;
        std::string Message;
    };
    std::vector<Problem> m_Problems;
};

}  // namespace arena
