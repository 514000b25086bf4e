// Steel profile: the file block of every version, the print-list description,
// the default and library profiles.
#include "material/stprof/stprofio.h"

#include "host/hostmsg.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/stprof/proflib.h"
#include "stahl_ec3/reset.h"
#include "tests/material/paralines.h"
#include "tests/testutil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <sys/stat.h>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace stprofio_test { namespace {

namespace {

using testutil::Capture;
using testutil::Stream_Of;
using testutil::Written;

std::string Padded(const std::string &s)
{
    return s + std::string(PROFILE_NAME_SIZE - 1 - s.size(), ' ');
}

std::string Name(const SteelProfile &p)
{
    return std::string(p.name);
}

// A parametrised welded I-section with every stored field set.
SteelProfile Welded_I()
{
    SteelProfile p;
    Reset_Profile(&p);
    p.source = PROFILE_SOURCE_PARAMETRIC;
    p.type = PROFILE_I;
    p.h = 400, p.t_w = 10, p.b_fo = 200, p.t_fo = 15, p.b_fu = 250, p.t_fu = 20;
    p.b_uo = 12.5, p.b_uu = 7.25;
    p.a_o = 5, p.a_u = 6, p.full_pen_u = 2;
    p.r2 = 3.5;
    p.hot_finished = 1;
    p.material.grade = 2;
    EXPECT_EQ(Check_Material(&p.material, 20, nullptr, 0, nullptr), CHECK_PASSED);
    return p;
}

std::string Material_Block()
{
    MaterialRecord m;
    Init_Material(&m);
    m.grade = 2;
    return Written([&](FILE *f) { ASSERT_EQ(Write_Material(f, &m), IO_OK); });
}

// A block of an older version as it stood in the files of its time.
std::string Old_Block(int version, int source, int type, const std::string &name,
                      const std::string &dims = "400.0 10.0 200.0 15.0 250.0 20.0 0 18.0 5.0 6.0")
{
    std::string s = " " + std::to_string(version) + "\n";
    s += " " + std::to_string(source) + " " + std::to_string(type) + " " + dims + "\n";
    if (version >= 1)
        s += " " + name + "\n";
    s += Material_Block();
    if (version >= 3)
        s += " 3.5";
    if (version >= 4)
        s += " 1";
    s += "\n";
    if (version >= 5)
        s += " 12.5 7.25";
    if (version >= 6)
        s += " 1 0";
    s += "\n";
    if (version >= 10)
        s += " 1\n";
    return s;
}

IoResult Read_Text(const std::string &text, SteelProfile *p)
{
    FILE *f = Stream_Of(text);
    IoResult r = Read_Profile(f, p);
    std::fclose(f);
    return r;
}

TEST(ProfileBlock, RoundTripKeepsEveryStoredField)
{
    SteelProfile p = Welded_I();
    std::string text = Written([&](FILE *f) { ASSERT_EQ(Write_Profile(f, &p), IO_OK); });
    // A name of blanks only is written as 39 tildes on its own line.
    auto lines = testutil::Lines_Of(text);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], " 10");
    EXPECT_EQ(lines[2], " " + std::string(39, '~'));

    SteelProfile q;
    Reset_Profile(&q);
    ASSERT_EQ(Read_Text(text, &q), IO_OK);
    EXPECT_EQ(Compare_Profile(&p, &q), COMPARE_SAME);
    EXPECT_EQ(Name(q), std::string(39, ' '));
    EXPECT_EQ(q.b_uo, 12.5);
    EXPECT_EQ(q.b_uu, 7.25);
    EXPECT_EQ(q.r2, 3.5);
    EXPECT_EQ(q.full_pen_u, 2);
    EXPECT_EQ(q.hot_finished, 1);
    EXPECT_EQ(q.material.grade, 2);

    // A name with inner blanks comes back whole and padded; a short name in
    // memory is padded on writing.
    std::snprintf(p.name, sizeof p.name, "%s", "L 150 X 100 X 10");
    text = Written([&](FILE *f) { ASSERT_EQ(Write_Profile(f, &p), IO_OK); });
    EXPECT_EQ(testutil::Lines_Of(text)[2], " L~150~X~100~X~10" + std::string(23, '~'));
    ASSERT_EQ(Read_Text(text, &q), IO_OK);
    EXPECT_EQ(Name(q), Padded("L 150 X 100 X 10"));
}

