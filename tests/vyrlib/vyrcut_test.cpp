// Section forces from the selection tool: result files, and the tool run with
// a stand-in tool in a temporary EXEC folder.
#include <gtest/gtest.h>

#include "tests/vyrlib/standin.h"
#include "tests/testutil.h"

#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "host/hostmsg.h"
#include "host/hostproc.h"
#include "vyrlib/vyrcut.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace vyrcut_test { namespace {

using testutil::Stream_Of;
using testutil::Rest_Of;
using testutil::EnvGuard;
using testutil::TempDir;

namespace {

// A row: 6·cuts values, the int and float values, two quoted texts.
std::string Row(int cuts, int r, const std::string &t1 = "LK", const std::string &t2 = "")
{
    std::ostringstream s;
    for (int v = 0; v < 6 * cuts; v++)
        s << " " << r * 100 + v << ".5";
    s << " " << r << " 1.35 \xAE" << t1 << r << "\xAF \xAE" << t2 << "\xAF\n";
    return s.str();
}

std::string Multi_File(int count)
{
    std::string f = "Kelvrin 3.1\nMULTICUT 1\n" + std::to_string(count) + "\n";
    f += "\n0x3 1 \xAEKontrollpunkt 1\xAF 0 0\n0\n0 0 0\n";
    f += "\n0x3 2 \xAEKontrollpunkt 2\xAF 0 0\n0\n0 0 0\n";
    f += "RESULTS\n3 3\n";
    for (int r = 0; r < 6; r++)
        f += Row(2, r);
    return f;
}

} // namespace

TEST(CutResults, MultiCutFile)
{
    FILE *fp = Stream_Of(Multi_File(2));
    ASSERT_EQ(Read_Cut_Multi_Results(fp, 2), 6);
    fclose(fp);
    float v[12] = {};
    ASSERT_EQ(Get_Cut_Result_Forces(0, v, 12), 12);
    EXPECT_FLOAT_EQ(v[0], 0.5f);
    EXPECT_FLOAT_EQ(v[5], 5.5f);  // the first six for cut 1
    EXPECT_FLOAT_EQ(v[11], 11.5f);
    EXPECT_EQ(Get_Cut_Result_Int(5), 5);
    EXPECT_FLOAT_EQ(Get_Cut_Result_Float(5), 1.35f);
    EXPECT_STREQ(Get_Cut_Result_Text1(5), "LK5");
    EXPECT_EQ(Get_Cut_Result_Text2(5), nullptr); // an empty text is stored as none
    EXPECT_EQ(Get_Cut_Result_Int(6), 0);
    ASSERT_NE(Get_Cut_Object(1), nullptr);
    EXPECT_STREQ(Get_Cut_Object(1)->name, "Kontrollpunkt 2");
    EXPECT_EQ(Get_Cut_Row_Count(0), 3);
    EXPECT_EQ(Get_Cut_Object(2), nullptr);
    // A smaller caller array gets no more than it holds.
    EXPECT_EQ(Get_Cut_Result_Forces(0, v, 4), 4);
    Free_Cut_Import();
    EXPECT_EQ(Get_Cut_Result_Forces(0, v, 12), 0);
    EXPECT_EQ(Get_Cut_Object(0), nullptr);
}

TEST(CutResults, RefusedFiles)
{
    struct {
        const char *what;
        std::string file;
        int n;
    } cases[] = {
        {"count 3 for two cuts", Multi_File(3), 2},
        {"no RESULTS", "MULTICUT\n1\n\n0x3 1 \xAEp\xAF 0 0\n0\n0 0 0\n", 1},
        {"eleven cuts", Multi_File(11), 11},
        {"a row cut short", "MULTICUT\n1\n\n0x3 1 \xAEp\xAF 0 0\n0\n0 0 0\nRESULTS\n2\n" + Row(1, 0) + " 1 2 3\n", 1},
    };
    for (const auto &c : cases) {
        FILE *fp = Stream_Of(c.file);
        EXPECT_EQ(Read_Cut_Multi_Results(fp, c.n), 0) << c.what;
        float v[12];
        EXPECT_EQ(Get_Cut_Result_Forces(0, v, 12), 0) << c.what;
        fclose(fp);
    }
    const char *one_cut[] = {
        "X:1\n1 6\n",                         // not a one-cut file
        "V:1\n0 6\n",                         // no rows
        "V:1\n1 13\n",                        // more values than a row can hold
        "V:1\n2 6\n 1 2 3 4 5 6 0 0 \xAE\xAF \xAE\xAF\n 1 2 x\n", // a malformed number
    };
    for (const char *f : one_cut) {
        FILE *fp = Stream_Of(f);
        EXPECT_EQ(Read_Cut_Results(fp), 0) << f;
        EXPECT_EQ(Get_Cut_Result_Int(0), 0) << f;
        fclose(fp);
    }
    Free_Cut_Import();
}

