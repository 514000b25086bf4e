// Margins, vertical moves in cm and line units, stored positions.
#include "itools/ioli/ioliwrtlay.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ioliwrtlay_test { namespace {

namespace {

// Checks the commands that the margin, vertical move and position slot calls write, by comparing
// the captured stream with literal text. Margins and slots are kept outside the stream, so one
// call affects the next, and a left margin is kept even when the file is null. The slot test needs
// all ten slots free when it starts.
struct Layout : ::testing::Test {
    testutil::Capture out;
};

} // namespace

TEST_F(Layout, MovesAndReservations)
{
    Move_OLI_Y_CM(out.f, -0.5);
    // A line counts 0.38 cm, so 2 lines move by 0.760 and 10 reserve 3.800; a small line counts
    // 0.286 cm.
    Move_OLI_Lines(out.f, 2);
    Reserve_OLI_Lines(out.f, 10);
    Reserve_OLI_Small_Lines(out.f, 10);
    Set_OLI_Y_Mode4(out.f);
    EXPECT_EQ(out.text(),
              "#OLI_YPOS 1 -0.500\n#OLI_YPOS 1 0.760\n#OLI_RESERVE 3.800\n#OLI_RESERVE 2.860\n#OLI_YPOS 4 0.000\n");
    out.clear();
    Move_OLI_Y_CM(nullptr, 1);
    Reserve_OLI_Lines(nullptr, 1);
    EXPECT_EQ(out.text(), "");
}

TEST_F(Layout, MarginsAreRememberedAndPassedTogether)
{
    Set_OLI_Left_Margin(out.f, 3.4);
    Set_OLI_Right_Margin(out.f, 1.25);
    EXPECT_EQ(out.text(), "#OLI_MARGINS 1 3.400 0.000\n#OLI_MARGINS 1 3.400 1.250\n");
    EXPECT_FLOAT_EQ(Get_OLI_Left_Margin(), 3.4f);
    EXPECT_FLOAT_EQ(Get_OLI_Right_Margin(), 1.25f);
}

TEST_F(Layout, CharactersPerLine)
{
    struct Case {
        unsigned style;
        double left;
        int chars;
    } cases[] = {
        {4, 3.4, 77}, // 96 · 13.6 / 17 = 76.8
        {4, 0.0, 96},
        {2, 0.0, 165},
        {5, 8.5, 37}, // 73 / 2 = 36.5 rounds away from zero
        {11, 0.0, 96},
        {99, 8.5, 48},
    };
    for (const Case &c : cases) {
        // Without a file the margin is still stored, and the next call counts with it: 3.4 leaves
        // 17 - 3.4 = 13.6 cm.
        Set_OLI_Left_Margin(nullptr, c.left);
        EXPECT_EQ(Get_OLI_Chars_Per_Line(c.style), c.chars) << c.style << " " << c.left;
    }
}

TEST_F(Layout, StoredPositionSlots)
{
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Store_OLI_Y_Position(out.f), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Store_OLI_Y_Position(out.f), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
    // Restoring also frees the slot, so 3 is handed out again; the two commands are 16 + 14 = 30
    // characters.
    Restore_OLI_Y_Position(out.f, 3);
    EXPECT_EQ(Store_OLI_Y_Position(out.f), 3);
    std::string text = out.text();
    EXPECT_EQ(text.substr(text.size() - 30), "#OLI_RESTOREY 3\n#OLI_STOREY 3\n");
    out.clear();
    // Returning keeps the slot, so the command comes twice; only the free call gives 5 up, and 12
    // is out of range.
    Return_To_OLI_Y_Position(out.f, 5);
    Return_To_OLI_Y_Position(out.f, 5);
    Free_OLI_Y_Slot(5);
    Free_OLI_Y_Slot(12);
    Return_To_OLI_Y_Position(out.f, 5); // free now: nothing
    Restore_OLI_Y_Position(out.f, 5);   // free: nothing written
    Restore_OLI_Y_Position(out.f, 10);
    EXPECT_EQ(out.text(), "#OLI_RESTOREY 5\n#OLI_RESTOREY 5\n");
    EXPECT_EQ(Store_OLI_Y_Position(out.f), 5);
    EXPECT_EQ(Store_OLI_Y_Position(nullptr), -1);
}

} } // namespace ioliwrtlay_test
