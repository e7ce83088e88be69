/*
 * Provides two data rows that tests can fill, copy out and compare. Each row lists its fields once
 * in a Columns template, and whatever io object is passed in visits them in that order. TestRow
 * also feeds two of its columns into a property array, while CompoundRow covers the vector,
 * quaternion, rectangle and colour types.
 */
#pragma once

#include <string>

#include "platform/data/DataMath.h"
#include "platform/data/DataRowBase.h"
#include "platform/data/DataRowPropertyArray.h"

// A row with one column of every kind the readers know, and a numbered pair for a property array.
class TestRow : public platform::DataRow<TestRow> {
public:
    int Count() const { return m_Count; }
    float Speed() const { return m_Speed; }
    bool Enabled() const { return m_Enabled; }
    const std::string& Name() const { return m_Name; }
    const glm::vec3& Position() const { return m_Position; }
    int Slot1() const { return m_Slot1; }
    int Slot2() const { return m_Slot2; }

    bool operator==(const TestRow&) const = default;

protected:
    // Keys each value by the number in its column name: 1 gives m_Slot1 and 2 gives m_Slot2.
    void GeneratePropertyArray() override { m_SlotArray.Assign({{1, m_Slot1}, {2, m_Slot2}}); }

private:
    // Columns is private, so the base needs this friendship to call it.
    friend class platform::DataRow<TestRow>;

    // Self can be a const or a mutable row, so one list can serve both writing and reading. The
    // order of the calls is the column order, and moving a line changes which column fills which
    // field.
    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_Count);
        io(self.m_Speed);
        io(self.m_Enabled);
        io(self.m_Name);
        io(self.m_Position);
        io(self.m_Slot1);
        io(self.m_Slot2);
    }

    int m_Count = 0;
    float m_Speed = 0;
    bool m_Enabled = false;
    std::string m_Name;
    glm::vec3 m_Position{};
    int m_Slot1 = 0;
    int m_Slot2 = 0;

    PLATFORM_DATA_ROW_ARRAY(int, Slot);
};

// Every compound kind, for the binary round trip.
class CompoundRow : public platform::DataRow<CompoundRow> {
public:
    bool operator==(const CompoundRow&) const = default;

    glm::vec2 V2{};
    glm::vec4 V4{};
    // glm::quat takes w first, so this is the identity rotation.
    glm::quat Q{1, 0, 0, 0};
    platform::Rect R;
    platform::Color C;
    platform::Color32 C32;

private:
    friend class platform::DataRow<CompoundRow>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.V2);
        io(self.V4);
        io(self.Q);
        io(self.R);
        io(self.C);
        io(self.C32);
    }
};
