// A set named by the input file that is not there: in a refresh the set in
// force is switched without a sheet, and a box that does not wait names both.
#include "host/hostmsg.h"
#include "nad/nadset.h"
#include "nadtest.h"
#include "tests/testutil.h"

#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace namewarn_test { namespace {

namespace {

class NadNameWarning : public NadWorldTest {
protected:
    void SetUp() override
    {
        NadWorldTest::SetUp();
        Host_Set_Refresh_Mode(1);
        Host_Clear_Messages();
    }
    void TearDown() override { Host_Set_Refresh_Mode(0); }
};

// The name of a damaged input file's key (a number written into it).
TEST_F(NadNameWarning, UnknownNameOfTheInputIsToldAndTheGermanSetIsInForce)
{
    FILE *f = testutil::Stream_Of("\n\nACTIV_NADNAME\n\xAE" "Deu0x7ffffffftschland\xAF\n");
    Read_NAD_Name_Key(f);
    std::fclose(f);
    EXPECT_STREQ(Get_NAD_Name(), "Deutschland");
    ASSERT_EQ(Host_Message_Count(), 1);
    const HostMessage *m = Host_Get_Message(0);
    EXPECT_EQ(m->refresh, 1);
    const std::string text = m->text;
    EXPECT_NE(text.find("\xAE" "Deu0x7ffffffftschland\xAF"), std::string::npos) << text;
    EXPECT_NE(text.find("gerechnet wird mit dem NAD \xAE" "Deutschland\xAF"), std::string::npos) << text;
}

TEST_F(NadNameWarning, KnownNameIsTakenWithoutABox)
{
    EXPECT_EQ(Set_NAD_By_Name("EC-Standardparameter"), 0);
    EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
    EXPECT_EQ(Host_Message_Count(), 0);
}

} // namespace

} } // namespace namewarn_test
