#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/DataMath.h"
#include "platform/data/DataRowParseError.h"

namespace platform {

// Reads the columns of one tab-separated row in order. Columns 0 and 2 are never read, column 1 is the id and the
// row's own columns start at 3. Every column is stripped of '"' at both ends. The first failure is kept and every
// later read is skipped, so a row class reads all its columns unconditionally and checks Failed() once.
class DataRowTextReader {
public:
    static constexpr int FirstColumn = 3;
    static constexpr int IdColumn = 1;

    explicit DataRowTextReader(std::string_view line);

    bool ReadId(int& id);

    void operator()(int& value);
    void operator()(float& value);
    void operator()(bool& value);
    void operator()(std::string& value);
    void operator()(glm::vec2& value);
    void operator()(glm::vec3& value);
    void operator()(glm::vec4& value);
    void operator()(glm::quat& value);
    void operator()(Rect& value);
    void operator()(Color& value);
    void operator()(Color32& value);

    bool Failed() const { return m_Failed; }
    const DataRowParseError& Error() const { return m_Error; }
    int ColumnCount() const { return static_cast<int>(m_Columns.size()); }
    std::string_view Column(int index) const { return m_Columns[static_cast<std::size_t>(index)]; }

private:
    // Next column to read, or nothing (and the error set) when the row is short or already failed.
    bool Next(std::string_view& text);
    template <typename T>
    void ReadWith(T& value, bool (*parse)(std::string_view, T&), const char* expected);
    void Fail(int column, std::string_view text, std::string reason);

    std::vector<std::string_view> m_Columns;
    int m_Next = FirstColumn;
    bool m_Failed = false;
    DataRowParseError m_Error;
};

}  // namespace platform
