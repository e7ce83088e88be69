/*
 * Turns the raw output and exit status of one worker into an outcome. The report line is picked
 * out of the output, parsed, matched against the job and checked for its fields before any figure
 * is taken from it. Each failed step returns early with a reason, and the result stays NoResult
 * unless the report names a known ending and the worker also exited with status 0.
 */
#include "app/balance/MatchOutcome.h"

#include <nlohmann/json.hpp>

#include "platform/base/Format.h"

namespace arena {

namespace {

// Walks back from the end one line at a time and returns the last line that starts with '{', or an
// empty string. In "{a}\nbye\n" it passes the empty tail and "bye", then returns "{a}". Log lines
// after the report therefore do no harm, but a report that is indented or spread over several
// lines is not recognised.
std::string LastJsonLine(const std::string& output) {
    std::size_t end = output.size();
    while (end > 0) {
        const std::size_t start = output.rfind('\n', end - 1);
        const std::size_t from = start == std::string::npos ? 0 : start + 1;
        if (from < end && output[from] == '{') {
            return output.substr(from, end - from);
        }
        if (start == std::string::npos) {
            break;
        }
        end = start;
    }
    return std::string();
}

// The mode text a report has to carry for the job, compared exactly, including case.
const char* ExpectedMode(BalanceMode mode) {
    switch (mode) {
        case BalanceMode::Tutorial:
            return "Guide";
        case BalanceMode::Level:
            return "Level";
        case BalanceMode::Champ:
            return "Championships";
    }
    return "Level";
}

// Whether the report is of the row the job asked for; otherwise the reason.
std::string WrongMatch(const BalanceJob& job, const nlohmann::json& report) {
    const std::string mode = report.value("mode", std::string());
    if (mode != ExpectedMode(job.Mode)) {
        return platform::Format("the report is of a {0} match, not the {1} asked for", mode, ExpectedMode(job.Mode));
    }
    // A report without logicLevel reads as -2 and so fails for any other row. A tutorial job has
    // no row check; its mode alone decides.
    if (job.Mode == BalanceMode::Level && report.value("logicLevel", -2) != job.Row) {
        return platform::Format("the report is of level row {0}, not row {1}", report.value("logicLevel", -2), job.Row);
    }
    if (job.Mode == BalanceMode::Champ) {
        // The type is tested before the value is read, so a missing or non-integer champLevel
        // becomes a mismatch rather than an exception.
        const auto champ = report.find("champLevel");
        if (champ == report.end() || !champ->is_number_integer() || champ->get<int>() != job.Row) {
            return platform::Format("the report is not of championship row {0}", job.Row);
        }
    }
    return std::string();
}

}  // namespace

const char* MatchResultName(MatchResult result) {
    switch (result) {
        case MatchResult::Won:
            return "won";
        case MatchResult::Tied:
            return "tied";
        case MatchResult::Failed:
            return "failed";
        case MatchResult::NoResult:
            break;
    }
    return "no result";
}

MatchOutcome MatchOutcome::FromReport(const BalanceJob& job, const std::string& output, int exitStatus) {
    MatchOutcome outcome;
    outcome.Job = job;
    const std::string line = LastJsonLine(output);
    if (line.empty()) {
        outcome.Problem = platform::Format("no match report (exit status {0})", exitStatus);
        return outcome;
    }
    // With exceptions turned off, malformed text such as a line cut short gives a discarded value,
    // which the next test catches.
    const nlohmann::json report = nlohmann::json::parse(line, nullptr, false);
    if (report.is_discarded() || !report.is_object()) {
        outcome.Problem = "the match report is not a JSON object";
        return outcome;
    }
    if (std::string wrong = WrongMatch(job, report); !wrong.empty()) {
        outcome.Problem = std::move(wrong);
        return outcome;
    }
    const auto seconds = report.find("matchSeconds");
    const auto knockOvers = report.find("knockOvers");
    const auto towers = report.find("towersBuilt");
    const auto result = report.find("result");
    // The length may be a whole or a fractional number, while the two counts must be integers.
    // Checking everything first means the reads below cannot throw and no outcome is left half
    // filled.
    if (seconds == report.end() || !seconds->is_number() || knockOvers == report.end() ||
        !knockOvers->is_number_integer() || towers == report.end() || !towers->is_number_integer() ||
        result == report.end() || !result->is_string()) {
        outcome.Problem = "the match report lacks its result, matchSeconds, knockOvers or towersBuilt";
        return outcome;
    }
    outcome.MatchSeconds = seconds->get<double>();
    outcome.KnockOvers = knockOvers->get<int>();
    outcome.TowersBuilt = towers->get<int>();
    const std::string name = result->get<std::string>();
    if (name == "Success") {
        outcome.Result = MatchResult::Won;
    } else if (name == "Tied") {
        outcome.Result = MatchResult::Tied;
    } else if (name == "Fail") {
        outcome.Result = MatchResult::Failed;
    } else {
        // Result keeps its default of NoResult here, although the length and counts are already
        // set; a reader has to look at Result before using them.
        outcome.Problem = platform::Format("the match did not finish (result {0}, exit status {1})", name, exitStatus);
    }
    // A bad exit overrules even a complete report. Outcomes already without a result are left out
    // so that their more precise reason is kept.
    if (outcome.Result != MatchResult::NoResult && exitStatus != 0) {
        outcome.Result = MatchResult::NoResult;
        outcome.Problem = platform::Format("the worker ended with exit status {0} after its report", exitStatus);
    }
    return outcome;
}

}  // namespace arena