TEST(ProfileBlock, OlderVersionsConvert)
{
    struct Case {
        int version, stored_type, type;
        double r2, b_uo;
        int full_pen_o, hot;
    } cases[] = {
        {0, 4, 5, 0, 0, 0, 0},       // no name line; types from 2 up move by one
        {1, 1, 1, 0, 0, 0, 0},       // the flat bar keeps its code
        {1, 4, 5, 0, 0, 0, 0},
        {2, 4, 4, 0, 0, 0, 0},       // today's numbering
        {3, 4, 4, 3.5, 0, 0, 0},
        {5, 16, 16, 3.5, 12.5, 0, 0},
        {9, 8, 8, 3.5, 12.5, 1, 0},  // read whole, hot_finished stays 0
        {10, 8, 8, 3.5, 12.5, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        SteelProfile p;
        Reset_Profile(&p);
        ASSERT_EQ(Read_Text(Old_Block(c.version, 0, c.stored_type, "IPE~300"), &p), IO_OK);
        EXPECT_EQ(p.type, c.type);
        EXPECT_EQ(p.h, 400.0);
        EXPECT_EQ(p.a_u, 6.0);
        EXPECT_EQ(p.r2, c.r2);
        EXPECT_EQ(p.b_uo, c.b_uo);
        EXPECT_EQ(p.full_pen_o, c.full_pen_o);
        EXPECT_EQ(p.hot_finished, c.hot);
        EXPECT_EQ(p.material.grade, 2);
        EXPECT_EQ(Name(p), c.version >= 1 ? Padded("IPE 300") : std::string(39, ' '));
        EXPECT_EQ(p.database, Init_Profile_Library(nullptr));
    }
}

TEST(ProfileBlock, RefusedBlocksLeaveTheProfileAsItWas)
{
    std::string good = Old_Block(10, 0, 4, "X");
    struct Case {
        const char *what;
        std::string text;
    } cases[] = {
        {"newer version", " 11" + good.substr(3)},
        {"short line", " 10\n 0 4 400.0 10.0 200.0 15.0 250.0 20.0 0 18.0 5.0\n"},
        {"name of 40 characters", Old_Block(10, 0, 4, std::string(40, 'A'))},
        {"negative thickness", Old_Block(10, 0, 4, "X", "400.0 -10.0 200.0 15.0 250.0 20.0 0 18.0 5.0 6.0")},
        {"not a number", Old_Block(10, 0, 4, "X", "400.0 nan 200.0 15.0 250.0 20.0 0 18.0 5.0 6.0")},
        {"missing hot-finished flag", good.substr(0, good.size() - 3)},
    };
    Host_Set_Refresh_Mode(1);  // the version note is not shown
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SteelProfile keep = Welded_I(), p = Welded_I();
        std::snprintf(p.name, sizeof p.name, "%s", "KEEP");
        std::snprintf(keep.name, sizeof keep.name, "%s", "KEEP");
        EXPECT_EQ(Read_Text(c.text, &p), IO_FAILED);
        EXPECT_EQ(Compare_Profile(&p, &keep), COMPARE_SAME);
        EXPECT_EQ(p.hot_finished, 1);
    }
    Host_Set_Refresh_Mode(0);
    // The good block itself reads.
    SteelProfile p;
    EXPECT_EQ(Read_Text(good, &p), IO_OK);
}

class ProfileLibraryBlock : public ::testing::Test {
protected:
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
};

