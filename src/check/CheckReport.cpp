/*
 * Collects problems and prints them in the order added. Text is escaped and shortened once, in
 * Add, so Contains and Print both work on the stored, printable form.
 */
#include "check/CheckReport.h"

#include <utility>

#include "platform/base/Utf8Text.h"

namespace arena {

namespace {

std::string Printable(const std::string& text, std::size_t maxBytes) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    std::size_t i = 0;
    // The limit is tested before each piece, so the last one may pass it: at 239 bytes an escape
    // of four characters ends at 243.
    while (i < text.size() && out.size() < maxBytes) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
        } else if (const std::size_t length = c >= 0x80 ? platform::Utf8SequenceAt(text, i) : 0; length > 0) {
            out.append(text, i, length);
            i += length;
        } else {
            // A line break becomes \x0A, which keeps each problem on one printed line.
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
            ++i;
        }
    }
    if (i < text.size()) {
        out += "... (" + std::to_string(text.size() - i) + " more bytes)";
    }
    return out;
}

}  // namespace

void CheckReport::Add(std::string file, int line, std::string message) {
    m_Problems.push_back({Printable(file, MaxMessageBytes), line, Printable(message, MaxMessageBytes)});
}

bool CheckReport::Contains(const std::string& fragment) const {
    for (const Problem& problem : m_Problems) {
        // Built in the same form as Print writes, so a fragment may span file, line and message.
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
