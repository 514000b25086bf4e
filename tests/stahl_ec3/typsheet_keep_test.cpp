// What the engineer typed or chose stays as it was: the sample entries of the
// four kinds saved unchanged, the limits of typed forces, ending without
// saving, clearing the load table, failed combinations and the colours of
// the choice lists. The sheet is driven through the script queue.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "tests/stahl_ec3/typsession.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typsheet_keep_test { namespace {

using namespace typsession;

std::string sample_entry(const char *name)
{
    return testutil::File_Text(std::string(STAHL_SOURCE_DIR "/scripts/sample/entries/") + name);
}

// Each kind of connection saved without a change keeps its file byte for
// byte, and the window's governing utilisation is the batch refresh's.
TEST_F(Session, SavingAnUnchangedSampleKeepsItsFileAndTheBatchResult)
{
    for (const char *name : {"IS-123.INP", "IW-155.INP", "IG-242.INP", "IK-302.INP"}) {
        SCOPED_TRACE(name);
        const std::string input = sample_entry(name);
        ASSERT_FALSE(input.empty());
        Reset_All_For_Next_Run();
        Write_File("B001_01.INP", input);
        ASSERT_EQ(Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), STAHL_EXIT_OK) << err;
        const double batch = Get_Typverb_Record()->governing;
        EXPECT_GT(batch, 0.1);

        Reset_All_For_Next_Run();
        Write_File("B001_01.INP", input);
        Toolbar_Click(TYPSHEET_END);
        End_Dialog_Ok();
        Refuse_Close();
        ASSERT_EQ(Run_Interactive(), STAHL_EXIT_OK) << err;
        const TypverbRecord *rec = Get_Typverb_Record();
        EXPECT_EQ(rec->error, TYPVERB_CALC_OK) << Get_Typverb_Calc_Error();
        EXPECT_NEAR(rec->governing, batch, 1e-9);
        EXPECT_EQ(File("B001_01.INP"), input) << "saved unchanged: byte for byte";

        Reset_All_State();
        Host_Set_Message_Echo(0);
        EXPECT_EQ(Run_Program({"B001", "1", "1", "1", "-refresh"}, &err), STAHL_EXIT_OK) << err;
    }
}

} } // namespace typsheet_keep_test
