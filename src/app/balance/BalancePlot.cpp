/*
 * Draws the summaries as one SVG image with two panels that share their horizontal positions: won
 * and tied shares above, match lengths below. Svg first gives each summary an x position, then
 * sets the scale of each panel, then appends the shapes. SVG paints in document order, so the
 * bands and grid come first and the data lies over them. Summaries of one mode must stand next to
 * each other, since a change of mode opens a gap and breaks the lines.
 */
#include "app/balance/BalancePlot.h"

#include <algorithm>
#include <cmath>

#include "app/balance/BalanceCsv.h"

namespace arena {

// Escapes in a single pass over the input, so the `&` of an entity just written is not escaped
// again: "<1 & 2" becomes "&lt;1 &amp; 2".
std::string SvgEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

namespace {

constexpr double Width = 1000.0;
constexpr double Left = 60.0;
constexpr double Right = 20.0;
constexpr double PanelHeight = 220.0;
constexpr double TopPanel = 50.0;
// 50 + 220 + 70 = 340. The 70 between the panels holds the upper panel's level names and the lower
// panel's heading.
constexpr double BottomPanel = TopPanel + PanelHeight + 70.0;
// 340 + 220 + 60 = 620, the last 60 being room for the lower level names and the caption.
constexpr double Height = BottomPanel + PanelHeight + 60.0;

// One decimal for every coordinate keeps the file small and its text the same from run to run.
std::string N(double value) {
    return FixedNumber(value, 1);
}

// Only `text` is escaped. `anchor` here, like `style` in the helpers below, goes into the markup
// as it is and must be well-formed already.
std::string Text(double x, double y, const std::string& text, const char* anchor = "start", int size = 12) {
    return "<text x=\"" + N(x) + "\" y=\"" + N(y) + "\" font-size=\"" + std::to_string(size) + "\" text-anchor=\"" +
           anchor + "\">" + SvgEscape(text) + "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2, const char* style) {
    return "<line x1=\"" + N(x1) + "\" y1=\"" + N(y1) + "\" x2=\"" + N(x2) + "\" y2=\"" + N(y2) + "\" " + style +
           "/>\n";
}

std::string Rect(double x, double y, double w, double h, const char* style) {
    return "<rect x=\"" + N(x) + "\" y=\"" + N(y) + "\" width=\"" + N(w) + "\" height=\"" + N(h) + "\" " + style +
           "/>\n";
}

// A polyline through the points of one mode, broken where the mode changes so the championships do not join
// the levels.
std::string Series(const std::vector<LevelSummary>& s, const std::vector<double>& xs, const std::vector<double>& ys,
                   const char* style) {
    std::string out;
    std::string points;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Closes the line at the last point of the old mode; the current point then starts a new
        // one. `xs` and `ys` need an entry for each summary.
        if (i > 0 && s[i].Mode != s[i - 1].Mode && !points.empty()) {
            out += "<polyline fill=\"none\" " + std::string(style) + " points=\"" + points + "\"/>\n";
            points.clear();
        }
        points += (points.empty() ? "" : " ") + N(xs[i]) + "," + N(ys[i]);
    }
    if (!points.empty()) {
        out += "<polyline fill=\"none\" " + std::string(style) + " points=\"" + points + "\"/>\n";
    }
    return out;
}

}  // namespace

