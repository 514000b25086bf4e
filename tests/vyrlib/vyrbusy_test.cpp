// Busy animation, progress bars, hit test and the other screen services.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "vyrlib/vyrbusy.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace vyrbusy_test { namespace {

namespace {

// Exercises the screen services against the host's drawing surface, reading pixels back to see
// what a progress bar really painted. The services keep their state between calls: one busy
// animation, a limited set of bar slots, the hit tolerance, the zoom settings and the clocks. The
// drawing tests therefore call Init_Grafik_Mode first, and the bar test ends its bars to free
// their slots.
bool Pixel_Is(int x, int y, int r, int g, int b)
{
    // -1 is no colour value, so a pixel that was never delivered can't match.
    int pr = -1, pg = -1, pb = -1;
    Host_Get_Pixel(x, y, &pr, &pg, &pb);
    return pr == r && pg == g && pb == b;
}

} // namespace

TEST(BusyAnimation, StartsAThreadAndStopEndsIt)
{
    Init_Grafik_Mode();
    Stop_Busy_Animation(); // nothing runs: returns at once
    EXPECT_EQ(Busy_Animation_Running(), 0);
    Start_Busy_Animation(-1, -1);
    EXPECT_EQ(Busy_Animation_Running(), 1);
    Start_Busy_Animation(10, 10); // a second start replaces the first
    EXPECT_EQ(Busy_Animation_Running(), 1);
    Stop_Busy_Animation();
    EXPECT_EQ(Busy_Animation_Running(), 0);
    Stop_Busy_Animation();
}

TEST(ProgressBar, LengthIsClampedAndSlotsAreLimited)
{
    Init_Grafik_Mode();
    Host_Reset_Screen();
    int slot = Start_Progress_Bar(100, 100, 200, 0);
    ASSERT_GE(slot, 0);
    // The pointer refers to the live slot, so later Set_Progress_Bar calls show through it.
    const ProgressBarSlot *bar = Get_Progress_Bar(slot);
    EXPECT_TRUE(Pixel_Is(150, 103, 235, 245, 225)); // the empty track
    // 1.5 is cut to 1.0, the full 200 pixels.
    Set_Progress_Bar(slot, 1.5);
    EXPECT_EQ(bar->length, 200);
    EXPECT_TRUE(Pixel_Is(150, 103, 166, 202, 240)); // centre row of the bar
    EXPECT_TRUE(Pixel_Is(150, 100, 32, 96, 192));
    // 0.25 of 200 is 50, so the bar ends at x = 100 + 50 = 150, and x = 200 must be repainted as
    // track.
    Set_Progress_Bar(slot, 0.25);
    EXPECT_EQ(bar->length, 50);
    EXPECT_TRUE(Pixel_Is(200, 103, 235, 245, 225));
    EXPECT_TRUE(Pixel_Is(150, 103, 0, 0, 0)); // the end line moved with the bar
    Set_Progress_Bar(slot, -0.2);
    EXPECT_EQ(bar->length, 0);

    int more[6];
    for (int i = 0; i < 5; ++i)
        EXPECT_GE(more[i] = Start_Progress_Bar(10, 10 + 20 * i, 50, 1), 0);
    // The first bar and these five fill all the slots; another start gives -1 until one is ended.
    EXPECT_EQ(Start_Progress_Bar(10, 200, 50, 0), -1);
    Set_Progress_Bar(-1, 0.5); // ignored
    Set_Progress_Bar(9, 0.5);
    End_Progress_Bar(slot);
    EXPECT_EQ(Start_Progress_Bar(10, 200, 50, 0), slot);
    End_Progress_Bar(slot);
    for (int i = 4; i >= 0; --i)
        End_Progress_Bar(more[i]);
}

TEST(ScreenServices, HitTestZoomAndSign)
{
    Set_Hit_Tolerance(3);
    EXPECT_EQ(Get_Hit_Tolerance(), 3);
    // The tolerance of 3 is inclusive, also past the ends: x = 103 hits, 104 misses. Point (52,49)
    // lies 3/√2, about 2.1, off the diagonal. A segment of zero length is never hit, not even at
    // its own point.
    struct {
        int x1, y1, x2, y2, px, py, hit;
    } cases[] = {
        {0, 0, 100, 0, 50, 3, 1}, {0, 0, 100, 0, 50, 4, 0},   {5, 5, 5, 5, 5, 5, 0},     {0, 0, 100, 0, 104, 0, 0},
        {0, 0, 100, 0, 103, 0, 1}, {0, 0, 100, 100, 52, 49, 1}, {0, 0, 100, 100, 60, 40, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Is_Point_Near_Segment(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.hit) << c.px << "," << c.py;

    int steps, delay;
    Set_Zoom_Animation(4, 0);
    Get_Zoom_Animation(&steps, &delay);
    EXPECT_EQ(steps, 4);
    // Both values are out of range and come back as 10 steps and a delay of 15.
    Set_Zoom_Animation(-1, 99);
    Get_Zoom_Animation(&steps, &delay);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(delay, 15);

    // Zero counts as positive; there is no third result.
    EXPECT_EQ(Sign_Of_Double(0.0), 1);
    EXPECT_EQ(Sign_Of_Double(-1e-300), -1);
    Start_Delay_Clock(-1.0);
    EXPECT_EQ(Delay_Clock_Expired(), 1);
    Start_Delay_Clock(3600.0);
    EXPECT_EQ(Delay_Clock_Expired(), 0);
}

TEST(ScreenServicesDeathTest, OutOfMemoryStopShowsThreeLines)
{
    // The threadsafe style runs the child as a fresh start of the program, which matters where
    // other tests start threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Abort_Session_No_Memory(), ::testing::ExitedWithCode(0), "Sitzung mu");
}

TEST(ScreenServices, SandClockDrawsOneFrameIn50Ms)
{
    Init_Grafik_Mode();
    auto start = std::chrono::steady_clock::now();
    Start_Sand_Clock(20, 20, WHITE_CI);
    Step_Sand_Clock(); // due at once
    Step_Sand_Clock(); // within 50 ms of the first: nothing
    auto spent = std::chrono::steady_clock::now() - start;
    // After a longer pause the second step could itself be due and draw frame 2.
    if (spent > std::chrono::milliseconds(40))
        GTEST_SKIP() << "the machine was too slow to tell";
    EXPECT_EQ(Get_Sand_Clock_Frame(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    Step_Sand_Clock();
    EXPECT_EQ(Get_Sand_Clock_Frame(), 2);
}

} } // namespace vyrbusy_test