TEST_F(ProfileLibraryBlock, OldLibraryProfileIsRebuiltFromTheLibrary)
{
    SteelProfile p;
    Reset_Profile(&p);
    // Stored dimensions of another profile: the library's count.
    ASSERT_EQ(Read_Text(Old_Block(1, 1, 4, "IPE300"), &p), IO_OK);
    EXPECT_EQ(p.source, PROFILE_SOURCE_LIBRARY);
    EXPECT_EQ(p.type, PROFILE_I);
    EXPECT_NEAR(p.h, 300.0, 1e-3);
    EXPECT_NEAR(p.b_fo, 150.0, 1e-3);
    EXPECT_NEAR(p.t_w, 7.1, 1e-4);
    EXPECT_NEAR(p.A, 5381.0, 1.0);       // section tables: 53.8 cm²
    EXPECT_EQ(p.material.grade, 2);      // the stored material stays

    // A name of no section type: reset, type 0, the initial material, and
    // reading goes on.
    ASSERT_EQ(Read_Text(Old_Block(1, 1, 4, "XYZ99") + " 7", &p), IO_OK);
    EXPECT_EQ(p.type, PROFILE_DEFAULT);
    EXPECT_EQ(p.source, PROFILE_SOURCE_LIBRARY);
    MaterialRecord initial;
    Init_Material(&initial);
    EXPECT_EQ(Compare_Material(&p.material, &initial), COMPARE_SAME);
}

TEST_F(ProfileLibraryBlock, DatabaseProfilesGoOnParametrisedWithOneNote)
{
    ASSERT_EQ(Init_Profile_Library(nullptr), 0);  // the rolled-profile table serves
    Host_Clear_Messages();
    std::string block = Old_Block(4, 1, 5, "HE280A");  // written with the database (flag 1)
    for (int i = 0; i < 2; ++i) {
        SteelProfile p;
        Reset_Profile(&p);
        ASSERT_EQ(Read_Text(block, &p), IO_OK);
        EXPECT_EQ(p.source, PROFILE_SOURCE_PARAMETRIC);
        EXPECT_EQ(p.h, 400.0);  // the stored dimensions
        EXPECT_EQ(p.database, 0);
    }
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_NE(std::string(Host_Get_Message(0)->text).find("Der neue Profilmanager ist nicht verfügbar."),
              std::string::npos);
}

// With the profile manager's database in use (the newer manager installed in
// EXEC), a library profile of a file written before the database was stored
// with it gets one note per run, and none in batch mode; a profile of a file
// that stored the flag, or a parametrised one, gets none.
TEST_F(ProfileLibraryBlock, NoteOnceWhenTheDatabaseIsNewToTheFile)
{
    testutil::TempDir exec;
    std::FILE *manager = std::fopen(exec.File("Palvenor.exe").c_str(), "w");
    ASSERT_NE(manager, nullptr);
    std::fclose(manager);
    ASSERT_EQ(chmod(exec.File("Palvenor.exe").c_str(), 0755), 0); // the manager must be a program
    testutil::EnvGuard exec_env("EXEC", exec.path.c_str());
    ASSERT_EQ(Init_Profile_Library(nullptr), 1);
    Host_Set_Message_Echo(0);
    const std::string note = "!! Der neue Profilmanager ist verfügbar !!\nBitte kontrollieren Sie die gewählten Profile.";
    struct Case {
        int version, source, refresh;
        int notes; // messages after the block was read twice
    } cases[] = {
        {3, 1, 0, 1}, // an older file with a library profile: one note, not two
        {2, 1, 0, 1},
        {3, 1, 1, 0}, // batch mode never shows it
        {3, 0, 0, 0}, // a parametrised profile
        {4, 1, 0, 0}, // the file stored the flag: nothing new
    };
    for (const auto &c : cases) {
        Reset_All_State();
        ASSERT_EQ(Init_Profile_Library(nullptr), 1);
        Host_Set_Message_Echo(0);
        Host_Set_Refresh_Mode(c.refresh);
        Host_Clear_Messages();
        for (int i = 0; i < 2; ++i) {
            SteelProfile p;
            Reset_Profile(&p);
            ASSERT_EQ(Read_Text(Old_Block(c.version, c.source, 5, "HE280A"), &p), IO_OK);
            EXPECT_EQ(p.database, 1);
            EXPECT_EQ(p.source, c.source);
        }
        ASSERT_EQ(Host_Message_Count(), c.notes) << "version " << c.version << ", source " << c.source;
        if (c.notes) {
            EXPECT_EQ(std::string(Host_Get_Message(0)->text), note);
        }
    }
    Host_Set_Refresh_Mode(0);
}

// --- print list -----------------------------------------------------------

