// The whole interactive session headless: a new project folder; a typed
// connection picked on the selection page; three load combinations typed
// into the load page; online on; a preview; saving; a second start that
// saves again without a change (the file comes back byte for byte); a third
// that ends without saving.
#include "tests/stahl_ec3/fullsession.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typsheet_fullsession_test { namespace {

namespace {

using namespace typsession;

struct FullSession : Session {
    void TearDown() override { Set_CallSometimesFunc_to_PS(nullptr); }
};

TEST_F(FullSession, PickLoadComputePreviewSaveAndQuit)
{
    Add_Full_Session_Steps();
    EXPECT_EQ(Run_Full_Session(*this), STAHL_EXIT_OK) << err;
    Check_Full_Session(*this);
    const std::string saved = File("B001_01.INP");

    // A second start saves again without a change: the same bytes.
    Reset_All_State();
    Host_Set_Message_Echo(0);
    Toolbar_Click(TYPSHEET_END);
    End_Dialog_Ok();
    Refuse_Close();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_OK) << err;
    EXPECT_EQ(File("B001_01.INP"), saved) << "the input file round-trips";
    EXPECT_EQ(Get_Typverb_Record()->online, 1);

    // A third ends without saving after a change: nothing written.
    const std::string before = File("B001_01.INP");
    Reset_All_State();
    Host_Set_Message_Echo(0);
    Toolbar_Click(TYPSHEET_ONLINE);
    End_Without_Saving();
    EXPECT_EQ(Run_Interactive(), STAHL_EXIT_NOT_SAVED) << err;
    EXPECT_EQ(File("B001_01.INP"), before);
}

} // namespace

} } // namespace typsheet_fullsession_test
