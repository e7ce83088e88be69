/*
 * Splits one row at its tabs into string views, then hands the columns out one by one as typed
 * values. A typed read takes its column through Next, which moves the cursor, and all but plain
 * strings then go through a DataValueParser function. Fail records the first problem, and Next
 * refuses to read once it is set. ReadId uses a fixed column and leaves the cursor alone, so it
 * can come before or after the other reads. The views point into the caller's line, which must
 * outlive the reader.
 */
#include "platform/data/DataRowTextReader.h"

#include "platform/base/Format.h"
#include "platform/data/DataValueParser.h"

namespace platform {

namespace {

// Strips every quote at both ends, not just one pair, so ""a" gives a. Quotes inside the text
// stay.
std::string_view TrimQuotes(std::string_view text) {
    while (!text.empty() && text.front() == '"') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == '"') {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

DataRowTextReader::DataRowTextReader(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    m_Columns.reserve(32);
    std::size_t start = 0;
    // Runs once more than there are tabs, so an empty line gives one empty column and a trailing
    // tab gives an empty last one.
    while (true) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            m_Columns.push_back(TrimQuotes(line.substr(start)));
            break;
        }
        m_Columns.push_back(TrimQuotes(line.substr(start, tab - start)));
        start = tab + 1;
    }
}

void DataRowTextReader::Fail(int column, std::string_view text, std::string reason) {
    if (m_Failed) {
        return;
    }
    m_Failed = true;
    m_Error.Column = column;
    m_Error.Text = std::string(text);
    m_Error.Reason = std::move(reason);
}

bool DataRowTextReader::ReadId(int& id) {
    if (ColumnCount() <= IdColumn) {
        Fail(IdColumn, "", "missing id column");
        return false;
    }
    const std::string_view text = m_Columns[IdColumn];
    if (!DataValueParser::TryParseInt(text, id)) {
        Fail(IdColumn, text, Format("expected an integer id, found '{0}'", text));
        return false;
    }
    return true;
}

bool DataRowTextReader::Next(std::string_view& text) {
    if (m_Failed) {
        return false;
    }
    // The cursor moves even when the column turns out to be missing. With 4 columns, the first
    // read takes column 3 and the second fails, naming column 4.
    const int column = m_Next++;
    if (column >= ColumnCount()) {
        Fail(column, "", Format("missing column (the row has only {0} columns)", ColumnCount()));
        return false;
    }
    text = m_Columns[static_cast<std::size_t>(column)];
    return true;
}

template <typename T>
void DataRowTextReader::ReadWith(T& value, bool (*parse)(std::string_view, T&), const char* expected) {
    std::string_view text;
    if (!Next(text)) {
        return;
    }
    if (!parse(text, value)) {
        // Next has already moved on, so the column just read is m_Next - 1. The parser leaves
        // value alone on failure, so the field keeps what it held.
        Fail(m_Next - 1, text, Format("expected {0}, found '{1}'", expected, text));
    }
}

void DataRowTextReader::operator()(int& value) {
    ReadWith(value, &DataValueParser::TryParseInt, "an integer");
}

void DataRowTextReader::operator()(float& value) {
    ReadWith(value, &DataValueParser::TryParseFloat, "a number");
}

void DataRowTextReader::operator()(bool& value) {
    ReadWith(value, &DataValueParser::TryParseBool, "true or false");
}

void DataRowTextReader::operator()(std::string& value) {
    std::string_view text;
    if (Next(text)) {
        // Copies the text, so the field does not depend on the line. An empty column is a valid
        // empty string here.
        value.assign(text);
    }
}

void DataRowTextReader::operator()(glm::vec2& value) {
    ReadWith(value, &DataValueParser::TryParseVector2, "2 comma-separated numbers");
}

void DataRowTextReader::operator()(glm::vec3& value) {
    ReadWith(value, &DataValueParser::TryParseVector3, "3 comma-separated numbers");
}

void DataRowTextReader::operator()(glm::vec4& value) {
    ReadWith(value, &DataValueParser::TryParseVector4, "4 comma-separated numbers");
}

void DataRowTextReader::operator()(glm::quat& value) {
    ReadWith(value, &DataValueParser::TryParseQuaternion, "4 comma-separated numbers (x,y,z,w)");
}

void DataRowTextReader::operator()(Rect& value) {
    ReadWith(value, &DataValueParser::TryParseRect, "4 comma-separated numbers (x,y,width,height)");
}

void DataRowTextReader::operator()(Color& value) {
    ReadWith(value, &DataValueParser::TryParseColor, "4 comma-separated numbers (r,g,b,a)");
}

void DataRowTextReader::operator()(Color32& value) {
    ReadWith(value, &DataValueParser::TryParseColor32, "4 comma-separated bytes 0-255 (r,g,b,a)");
}

}  // namespace platform
