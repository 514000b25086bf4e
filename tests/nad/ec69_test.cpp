// EN 1996 and EN 1999 parts of the national-annex sets.
#include <cstring>

#include "nad/nadec6.h"
#include "nad/nadec9.h"
#include "nad/nadio.h"
#include "nadtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ec69_test { namespace {

// Follows the German record through writer and reader, then feeds the reader an older block and
// several it must refuse.
TEST(NadEC6, ValuesBlockAndVersions)
{
    NadEC6Params ec, de;
    Init_NAD_EC6(&ec);
    Init_NAD_EC6_DE(&de);
    EXPECT_EQ(ec.national_code, 0);
    EXPECT_DOUBLE_EQ(ec.gamma_M_masonry[1], 1.5);
    // The first 1 is the block's version and the second the national code; the three masonry
    // factors and the serviceability factor follow.
    EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC6(f, &de), WRITE_OK); }),
              " 1\n 1\n 1.500000 1.300000 1.200000 1.000000\n");
    NadEC6Params back;
    Expect_Round_Trip<NadEC6Params>(de, Write_NAD_EC6, Read_NAD_EC6, &back);
    EXPECT_EQ(back.national_code, 1);
    const double german[3] = {1.5, 1.3, 1.2};
    for (int i = 0; i < 3; i++)
        EXPECT_DOUBLE_EQ(back.gamma_M_masonry[i], german[i]);
    EXPECT_DOUBLE_EQ(back.gamma_M_masonry_sls, 1.0);

    // Version 0: the code from the block, the recommended factors.
    ASSERT_EQ(Read_Text(" 0\n 1\n", &back, Read_NAD_EC6), NAD_READ_OK);
    EXPECT_EQ(back.national_code, 1);
    // The German factor would be 1.2. A code of 1 in a version 0 block does not bring the German
    // factors with it.
    EXPECT_DOUBLE_EQ(back.gamma_M_masonry[2], 1.5);

    Init_NAD_EC6_DE(&back);
    back.gamma_M_masonry_sls = 1.1;
    // In turn: a newer version, a factor line cut short, and a block that ends before the code.
    for (const char *text : {" 2\n 1\n 1.5 1.3 1.2 1.0\n", " 1\n 1\n 1.5 1.3\n", " 1\n"})
        EXPECT_NE(Read_Leaves_Record(text, back, Read_NAD_EC6), NAD_READ_OK) << text;
}

// The compare answers 1 for EQUAL records.
TEST(NadEC6, CompareAndCopy)
{
    NadEC6Params a, b;
    Init_NAD_EC6(&a);
    Init_NAD_EC6(&b);
    EXPECT_EQ(Compare_NAD_EC6(&a, &b), 1);
    // A difference of 0.0001 is still within the tolerance, so the records count as equal until
    // the 1.6 below.
    b.gamma_M_masonry_sls = 1.0001;
    EXPECT_EQ(Compare_NAD_EC6(&a, &b), 1);
    b.gamma_M_masonry[2] = 1.6;
    EXPECT_EQ(Compare_NAD_EC6(&a, &b), 0);
    EXPECT_EQ(Compare_NAD_EC6(&a, nullptr), 0);
    Init_NAD_EC6_DE(&b);
    Copy_NAD_EC6(&a, &b);
    // The copy takes the national code along, unlike the EN 1993 one: the source is German, and
    // the records only become unequal once the code is set back to 0.
    EXPECT_EQ(Compare_NAD_EC6(&a, &b), 1);
    Set_NAD_EC6_Code(&a, 0);
    EXPECT_EQ(Compare_NAD_EC6(&a, &b), 0);
}