// A damaged result file: the parameter list of its second cut claims
// 2,147,483,647 entries (refused at once, nothing allocated for them) and
// its row count of that cut is negative. The refused file leaves the results
// empty: no cut objects, no rows, no row counts.
TEST(CutResults, DamagedCountsLeaveNoResults)
{
    std::string f = Multi_File(2);
    const std::string second = "\xAEKontrollpunkt 2\xAF 0 0\n0\n0 0 0\n";
    f.replace(f.find(second), second.size(), "\xAEKontrollpunkt 2\xAF 0 0\n0\n2147483647 0 0\n");
    f.replace(f.find("RESULTS\n3 3\n"), 12, "RESULTS\n3 -959327\n");
    Host_Clear_Messages();
    FILE *fp = Stream_Of(f);
    EXPECT_EQ(Read_Cut_Multi_Results(fp, 2), 0);
    fclose(fp);
    EXPECT_EQ(Host_Message_Count(), 1);   // the refused count names itself
    for (int k = 0; k < 2; k++) {
        EXPECT_EQ(Get_Cut_Row_Count(k), 0) << k;
        EXPECT_EQ(Get_Cut_Object(k), nullptr) << k;
    }
    float v[12];
    EXPECT_EQ(Get_Cut_Result_Forces(0, v, 12), 0);
    EXPECT_EQ(Get_Cut_Values_Per_Row(), 0);
}

TEST(CutResults, OneCutFileWithAndWithoutInfo)
{
    std::string rows = " 1 2 3 4 5 6 7 8.5 \xAE" + std::string(300, 'a') + "\xAF \xAE" "b\xAF\n"
                       " 6 5 4 3 2 1 9 0.5 \xAE" "c\xAF \xAE\xAF\n";
    FILE *fp = Stream_Of("V:3\n2 6\n" + rows);
    ASSERT_EQ(Read_Cut_Results(fp), 2);
    fclose(fp);
    EXPECT_EQ(Get_Cut_Values_Per_Row(), 6);
    EXPECT_EQ(strlen(Get_Cut_Result_Text1(0)), 255u);
    for (int r = 0; r < 2; r++) {
        EXPECT_EQ(Get_Cut_Result_Info(r), nullptr);
        EXPECT_EQ(Get_Cut_Result_Info5(r), nullptr);
    }

    fp = Stream_Of("V:3\n2 6\n" + std::string(" 1 2 3 4 5 6 7 8.5 \xAEx\xAF \xAE\xAF\n") +
                   " 6 5 4 3 2 1 9 0.5 \xAE" "c\xAF \xAE\xAF\n2 Info\n\xAEK1\xAF \xAE\xAF \xAEi3\xAF \xAEi4\xAF \xAEi5\xAF\n"
                   "\xAEK2\xAF\n");
    ASSERT_EQ(Read_Cut_Results(fp), 2);
    fclose(fp);
    EXPECT_STREQ(Get_Cut_Result_Info(0), "K1");
    EXPECT_EQ(Get_Cut_Result_Info2(0), nullptr);
    EXPECT_STREQ(Get_Cut_Result_Info5(0), "i5");
    EXPECT_STREQ(Get_Cut_Result_Info(1), "K2"); // a cut-off section keeps what was read
    EXPECT_EQ(Get_Cut_Result_Info2(1), nullptr);
    Free_Cut_Import();
}

struct ToolRun : ::testing::Test {
    TempDir exec{"cutexec"};
    TempDir temp{"cuttemp"};
    EnvGuard exec_env{"EXEC", exec.path.c_str()};
    EnvGuard temp_env{"TEMP", temp.path.c_str()};
    HostComponentInfo comp{};

