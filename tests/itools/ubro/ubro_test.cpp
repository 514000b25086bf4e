// Tools library memory layer and formatted output.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "itools/ubro/ubro.h"
#include "itools/ubro/ubromsg.h"
#include "tests/testutil.h"
#include "vyrlib/vyrmem.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ubro_test { namespace {

namespace {

struct UbroMem : ::testing::Test {};

bool All_Zero(const void *p, size_t n)
{
    const unsigned char *b = static_cast<const unsigned char *>(p);
    for (size_t i = 0; i < n; ++i)
        if (b[i])
            return false;
    return true;
}

} // namespace

TEST_F(UbroMem, ReallocOfNothingCountsAndZeroClearsWholeBlock)
{
    EXPECT_EQ(Realloc_Mem(nullptr, 0, 0), nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 1);

    Reset_Alloc_Count();
    char *p = static_cast<char *>(Realloc_Mem(nullptr, 8, 0));
    memset(p, 0x5a, 8);
    EXPECT_EQ(Get_Alloc_Count(), 1);
    p = static_cast<char *>(Realloc_Mem(p, 32, 1));
    EXPECT_TRUE(All_Zero(p, 32));
    EXPECT_EQ(Get_Alloc_Count(), 1); // a resize is not a new block
    Free_Mem(&p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 0);
    Free_Mem(&p); // null: nothing
    EXPECT_EQ(Get_Alloc_Count(), 0);
}

TEST_F(UbroMem, ReserveIsAddedAndNeverNegative)
{
    EXPECT_EQ(Set_Alloc_Reserve(-5), 0);
    EXPECT_EQ(Set_Alloc_Reserve(16), 16);
    void *p = Alloc_Zeroed_Mem(8);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(All_Zero(p, 24)); // the sanitizer checks the 24 bytes exist
    Free_Mem(&p);
}

TEST_F(UbroMem, TwoDimensionalArrayIsOneBlockWithRowPointers)
{
    EXPECT_EQ(Alloc_2D_Array(nullptr, 3, 0), nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 0);
    double **a = Alloc_2D_Array(nullptr, 3, 4);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 1);
    EXPECT_EQ(reinterpret_cast<char *>(a[0]), reinterpret_cast<char *>(a) + 3 * sizeof(double *));
    EXPECT_EQ(a[1] - a[0], 4);
    EXPECT_EQ(a[2] - a[1], 4);
    a[2][3] = 7.5; // the last double of the block
    a = Alloc_2D_Array(a, 5, 2);
    EXPECT_EQ(Get_Alloc_Count(), 1);
    EXPECT_EQ(a[4] - a[0], 8);
    a[4][1] = 1.0;
    Free_Mem(&a);
    EXPECT_EQ(Get_Alloc_Count(), 0);
}

TEST_F(UbroMem, CopyDoubleArrayAllocatesThenResizes)
{
    const double v[3] = {1.5, -2.0, 3.25};
    double *p = nullptr;
    EXPECT_EQ(Copy_Double_Array(3, &p, v), p);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0], 1.5);
    EXPECT_EQ(p[1], -2.0);
    EXPECT_EQ(p[2], 3.25);
    EXPECT_EQ(Get_Alloc_Count(), 1);
    const double w[5] = {1, 2, 3, 4, 5};
    Copy_Double_Array(5, &p, w);
    EXPECT_EQ(p[4], 5.0);
    EXPECT_EQ(Get_Alloc_Count(), 1);
    // No values with no reserve: null is stored and the old block is freed.
    EXPECT_EQ(Copy_Double_Array(0, &p, w), nullptr);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 0);
}

TEST_F(UbroMem, StringCopyHasNoStop)
{
    char *s = Alloc_String_Copy("Träger");
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s, "Träger");
    EXPECT_EQ(Get_Alloc_Count(), 1);
    Free_Mem(&s);
    Vyr_Set_Alloc_Failure(0);
    EXPECT_EQ(Alloc_String_Copy("x"), nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 0);
}

using UbroMemDeathTest = UbroMem;

TEST_F(UbroMemDeathTest, FailedAllocationStopsWithExitCodeZero)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Console lines are sent to stderr in the child so that they can be matched.
    auto fail_realloc = [] {
        dup2(2, 1);
        Set_Message_Mode(MSG_MODE_CONSOLE);
        Vyr_Set_Alloc_Failure(0);
        Realloc_Mem(nullptr, 100, 0);
        fprintf(stderr, "returned\n");
    };
    EXPECT_EXIT(fail_realloc(), ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
    // The message reaches the console although no memory is left.
    auto fail_collecting = [] {
        dup2(2, 1);
        Set_Message_Mode(MSG_MODE_COLLECT);
        Open_Message_Slot();
        Vyr_Set_Alloc_Failure(0);
        double **a = Alloc_2D_Array(nullptr, 2, 2);
        fprintf(stderr, "returned %p\n", (void *)a);
    };
    EXPECT_EXIT(fail_collecting(), ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
    // In the initial mode the host's message line shows it (echoed on stderr).
    auto fail_host_mode = [] {
        Set_Message_Mode(MSG_MODE_HOST);
        Vyr_Set_Alloc_Failure(0);
        Alloc_Zeroed_Mem(4);
    };
    EXPECT_EXIT(fail_host_mode(), ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
    double *copy = nullptr;
    const double one = 1.0;
    EXPECT_EXIT((Vyr_Set_Alloc_Failure(0), Copy_Double_Array(1, &copy, &one)), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(Check_Alloc(nullptr), ::testing::ExitedWithCode(0), "");
    // Collected with room left in the slot, or with messages off, the reason for the
    // stop still reaches standard error (standard output is not redirected here).
    auto fail_collected = [] {
        Set_Message_Mode(MSG_MODE_COLLECT);
        Open_Message_Slot();
        Output_Message("erste Zeile");
        Vyr_Set_Alloc_Failure(0);
        Alloc_Zeroed_Mem(4);
    };
    EXPECT_EXIT(fail_collected(), ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
    auto fail_silenced = [] {
        Disable_Messages();
        Vyr_Set_Alloc_Failure(0);
        Alloc_Zeroed_Mem(4);
    };
    EXPECT_EXIT(fail_silenced(), ::testing::ExitedWithCode(0), "Speicher nicht aussreichend!");
    // A two-dimensional array larger than any block stops the same way.
    EXPECT_EXIT(Alloc_2D_Array(nullptr, INT_MAX, INT_MAX), ::testing::ExitedWithCode(0), "");
}

TEST(UbroOutput, PrintToFileWithoutFileOnlyComputes)
{
    EXPECT_EQ(Print_To_File(nullptr, "%s %d", "abc", 12), 0);
    testutil::Capture out;
    EXPECT_EQ(Print_To_File(out.f, "%5.2f|%s", 3.14159, "ä"), 7);
    EXPECT_EQ(out.text(), " 3.14|ä");
}

TEST(UbroOutput, ConsoleSwitch)
{
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(Print_Console("x=%d\n", 5), 4);
    Set_Console_Output(nullptr);
    EXPECT_EQ(Print_Console("hidden\n"), 0);
    Set_Console_Output(reinterpret_cast<const void *>(1));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "x=5\n");
}

} } // namespace ubro_test
