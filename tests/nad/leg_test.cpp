// The old single-file list of sets and the sets stored in old input files.
#include <cstring>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "nad/nadapp.h"
#include "nad/nadleg.h"
#include "nad/nadset.h"
#include "vyrlib/vyrmem.h"
#include "nadtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace leg_test { namespace {

namespace {

struct OldParts {
    NadEC2Params ec2;
    NadEC3Params ec3;
    NadEC5Params ec5;
    OldParts()
    {
        Init_NAD_EC2(&ec2);
        Init_NAD_EC3(&ec3);
        Init_NAD_EC5(&ec5);
    }
};

// The blocks of one set as the old files hold them, without load factors.
std::string Old_Blocks(const OldParts &p)
{
    return Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC2(f, &p.ec2), WRITE_OK); }) + " EC3 Parameter\n "
           + std::to_string(p.ec3.national_code) + "\n"
           + Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC3(f, &p.ec3), WRITE_OK); }) + " EC5 Parameter\n"
           + Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC5(f, &p.ec5), WRITE_OK); });
}

std::string Old_Entry(int flag, const std::string &name, const OldParts &p, const std::string &load_factors = "")
{
    return "#NAD\n " + std::to_string(flag) + " \xAE" + name + "\xAF\n" + Old_Blocks(p) + load_factors;
}

// An old load-factor block of version 0: the persistent situation and the
// combination factors, all of the given value.
std::string Load_Factors(double v)
{
    std::string s = "Lastfaktoren 0\n";
    char buf[64];
    for (int i = 0; i < 7; i++) {
        std::snprintf(buf, sizeof buf, " %.2f %.2f\n", v, v);
        s += buf;
    }
    for (int i = 0; i < 12; i++) {
        std::snprintf(buf, sizeof buf, " %.2f %.2f %.2f\n", v, v, v);
        s += buf;
    }
    return s;
}

class NadLegacyTest : public NadWorldTest {
protected:
    std::string Name_Of_Input(const std::string &input)
    {
        FILE *f = Stream_Of(input);
        EXPECT_EQ(Read_Legacy_NAD_Key(f), 1);
        std::fclose(f);
        return Get_Legacy_NAD_Name();
    }
};

} // namespace

TEST_F(NadLegacyTest, OldListAndItsNames)
{
    OldParts plain, german;
    german.ec3.national_code = 1;
    std::string list = Old_Entry(5, "Erster Satz", plain) + "\n" +
                       Old_Entry(18, "Ein Name mit dreissig Zeichen", german, Load_Factors(1.2)) +
                       Old_Entry(7, "Dritter", plain);
    dram.Put("NADs-EC2.DEF", list);
    const NadLegacySet *g = Read_Legacy_NAD_List();
    ASSERT_NE(g, nullptr);
    EXPECT_STREQ(g->name, "Ein Name mit dreissig Zei");
    ASSERT_EQ(Get_Legacy_NAD_Count(), 4);
    const NadLegacySet *n = Get_Legacy_NAD_First();
    EXPECT_STREQ(n->name, "EC-Standardparameter");
    EXPECT_EQ(n->user_set, 0);
    n = n->next;
    EXPECT_STREQ(n->name, "Erster Satz");
    EXPECT_EQ(n->user_set, 1);
    EXPECT_DOUBLE_EQ(n->load_factors[0], 1.35); // no load factors: the defaults
    n = n->next;
    EXPECT_EQ(n->ec3.national_code, 1);
    EXPECT_DOUBLE_EQ(n->load_factors[0], 1.2);
    EXPECT_DOUBLE_EQ(n->load_factors[14], 1.0); // version 0: situations 1 to 3 keep theirs
    EXPECT_DOUBLE_EQ(n->load_factors[91], 1.2);
    // The set after a set with load factors is read as well.
    EXPECT_STREQ(n->next->name, "Dritter");
    EXPECT_STREQ(Get_Legacy_NAD_Name(), "Ein Name mit dreissig Zei");
}