    void SetUp() override
    {
        Host_Set_Message_Echo(0);
        Host_Clear_Messages();
        Reset_Cut_Import();
        snprintf(comp.name, sizeof comp.name, "%s", "Pos 1");
        snprintf(comp.base_path, sizeof comp.base_path, "%s", (temp.path + "/Bau teil \"1\" $(id)").c_str());
    }
    void TearDown() override
    {
        Host_Wait_All_Tools();
        Reset_Cut_Import();
        Host_Set_Message_Echo(1);
    }
    std::vector<std::string> Args() const
    {
        return Lines(temp.File("args.txt"));
    }
};

TEST_F(ToolRun, ArgumentsReachTheToolUnchangedAndRowsArrive)
{
    Write_All(temp.File("fixture.res"), Multi_File(2));
    Tool(exec.File("Kelvrin.exe"), std::string(ECHO_ARGS) + "cp \"$TEMP/fixture.res\" \"$TEMP/Kelvrin.res\"\n");
    ASSERT_EQ(Check_Force_Selection_Tool(), 1);
    std::string pwned = temp.File("pwned");
    std::string l1 = "Tr\x84ger (rechts) \"a\" 'b'";
    std::string l2 = "$(touch " + pwned + ") `touch " + pwned + "`; rm -rf x";
    const char *labels[2] = {l1.c_str(), l2.c_str()};
    ASSERT_EQ(Import_BeamCutMultiResults0(&comp, 10000, 28735, 0, 58, 2, labels), 6);
    std::vector<std::string> want = {std::string(comp.base_path) + ".EX2", "10000", "28735", "0", "58", "2", l1, l2};
    EXPECT_EQ(Args(), want);
    EXPECT_NE(access(pwned.c_str(), F_OK), 0);
    EXPECT_STREQ(Get_Cut_Component_Path(), comp.base_path);
    EXPECT_EQ(Get_Cut_Row_Count(1), 3);
    EXPECT_EQ(Host_Message_Count(), 0);
}

TEST_F(ToolRun, ToolThatWritesNothingOrDoesNotStartGivesNoStaleRows)
{
    const char *labels[1] = {"a"};
    for (bool installed : {true, false}) {
        SCOPED_TRACE(installed ? "tool writes nothing" : "no tool");
        Host_Clear_Messages();
        // An earlier run's result file must not be read as this run's.
        Write_All(temp.File("Kelvrin.res"), Multi_File(1));
        unlink(exec.File("Kelvrin.exe").c_str());
        if (installed)
            Tool(exec.File("Kelvrin.exe"), "exit 0\n");
        EXPECT_EQ(Import_BeamCutMultiResults0(&comp, 1, 2, 3, 4, 1, labels), 0);
        EXPECT_EQ(Get_Cut_Values_Per_Row(), 0);
        EXPECT_EQ(Get_Cut_Result_Int(0), 0);
        ASSERT_EQ(Host_Message_Count(), 1);
        EXPECT_NE(std::string(Host_Get_Message(0)->text).find("VYR-Werkzeug"), std::string::npos);
    }
    EXPECT_EQ(Check_Force_Selection_Tool(), 0);
}

TEST_F(ToolRun, OneCutToolAndTheSameComponentAgain)
{
    Tool(exec.File("Kelvrin.exe"), std::string(ECHO_ARGS) + "printf 'V:1\\n1 6\\n 1 2 3 4 5 6 7 8 \\256r\\257 \\256\\257\\n' > \"$TEMP/Kelvrin.res\"\n");
    ASSERT_EQ(Import_BeamCutResults0(&comp, 10000, 4159, 1, 58), 1);
    std::vector<std::string> want = {std::string(comp.base_path) + ".EX2", "10000", "4159", "1", "58"};
    EXPECT_EQ(Args(), want);
    // Without a component: the question about the last one, answered yes.
    Host_Script_Answer(1);
    ASSERT_EQ(Import_BeamCutResults_Ask(10000, 4159, 1, 58), 1);
    ASSERT_GE(Host_Message_Count(), 1);
    EXPECT_NE(std::string(Host_Get_Message(0)->text).find("(Pos 1)"), std::string::npos);
    EXPECT_STREQ(Get_Cut_Result_Text1(0), "r");
}

} } // namespace vyrcut_test
