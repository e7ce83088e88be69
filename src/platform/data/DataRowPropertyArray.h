#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Format.h"

namespace platform {

// Raised by a property array accessor for a key or position the row does not have. Callers are not expected to
// catch it: a table must match the indices its users ask for.
class DataRowArrayError : public std::out_of_range {
public:
    explicit DataRowArrayError(const std::string& message) : std::out_of_range(message) {}
};

// The (key, value) pairs a row builds from its numbered columns (PlayerCamp1..PlayerCamp6 -> keys 1..6).
template <typename T>
class DataRowPropertyArray {
public:
    void Assign(std::initializer_list<std::pair<int, T>> pairs) { m_Pairs.assign(pairs.begin(), pairs.end()); }

    int Count() const { return static_cast<int>(m_Pairs.size()); }

    // accessor is the public accessor's name, for the error text.
    T Get(int id, std::string_view accessor) const {
        // Keys are normally 1..n in order, so try the direct slot before the scan.
        if (id >= 1 && id <= Count() && m_Pairs[static_cast<std::size_t>(id - 1)].first == id) {
            return m_Pairs[static_cast<std::size_t>(id - 1)].second;
        }
        for (const auto& [key, value] : m_Pairs) {
            if (key == id) {
                return value;
            }
        }
        throw DataRowArrayError(Format("{0} with invalid id '{1}'.", accessor, id));
    }

    T GetAt(int index, std::string_view accessor) const {
        if (index < 0 || index >= Count()) {
            throw DataRowArrayError(Format("{0} with invalid index '{1}'.", accessor, index));
        }
        return m_Pairs[static_cast<std::size_t>(index)].second;
    }

    bool operator==(const DataRowPropertyArray&) const = default;

private:
    std::vector<std::pair<int, T>> m_Pairs;
};

}  // namespace platform

// Declares a row's property array Name with its accessors NameCount(), GetName(id) and GetNameAt(index).
// Leaves the class in the private section.
#define PLATFORM_DATA_ROW_ARRAY(Type, Name)                    \
public:                                                        \
    int Name##Count() const {                                  \
        return m_##Name##Array.Count();                        \
    }                                                          \
    Type Get##Name(int id) const {                             \
        return m_##Name##Array.Get(id, "Get" #Name);           \
    }                                                          \
    Type Get##Name##At(int index) const {                      \
        return m_##Name##Array.GetAt(index, "Get" #Name "At"); \
    }                                                          \
                                                               \
private:                                                       \
    ::platform::DataRowPropertyArray<Type> m_##Name##Array
