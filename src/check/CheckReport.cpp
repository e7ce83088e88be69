/*
 * Stores problems in the order they are added, without sorting or merging. Contains rebuilds the
 * text that Print writes, minus the newline, so a fragment may span file, line and message; a
 * change to one format must be made in both.
 */
#include "check/CheckReport.h"

#include <utility>

namespace arena {

void CheckReport::Add(std::string file, int line, std::string message) {
    m_Problems.push_back({std::move(file), line, std::move(message)});
}

bool CheckReport::Contains(const std::string& fragment) const {
    for (const Problem& problem : m_Problems) {
        std::string text = problem.File + ":" + std::to_string(problem.Line) + ": " + problem.Message;
        if (text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void CheckReport::Print(std::ostream& out) const {
    for (const Problem& problem : m_Problems) {
        out << problem.File << ':' << problem.Line << ": " << problem.Message << '\n';
    }
}

}  // namespace arena