std::vector<std::string> Printed(const SteelProfile &p, int long_form, int with_values, int flags)
{
    Capture out;
    Print_Profile(&p, out.f, long_form, with_values, flags);
    return Para_Lines(out);
}

TEST(ProfilePrint, WeldedI)
{
    SteelProfile p = Welded_I();
    p.full_pen_u = 0;
    EXPECT_EQ(Printed(p, 0, 0, 0), (std::vector<std::string>{
                                       "Profilparameter (I-Profil):",
                                       "h = 400.0 mm,  t╬\\w╬r = 10.0 mm,  b╬\\fo╬r = 200.0 mm,  t╬\\fo╬r = 15.0 mm,  "
                                       "b╬\\fu╬r = 250.0 mm,  t╬\\fu╬r = 20.0 mm,  oben Kehlnaht a╬\\o╬r = 5.0 mm,  "
                                       "unten Kehlnaht a╬\\u╬r = 6.0 mm",
                                   }));
    EXPECT_EQ(Printed(p, 1, 0, 0), (std::vector<std::string>{
                                       "Profilparameter (I-Profil):",
                                       "Gesamthöhe h = 400.0 mm,  Stegdicke t╬\\w╬r = 10.0 mm",
                                       "Flanschbreite oben b╬\\fo╬r = 200.0 mm,  Flanschdicke oben t╬\\fo╬r = 15.0 mm",
                                       "Flanschbreite unten b╬\\fu╬r = 250.0 mm,  Flanschdicke unten t╬\\fu╬r = 20.0 mm",
                                       "geschweißtes Profil: oben Kehlnaht a╬\\o╬r = 5.0 mm, unten Kehlnaht a╬\\u╬r = 6.0 mm",
                                   }));
    // Equal flanges and welds: the weld goes to a line of its own.
    p.b_fu = 200, p.t_fu = 15, p.a_u = 5;
    EXPECT_EQ(Printed(p, 0, 0, 0), (std::vector<std::string>{
                                       "Profilparameter (I-Profil):",
                                       "h = 400.0 mm,  t╬\\w╬r = 10.0 mm,  b╬\\f╬r = 200.0 mm,  t╬\\f╬r = 15.0 mm",
                                       "Kehlnaht a = 5.0 mm",
                                   }));
    p.full_pen_o = p.full_pen_u = 2;
    EXPECT_EQ(Printed(p, 1, 0, 0).back(), "geschweißtes Profil, durchgeschweißt (DHV-Naht)");
}

TEST(ProfilePrint, Angle)
{
    SteelProfile p;
    Reset_Profile(&p);
    p.type = PROFILE_ANGLE;
    p.h = 150, p.b_fo = 100, p.t_w = p.t_fo = 10, p.rolled = 1, p.r = 12, p.r2 = 6;
    EXPECT_EQ(Printed(p, 0, 0, 0), (std::vector<std::string>{
                                       "Profilparameter (L-Profil):",
                                       "l╬\\1╬r = 150.0 mm,  l╬\\2╬r = 100.0 mm,  t = 10.0 mm,  r = 12.0 mm,  "
                                       "r╬\\2╬r = 6.0 mm",
                                   }));
    EXPECT_EQ(Printed(p, 1, 0, 0), (std::vector<std::string>{
                                       "Profilparameter (L-Profil):",
                                       "Schenkellängen l╬\\1╬r = 150.0 mm,  l╬\\2╬r = 100.0 mm,  Schenkeldicke t = 10.0 mm",
                                       "gewalztes Profil, Ausrundungsradien r = 12.0 mm, r╬\\2╬r = 6.0 mm",
                                   }));
    // Legs of two thicknesses, one radius.
    p.t_fo = 12, p.r2 = 0;
    EXPECT_EQ(Printed(p, 1, 0, 0), (std::vector<std::string>{
                                       "Profilparameter (L-Profil):",
                                       "Schenkellänge 1 l╬\\1╬r = 150.0 mm,  Schenkeldicke 1 t╬\\1╬r = 10.0 mm",
                                       "Schenkellänge 2 l╬\\2╬r = 100.0 mm,  Schenkeldicke 2 t╬\\2╬r = 12.0 mm",
                                       "gewalztes Profil, Ausrundungsradius r = 12.0 mm",
                                   }));
}

