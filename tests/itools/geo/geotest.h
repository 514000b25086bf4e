// Helpers shared by the plane-geometry tests.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using GeoPts = std::vector<std::pair<double, double>>;

// The n points of x, y are the expected ones, in order.
inline void expect_points(const double *x, const double *y, int n, const GeoPts &want,
                          double tol = 1e-12)
{
    ASSERT_EQ((size_t)n, want.size());
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(x[i], want[i].first, tol) << "point " << i;
        EXPECT_NEAR(y[i], want[i].second, tol) << "point " << i;
    }
}