// A set without load factors does not swallow the set after it.
TEST_F(NadLegacyTest, SetWithoutLoadFactorsKeepsTheNext)
{
    OldParts plain;
    dram.Put("NADs-EC2.DEF", Old_Entry(5, "A", plain) + Old_Entry(6, "B", plain));
    EXPECT_EQ(Read_Legacy_NAD_List(), nullptr);
    EXPECT_EQ(Get_Legacy_NAD_Count(), 3);
    EXPECT_STREQ(Get_Legacy_NAD_Name(), "EC-Standardparameter");
}

TEST_F(NadLegacyTest, LocalSetMatching)
{
    OldParts plain, german, other;
    german.ec3.national_code = 1;
    german.ec3.ec3_1.gamma_M1 = 1.1;
    other.ec2.gamma_c[0] = 1.4;
    dram.Put("NADs-EC2.DEF", Old_Entry(5, "Anders", other) + Old_Entry(6, "Deutsch 1", german) +
                                 Old_Entry(7, "Deutsch 2", german));
    // German EC3 part with other values: a set that merely shares the
    // national code is no match, the stored set stays.
    OldParts local_german;
    local_german.ec3.national_code = 1;
    local_german.ec3.ec3_1.gamma_M0 = 1.05;
    EXPECT_EQ(Name_Of_Input("#TYPVERB\nACTIV_NAD_EC2\n" + Old_Blocks(local_german)), "lokale Definitionen");
    EXPECT_EQ(Get_Legacy_NAD_Count(), 5); // the stored set is kept
    // Equal in every value to a set before: that set, and the stored one is not kept.
    EXPECT_EQ(Name_Of_Input("ACTIV_NAD_EC2\n" + Old_Blocks(german)), "Deutsch 1");
    EXPECT_EQ(Name_Of_Input("ACTIV_NAD_EC2\n" + Old_Blocks(other)), "Anders");
    EXPECT_EQ(Get_Legacy_NAD_Count(), 5);
    // The recommended values in every part and load factor: the built-in node.
    EXPECT_EQ(Name_Of_Input("ACTIV_NAD_EC2\n" + Old_Blocks(plain)), "EC-Standardparameter");
    // Other load factors than any set: the stored set itself.
    EXPECT_EQ(Name_Of_Input("ACTIV_NAD_EC2\n" + Old_Blocks(plain) + Load_Factors(1.7)), "lokale Definitionen");
    EXPECT_EQ(Get_Legacy_NAD_Count(), 6);
    FILE *f = Stream_Of("ACTIV_NADNAME\n\xAE"
                        "Deutschland\xAF\n");
    EXPECT_EQ(Read_Legacy_NAD_Key(f), 0);
    std::fclose(f);
}