TEST(ProfilePrint, ShortValuesBreakBetweenItemsAndNameTheCentroidsReference)
{
    SteelProfile p;
    Reset_Profile(&p);
    p.type = PROFILE_ANGLE;
    p.h = 150, p.b_fo = 100, p.t_w = p.t_fo = 10, p.rolled = 1, p.r = 13, p.r2 = 6.5;
    auto l = Printed(p, 0, 1, 0);
    // Section tables of the angle 150 x 100 x 10: A = 24.2 cm², I_y = 552 cm⁴,
    // I_z = 198 cm⁴, tan a = 0.441 (23.8°), e_y = 23.4 mm, e_z = 48.1 mm
    // (from the heel: 150 - 48.1 = 101.9 mm from the top). Five values a
    // line; a line never begins with a separator.
    EXPECT_EQ(l, (std::vector<std::string>{
                     "Profilparameter (L-Profil):",
                     "l╬\\1╬r = 150.0 mm,  l╬\\2╬r = 100.0 mm,  t = 10.0 mm,  r = 13.0 mm,  r╬\\2╬r = 6.5 mm",
                     "A = 24.18 cm²,  I╬\\y╬r = 551.65 cm╬/4╬r,  I╬\\z╬r = 197.73 cm╬/4╬r,  "
                     "I╬\\yz╬r = -191.43 cm╬/4╬r,  ║ = 23.63°",
                     "I╬\\T╬r = 9.46 cm╬/4╬r,  Schwerpunkt von links oben y╬\\s╬r = -23.4 mm,  z╬\\s╬r = 102.0 mm",
                     "y╬\\M╬r = 18.4 mm,  z╬\\M╬r = 43.0 mm",
                 }));
    // A rolled I (HE 300 A by its table: A = 112.5 cm², I_y = 18260 cm⁴,
    // I_z = 6310 cm⁴): the centroid in the middle of its width, 150 mm from
    // the left edge, named as such.
    Reset_Profile(&p);
    p.type = PROFILE_H;
    p.h = 290, p.b_fo = p.b_fu = 300, p.t_w = 8.5, p.t_fo = p.t_fu = 14, p.rolled = 1, p.r = 27;
    l = Printed(p, 0, 1, 0);
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(l[l.size() - 2].rfind("A = 112.53 cm²,  I╬\\y╬r = 18261.", 0), 0u) << l[l.size() - 2];
    EXPECT_EQ(l.back(), "Schwerpunkt von links oben y╬\\s╬r = -150.0 mm,  z╬\\s╬r = 145.0 mm");
    for (const std::string &line : l)
        EXPECT_NE(line.rfind(",", 0), 0u) << line;
}

TEST(ProfilePrint, ImpossibleTypesPrintAnAlertAndRestoreTheIndent)
{
    double indent = Get_OLI_Indent();
    SteelProfile p;
    Reset_Profile(&p);
    auto l = Printed(p, 1, 1, 1);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], "Profilparameter (Default):");
    EXPECT_EQ(l[1], std::string("╬HProfil nicht möglich ") + Get_OLI_Alert());
    EXPECT_EQ(Get_OLI_Indent(), indent);
    p.type = 42;
    l = Printed(p, 0, 0, 0);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], "Profilparameter (Typ 42 unbekannt):");
    EXPECT_EQ(Get_OLI_Indent(), indent);
    // Nothing for a missing profile or file.
    Print_Profile(nullptr, stdout, 1, 1, 1);
    Print_Profile(&p, nullptr, 1, 1, 1);
}

