// The dialog kit on the program's own view areas: a scripted session from
// the click into a field to the confirmed value.
#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "itools/dlg/dlgkit.h"
#include "stahl_ec3/dlgwire.h"

#include <gtest/gtest.h>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace dlgwire_test { namespace {

namespace {

double force = 25000; // N, shown in kN
int bolts = 7;

void page_fill(int, int)
{
    int *on = &Get_Dialog_Kit_State()->always_enabled;
    Add_Scaled_Number_Item(10, 20, &force, 0.001, 8, 3, on);
    Add_Int_Item(10, 50, &bolts, 5, on);
}

struct DialogWireTest : ::testing::Test {
    DialogFrame frame;
    DialogPage page;
    void SetUp() override
    {
        Host_Set_Message_Echo(0);
        force = 25000;
        bolts = 7;
        page.fill = page_fill;
    }
    // The default dialog's page area starts at (540, 440) on the screen; the
    // number fields stand at content x 17, their text base lines at 20 and 50.
    static void Click_Field(int base_line)
    {
        Host_Script_Click(540 + 30, 440 + base_line - 4);
        Host_Script_Key(1); // Ctrl+A: what is typed replaces the value
    }
};

TEST_F(DialogWireTest, TypedValuesReachTheCallerInItsUnits)
{
    Click_Field(20);
    Host_Script_Text("25.5");
    Host_Script_Key(HOST_KEY_ENTER);
    Click_Field(50);
    Host_Script_Text("7.6");
    Host_Script_Key(HOST_KEY_ENTER);
    Host_Script_Key(HOST_KEY_ENTER);
    EXPECT_EQ(Run_Dialog(&frame, &page), 1);
    EXPECT_DOUBLE_EQ(force, 25500);
    EXPECT_EQ(bolts, 8);
}

TEST_F(DialogWireTest, CancelKeepsTheCallersValues)
{
    Click_Field(20);
    Host_Script_Text("99");
    Host_Script_Key(HOST_KEY_ENTER);
    Click_Field(50);
    Host_Script_Text("3");
    Host_Script_Key(HOST_KEY_ENTER);
    Host_Script_Key(HOST_KEY_ESC);
    EXPECT_EQ(Run_Dialog(&frame, &page), 0);
    EXPECT_DOUBLE_EQ(force, 25000);
    EXPECT_EQ(bolts, 7);
}

} // namespace

} } // namespace dlgwire_test
