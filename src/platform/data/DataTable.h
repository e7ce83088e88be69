#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/data/DataTableBase.h"

namespace platform {

// A loaded table of rows of type T, in file order, with an index by id.
template <typename T>
class DataTable final : public DataTableBase {
public:
    using DataTableBase::DataTableBase;

    // The row with that id, or nullptr.
    const T* GetDataRow(int id) const {
        const auto it = m_Index.find(id);
        return it == m_Index.end() ? nullptr : it->second;
    }
    // Every row in file order.
    const std::vector<const T*>& GetAllDataRows() const { return m_Rows; }

    // The first row, in file order, for which predicate holds; nullptr when none does.
    template <typename Predicate>
    const T* FindDataRow(Predicate&& predicate) const {
        for (const T* row : m_Rows) {
            if (predicate(*row)) {
                return row;
            }
        }
        return nullptr;
    }

    std::type_index RowType() const override { return typeid(T); }
    int Count() const override { return static_cast<int>(m_Rows.size()); }
    bool HasDataRow(int id) const override { return m_Index.contains(id); }
    const DataRowBase* GetDataRowBase(int id) const override { return GetDataRow(id); }
    const DataRowBase* GetDataRowBaseAt(int index) const override {
        return index >= 0 && index < Count() ? m_Rows[static_cast<std::size_t>(index)] : nullptr;
    }
    void RemoveAllDataRows() override {
        m_Rows.clear();
        m_Index.clear();
        m_Owned.clear();
    }

    auto begin() const { return m_Rows.begin(); }
    auto end() const { return m_Rows.end(); }

protected:
    std::unique_ptr<DataRowBase> NewDataRow() const override { return std::make_unique<T>(); }

    void AddDataRows(std::vector<std::unique_ptr<DataRowBase>> rows) override {
        m_Rows.reserve(m_Rows.size() + rows.size());
        m_Index.reserve(m_Index.size() + rows.size());
        for (auto& row : rows) {
            const T* typed = static_cast<const T*>(row.get());
            m_Rows.push_back(typed);
            m_Index.emplace(typed->Id(), typed);
            m_Owned.push_back(std::move(row));
        }
    }

private:
    std::vector<std::unique_ptr<DataRowBase>> m_Owned;
    std::vector<const T*> m_Rows;
    std::unordered_map<int, const T*> m_Index;
};

}  // namespace platform
