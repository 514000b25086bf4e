// The typed bolt classes and sizes against the standards' own values: the
// strengths of EN 1993-1-8 Table 3.1 and EN ISO 3506-1, alpha_v of Table 3.4,
// the stress areas of EN ISO 898-1; the numbers the files keep, the names,
// and the sets the checks ask for.
#include "material/bolt/fasttab.h"

#include <gtest/gtest.h>
#include <climits>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace fasttab_test { namespace {

using enum BoltClass;
using enum BoltSize;

struct ClassCase {
    BoltClass cls;
    int number;   // as the files keep it
    const char *name;
    double fyb, fub, alpha_v;
};

// 4.6 ... 10.9: f_yb, f_ub of EN 1993-1-8 Table 3.1, alpha_v of Table 3.4
// for the thread in the shear plane; 50, 70, 80: R_p0.2 and R_m of EN ISO
// 3506-1 (A2/A4), alpha_v 0.5 as the x.8 classes.
const ClassCase classes[] = {
    {Bc_4_6, 0, "4.6", 240, 400, 0.6},  {Bc_4_8, 1, "4.8", 320, 400, 0.5}, {Bc_5_6, 2, "5.6", 300, 500, 0.6},
    {Bc_5_8, 3, "5.8", 400, 500, 0.5},  {Bc_6_8, 4, "6.8", 480, 600, 0.5}, {Bc_8_8, 5, "8.8", 640, 800, 0.6},
    {Bc_10_9, 6, "10.9", 900, 1000, 0.5}, {Bc_50, 7, "50", 210, 500, 0.5},  {Bc_70, 8, "70", 450, 700, 0.5},
    {Bc_80, 9, "80", 600, 800, 0.5},
};

TEST(BoltClassTable, NamesStrengthsAndNumbers)
{
    for (const ClassCase &c : classes) {
        SCOPED_TRACE(c.name);
        const BoltClassRow &row = Bolt_Class_Row(c.cls);
        EXPECT_EQ(row.cls, c.cls);
        EXPECT_STREQ(Bolt_Class_Name(c.cls), c.name);
        EXPECT_STREQ(Get_Bolt_Class_Name(c.number), c.name);
        EXPECT_EQ(row.fyb, c.fyb);
        EXPECT_EQ(row.fub, c.fub);
        EXPECT_EQ(Get_Bolt_Class_Fyb(c.number, -1), c.fyb);
        EXPECT_EQ(Get_Bolt_Class_Fub(c.number, -1), c.fub);
        EXPECT_EQ(row.alpha_v, c.alpha_v);
        // the printed value of the class is its name read as a number
        EXPECT_EQ(Get_Bolt_Class_Value(c.number, -1), std::stod(c.name));
        EXPECT_EQ(Bolt_Class_Number(c.cls), c.number);
        EXPECT_EQ(Bolt_Class_From_Number(c.number), c.cls);
        EXPECT_EQ(Bolt_Class_From_Name(c.name), c.cls);
    }
    for (int number : {-1, 10, INT_MAX, INT_MIN}) {
        EXPECT_FALSE(Bolt_Class_From_Number(number).has_value()) << number;
        EXPECT_EQ(Get_Bolt_Class_Value(number, -1), -1.0) << number;
        EXPECT_STREQ(Get_Bolt_Class_Name(number), "") << number;
    }
    for (const char *name : {"", "8.8 ", "8", "10.90", "M20", "A4-70"})
        EXPECT_FALSE(Bolt_Class_From_Name(name).has_value()) << name;
}