TEST(ProfilePrint, OtherTypes)
{
    struct Case {
        int type;
        double h, t_w, b_fo, t_fo, b_fu, t_fu;
        int long_form;
        std::vector<std::string> lines;
    } cases[] = {
        {PROFILE_FLAT, 200, 10, 0, 0, 0, 0, 1, {"Höhe h = 200.0 mm,  Dicke t = 10.0 mm"}},
        {PROFILE_ROUND, 30, 0, 0, 0, 0, 0, 0, {"d = 30.0 mm"}},
        {PROFILE_TUBE, 88.9, 5, 0, 0, 0, 0, 1, {"Durchmesser d = 88.9 mm,  Wanddicke t = 5.0 mm,  kaltgefertigt"}},
        {PROFILE_RHS, 200, 8, 100, 8, 0, 0, 0, {"h = 200.0 mm,  t╬\\w╬r = 8.0 mm,  b = 100.0 mm,  t╬\\f╬r = 8.0 mm,  kaltgefertigt"}},
        {PROFILE_Z, 160, 8, 70, 10, 0, 0, 0,
         {"h = 160.0 mm,  t╬\\w╬r = 8.0 mm,  b = 70.0 mm (b╬\\f╬r = 39.0 mm),  t╬\\f╬r = 10.0 mm"}},
        {PROFILE_TRAPEZOID, 300, 10, 200, 10, 400, 0, 0, {"h = 300.0 mm,  b╬\\f╬r = 200.0 mm,  t = 10.0 mm,  b = 400.0 mm"}},
        {PROFILE_U, 200, 8.5, 75, 11.5, 0, 0, 1,
         {"Profilhöhe h = 200.0 mm,  Stegdicke t╬\\w╬r = 8.5 mm",
          "Schenkellängen l = 75.0 mm,  Schenkeldicken t╬\\f╬r = 11.5 mm"}},
        {PROFILE_C, 200, 8, 75, 8, 0, 0, 0, {"h = 200.0 mm,  l = 75.0 mm,  t = 8.0 mm"}},
        {PROFILE_HALF_I, 150, 7.1, 150, 10.7, 0, 0, 0,
         {"h = 150.0 mm,  t╬\\w╬r = 7.1 mm,  b╬\\f╬r = 150.0 mm,  t╬\\f╬r = 10.7 mm,  Kehlnaht a = 0.0 mm"}},
        {PROFILE_BOX, 800, 10, 400, 20, 400, 25, 1,
         {"Gesamthöhe h = 800.0 mm,  Stegdicke t╬\\w╬r = 10.0 mm,  Flanschbreite b╬\\f╬r = 400.0 mm",
          "Flanschdicken t╬\\fo╬r = 20.0 mm,  t╬\\fu╬r = 25.0 mm,  Überstande b╬\\üo╬r = 30.0 mm,  b╬\\üu╬r = 30.0 mm"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        SteelProfile p;
        Reset_Profile(&p);
        p.type = c.type;
        p.h = c.h, p.t_w = c.t_w, p.b_fo = c.b_fo, p.t_fo = c.t_fo, p.b_fu = c.b_fu, p.t_fu = c.t_fu;
        p.b_uo = p.b_uu = 30;
        auto l = Printed(p, c.long_form, 0, 0);
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(std::vector<std::string>(l.begin() + 1, l.end()), c.lines);
    }
}

class DefaultProfiles : public ::testing::Test {
protected:
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
};

TEST_F(DefaultProfiles, IPEWithValuesMatchesTheSectionTables)
{
    SteelProfile p;
    MaterialRecord m;
    Init_Material_Defaults(&m);
    p.material = m;
    ASSERT_EQ(Set_Profile_From_Library(&p, "IPE300"), IO_OK);
    // By hand and from the section tables: d = h - 2 t_f - 2 r = 248.6 mm,
    // c = (b - t_w - 2 r) / 2 = 56.45 mm, A = 2 b t_f + (h - 2 t_f) t_w +
    // (4 - pi) r² = 53.81 cm², U = 1.16 m²/m, I_y = 8356 cm⁴, I_z = 603.8 cm⁴,
    // A_vy = 2 b t_f, A_vz = A - 2 b t_f + (t_w + 2 r) t_f = 25.68 cm²,
    // W_pl,y = 628.4 cm³, W_pl,z = 125.2 cm³ (tables; the plastic
    // capacities of the thin-walled model with its fillets), I_T = 20.12 cm⁴
    // (tables, met by the tables' closed form with the root fillets).
    EXPECT_EQ(Printed(p, 1, 1, 0), (std::vector<std::string>{
                                       "Profil  IPE300",
                                       "Gesamthöhe h = 300.0 mm,  Stegdicke t╬\\w╬r = 7.1 mm",
                                       "Flanschbreite b╬\\f╬r = 150.0 mm,  Flanschdicke t╬\\f╬r = 10.7 mm",
                                       "gewalztes Profil, Ausrundungsradius r = 15.0 mm",
                                       "Steghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = 248.6 mm",
                                       "Breite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = 56.5 mm",
                                       "Schwerpunktabstand von oben z╬\\s╬r = 150.0 mm",
                                       "Querschnittsfläche A = 53.81 cm²,  Umfang U = 116.00 cm",
                                       "Flächenträgheitsmomente I╬\\y╬r = 8355.96 cm╬/4╬r,  I╬\\z╬r = 603.63 cm╬/4╬r",
                                       "plastische Widerstandsmomente W╬\\pl,y╬r = 628.29 cm·,  W╬\\pl,z╬r = 125.15 cm·",
                                       "wirksame Schubflächen A╬\\vy╬r = 32.10 cm²,  A╬\\vz╬r = 25.68 cm²",
                                       "Torsionsträgheitsmoment I╬\\T╬r = 20.12 cm╬/4╬r",
                                   }));
    // Without values and with the material: one line, the material behind
    // the name.
    auto l = Printed(p, 1, 0, 1);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0].rfind("Profil  IPE300,  Stahlgüte S235", 0), 0u) << l[0];
}