// The choice of an old input file becomes a set by name; a stored set that
// matches nothing is in force with its own values, without a warning, and is
// written back whole; one that cannot be read whole chooses nothing.
TEST_F(NadLegacyTest, OldInputFileChoosesASet)
{
    OldParts plain, own;
    own.ec3.national_code = 1;
    own.ec3.ec3_1.gamma_M2 = 1.35;
    Host_Script_Key(HOST_KEY_ENTER); // would close a warning sheet
    FILE *f = Stream_Of("ACTIV_NAD_EC2\n" + Old_Blocks(own) + Load_Factors(1.7));
    EXPECT_EQ(Read_NAD_Selection(f), READ_OK);
    std::fclose(f);
    auto expect_own = [] {
        EXPECT_STREQ(Get_NAD_Name(), "lokale Definitionen");
        EXPECT_STREQ(Get_NAD_Display_Name(), "lokale Definitionen (Werte der Eingabedatei)");
        EXPECT_EQ(Get_NAD_Flag_Index(), 17);
        EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M2, 1.35);
        EXPECT_EQ(Get_NAD_EC3_Params()->national_code, 1);
        EXPECT_DOUBLE_EQ(Get_NAD_EC0_Params()->build_gamma_F[0][0][0], 1.7);
        EXPECT_DOUBLE_EQ(Get_NAD_EC0_Params()->build_psi[11][2], 1.7);
    };
    expect_own();
    EXPECT_EQ(Host_Script_Pending(), 1);
    // Saved again, the file keeps its values under the old key.
    const std::string saved = Written([](FILE *out) { Write_NAD_Selection(out); });
    EXPECT_EQ(saved.rfind("\n\nACTIV_NAD_EC2\n", 0), 0u) << saved;
    Set_NAD_By_Name("Deutschland");
    EXPECT_DOUBLE_EQ(Get_NAD_EC3_Params()->ec3_1.gamma_M2, 1.25);
    Free_Legacy_NAD_List();
    f = Stream_Of(saved);
    EXPECT_EQ(Read_NAD_Selection(f), READ_OK);
    std::fclose(f);
    expect_own();
    // Chosen again by its name, the file's values come back.
    Set_NAD_By_Name("Deutschland");
    Set_NAD_By_Name("lokale Definitionen");
    expect_own();
    Host_Clear_Script();
    // Cut short: refused, and no other set is chosen in its place.
    Set_NAD_By_Name("EC-Standardparameter");
    const std::string blocks = Old_Blocks(own);
    f = Stream_Of("ACTIV_NAD_EC2\n" + blocks.substr(0, blocks.size() / 2));
    EXPECT_EQ(Read_NAD_Selection(f), READ_FAILED);
    std::fclose(f);
    EXPECT_EQ(Is_Legacy_Local_NAD_Unreadable(), 1);
    EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
    f = Stream_Of("ACTIV_NAD_EC2\n" + Old_Blocks(plain));
    EXPECT_EQ(Read_NAD_Selection(f), READ_OK);
    std::fclose(f);
    EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
    // Saved again, the input file carries the current key.
    EXPECT_EQ(Written([](FILE *out) { Write_NAD_Selection(out); }),
              "\n\nACTIV_NADNAME\n\xAE"
              "EC-Standardparameter\xAF\n");
    f = Stream_Of("ACTIV_NADNAME\n\xAE"
                  "EC-Standardparameter\xAF\n");
    Set_NAD_By_Name("Deutschland");
    EXPECT_EQ(Read_NAD_Selection(f), READ_OK);
    std::fclose(f);
    EXPECT_STREQ(Get_NAD_Name(), "EC-Standardparameter");
}

TEST_F(NadLegacyTest, NoOldListAndNoMemory)
{
    NadEnv no_dram("DRAM", nullptr);
    EXPECT_STREQ(Get_Legacy_NAD_Name(), "EC-Standardparameter");
    EXPECT_EQ(Get_Legacy_NAD_Count(), 1);
    // A stored set that cannot be allocated changes nothing.
    Vyr_Set_Alloc_Failure(0);
    FILE *f = Stream_Of("ACTIV_NAD_EC2\n 1 2 3\n");
    EXPECT_EQ(Read_Legacy_NAD_Key(f), 1);
    std::fclose(f);
    Vyr_Set_Alloc_Failure(-1);
    EXPECT_EQ(Is_Legacy_Local_NAD_Unreadable(), 1); // nothing may stand in for the file's values
    EXPECT_EQ(Get_Legacy_NAD_Count(), 1);
    EXPECT_STREQ(Get_Legacy_NAD_Name(), "EC-Standardparameter");
}

TEST(NadLegacy, LoadFactorBlock)
{
    double lf[NAD_LEGACY_LOAD_FACTORS];
    for (double &v : lf)
        v = -1;
    std::string text = "1\n";
    for (int i = 0; i < 28; i++)
        text += " 1.1 0.9\n";
    for (int i = 0; i < 12; i++)
        text += " 0.7 0.5 0.3\n";
    FILE *f = Stream_Of(text);
    EXPECT_EQ(Read_Legacy_Load_Factors(f, lf), 1);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(lf[55], 0.9);
    EXPECT_DOUBLE_EQ(lf[56], 0.7);
    EXPECT_DOUBLE_EQ(lf[91], 0.3);
    f = Stream_Of("1\n 1.0 x\n");
    EXPECT_EQ(Read_Legacy_Load_Factors(f, lf), 0);
    std::fclose(f);
}

} } // namespace leg_test