// The sets by hand: stainless 50, 70, 80; high strength (HV, injection
// bolts) 8.8 and 10.9; preloadable 8.8, 10.9 and 80; the high class of the
// categories B, C and E 8.8 and up; refused under the German annex 4.8,
// 5.8 and 6.8. A class outside the table is in none.
TEST(BoltClassTable, Sets)
{
    struct {
        BoltClass cls;
        bool stainless, high, preloadable, category_high, german_refused;
    } cases[] = {
        {Bc_4_6, false, false, false, false, false}, {Bc_4_8, false, false, false, false, true},
        {Bc_5_6, false, false, false, false, false}, {Bc_5_8, false, false, false, false, true},
        {Bc_6_8, false, false, false, false, true},  {Bc_8_8, false, true, true, true, false},
        {Bc_10_9, false, true, true, true, false},   {Bc_50, true, false, false, true, false},
        {Bc_70, true, false, false, true, false},    {Bc_80, true, false, true, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(Bolt_Class_Name(c.cls));
        EXPECT_EQ(Is_Stainless(c.cls), c.stainless);
        EXPECT_EQ(Is_High_Strength(c.cls), c.high);
        EXPECT_EQ(Is_Preloadable(c.cls), c.preloadable);
        EXPECT_EQ(Is_Category_High(c.cls), c.category_high);
        EXPECT_EQ(Is_German_Refused(c.cls), c.german_refused);
        // the carbon-steel classes come first
        EXPECT_EQ(Bolt_Class_Number(c.cls) >= BOLT_CLASS_CARBON_COUNT, c.stainless);
    }
    const std::optional<BoltClass> none = Bolt_Class_From_Number(10);
    EXPECT_FALSE(Is_Stainless(none) || Is_High_Strength(none) || Is_Preloadable(none) || Is_Category_High(none) ||
                 Is_German_Refused(none));
}

// Nominal diameters and the tensile stress areas A_s of EN ISO 898-1.
TEST(BoltSizeTable, NamesDiametersAndNumbers)
{
    struct {
        BoltSize size;
        int number;
        const char *name;
        double d, As;
    } cases[] = {
        {M5, 0, "M5", 5, 14.2},     {M6, 1, "M6", 6, 20.1},     {M8, 2, "M8", 8, 36.6},
        {M10, 3, "M10", 10, 58.0},  {M12, 4, "M12", 12, 84.3},  {M16, 5, "M16", 16, 157},
        {M20, 6, "M20", 20, 245},   {M22, 7, "M22", 22, 303},   {M24, 8, "M24", 24, 353},
        {M27, 9, "M27", 27, 459},   {M30, 10, "M30", 30, 561},  {M36, 11, "M36", 36, 817},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(Bolt_Size_Name(c.size), c.name);
        EXPECT_STREQ(Get_Bolt_Size_Name(c.number), c.name);
        EXPECT_EQ(Bolt_Size_Row(c.size).d, c.d);
        EXPECT_NEAR(Get_Bolt_Stress_Area(c.number, -1), c.As, 1e-9);
        EXPECT_EQ(Bolt_Size_Number(c.size), c.number);
        EXPECT_EQ(Bolt_Size_From_Number(c.number), c.size);
        EXPECT_EQ(Bolt_Size_From_Name(c.name), c.size);
        // large-width sets from M12 on
        EXPECT_EQ(Has_Large_Width(c.size), c.d >= 12);
    }
    for (int number : {-1, 12, INT_MAX})
        EXPECT_FALSE(Bolt_Size_From_Number(number).has_value()) << number;
    for (const char *name : {"", "M 20", "m20", "M20x", "20", "M14"})
        EXPECT_FALSE(Bolt_Size_From_Name(name).has_value()) << name;
    EXPECT_FALSE(Has_Large_Width(std::nullopt));
}

// The record keeps numbers; the class in force is the derived one once the
// fastener was checked, and a number outside the table names no class.
TEST(BoltClassOfARecord, ChosenAndInForce)
{
    FastenerRecord f;
    Init_Fastener(&f);
    Set_Bolt_Class(&f, Bc_8_8);
    Set_Bolt_Size(&f, M24);
    EXPECT_EQ(f.bolt_class, 5);
    EXPECT_EQ(f.size, 8);
    EXPECT_EQ(Bolt_Class_Of(&f), Bc_8_8);
    EXPECT_EQ(Rule_Class_Of(&f), Bc_8_8);   // not yet checked: derived_class -1
    EXPECT_EQ(Bolt_Size_Of(&f), M24);
    EXPECT_FALSE(Derived_Size_Of(&f).has_value());
    f.derived_class = 6;
    f.derived_size = 4;
    EXPECT_EQ(Rule_Class_Of(&f), Bc_10_9);
    EXPECT_EQ(Derived_Size_Of(&f), M12);
    f.bolt_class = 10;
    f.derived_class = -1;
    EXPECT_FALSE(Bolt_Class_Of(&f).has_value());
    EXPECT_FALSE(Rule_Class_Of(&f).has_value());
    EXPECT_FALSE(Bolt_Class_Of(nullptr).has_value());
}

} } // namespace fasttab_test
