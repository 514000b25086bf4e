// Description prints of a section check: the section, the material, the
// interaction and plate-model data, and the method description, byte for
// byte in the print font's codes.
#include "kvixextr/seccheck/secchkdesc.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/dwqb/dwqbnchw.h"
#include "kvixextr/seccheck/secchkdata.h"
#include "kvixextr/seccheck/secchkset.h"
#include "kvixextr/seccheck/secparts.h"
#include "tests/kvixextr/seccheck/secchktest.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace secchkdesc_test { namespace {

namespace {

// The records the hook hands out for object 7.
SectionRequest hook_request;
SectionCheckData hook_data;
char hook_name[SECTION_REQUEST_NAME_SIZE];

int test_hook(int object, const void **request, const void **data, const void **name)
{
    if (object != 7)
        return 0;
    *request = &hook_request;
    *data = &hook_data;
    *name = hook_name;
    return 1;
}

using secchktest::Format;

struct Description : ::testing::Test {
    testutil::Capture cap;
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    void SetUp() override
    {
        hook_request = SectionRequest{};
        hook_data = SectionCheckData{};
        std::memset(hook_name, 0, sizeof hook_name);
        (void)Set_Section_Check_Description_Stream(cap.f);
        (void)Set_Check_Hook(test_hook);
    }
    // A flat bar 20 x 1 cm by dimensions (kind 11).
    void Flat_Bar()
    {
        hook_request.kind = 11;
        hook_request.grade_id = 5;
        hook_data.dims.k[0] = 20.0f;
        hook_data.dims.k[1] = 1.0f;
    }
    // IPE 300 of the library.
    void Ipe300()
    {
        hook_request.kind = 0;
        hook_request.grade_id = 5;
        hook_request.record_number = 1;
        std::snprintf(hook_name, sizeof hook_name, "    %-35s", "IPE300");
    }
};

TEST_F(Description, HookAndStreamAreNeeded)
{
    // Without a hook nothing is there to describe; the out-pointers stay.
    (void)Set_Check_Hook(nullptr);
    const void *a = &cap, *b = &cap, *c = &cap;
    EXPECT_EQ(Call_Check_Hook(7, &a, &b, &c), 0);
    EXPECT_EQ(a, &cap);
    EXPECT_EQ(Print_Check_Material_And_Section(nullptr, 7, 0), 0);
    Print_Check_Method_Description(7, nullptr, 0, 0, 0, 0);
    EXPECT_EQ(cap.text(), "");
    (void)Set_Check_Hook(test_hook);
    Reset_Check_Hook_Tables();
    EXPECT_EQ(Call_Check_Hook(7, &a, &b, &c), 0);
    // Without a stream nothing is written either.
    (void)Set_Check_Hook(test_hook);
    (void)Set_Section_Check_Description_Stream(nullptr);
    Flat_Bar();
    EXPECT_EQ(Print_Check_Material_And_Section(nullptr, 7, 0), 0);
    EXPECT_EQ(Print_Check_Elastic_Header(7, nullptr), 0);
    EXPECT_EQ(cap.text(), "");
}

TEST_F(Description, SectionWithoutModel)
{
    hook_request.kind = -1;
    hook_data.dims.k[0] = 0.0025f;
    hook_data.dims.k[2] = -0.0002f;
    hook_data.dims.k[3] = 0.0003f;
    EXPECT_GT(Print_Check_Section(nullptr, 0, &hook_request, &hook_data, hook_name, 0), 0);
    EXPECT_EQ(cap.text(), "Allgemeiner Querschnitt:  A = 25.0 cm╬/2╬r,  W╬\\o╬r = 200.0 cm╬/3╬r,  W╬\\u╬r = "
                          "300.0 cm╬/3╬r\n");
}

TEST_F(Description, FlatBarPlaneAndInSpace)
{
    Flat_Bar();
    EXPECT_GT(Print_Check_Section(nullptr, 0, &hook_request, &hook_data, hook_name, 0), 0);
    // A = 20 cm², I = 1·20³/12 = 666.7 cm⁴; the torsion values are the solver's.
    const std::string torsion =
        Format("   Querschnittswerte (Torsion):  I╬\\T╬r = %.2f cm╬/4╬r,  I╬\\w╬r = %.2f cm╬/6╬r\n",
               DWQB_Values.v[SV_IT], DWQB_Values.v[SV_IW]);
    EXPECT_EQ(cap.text(), "Querschnitts-Typ 9:  Flacheisen\n"
                          "   Querschnittsgeometrie:  h = 20.0 cm,  b = 1.0 cm\n"
                          "   Querschnittswerte:  A = 20.0 cm╬/2╬r,  I╬\\m╬r = 666.7 cm╬/4╬r\n" +
                              torsion);
    cap.clear();
    EXPECT_GT(Print_Check_Section(nullptr, 0, &hook_request, &hook_data, hook_name, 1), 0);
    const std::string text = cap.text();
    EXPECT_EQ(text.rfind("Querschnitts-Typ S12:  Flacheisen\n", 0), 0u) << text;
    EXPECT_NE(text.find("   Querschnittswerte:  A = 20.0 cm╬/2╬r,  I╬\\m╬r = 666.7 cm╬/4╬r,  I╬\\n╬r = 1.7 "
                        "cm╬/4╬r,  I╬\\mn╬r = 0.0 cm╬/4╬r\n"),
              std::string::npos)
        << text;
}

// The box girder with its flanges' own widths and the trapezoid by
// dimensions: each flange's overhang beyond the webs' faces is the distance of
// the web axis from the edge less half the web.
TEST_F(Description, BoxGirderAndTrapezoidGeometry)
{
    hook_request.grade_id = 5;
    hook_request.kind = 15;
    const float box[8] = {60, 38, 32, 1, 2, 2.5f, 4.5f, 2.5f};
    std::memcpy(hook_data.dims.k, box, sizeof box);
    EXPECT_GT(Print_Check_Section(nullptr, 0, &hook_request, &hook_data, hook_name, 0), 0);
    std::string text = cap.text();
    EXPECT_EQ(text.rfind("Querschnitts-Typ 15:  Hohlkasten\n"
                         "   Querschnittsgeometrie:  h = 60.0 cm,  s = 1.0 cm,  b╬\\o╬r = 38.0 cm,  b╬\\oü╬r = 4.0 cm,  "
                         "t╬\\o╬r = 2.0 cm\n"
                         "       b╬\\u╬r = 32.0 cm,  b╬\\uü╬r = 2.0 cm,  t╬\\u╬r = 2.5 cm\n",
                         0),
              0u)
        << text;
    cap.clear();
    hook_request.kind = 16;
    const float trapezoid[8] = {15, 12, 20, 0.6f, 0.8f};
    std::memcpy(hook_data.dims.k, trapezoid, sizeof trapezoid);
    EXPECT_GT(Print_Check_Section(nullptr, 0, &hook_request, &hook_data, hook_name, 0), 0);
    text = cap.text();
    EXPECT_EQ(text.rfind("Querschnitts-Typ 16:  Trapezprofil\n"
                         "   Querschnittsgeometrie:  h = 15.0 cm,  s = 0.6 cm,  b╬\\o╬r = 12.0 cm,  t╬\\o╬r = 0.8 cm,  "
                         "b╬\\u╬r = 20.0 cm\n",
                         0),
              0u)
        << text;
}

TEST_F(Description, MaterialAndRolledProfile)
{
    Ipe300();
    const int options[2] = {1, 0};
    EXPECT_GT(Print_Check_Material_And_Section(options, 7, 0), 0);
    const std::string text = cap.text();
    // t_max of IPE 300: the flange, 10.7 mm; S235 below 40 mm.
    const std::string first = "   Material (EN 1993):  Stahl S235,  t╬\\max╬r = 11 mm,  f╬\\y,k╬r = 235 N/mm²\n"
                              "Profil IPE300, Biegung um die y-Achse\n";
    EXPECT_EQ(text.substr(0, first.size()), first) << text;
    EXPECT_NE(text.find("   Querschnittswerte:  A = 53."), std::string::npos) << text;
    cap.clear();
    // Turned by 90 degrees; in space the turn is named.
    hook_name[0] = '-';
    EXPECT_GT(Print_Check_Section(options, 0, &hook_request, &hook_data, hook_name, 0), 0);
    EXPECT_EQ(cap.text().rfind("Profil IPE300, Biegung um die z-Achse\n", 0), 0u) << cap.text();
    cap.clear();
    EXPECT_GT(Print_Check_Section(options, 0, &hook_request, &hook_data, hook_name, 1), 0);
    EXPECT_EQ(cap.text().rfind("Profil IPE300 (90° gedreht)\n", 0), 0u) << cap.text();
}

TEST_F(Description, MaterialInFireAndWithoutOptions)
{
    Flat_Bar();
    const int options[2] = {1, 0x10000};  // fire allowed
    hook_data.options[SECCHK_OPT_ELEMENTS] = 0x2000 << 16;
    hook_data.fire_temperature = 500.0f;
    hook_data.k_y_theta = 0.78f;
    (void)Print_Check_Material_And_Section(options, 7, 0);
    std::string text = cap.text();
    EXPECT_EQ(text.substr(0, text.find("Querschnitts-Typ")),
              Format("   Material (EN 1993):  Stahl S235,  t╬\\max╬r = 10 mm\n"
                     "   Brandfall:  T╬\\fi╬r = 500.00 °C,  f╬\\y,k,fi╬r = f╬\\y,k╬r * k╬\\y,fi╬r = 235 * 0.7800 "
                     "N/mm² = %.2f N/mm²\n",
                     235.0 * 0.78f));
    cap.clear();
    (void)Print_Check_Material_And_Section(nullptr, 7, 0);
    text = cap.text();
    EXPECT_EQ(text.substr(0, text.find("Querschnitts-Typ")),
              "   Material (EN 1993):  Stahl ?????,  t╬\\max╬r = 10 mm,  f╬\\y,k╬r = 235 N/mm²\n");
}

TEST_F(Description, MaterialOfABar)
{
    hook_request.grade_id = 7;      // S355
    hook_data.plate[0] = 5.0f;       // d = 50 mm: f_y above 40 mm
    const int options[2] = {1, 0};
    EXPECT_GT(Print_Check_Material_Diameter(options, 7), 0);
    EXPECT_EQ(cap.text(), "   Material (EN 1993):  Stahl S355,  d = 50.0 mm,  f╬\\y,k╬r = 335 N/mm²\n");
    cap.clear();
    const int din[2] = {0, 0};
    (void)Print_Check_Material_Diameter(din, 7);
    EXPECT_EQ(cap.text().rfind("   Material (DIN 18800):  Stahl ", 0), 0u) << cap.text();
}

// A check-data record of kind with gamma_M and int values.
NchwdataRecord *record_of(int kind, double gamma, std::initializer_list<int> ints)
{
    NchwdataRecord *r = New_Nchwdata(kind, 3, static_cast<int>(ints.size()), nullptr);
    r->doubles[0] = gamma;
    int i = 0;
    for (int v : ints)
        r->ints[i++] = v;
    return r;
}

TEST_F(Description, ElasticMethodWithBucklingLengths)
{
    Ipe300();
    // EN half: sigma, tau, sigma_v; c/t; buckling about both axes.
    hook_data.options[SECCHK_OPT_PLASTIC] = 2 << 16;
    hook_data.options[SECCHK_OPT_CT] = 1 << 16;
    hook_data.options[SECCHK_OPT_ELASTIC] = 7 << 16;
    hook_data.options[SECCHK_OPT_ELEMENTS] = 0x300 << 16;
    hook_data.beta_y = 1.0f, hook_data.l_y = 6.0f, hook_data.beta_z = 0.5f, hook_data.l_z = 3.0f;
    NchwdataRecord *r = record_of(211, 1.1, {});
    Print_Check_Method_Description(7, r, 0, 0, 0, 0);
    EXPECT_EQ(cap.text(), "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  └╬\\M╬r = 1.10,  Ausnutzung aus ╠, Í, "
                          "╠╬\\v╬r\n"
                          "   Grenzwerte grenz (c/t)\n"
                          "   Knicken in der Ebene:  L╬\\cr╬r = ╗ * L = 1.00 * 600 cm = 600 cm\n"
                          "   Knicken aus der Ebene heraus:  L╬\\cr╬r = ╗ * L = 0.50 * 300 cm = 150 cm\n");
    cap.clear();
    EXPECT_GT(Print_Check_Elastic_Header(7, r), 0);
    EXPECT_EQ(cap.text(), "   Elastischer Nachweis (EN 1993-1-1 6.2.1(5)):  └╬\\M╬r = 1.10,  Ausnutzung aus ╠, Í, "
                          "╠╬\\v╬r\n");
    Free_Nchwdata(r);

    // The third int value (no buckling) leaves the lengths out; DIN texts
    // without c/t: "keine" limits and the DIN symbol.
    cap.clear();
    r = record_of(211, 1.1, {0, 0, 1});
    Print_Check_Method_Description(7, r, 0, 0, 0, 1);
    EXPECT_EQ(cap.text().find("Knicken"), std::string::npos) << cap.text();
    Free_Nchwdata(r);
}

TEST_F(Description, PlateModelOfPartialInternalForces)
{
    Ipe300();
    hook_data.options[SECCHK_OPT_PLASTIC] = 3 << 16;
    hook_data.options[SECCHK_OPT_ELASTIC] = 4 << 16;
    hook_data.options[SECCHK_OPT_ELEMENTS] = 0x1000 << 16;  // no limitation by element 755
    // Two flanges 15 x 1 cm and a web 28 x 0.7 cm about the web centre.
    Set_TSV_Part_Code(&hook_request, &hook_data, PART_CODE_GIVEN | 3);
    float *b = Get_TSV_Part_Block(&hook_request, &hook_data);
    const float block[16] = {0, 0, 0, -14.5f, 0, 0, 0, 14.5f, 15, 1, 28, 0.7f, 15, 1, 1.12f, 1.5f};
    std::memcpy(b, block, sizeof block);
    NchwdataRecord *r = record_of(211, 1.0, {});
    Print_Check_Method_Description(7, r, 0, 0, 0, 0);
    // f_y,d = 235 MN/m², tau_R,d = 135.68; in kN/m² times 1000. Top flange b
    // = 0.15, t = 0.01: V_pl = 0.0015·135677 = 203.5, M_pl,xp =
    // 0.0001·0.29/4·135677 = 0.98, N_pl = 352.5, M_pl = 0.15/4·352.5 = 13.22;
    // I_T share 0.15·1e-6·r_T with r_T = 1e8/(15 + 28·0.343 + 15).
    const double tr = 235000.0 * 0.5773502691896258, fy = 235000.0;
    const double r_t = 1e8 / (15.0 + 28.0 * 0.7 * 0.7 * 0.7 + 15.0);
    const std::string expected =
        Format("   Plastischer Querschnittsnachweis: Teilschnittgrößenverfahren ohne Umlagerung:\n"
               "    └╬\\M╬r = 1.00,  f╬\\y,d╬r = 235.00 N/mm²,  Í╬\\R,d╬r = 135.68 N/mm²\n"
               "    Keine Begrenzung der Grenzbiegemomente.\n"
               "    plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n"
               "     V╬\\pl,o╬r = %.1f,  M╬\\pl,xp,o╬r = %.2f,  N╬\\pl,o╬r = %.1f,  M╬\\pl,o╬r = %.2f,  "
               "I╬\\T,o╬r/I╬\\T╬r = %.2f,  ¢╬\\o╬r = %.2f\n",
               0.0015 * tr, 0.0001 * 0.29 / 4 * tr, 0.0015 * fy, 0.15 / 4 * 0.0015 * fy, 0.15 * 1e-6 * r_t, 0.0);
    const std::string text = cap.text();
    EXPECT_EQ(text.substr(0, expected.size()), expected) << text;
    EXPECT_NE(text.find("     V╬\\pl,s╬r = "), std::string::npos) << text;
    EXPECT_NE(text.find(Format("  ¢╬\\u╬r = %.2f\n", 0.0)), std::string::npos) << text;
    EXPECT_NE(text.find("   keine Grenzwerte grenz (c/t)\n"), std::string::npos) << text;
    Free_Nchwdata(r);

    // The material print of the same object describes the plates.
    cap.clear();
    const int options[2] = {1, 0};
    (void)Print_Check_Material_And_Section(options, 7, 0);
    const std::string mat = cap.text();
    EXPECT_NE(mat.find("   3-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel ║ = 0.00 °:\n"
                       "    b╬\\o╬r = 15.00 cm,  t╬\\o╬r = 1.00 cm,  y╬\\o╬r = 0.00 cm,  z╬\\o╬r = -14.50 cm\n"
                       "    h╬\\s╬r = 28.00 cm,  t╬\\s╬r = 0.70 cm\n"
                       "    b╬\\u╬r = 15.00 cm,  t╬\\u╬r = 1.00 cm,  y╬\\u╬r = 0.00 cm,  z╬\\u╬r = 14.50 cm\n"
                       "   Plastischer Formbeiwert:  ║╬\\pl╬r = 1.120\n"),
              std::string::npos)
        << mat;
}

} // namespace

} } // namespace secchkdesc_test
