// Run-time timers and the sheet callback stack of the tools library.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>

#include "itools/ubrotimer.h"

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
