/*
 * Keeps the loaded tables in one list per row type, where the variant name tells tables of the
 * same type apart. A file load reads the whole file into memory and hands it to the text load,
 * which registers an empty table first and then parses into it, taking it out again if parsing
 * fails. m_Count mirrors the total over all lists, so creating, destroying and clearing must each
 * keep it in step.
 */
#include "platform/data/DataTableManager.h"

#include <fstream>
#include <iterator>

#include "platform/base/Format.h"
#include "platform/base/RegularFile.h"

namespace platform {

// The table's name plays no part in the match: once a row type has a plain table, a second plain
// table of that type is refused even under another name.
DataTableBase* DataTableManager::GetDataTable(std::type_index type, std::string_view variant) const {
    const auto it = m_Tables.find(type);
    if (it == m_Tables.end()) {
        return nullptr;
    }
    for (const auto& table : it->second) {
        if (table->VariantName() == variant) {
            return table.get();
        }
    }
    return nullptr;
}

DataTableBase* DataTableManager::CreateDataTable(const DataRowType& type, std::string name, std::string variant,
                                                 std::string* error) {
    if (GetDataTable(type.Type, variant) != nullptr) {
        if (error) {
            *error = Format("Data table '{0}' is already loaded.", variant.empty() ? name : name + "_" + variant);
        }
        return nullptr;
    }
    auto table = type.CreateTable(std::move(name), std::move(variant));
    // Taken before the move into the list. It stays valid when the list grows, because only the
    // owning pointers move, not the table.
    DataTableBase* raw = table.get();
    m_Tables[type.Type].push_back(std::move(table));
    ++m_Count;
    return raw;
}

bool DataTableManager::DestroyDataTable(std::type_index type, std::string_view variant) {
    const auto it = m_Tables.find(type);
    if (it == m_Tables.end()) {
        return false;
    }
    auto& tables = it->second;
    for (auto t = tables.begin(); t != tables.end(); ++t) {
        if ((*t)->VariantName() == variant) {
            // Frees the table, so pointers to it or to its rows handed out earlier dangle.
            tables.erase(t);
            --m_Count;
            return true;
        }
    }
    return false;
}

DataTableLoadResult DataTableManager::LoadDataTableFromText(const DataRowType& type, std::string name,
                                                            std::string variant, std::string_view text) {
    DataTableLoadResult result;
    result.Name = variant.empty() ? name : name + "_" + variant;
    // A copy, because variant is moved from on the next line and the failure path still needs it
    // to find the table.
    const std::string variantName = variant;
    DataTableBase* table = CreateDataTable(type, std::move(name), std::move(variant), &result.Message);
    if (table == nullptr) {
        return result;
    }
    if (!table->ParseText(text, result.Message)) {
        DestroyDataTable(type.Type, variantName);
        return result;
    }
    result.Ok = true;
    return result;
}

DataTableLoadResult DataTableManager::LoadDataTableFromFile(const DataRowType& type, std::string name,
                                                            std::string variant, const std::string& path) {
    if (auto problem = RegularFile::Problem(path)) {
        DataTableLoadResult result;
        result.Name = variant.empty() ? name : name + "_" + variant;
        result.AssetName = path;
        result.Message = *problem + ".";
        return result;
    }
    std::ifstream file(path, std::ios::binary);
    std::string text;
    if (file) {
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // A file that could not be opened ends here; an empty one opens normally and goes on as empty
    // text.
    if (!file && !file.eof()) {
        DataTableLoadResult result;
        result.Name = variant.empty() ? name : name + "_" + variant;
        result.AssetName = path;
        result.Message = Format("Can not read data table file '{0}'.", path);
        return result;
    }
    DataTableLoadResult result = LoadDataTableFromText(type, std::move(name), std::move(variant), text);
    result.AssetName = path;
    return result;
}

// Types come in no fixed order, since the map is unordered; tables of one type come in the order
// they were created.
std::vector<const DataTableBase*> DataTableManager::GetAllDataTables() const {
    std::vector<const DataTableBase*> tables;
    tables.reserve(static_cast<std::size_t>(m_Count));
    for (const auto& [type, list] : m_Tables) {
        for (const auto& table : list) {
            tables.push_back(table.get());
        }
    }
    return tables;
}

void DataTableManager::Clear() {
    m_Tables.clear();
    m_Count = 0;
}

}  // namespace platform
