// Memory wrappers: zeroed blocks small and large (the large ones take
// another path), growth of a large block, and the failure hook on both paths.
#include "vyrlib/vyrmem.h"

#include <gtest/gtest.h>

#include <cstring>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace vyrmem_test { namespace {

namespace {

// True when every byte of the block is 0.
bool All_Zero(const unsigned char *p, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (p[i] != 0)
            return false;
    return true;
}

TEST(VyrMem, ZeroedBlocksOfEverySizeAreZeroedAndUsable)
{
    struct Case {
        size_t count, size;
    } cases[] = {
        {1, 1},          // the smallest
        {100, 96},       // a few rows
        {21845, 96},     // just below the huge-page size (2 MB)
        {21846, 96},     // just above it
        {10000, 304},    // results of many combinations, not a multiple of 2 MB
        {16383, 96},     // just below three quarters of a huge page: pages of the usual size
        {16384, 96},     // three quarters of one: a huge page of its own
        {20000, 96},     // a table's two arrays of 10,000 rows: in one huge page
        {10000, 496},    // two huge pages and a last part of 0.96 MB in usual pages
        {11840, 496},    // two huge pages and a last part of 1.6 MB in a third
        {3, (2u << 20)}, // exactly three huge pages
    };
    for (const Case &c : cases) {
        const size_t n = c.count * c.size;
        auto *p = static_cast<unsigned char *>(Alloc_Zeroed_Block(__FILE__, __LINE__, "test", c.count, c.size));
        ASSERT_NE(p, nullptr) << n;
        EXPECT_TRUE(All_Zero(p, n)) << n;
        std::memset(p, 0xA5, n); // the whole block is writable
        EXPECT_EQ(p[n - 1], 0xA5) << n;
        // It grows as any block does, keeping its contents.
        p = static_cast<unsigned char *>(Realloc_Block(__FILE__, __LINE__, "test", p, 2 * n));
        ASSERT_NE(p, nullptr) << n;
        EXPECT_EQ(p[0], 0xA5) << n;
        EXPECT_EQ(p[n - 1], 0xA5) << n;
        Free_Block(__FILE__, __LINE__, "test", p);
    }
}

TEST(VyrMem, FailureHookFailsLargeAndSmallBlocksAlike)
{
    for (size_t count : {size_t{10}, size_t{100000}}) {
        Vyr_Set_Alloc_Failure(0);
        EXPECT_EQ(Alloc_Zeroed_Block(__FILE__, __LINE__, "test", count, 96), nullptr) << count;
        void *p = Alloc_Zeroed_Block(__FILE__, __LINE__, "test", count, 96); // the hook fires once
        EXPECT_NE(p, nullptr) << count;
        Free_Block(__FILE__, __LINE__, "test", p);
    }
    Vyr_Set_Alloc_Failure(-1);
}

} // namespace

} } // namespace vyrmem_test
