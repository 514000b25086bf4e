// Run-time timers and the sheet callback stack of the tools library.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>

#include "itools/ubro/ubrotimer.h"
#include "host/sheet/hostsheet.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ubrotimer_test { namespace {

TEST(UbroTimer, PrintsOnlyWhileTimingIsOn)
{
    ::testing::internal::CaptureStdout();
    Set_Timing(0); // off while off: silent
    Start_Timer(2);
    Stop_Timer(2, "nichts");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    ::testing::internal::CaptureStdout();
    Set_Timing(1);
    Start_Timer(3);
    Stop_Timer(3, "Schrauben");
    Stop_Timer(4, nullptr); // never started: time since the clock's zero
    Start_Timer(100);
    Stop_Timer(100, "x");
    Set_Timing(0);
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_THAT(out, ::testing::MatchesRegex("\n>> Rechenzeitmessung aktiviert\n"
                                             ">> Rechenzeit  3: +[0-9]+\\.[0-9][0-9] sec \\(Schrauben\\)\n"
                                             ">> Rechenzeit  4: +[0-9]+\\.[0-9][0-9] sec\n"
                                             "\n>> Rechenzeitmessung deaktiviert\n"));
    EXPECT_EQ(Get_True(), 1);
    EXPECT_EQ(Get_False(), 0);
}


namespace {
int g_f_calls = 0, g_g_calls = 0;
void Count_F(void) { ++g_f_calls; }
void Count_G(void) { ++g_g_calls; }
} // namespace

TEST(UbroCallbackStack, InstallsTheTopEntry)
{
    Init_Prop_Sheets();
    ASSERT_GE(Define_Prop_Sheet(0, 0, 100, 100, 0, 0, "t", 0, 1), 0);
    Clear_Sheet_Callbacks();
    // The sheet editor calls the installed function once per pass.
    auto calls_after_edit = [] {
        g_f_calls = g_g_calls = 0;
        Edit_Prop_Sheet();
        return std::make_pair(g_f_calls, g_g_calls);
    };
    Push_Sheet_Callback(Count_F);
    Push_Sheet_Callback(Count_G);
    EXPECT_EQ(calls_after_edit(), std::make_pair(0, 1));
    Pop_Sheet_Callback();
    EXPECT_EQ(calls_after_edit(), std::make_pair(1, 0));
    Suspend_Sheet_Callback();
    EXPECT_EQ(calls_after_edit(), std::make_pair(0, 0));
    EXPECT_EQ(Get_Sheet_Callback_Depth(), 1);
    Resume_Sheet_Callback();
    EXPECT_EQ(calls_after_edit(), std::make_pair(1, 0));
    Pop_Sheet_Callback();
    EXPECT_EQ(Get_Sheet_Callback_Depth(), 0);
    EXPECT_EQ(calls_after_edit(), std::make_pair(0, 0));
    Pop_Sheet_Callback();
    EXPECT_EQ(Get_Sheet_Callback_Depth(), 0);

    for (int i = 0; i < 11; ++i)
        Push_Sheet_Callback(i % 2 ? Count_F : Count_G);
    EXPECT_EQ(Get_Sheet_Callback_Capacity(), 20);
    EXPECT_EQ(calls_after_edit(), std::make_pair(0, 1));
    Clear_Sheet_Callbacks();
    EXPECT_EQ(calls_after_edit(), std::make_pair(0, 0));
    Undefine_Prop_Sheet();
}

} } // namespace ubrotimer_test