std::string BalancePlot::Svg(const std::vector<LevelSummary>& summaries, const std::string& title) {
    const double plotWidth = Width - Left - Right;
    const std::size_t count = summaries.size();
    // A gap of one slot between modes.
    std::vector<double> slots;
    // Counts slots, gaps included. A tutorial followed by two levels takes slots 0, 2 and 3 and
    // leaves `slot` at 4.
    double slot = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && summaries[i].Mode != summaries[i - 1].Mode) {
            slot += 1.0;
        }
        slots.push_back(slot);
        slot += 1.0;
    }
    // The plot is 920 wide, so 4 slots give a step of 230. The lower bound of 1 avoids dividing by
    // zero when there are no summaries.
    const double step = plotWidth / std::max(1.0, slot);
    std::vector<double> xs;
    for (double s : slots) {
        // The half puts the mark in the middle of its slot: slot 0 with a step of 230 lands at 60
        // + 115 = 175.
        xs.push_back(Left + (s + 0.5) * step);
    }
    // Starting from the band's upper edge keeps the whole band inside the panel even when all
    // matches are short.
    double topSeconds = SecondsBandHigh;
    for (const LevelSummary& s : summaries) {
        topSeconds = std::max(topSeconds, s.P90Seconds);
    }
    // Rounds up to a full minute so the top of the panel falls on a grid line: 200 s becomes 240
    // s.
    topSeconds = std::ceil(topSeconds / 60.0) * 60.0;
    // SVG's y grows downwards, hence the 1 minus: 100 % lands at 50, the panel's top, 40 % at 182
    // and 0 % at 270.
    auto shareY = [](double percent) { return TopPanel + PanelHeight * (1.0 - percent / 100.0); };
    // Same mapping for the lower panel: with a top of 240 s, a 60 s match lands at 340 + 220 *
    // 0.75 = 505.
    auto secondsY = [topSeconds](double seconds) { return BottomPanel + PanelHeight * (1.0 - seconds / topSeconds); };

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + N(Width) + "\" height=\"" + N(Height) +
           "\" viewBox=\"0 0 " + N(Width) + " " + N(Height) + "\" font-family=\"sans-serif\">\n";
    svg += Rect(0, 0, Width, Height, "fill=\"white\"");
    svg += Text(Width / 2, 24, title, "middle", 16);

    // Won share panel.
    svg += Text(Left, TopPanel - 8, "won and tied share per level (band: won 40-90 %)");
    // The band's high bound gives the smaller y, so it is the rectangle's top, and low minus high
    // gives a positive height. The figures in the headings of both panels are typed out and do not
    // follow the band constants.
    svg += Rect(Left, shareY(WonBandHigh), plotWidth, shareY(WonBandLow) - shareY(WonBandHigh),
                "fill=\"#bfe3bf\" fill-opacity=\"0.6\"");
    for (int p = 0; p <= 100; p += 25) {
        svg += Line(Left, shareY(p), Left + plotWidth, shareY(p), "stroke=\"#dddddd\"");
        svg += Text(Left - 6, shareY(p) + 4, std::to_string(p) + " %", "end", 11);
    }
    svg += Rect(Left, TopPanel, plotWidth, PanelHeight, "fill=\"none\" stroke=\"#444444\"");
    std::vector<double> won;
    std::vector<double> tied;
    for (const LevelSummary& s : summaries) {
        won.push_back(shareY(s.WonPercent));
        tied.push_back(shareY(s.TiedPercent));
    }
    // Tied goes in before won, so the won line stays on top where the two cross.
    svg += Series(summaries, xs, tied, "stroke=\"#d08020\" stroke-width=\"1.5\" stroke-dasharray=\"4 3\"");
    svg += Series(summaries, xs, won, "stroke=\"#2060c0\" stroke-width=\"2\"");
    for (std::size_t i = 0; i < count; ++i) {
        // The nested title element is what browsers show on hovering. The circles also mark a mode
        // with a single summary, whose one-point polyline draws no line.
        svg += "<circle cx=\"" + N(xs[i]) + "\" cy=\"" + N(won[i]) + "\" r=\"2.5\" fill=\"#2060c0\"><title>" +
               SvgEscape(BalanceLabel(summaries[i].Mode, summaries[i].Row) + ": won " +
                         FixedNumber(summaries[i].WonPercent, 1) + " %, tied " +
                         FixedNumber(summaries[i].TiedPercent, 1) + " %") +
               "</title></circle>\n";
    }
    svg += Line(Left + plotWidth - 150, TopPanel + 14, Left + plotWidth - 130, TopPanel + 14,
                "stroke=\"#2060c0\" stroke-width=\"2\"");
    svg += Text(Left + plotWidth - 125, TopPanel + 18, "won", "start", 11);
    svg += Line(Left + plotWidth - 85, TopPanel + 14, Left + plotWidth - 65, TopPanel + 14,
                "stroke=\"#d08020\" stroke-width=\"1.5\" stroke-dasharray=\"4 3\"");
    svg += Text(Left + plotWidth - 60, TopPanel + 18, "tied", "start", 11);

    // Match length panel.
    svg +=
        Text(Left, BottomPanel - 8, "median match seconds per level, whisker to the 90th percentile (band: 60-150 s)");
    svg += Rect(Left, secondsY(SecondsBandHigh), plotWidth, secondsY(SecondsBandLow) - secondsY(SecondsBandHigh),
                "fill=\"#dcdcf4\" fill-opacity=\"0.7\"");
    // The extra half second keeps the topmost grid line in even if rounding left `topSeconds` a
    // hair low. A top of 240 s gives five lines, 0 to 240.
    for (double t = 0.0; t <= topSeconds + 0.5; t += 60.0) {
        svg += Line(Left, secondsY(t), Left + plotWidth, secondsY(t), "stroke=\"#dddddd\"");
        svg += Text(Left - 6, secondsY(t) + 4, FixedNumber(t, 0) + " s", "end", 11);
    }
    svg += Rect(Left, BottomPanel, plotWidth, PanelHeight, "fill=\"none\" stroke=\"#444444\"");
    // Bars fill 60 % of a slot and never get thinner than one unit, so they stay visible in a
    // crowded plot.
    const double barWidth = std::max(1.0, step * 0.6);
    for (std::size_t i = 0; i < count; ++i) {
        const LevelSummary& s = summaries[i];
        const double top = secondsY(s.MedianSeconds);
        // A bar hangs from the median's y down to the panel's base, so its height is the base
        // minus `top`.
        svg += "<rect x=\"" + N(xs[i] - barWidth / 2) + "\" y=\"" + N(top) + "\" width=\"" + N(barWidth) +
               "\" height=\"" + N(BottomPanel + PanelHeight - top) + "\" fill=\"#6070b0\"><title>" +
               SvgEscape(BalanceLabel(s.Mode, s.Row) + ": median " + FixedNumber(s.MedianSeconds, 1) + " s, p90 " +
                         FixedNumber(s.P90Seconds, 1) + " s") +
               "</title></rect>\n";
        // The whisker runs from the bar's top to the 90th percentile and ends in a cap half as
        // wide as the bar.
        svg += Line(xs[i], top, xs[i], secondsY(s.P90Seconds), "stroke=\"#202040\"");
        svg += Line(xs[i] - barWidth / 4, secondsY(s.P90Seconds), xs[i] + barWidth / 4, secondsY(s.P90Seconds),
                    "stroke=\"#202040\"");
    }

    // Level names under both panels: every label when they fit, else every fifth level and each mode's first.
    const bool all = step >= 28.0;
    for (std::size_t i = 0; i < count; ++i) {
        const LevelSummary& s = summaries[i];
        const bool first = i == 0 || s.Mode != summaries[i - 1].Mode;
        // The number as it is printed, so the labels that survive thinning are round ones: row 4
        // is level 5 and keeps its label, while championship rows count from 0.
        const int number = s.Mode == BalanceMode::Level ? s.Row + 1 : s.Row;
        // All labels fit up to 32 slots (920 / 32 = 28.75). With 47 levels the step is about 19.6,
        // which leaves 1, 5, 10 and so on up to 45.
        if (!all && !first && number % 5 != 0) {
            continue;
        }
        std::string label = s.Mode == BalanceMode::Tutorial ? "T"
                            : s.Mode == BalanceMode::Champ  ? "C" + std::to_string(s.Row)
                                                            : std::to_string(s.Row + 1);
        // Each pass draws the same tick and label at the base of one panel, so both can be read on
        // their own.
        for (double base : {TopPanel + PanelHeight, BottomPanel + PanelHeight}) {
            svg += Line(xs[i], base, xs[i], base + 4, "stroke=\"#444444\"");
            svg += Text(xs[i], base + 16, label, "middle", 10);
        }
    }
    svg += Text(Left + plotWidth / 2, Height - 16, "level (T: tutorial, C: championship row)", "middle", 12);
    svg += "</svg>\n";
    return svg;
}

}  // namespace arena