TEST_F(DefaultProfiles, LibraryDefaultsHaveTheirTableValues)
{
    struct Case {
        void (*init)(SteelProfile *);
        const char *name;
        int type;
        double h, b, t_w, t_f, A_cm2;
    } cases[] = {
        {Init_Profile_HE280A, "HE280A", PROFILE_H, 270, 280, 8, 13, 97.26},
        {Init_Profile_L150x100x10, "L150X100X10", PROFILE_ANGLE, 150, 100, 10, 10, 24.2},
        {Init_Profile_L120x10, "L120X10", PROFILE_ANGLE, 120, 120, 10, 10, 23.2},
        {Init_Profile_L100x10, "L100X10", PROFILE_ANGLE, 100, 100, 10, 10, 19.2},
        // The tee with its tapered flange and web (the table's 20.9 cm²).
        {Init_Profile_T100, "T100", PROFILE_T, 100, 100, 11, 11, 20.9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SteelProfile p;
        c.init(&p);
        EXPECT_EQ(p.source, PROFILE_SOURCE_LIBRARY);
        EXPECT_EQ(p.type, c.type);
        EXPECT_EQ(std::string(p.name), c.name);
        EXPECT_NEAR(p.h, c.h, 1e-3);
        EXPECT_NEAR(p.b_fo, c.b, 1e-3);
        EXPECT_NEAR(p.t_w, c.t_w, 1e-3);
        EXPECT_NEAR(p.t_fo, c.t_f, 1e-3);
        EXPECT_NEAR(p.A / 100.0, c.A_cm2, 0.01 * c.A_cm2);
        MaterialRecord m;
        Init_Material_Defaults(&m);
        EXPECT_EQ(Compare_Material(&p.material, &m), COMPARE_SAME);
    }
    SteelProfile flat;
    EXPECT_EQ(Init_Profile_Flat100x10(&flat), CHECK_PASSED);
    EXPECT_EQ(flat.source, PROFILE_SOURCE_PARAMETRIC);
    EXPECT_EQ(flat.type, PROFILE_FLAT);
    EXPECT_DOUBLE_EQ(flat.A, 1000.0);
}

TEST_F(DefaultProfiles, LibraryProfileKeepsTheCallersMaterial)
{
    SteelProfile p;
    Reset_Profile(&p);
    p.material.grade = 2;
    ASSERT_EQ(Set_Profile_From_Library(&p, "HE200A"), IO_OK);
    EXPECT_EQ(p.type, PROFILE_H);
    EXPECT_EQ(p.material.grade, 2);
    EXPECT_NEAR(p.h, 190.0, 1e-3);
    ASSERT_EQ(Set_Profile_From_Library(&p, "UPN200"), IO_OK);
    EXPECT_EQ(p.type, PROFILE_U);
    ASSERT_EQ(Set_Profile_From_Library(&p, "NOPROFILE"), IO_FAILED);
    EXPECT_EQ(p.type, PROFILE_DEFAULT);
    EXPECT_EQ(Set_Profile_From_Library(nullptr, "HE200A"), IO_FAILED);
}

TEST_F(DefaultProfiles, TypeOfAName)
{
    struct Case {
        const char *name;
        int type_in, answer, type_out;
    } cases[] = {
        {"HE200A", 0, 1, PROFILE_H}, {"IPE300", 0, 1, PROFILE_I}, {"IPE300", PROFILE_W, 1, PROFILE_W},
        {"IPE300", PROFILE_ANGLE, 0, PROFILE_ANGLE}, {"L100X10", 0, 1, PROFILE_ANGLE},
        {"UPN200", PROFILE_C, 1, PROFILE_C}, {"T100", 0, 1, PROFILE_T}, {"NOPROFILE", 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int type = c.type_in;
        EXPECT_EQ(Check_Profile_Type_Of_Name(c.name, &type), c.answer);
        EXPECT_EQ(type, c.type_out);
    }
}

TEST(ProfileHelpers, PlateAndAngleNetArea)
{
    PlateRecord plate;
    Init_Plate(&plate);
    plate.b = 200, plate.t = 12;
    plate.mat.grade = 2;
    SteelProfile p;
    Set_Profile_From_Plate(&plate, &p);
    EXPECT_EQ(p.type, PROFILE_FLAT);
    EXPECT_EQ(p.h, 200.0);
    EXPECT_EQ(p.t_w, 12.0);
    EXPECT_EQ(p.material.grade, 2);
    EXPECT_DOUBLE_EQ(p.A, 2400.0);
    // St Venant torsion of the strip n = 16.7: b t³/3 (1 - 0.63 t/b) =
    // 115200 * 0.9622 = 110845.44 mm⁴, not the full 115200 of 1/3.
    EXPECT_NEAR(p.I_T, 110845.44, 0.01);
    // Holes: 2 x 22 mm in 12 mm.
    EXPECT_DOUBLE_EQ(Calc_Angle_Net_Area(&p, 1, 2, 22, 12), 2400.0 - 528.0);

    SteelProfile unequal, equal;
    Reset_Profile(&unequal);
    unequal.type = PROFILE_ANGLE;
    unequal.h = 150, unequal.b_fo = 100, unequal.t_w = unequal.t_fo = 10, unequal.rolled = 1, unequal.r = 12;
    ASSERT_EQ(Calc_Profile_Values(&unequal, nullptr, 0, ""), CHECK_PASSED);
    equal = unequal;
    equal.h = 100;
    ASSERT_EQ(Calc_Profile_Values(&equal, nullptr, 0, ""), CHECK_PASSED);
    EXPECT_DOUBLE_EQ(Calc_Angle_Net_Area(&unequal, 1, 0, 0, 0), equal.A);
    EXPECT_DOUBLE_EQ(Calc_Angle_Net_Area(&unequal, 0, 1, 22, 10), unequal.A - 220.0);
    EXPECT_EQ(Calc_Angle_Net_Area(nullptr, 0, 1, 22, 10), 0.0);
}

// Every I-like type switches as an I-section; the tee and the half I, the
// channels and every other type keep their own code.
TEST(ProfileHelpers, ShapeOfATypeForASwitch)
{
    const int i_like[] = {PROFILE_I, PROFILE_H, PROFILE_DIL, PROFILE_S, PROFILE_W};
    for (int type : i_like)
        EXPECT_EQ(Profile_Shape(type), PROFILE_I) << type;
    const int others[] = {PROFILE_DEFAULT, PROFILE_FLAT, PROFILE_ROUND, PROFILE_ANGLE, PROFILE_C,
                          PROFILE_RHS, PROFILE_TUBE, PROFILE_T, PROFILE_U, PROFILE_Z,
                          PROFILE_HALF_I, PROFILE_BOX, PROFILE_TRAPEZOID, -1, 99};
    for (int type : others)
        EXPECT_EQ(Profile_Shape(type), type) << type;
}

} // namespace

} } // namespace stprofio_test
