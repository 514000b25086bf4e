// Assertions the end plate and the column flange share for three bolt rows
// whose group of rows 2 and 3 governs the last row (the groups (1,2), (1,3)
// and (2,3) with their hand resistances).
#pragma once
#include <gtest/gtest.h>

// Groups and rows after the excess distribution: each row alone takes
// `single`, row 3 keeps `row_3`.
template <class Comp>
void Expect_Three_Row_Groups(const Comp &c, double single, double g13, double g23, double row_3)
{
    const int groups[][2] = {{0, 1}, {0, 2}, {1, 2}};
    const double F[] = {2.0 * single, g13, g23};
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(c.first_row_grp[g], groups[g][0]) << g;
        EXPECT_EQ(c.last_row_grp[g], groups[g][1]) << g;
        EXPECT_NEAR(c.F_grp[g], F[g], 1e-6 * F[g]) << g;
    }
    EXPECT_NEAR(c.F_row[0], single, 1e-6 * single);
    EXPECT_NEAR(c.F_row[1], single, 1e-6 * single);
    EXPECT_NEAR(c.F_row[2], row_3, 1e-6 * single);
}

// The governing group is that of rows 2 and 3.
template <class Comp>
void Expect_Governing_Rows_2_3(const Comp &c, double g23)
{
    EXPECT_NEAR(c.F_group, g23, 1e-6 * g23);
    EXPECT_EQ(c.n_group, 2);
    EXPECT_EQ(c.first_row_group, 1);
}
