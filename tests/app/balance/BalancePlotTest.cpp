#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/balance/BalancePlot.h"

namespace arena {
namespace {

// Whether `xml` is well-formed: one root, every tag closed in order, attributes quoted and unique within their
// element, only the five named entities or numeric ones, no bare '<' or '&' in text. Empty when it is, else where not.
std::string WellFormedProblem(const std::string& xml) {
    std::vector<std::string> open;
    int roots = 0;
    std::size_t i = 0;
    auto entityAt = [&](std::size_t at) {
        static const std::regex entity("^&(amp|lt|gt|quot|apos|#[0-9]+|#x[0-9a-fA-F]+);");
        return std::regex_search(xml.begin() + static_cast<std::ptrdiff_t>(at), xml.end(), entity);
    };
    while (i < xml.size()) {
        const char c = xml[i];
        if (c == '&') {
            if (!entityAt(i)) {
                return "bare '&' at " + std::to_string(i);
            }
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
        if (xml.compare(i, 5, "<?xml") == 0) {
            const std::size_t end = xml.find("?>", i);
            if (i != 0 || end == std::string::npos) {
                return "misplaced declaration";
            }
            i = end + 2;
            continue;
        }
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
        const bool selfClosing = !tag.empty() && tag.back() == '/';
        if (selfClosing) {
            tag.pop_back();
        }
        static const std::regex nameRe("^[A-Za-z][A-Za-z0-9:_-]*");
        std::smatch name;
        if (!std::regex_search(tag, name, nameRe)) {
            return "a tag without a name: <" + tag + ">";
        }
        std::string rest = name.suffix();
        static const std::regex attribute("^\\s+([A-Za-z][A-Za-z0-9:_-]*)=\"([^\"<]*)\"");
        std::vector<std::string> names;
        std::smatch a;
        while (std::regex_search(rest, a, attribute)) {
            for (const std::string& seen : names) {
                if (seen == a[1].str()) {
                    return "attribute " + seen + " twice in <" + name.str() + ">";
                }
            }
            const std::string value = a[2].str();
            for (std::size_t k = value.find('&'); k != std::string::npos; k = value.find('&', k + 1)) {
                static const std::regex entity("^&(amp|lt|gt|quot|apos|#[0-9]+|#x[0-9a-fA-F]+);");
                if (!std::regex_search(value.begin() + static_cast<std::ptrdiff_t>(k), value.end(), entity)) {
                    return "bare '&' in an attribute of <" + name.str() + ">";
                }
            }
            names.push_back(a[1].str());
            rest = a.suffix();
        }
        if (rest.find_first_not_of(" \n\t") != std::string::npos) {
            return "cannot read the attributes of <" + tag + ">";
        }
        if (open.empty()) {
            ++roots;
        }
        if (!selfClosing) {
            open.push_back(name.str());
        }
    }
    if (!open.empty()) {
        return "<" + open.back() + "> is never closed";
    }
    return roots == 1 ? std::string() : "not exactly one root element";
}

TEST(WellFormedCheck, CatchesTheFaultsItLooksFor) {
    EXPECT_EQ(WellFormedProblem("<svg><g/></svg>"), "");
    EXPECT_NE(WellFormedProblem("<svg><g></svg>"), "");
    EXPECT_NE(WellFormedProblem("<svg><text>a & b</text></svg>"), "");
    EXPECT_NE(WellFormedProblem("<svg x=1/>"), "");
    EXPECT_NE(WellFormedProblem("<svg x=\"1\" x=\"2\"/>"), "");
    EXPECT_NE(WellFormedProblem("<svg/><svg/>"), "");
}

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
    std::size_t circles = 0;
    for (std::size_t at = svg.find("<circle"); at != std::string::npos; at = svg.find("<circle", at + 1)) {
        ++circles;
    }
    EXPECT_EQ(circles, Sweep().size());
    EXPECT_NE(svg.find("<title>Level 47: won 49.0 %, tied 4.0 %</title>"), std::string::npos);
    EXPECT_NE(svg.find("<title>Champ 8: median 100.0 s, p90 400.0 s</title>"), std::string::npos);
}

TEST(BalancePlot, OneLevelAndNoLevelsStillDrawAWellFormedPicture) {
    EXPECT_EQ(WellFormedProblem(BalancePlot::Svg({Level(BalanceMode::Level, 0, 50, 50, 0, 0)}, "one")), "");
    EXPECT_EQ(WellFormedProblem(BalancePlot::Svg({}, "none")), "");
}

}  // namespace
}  // namespace arena
