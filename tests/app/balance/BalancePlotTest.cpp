/*
 * Checks the SVG text that BalancePlot::Svg draws from level summaries, with a small hand-written
 * checker in place of an XML parser. WellFormedProblem reads the text once from left to right,
 * keeps a stack of open element names, and relies on NameLength and EntityAt for names and
 * references. The checker has a test of its own, because the plot tests rest on its empty answer.
 * Level and Sweep build the summaries that are drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/balance/BalancePlot.h"

namespace arena {
namespace {

// Accepts a narrower set than XML does: ASCII only, and ':' and '_' count only after the first
// character.
bool NameChar(char c, bool first) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return letter || (!first && ((c >= '0' && c <= '9') || c == ':' || c == '_' || c == '-'));
}

// The length of a name starting at `at` (0 when there is none).
std::size_t NameLength(const std::string& text, std::size_t at) {
    std::size_t n = 0;
    // The first character has stricter rules, which n == 0 signals: "a1=" gives 2, while "1a"
    // gives 0.
    while (at + n < text.size() && NameChar(text[at + n], n == 0)) {
        ++n;
    }
    return n;
}

// Whether an entity the XML standard knows starts at `at` (which holds '&').
bool EntityAt(const std::string& text, std::size_t at) {
    const std::size_t end = text.find(';', at);
    if (end == std::string::npos) {
        return false;
    }
    const std::string body = text.substr(at + 1, end - at - 1);
    if (body == "amp" || body == "lt" || body == "gt" || body == "quot" || body == "apos") {
        return true;
    }
    // More than two characters are needed for a digit to follow "#x". A bare "#x" is therefore
    // treated as decimal, where 'x' is no digit, and is refused.
    const bool hex = body.size() > 2 && body[0] == '#' && body[1] == 'x';
    const std::string digits = body.substr(hex ? 2 : 1);
    return body.size() > 1 && body[0] == '#' && !digits.empty() &&
           digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") == std::string::npos;
}

// Whether `xml` is well-formed: one root, every tag closed in order, attributes quoted and unique within their
// element, only the five named entities or numeric ones, no bare '<' or '&' in text. Empty when it is, else where not.
std::string WellFormedProblem(const std::string& xml) {
    // Names of the elements still open, innermost last; a closing tag must match the last one.
    std::vector<std::string> open;
    int roots = 0;
    std::size_t i = 0;
    while (i < xml.size()) {
        const char c = xml[i];
        if (c == '&') {
            if (!EntityAt(xml, i)) {
                return "bare '&' at " + std::to_string(i);
            }
            // Only the '&' is stepped over. The rest of the reference passes through the loop as
            // plain text, so outside the root its next character is still reported.
            ++i;
            continue;
        }
        if (c != '<') {
            if (open.empty() && c != '\n' && c != ' ') {
                return "text outside the root at " + std::to_string(i);
            }
            ++i;
            continue;
        }
        // Handled before ordinary tags, because '?' cannot start a name there. It is accepted only
        // at the very start of the text.
        if (xml.compare(i, 5, "<?xml") == 0) {
            const std::size_t end = xml.find("?>", i);
            if (i != 0 || end == std::string::npos) {
                return "misplaced declaration";
            }
            i = end + 2;
            continue;
        }
        // The first '>' ends the tag, so a '>' inside an attribute value is expected to be written
        // as an entity.
        const std::size_t end = xml.find('>', i);
        if (end == std::string::npos) {
            return "unclosed tag at " + std::to_string(i);
        }
        std::string tag = xml.substr(i + 1, end - i - 1);
        i = end + 1;
        if (!tag.empty() && tag[0] == '/') {
            const std::string name = tag.substr(1);
            if (open.empty() || open.back() != name) {
                return "closing </" + name + "> does not match <" + (open.empty() ? "" : open.back()) + ">";
            }
            open.pop_back();
            continue;
        }
        // The slash is taken off before the attributes are read, as it would otherwise look like a
        // nameless attribute. Such an element never goes on the stack.
        const bool selfClosing = !tag.empty() && tag.back() == '/';
        if (selfClosing) {
            tag.pop_back();
        }
        const std::size_t nameLength = NameLength(tag, 0);
        if (nameLength == 0) {
            return "a tag without a name: <" + tag + ">";
        }
        const std::string name = tag.substr(0, nameLength);
        std::vector<std::string> names;
        std::size_t at = nameLength;
        while (at < tag.size()) {
            const std::size_t start = tag.find_first_not_of(" \n\t", at);
            if (start == std::string::npos) {
                break;
            }
            // When start equals at, no space separates this attribute from what came before. The
            // length then stays 0 and the tag is refused, as with x="1"y="2".
            const std::size_t length = start > at ? NameLength(tag, start) : 0;
            if (length == 0 || tag.compare(start + length, 2, "=\"") != 0) {
                return "cannot read the attributes of <" + tag + ">";
            }
            const std::size_t valueStart = start + length + 2;
            const std::size_t valueEnd = tag.find('"', valueStart);
            if (valueEnd == std::string::npos) {
                return "an unquoted attribute in <" + tag + ">";
            }
            const std::string attribute = tag.substr(start, length);
            for (const std::string& seen : names) {
                if (seen == attribute) {
                    return "attribute " + seen + " twice in <" + name + ">";
                }
            }
            const std::string value = tag.substr(valueStart, valueEnd - valueStart);
            if (value.find('<') != std::string::npos) {
                return "a '<' in an attribute of <" + name + ">";
            }
            // Values need their own search for '&', because i has already moved past the whole
            // tag.
            for (std::size_t k = value.find('&'); k != std::string::npos; k = value.find('&', k + 1)) {
                if (!EntityAt(value, k)) {
                    return "bare '&' in an attribute of <" + name + ">";
                }
            }
            names.push_back(attribute);
            at = valueEnd + 1;
        }
        // An element met while nothing is open is a root. This has to be counted before the push
        // below, and it makes <svg/><svg/> count as two.
        if (open.empty()) {
            ++roots;
        }
        if (!selfClosing) {
            open.push_back(name);
        }
    }
    if (!open.empty()) {
        return "<" + open.back() + "> is never closed";
    }
    // Empty text also ends up here, with no roots, and is refused.
    return roots == 1 ? std::string() : "not exactly one root element";
}

TEST(WellFormedCheck, CatchesTheFaultsItLooksFor) {
    EXPECT_EQ(WellFormedProblem("<svg><g/></svg>"), "");
    EXPECT_NE(WellFormedProblem("<svg><g></svg>"), "");
    EXPECT_NE(WellFormedProblem("<svg><text>a & b</text></svg>"), "");
    EXPECT_NE(WellFormedProblem("<svg x=1/>"), "");
    EXPECT_NE(WellFormedProblem("<svg x=\"1\" x=\"2\"/>"), "");
    EXPECT_NE(WellFormedProblem("<svg/><svg/>"), "");
    EXPECT_NE(WellFormedProblem("<svg x=\"1\"y=\"2\"/>"), "");
    EXPECT_EQ(WellFormedProblem("<svg><text>&lt;&#38;&#x26;</text></svg>"), "");
}

// Sets only the figures given; the counts of won, tied and failed matches keep whatever
// LevelSummary starts with.
LevelSummary Level(BalanceMode mode, int row, double won, double tied, double median, double p90) {
    LevelSummary s;
    s.Mode = mode;
    s.Row = row;
    s.Matches = 20;
    s.WonPercent = won;
    s.TiedPercent = tied;
    s.MedianSeconds = median;
    s.P90Seconds = p90;
    return s;
}

// Gives 1 + 47 + 9 = 57 summaries. Level figures depend on the row so that a title can be traced
// back: row 46 has 95 - 46 = 49 % won and a tied share of 46 % 7 = 4, as expected of displayed
// level 47.
std::vector<LevelSummary> Sweep() {
    std::vector<LevelSummary> summaries = {Level(BalanceMode::Tutorial, 0, 100, 0, 120, 130)};
    for (int row = 0; row < 47; ++row) {
        summaries.push_back(Level(BalanceMode::Level, row, 95 - row, row % 7, 60 + 2 * row, 90 + 3 * row));
    }
    for (int row = 0; row < 9; ++row) {
        summaries.push_back(Level(BalanceMode::Champ, row, 45, 0, 100, 400));
    }
    return summaries;
}

TEST(BalancePlot, IsWellFormedWithTheTargetBandAndAMarkPerLevel) {
    const std::string svg = BalancePlot::Svg(Sweep(), "Levels <1-47> & champs \"before\"");
    EXPECT_EQ(WellFormedProblem(svg), "");
    EXPECT_NE(svg.find("Levels &lt;1-47&gt; &amp; champs &quot;before&quot;"), std::string::npos);
    // The band spans 90 % down to 40 %: on the 220-high share panel that starts at 50, from 72 to 182.
    EXPECT_NE(svg.find("<rect x=\"60.0\" y=\"72.0\" width=\"920.0\" height=\"110.0\""), std::string::npos) << svg;
    // Exactly one circle is expected per summary over the whole picture, so drawing any other mark
    // as a circle would break the count.
    std::size_t circles = 0;
    for (std::size_t at = svg.find("<circle"); at != std::string::npos; at = svg.find("<circle", at + 1)) {
        ++circles;
    }
    EXPECT_EQ(circles, Sweep().size());
    // Level titles show the row plus one, while championship titles show the row itself: row 8 is
    // "Champ 8".
    EXPECT_NE(svg.find("<title>Level 47: won 49.0 %, tied 4.0 %</title>"), std::string::npos);
    EXPECT_NE(svg.find("<title>Champ 8: median 100.0 s, p90 400.0 s</title>"), std::string::npos);
}

// A single level at zero seconds offers no spread to scale by in either direction, and an empty
// list has no largest value.
TEST(BalancePlot, OneLevelAndNoLevelsStillDrawAWellFormedPicture) {
    EXPECT_EQ(WellFormedProblem(BalancePlot::Svg({Level(BalanceMode::Level, 0, 50, 50, 0, 0)}, "one")), "");
    EXPECT_EQ(WellFormedProblem(BalancePlot::Svg({}, "none")), "");
}

}  // namespace
}  // namespace arena