TEST(NadEC9, ValuesBlockAndVersions)
{
    NadEC9Params ec, de;
    Init_NAD_EC9(&ec);
    Init_NAD_EC9_DE(&de);
    // EN 1999-1-1 6.1.3 and 8.1.1.
    EXPECT_DOUBLE_EQ(ec.gamma_M1, 1.10);
    EXPECT_DOUBLE_EQ(ec.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(ec.gamma_Ma, 3.0);
    EXPECT_EQ(de.national_code, 1);
    // With the code cleared, the two records must match byte for byte: the German set differs from
    // the recommended one in nothing else.
    de.national_code = 0;
    EXPECT_EQ(std::memcmp(&ec, &de, sizeof ec), 0);
    de.national_code = 1;
    EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC9(f, &de), WRITE_OK); }),
              " 4\n 1\n 1.100000 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 "
              "3.000000 1.000000\n 1.200000\n");
    NadEC9Params back;
    Expect_Round_Trip<NadEC9Params>(de, Write_NAD_EC9, Read_NAD_EC9, &back);
    EXPECT_EQ(back.version, 4);

    // Version 1: one factor for gamma_M0 and gamma_M1.
    ASSERT_EQ(Read_Text(" 1\n 0\n 1.15 1.30 1.20\n", &back, Read_NAD_EC9), NAD_READ_OK);
    EXPECT_EQ(back.version, 1);
    // The three numbers go to M0 and M1 together, then M2, then Mp. Values version 1 lacks, such
    // as gamma_Mw, take their recommended figures.
    EXPECT_DOUBLE_EQ(back.gamma_M0, 1.15);
    EXPECT_DOUBLE_EQ(back.gamma_M1, 1.15);
    EXPECT_DOUBLE_EQ(back.gamma_M2, 1.30);
    EXPECT_DOUBLE_EQ(back.gamma_Mp, 1.20);
    EXPECT_DOUBLE_EQ(back.gamma_Mw, 1.25);
    EXPECT_DOUBLE_EQ(back.c_constant, 1.2);
    // Version 3: still one factor, now with the joints and C.
    ASSERT_EQ(Read_Text(" 3 1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 1.1\n", &back, Read_NAD_EC9),
              NAD_READ_OK);
    // After the version and the code, 1.2 fills both M0 and M1, so eight numbers cover nine
    // factors and the last one, 1.1, is the constant.
    EXPECT_DOUBLE_EQ(back.gamma_M1, 1.2);
    EXPECT_DOUBLE_EQ(back.gamma_Mp_ser, 1.9);
    EXPECT_DOUBLE_EQ(back.c_constant, 1.1);

    Init_NAD_EC9(&back);
    // The default is 3.0, so a refused read that reset the record would show.
    back.gamma_Ma = 2.5;
    for (const char *text : {" 5 1 1 1 1 1 1 1 1 1 1 1\n", " 4 1 1.1 1.1 1.25\n", ""})
        EXPECT_NE(Read_Leaves_Record(text, back, Read_NAD_EC9), NAD_READ_OK) << text;
}

// As for EN 1996, 1 means equal and a null partner counts as unequal.
TEST(NadEC9, CompareAndCopy)
{
    NadEC9Params a, b;
    Init_NAD_EC9(&a);
    EXPECT_EQ(Compare_NAD_EC9(&a, &a), 1);
    Init_NAD_EC9(&b);
    // A step of 0.001 is already too large to count as equal.
    b.gamma_Ma += 0.001;
    EXPECT_EQ(Compare_NAD_EC9(&a, &b), 0);
    EXPECT_EQ(Compare_NAD_EC9(&a, nullptr), 0);
    b.version = 2;
    Copy_NAD_EC9(&a, &b);
    // The source's version 2 is not copied, and the compare below still finds the records equal,
    // so the version plays no part in it; the national code does.
    EXPECT_EQ(a.version, 4);
    EXPECT_EQ(Compare_NAD_EC9(&a, &b), 1);
    Set_NAD_EC9_Code(&a, 1);
    EXPECT_EQ(Compare_NAD_EC9(&a, &b), 0);
}

} } // namespace ec69_test
