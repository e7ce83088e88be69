#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/data/DataTable.h"

namespace platform {

// A row class known by its full class name, with the means to make an empty table of it.
struct DataRowType {
    using Factory = std::unique_ptr<DataTableBase> (*)(std::string name, std::string variant);

    std::string ClassName;
    std::type_index Type;
    Factory CreateTable;

    template <typename T>
    static DataRowType Of(std::string className) {
        return DataRowType{std::move(className), typeid(T), [](std::string name, std::string variant) {
                               return std::unique_ptr<DataTableBase>(
                                   std::make_unique<DataTable<T>>(std::move(name), std::move(variant)));
                           }};
    }
};

// Row classes by full class name, so a table can be loaded by its name alone.
class DataRowTypeRegistry {
public:
    template <typename T>
    void Register(std::string className) {
        Add(DataRowType::Of<T>(std::move(className)));
    }
    // Replaces an earlier registration of the same class name.
    void Add(DataRowType type);

    const DataRowType* Find(std::string_view className) const;
    const std::vector<DataRowType>& Types() const { return m_Types; }

private:
    std::vector<DataRowType> m_Types;
};

}  // namespace platform
