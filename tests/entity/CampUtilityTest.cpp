/*
 * Pins the image index that belongs to each camp and the values that an ImpactData gives back.
 */
#include <gtest/gtest.h>

#include "entity/CampUtility.h"
#include "entity/ImpactData.h"

namespace arena {
namespace {

TEST(CampUtility, ImageIndexPerCamp) {
    struct Case {
        CampType Camp;
        int Index;
    };
    // Only a value that is exactly one of the six numbered camps has its own index. Public, a
    // combination such as Camp1 | Camp2, and 0 all give 0.
    const Case cases[] = {{CampType::Public, 0},        {CampType::Camp1, 1},
                          {CampType::Camp2, 2},         {CampType::Camp3, 3},
                          {CampType::Camp4, 4},         {CampType::Camp5, 5},
                          {CampType::Camp6, 6},         {CampType::Camp1 | CampType::Camp2, 0},
                          {static_cast<CampType>(0), 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CampUtility::GetImageIndex(c.Camp), c.Index) << static_cast<int>(c.Camp);
    }
}

TEST(ImpactData, HoldsItsValues) {
    constexpr ImpactData hit(CampType::Camp4, 10, 3, 1);
    // Being a static_assert, this breaks the build if the constructor or Camp() stops being
    // constexpr.
    static_assert(hit.Camp() == CampType::Camp4);
    EXPECT_EQ(hit.HP(), 10);
    EXPECT_EQ(hit.Attack(), 3);
    EXPECT_EQ(hit.Defense(), 1);
}

}  // namespace
}  // namespace arena
