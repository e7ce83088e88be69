#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/data/DataRowTypeRegistry.h"
#include "platform/data/DataTable.h"
#include "platform/data/DataTableLoadResult.h"

namespace platform {

// Holds the loaded tables, one per row type and variant name (the empty variant is the plain table).
// Loading never throws: every failure comes back as a result with a message.
class DataTableManager {
public:
    template <typename T>
    DataTable<T>* GetDataTable(std::string_view variant = "") const {
        return static_cast<DataTable<T>*>(GetDataTable(typeid(T), variant));
    }
    template <typename T>
    bool HasDataTable(std::string_view variant = "") const {
        return GetDataTable(typeid(T), variant) != nullptr;
    }
    // nullptr when a table of that type and variant already exists.
    template <typename T>
    DataTable<T>* CreateDataTable(std::string name, std::string variant = "") {
        return static_cast<DataTable<T>*>(
            CreateDataTable(DataRowType::Of<T>(""), std::move(name), std::move(variant), nullptr));
    }
    template <typename T>
    bool DestroyDataTable(std::string_view variant = "") {
        return DestroyDataTable(typeid(T), variant);
    }
    template <typename T>
    DataTableLoadResult LoadDataTableFromText(std::string name, std::string_view text, std::string variant = "") {
        return LoadDataTableFromText(DataRowType::Of<T>(""), std::move(name), std::move(variant), text);
    }

    DataTableBase* GetDataTable(std::type_index type, std::string_view variant) const;
    // Fills error (when given) and returns nullptr when the table already exists.
    DataTableBase* CreateDataTable(const DataRowType& type, std::string name, std::string variant, std::string* error);
    bool DestroyDataTable(std::type_index type, std::string_view variant);

    // Creates the table and parses the text into it; on failure the table is not kept.
    DataTableLoadResult LoadDataTableFromText(const DataRowType& type, std::string name, std::string variant,
                                              std::string_view text);
    DataTableLoadResult LoadDataTableFromFile(const DataRowType& type, std::string name, std::string variant,
                                              const std::string& path);

    int Count() const { return m_Count; }
    std::vector<const DataTableBase*> GetAllDataTables() const;
    void Clear();

private:
    std::unordered_map<std::type_index, std::vector<std::unique_ptr<DataTableBase>>> m_Tables;
    int m_Count = 0;
};

}  // namespace platform
