// Rolled-profile library: table search, lookup and cache, classes, registry,
// and tables that are cut short or carry extra bytes.
#include "profil_testenv.h"
#include "vyrlib/vyrmem.h"
#include "host/consts.h"

#include <gtest/gtest.h>

#include <cmath>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace profil_test { namespace {

using namespace proftest;

namespace {

class ProfilTest : public ::testing::Test {};

std::string Lower(std::string s)
{
    for (char &c : s)
        if (c >= 'A' && c <= 'Z')
            c = (char)(c - 'A' + 'a');
    return s;
}

TEST_F(ProfilTest, EveryProfileOfTheShippedTableIsFoundByName)
{
    EnvGuard data("DATA", Built_Data_Dir().c_str());
    std::vector<ProfilRecord> recs = Read_Table(Built_Data_Dir() + "/PROFIL");
    ASSERT_GT(recs.size(), 800u);
    for (size_t i = 0; i < recs.size(); i++) {
        std::string name = recs[i].name;
        const std::string variants[] = {name, "  " + Lower(name) + " "};
        for (const std::string &key : variants) {
            float v[PROFIL_VALUE_COUNT];
            char code[5];
            ASSERT_EQ(Get_Profil_Values(key.c_str(), v, code), (int)i + 1) << key;
            EXPECT_EQ(std::memcmp(v, recs[i].values, sizeof v), 0) << key;
            EXPECT_STREQ(code, recs[i].code) << key;
        }
    }
}

TEST_F(ProfilTest, ValuesComeInCentimetreUnits)
{
    EnvGuard data("DATA", Built_Data_Dir().c_str());
    float v[PROFIL_VALUE_COUNT];
    char code[5];
    ASSERT_GT(Get_Profil_Values("IPE300", v, code), 0);
    // IPE 300: h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm; A 53.81 cm², I_y 8356 cm⁴.
    EXPECT_FLOAT_EQ(v[PV_H], 30.0f);
    EXPECT_FLOAT_EQ(v[PV_B], 15.0f);
    EXPECT_FLOAT_EQ(v[PV_TW], 0.71f);
    EXPECT_FLOAT_EQ(v[PV_TF], 1.07f);
    EXPECT_FLOAT_EQ(v[PV_A], 53.81f);
    EXPECT_FLOAT_EQ(v[PV_I_Y], 8356.0f);
    EXPECT_FLOAT_EQ(v[PV_R], 1.5f);
    EXPECT_FLOAT_EQ(v[PV_E_Z], 15.0f);
    // Warping constant t_f b³ (h - t_f)² / 24 = 1.07 · 15³ · 28.93² / 24 cm⁶.
    EXPECT_NEAR(v[PV_I_W], 1.07 * 3375 * 28.93 * 28.93 / 24, 0.5);
    // The same plastic moduli at both places where readers take them.
    EXPECT_EQ(v[PV_W_PL_Y], v[PV_W_PL_Y2]);
    EXPECT_EQ(v[PV_W_PL_Z], v[PV_W_PL_Z2]);
}

TEST_F(ProfilTest, CacheAnswersOnlyTheExactTrimmedText)
{
    TempDir dir;
    EnvGuard data("DATA", dir.path.c_str());
    Write_Table(dir.File("PROFIL"), {{"HE200A", 100, "000D"}, {"IPE300", 200, "000D"}, {"U100", 300, "000U"}});
    float v[PROFIL_VALUE_COUNT];
    char code[5];
    ASSERT_EQ(Get_Profil_Values(" IPE300 ", v, code), 2);

    // Without the file the same trimmed text is still answered...
    std::remove(dir.File("PROFIL").c_str());
    std::memset(v, 0, sizeof v);
    EXPECT_EQ(Get_Profil_Values("IPE300", v, code), 2);
    EXPECT_EQ(v[7], 207.0f);
    // ...but another spelling searches the file and fails, leaving the buffers as they were.
    v[0] = -5;
    std::strcpy(code, "abc");
    EXPECT_EQ(Get_Profil_Values("ipe300", v, code), 0);
    EXPECT_EQ(v[0], -5.0f);
    EXPECT_STREQ(code, "abc");
    // The failure emptied the cache.
    EXPECT_EQ(Get_Profil_Values("IPE300", v, code), 0);
}

TEST_F(ProfilTest, EmptyNameAfterAFailedLookupAnswersNothing)
{
    TempDir dir;
    EnvGuard data("DATA", dir.path.c_str());
    Write_Table(dir.File("PROFIL"), {{"HE200A", 100, "000D"}, {"IPE300", 200, "000D"}});
    float v[PROFIL_VALUE_COUNT];
    char code[5];
    ASSERT_EQ(Get_Profil_Values("IPE300", v, code), 2);
    EXPECT_EQ(Get_Profil_Values("NOPE", v, code), 0);
    // The empty name meets the emptied cache: result 0, zero values, empty code.
    for (float &x : v)
        x = 9;
    EXPECT_EQ(Get_Profil_Values("", v, code), 0);
    EXPECT_STREQ(code, "");
    for (float x : v)
        EXPECT_EQ(x, 0.0f);
    // The same after a table that cannot be opened.
    ASSERT_EQ(Get_Profil_Values("HE200A", v, code), 1);
    std::remove(dir.File("PROFIL").c_str());
    EXPECT_EQ(Get_Profil_Values("IPE300", v, code), 0);
    EXPECT_EQ(Get_Profil_Values("  ", v, code), 0);
    EXPECT_EQ(v[0], 0.0f);
}

TEST_F(ProfilTest, MissingNamesGiveZerosAndErr)
{
    TempDir dir;
    EnvGuard data("DATA", dir.path.c_str());
    Write_Table(dir.File("PROFIL"), {{"HE300A", 1, "000D"}, {"HE300AA", 2, "000D"}, {"IPE300", 3, "000D"}});
    const struct {
        const char *name;
        int result;
    } cases[] = {
        {"IPE30", 0},     // the beginning of a name is no name
        {"IPE3000", 0},
        {"HE300A", 1},    // a name that begins another is still itself
        {"he300aa", 2},
        {"", 0},
        {"A", 0},
        {"ZZZ", 0},
    };
    for (const auto &c : cases) {
        float v[PROFIL_VALUE_COUNT];
        char code[5];
        for (float &x : v)
            x = 9;
        int r = Get_Profil_Values(c.name, v, code);
        EXPECT_EQ(r, c.result) << c.name;
        if (r == 0 && c.name[0]) {
            EXPECT_STREQ(code, "ERR") << c.name;
            for (float x : v)
                EXPECT_EQ(x, 0.0f) << c.name;
        }
    }
}

TEST_F(ProfilTest, SearchFindsEveryRecordOfTablesOfAnySize)
{
    TempDir dir;
    char names[60][8];
    for (int i = 0; i < 60; i++)
        std::snprintf(names[i], sizeof names[i], "N%03d", 10 * i + 10);
    for (int n = 1; n <= 60; n++) {
        std::vector<FixtureProfile> table;
        for (int i = 0; i < n; i++)
            table.push_back({names[i], (float)i, "000D"});
        Write_Table(dir.File("T"), table);
        FILE *f = std::fopen(dir.File("T").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        for (int i = 0; i < n; i++) {
            float v[PROFIL_VALUE_COUNT];
            char code[5];
            char key[16];
            std::snprintf(key, sizeof key, "n%03d", 10 * i + 10);
            EXPECT_EQ(Find_Profil_Record(key, f, n, v, code), i + 1) << n << " " << key;
            // Names between and around the stored ones are not found.
            std::snprintf(key, sizeof key, "N%03d", 10 * i + 5);
            EXPECT_EQ(Find_Profil_Record(key, f, n, v, code), 0) << n << " " << key;
        }
        char key[] = "N999";
        float v[PROFIL_VALUE_COUNT];
        char code[5];
        EXPECT_EQ(Check_Profil_Record_Missing(key, f, n, v, code), 1);
        std::fclose(f);
    }
}

TEST_F(ProfilTest, FindCutsTheNameAtItsFirstBlankAndTrustsOnlyTheFileSize)
{
    TempDir dir;
    Write_Table(dir.File("T"), {{"A1", 0, "000D"}, {"B2", 10, "000D"}, {"C3", 20, "000D"}});
    FILE *f = std::fopen(dir.File("T").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char name[] = "B2 and more";
    float v[PROFIL_VALUE_COUNT];
    char code[5];
    // A count beyond the file (the nominal 2364 records) reads only what is there.
    EXPECT_EQ(Find_Profil_Record(name, f, 2364, v, code), 2);
    EXPECT_STREQ(name, "B2");
    EXPECT_EQ(v[34], 44.0f);
    EXPECT_STREQ(code, "000D");
    std::fclose(f);
}

TEST_F(ProfilTest, ShortOrOverlongTablesAreReadWithinTheirBytes)
{
    std::vector<unsigned char> full = Read_Bytes(Built_Data_Dir() + "/PROFIL");
    std::vector<ProfilRecord> recs = Read_Table(Built_Data_Dir() + "/PROFIL");
    ASSERT_EQ(full.size(), recs.size() * PROFIL_RECORD_SIZE);
    const size_t whole = recs.size() * PROFIL_RECORD_SIZE;
    size_t tube_at = recs.size(), ipe_at = recs.size();
    for (size_t i = 0; i < recs.size(); i++) {
        if (std::strcmp(recs[i].name, "R168.3X8.0") == 0)
            tube_at = i;
        if (std::strcmp(recs[i].name, "IPE300") == 0)
            ipe_at = i;
    }
    ASSERT_TRUE(ipe_at > 20 && ipe_at + 20 < tube_at && tube_at + 20 < recs.size());
    struct Variant {
        size_t size;        // bytes of the original kept
        size_t extra;       // bytes of 0xFF appended
        size_t complete;    // whole records of the original in the file
    };
    const size_t before_ipe = ipe_at - 10, between = (ipe_at + tube_at) / 2, after_tube = tube_at + 10;
    const Variant variants[] = {
        {0, 0, 0},
        {10, 0, 0},
        {159, 0, 0},
        {160, 0, 1},
        {160 * before_ipe + 7, 0, before_ipe},      // cut inside the next name
        {160 * between + 100, 0, between},          // cut inside the next values
        {160 * after_tube + 156, 0, after_tube},    // cut inside the next code
        {whole - 1, 0, recs.size() - 1},
        {whole, 77, recs.size()},                   // a part record behind the end
        {whole, 320, recs.size()},                  // two whole records of garbage
    };
    TempDir dir;
    EnvGuard data("DATA", dir.path.c_str());
    for (const Variant &var : variants) {
        std::vector<unsigned char> bytes(full.begin(), full.begin() + (long)var.size);
        bytes.insert(bytes.end(), var.extra, 0xFF);
        Write_Bytes(dir.File("PROFIL"), bytes.data(), bytes.size());
        for (size_t i = 0; i < recs.size(); i += 7) {
            Clear_Profil_Cache();
            float v[PROFIL_VALUE_COUNT];
            char code[5];
            int r = Get_Profil_Values(recs[i].name, v, code);
            if (i < var.complete) {
                EXPECT_EQ(r, (int)i + 1) << var.size << " " << recs[i].name;
                EXPECT_EQ(std::memcmp(v, recs[i].values, sizeof v), 0);
            } else {
                EXPECT_EQ(r, 0) << var.size << " " << recs[i].name;
            }
        }
        // The tube and member lookups read the same file.
        char tube[16];
        Find_Tube_Profile_Name(34, 17, tube);
        EXPECT_STREQ(tube, tube_at < var.complete ? "R168.3X8.0     " : " ??? ") << var.size;
        const ProfilLibraryEntry *e = Read_Profil_Record_By_Name("IPE300");
        EXPECT_EQ(e != nullptr, ipe_at < var.complete) << var.size;
    }
}

TEST_F(ProfilTest, ClassesByName)
{
    const struct {
        const char *name;
        int cls;
    } cases[] = {
        {"IPE300", 1}, {"HE200A", 1}, {"DIL100", 1}, {"S100X70X11.5", 1}, {"W130X130X23.8", 1},
        {"T50", 2}, {"1/2IPE300", 2}, {"\xAB" "IPE300", 2},
        {"U100", 3}, {"c150X51X12.2", 3},
        {"MSH90X90X8.0", 4}, {"QR100", 4}, {"qr100", 4}, {"RR100", 4}, {"Rr100", 4},
        {"QX", 0}, {"Q", 0},
        {"L100X10", 5}, {"Z30", 6},
        {"R168.3X8.0", 7}, {"RO12", 7}, {"R", 7},
        {"FL100X10", 11}, {"X1", 0}, {"", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Get_Profil_Class(c.name), c.cls) << c.name;
    EXPECT_EQ(Get_Profil_Class(nullptr), 0);
}

TEST_F(ProfilTest, RegistryHandsOutOneIdPerName)
{
    TempDir dir;
    EnvGuard data("DATA", dir.path.c_str());
    Write_Table(dir.File("PROFIL"), {{"HE200A", 100, "000D"}, {"L100X10", 200, "000L"}});
    int base = Get_Profil_Registry_Count();
    int id = Add_Profil_Registry_Entry("  HE200A ");
    EXPECT_EQ(id, PROFIL_REGISTRY_ID_BASE + base + 1);
    EXPECT_EQ(Add_Profil_Registry_Entry("HE200A"), id);
    EXPECT_EQ(Get_Profil_Registry_Count(), base + 1);
    EXPECT_EQ(Add_Profil_Registry_Entry("NONE"), 0);
    EXPECT_EQ(Get_Profil_Registry_Count(), base + 1);

    // Values: the first min(n, 35) copied, the rest of the n set to 0.
    float v[40];
    int cls = -1;
    for (float &x : v)
        x = -1;
    EXPECT_EQ(Get_Profil_Registry_Values("HE200A ", v, 40, &cls), id);
    EXPECT_EQ(cls, 1);
    EXPECT_EQ(v[0], 100.0f);
    EXPECT_EQ(v[34], 134.0f);
    EXPECT_EQ(v[35], 0.0f);
    EXPECT_EQ(v[39], 0.0f);
    EXPECT_EQ(Get_Profil_Registry_Values("L100X10", v, 3, nullptr), 0);

    char name[5];
    for (float &x : v)
        x = -1;
    EXPECT_EQ(Get_Profil_Registry_Entry(id, name, sizeof name, v, 2, &cls), id);
    EXPECT_STREQ(name, "HE20");
    EXPECT_EQ(v[1], 101.0f);
    EXPECT_EQ(v[2], -1.0f);
    EXPECT_EQ(Get_Profil_Registry_Entry(id + 1, name, sizeof name, v, 2, &cls), 0);

    // By-address forms: the name a field of a given length, results padded with blanks.
    int rid = 0, n = 1, in = id, field_len = 10;
    char field[10];
    Get_Profil_Registry_Entry_Ref(&rid, &in, v, &n, &cls, field, &field_len);
    EXPECT_EQ(rid, id);
    EXPECT_EQ(std::string(field, 10), "HE200A    ");
    field_len = 4;
    Get_Profil_Registry_Entry_Ref(&rid, &in, v, &n, &cls, field, &field_len);
    EXPECT_EQ(std::string(field, 4), "HE20");
    const char raw[] = "L100X10XXXX";
    int len = 7;
    Add_Profil_Registry_Entry_Ref(&rid, raw, &len);
    EXPECT_EQ(rid, id + 1);
    Get_Profil_Registry_Values_Ref(&rid, v, &n, &cls, raw, &len);
    EXPECT_EQ(rid, id + 1);
    EXPECT_EQ(cls, 5);

    // Without the profile manager's database the by-address lookup answers -1.
    int result = 0;
    v[0] = 42;
    Get_Profil_Values_Ref(&result, v, raw, &len);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(v[0], 42.0f);
}

TEST_F(ProfilTest, RegistryThatCannotGrowAddsNothing)
{
    TempDir dir;
    EnvGuard data("DATA", dir.path.c_str());
    std::vector<std::string> names;
    for (int i = 0; i < 12; i++) {
        char n[8];
        std::snprintf(n, sizeof n, "G%02d", i);
        names.push_back(n);
    }
    std::vector<FixtureProfile> table;
    for (const std::string &n : names)
        table.push_back({n.c_str(), 1, "000D"});
    Write_Table(dir.File("PROFIL"), table);
    // Every add that has to grow the registry fails and leaves it as it was;
    // the capacity grows by 10, so among 12 names one or two do.
    int failures = 0;
    for (const std::string &n : names) {
        int before = Get_Profil_Registry_Count();
        Vyr_Set_Alloc_Failure(0);
        int id = Add_Profil_Registry_Entry(n.c_str());
        Vyr_Set_Alloc_Failure(-1);
        if (id == 0) {
            failures++;
            EXPECT_EQ(Get_Profil_Registry_Count(), before);
            EXPECT_EQ(Get_Profil_Registry_Values(n.c_str(), nullptr, 0, nullptr), 0);
            id = Add_Profil_Registry_Entry(n.c_str());
        }
        EXPECT_EQ(id, PROFIL_REGISTRY_ID_BASE + before + 1) << n;
    }
    EXPECT_GE(failures, 1);
    EXPECT_LE(failures, 2);
}

} // namespace

namespace {

// Values of a profile of the shipped table.
std::vector<double> Shipped(const char *name)
{
    float v[PROFIL_VALUE_COUNT];
    char code[5];
    if (Get_Profil_Values(name, v, code) <= 0)
        return {};
    return std::vector<double>(v, v + PROFIL_VALUE_COUNT);
}

} // namespace

// The computed values of the shipped table against closed forms worked out
// here from the dimensions (cm), independent of the generator's own geometry.
TEST_F(ProfilTest, ShippedTableAgreesWithClosedForms)
{
    EnvGuard data("DATA", Built_Data_Dir().c_str());

    // UPN 200 (b 7.5, I_z 148, W_el,z 27 at the flange tips): centroid e_y from
    // the back of the web, and the moduli on both sides of the minor axis.
    std::vector<double> u = Shipped("UPN200");
    ASSERT_FALSE(u.empty());
    double ey = 7.5 - 148.0 / 27.0;
    EXPECT_NEAR(u[PV_E_Y], ey, 1e-5);
    EXPECT_NEAR(u[PV_W_ETA_MIN], 27.0, 1e-4);
    EXPECT_NEAR(u[PV_W_ETA_MAX], 148.0 / ey, 1e-3);
    EXPECT_EQ(Shipped("U200"), u);

    // Angles: the product moment that the member code rebuilds from the
    // principal moments and the angle, I_yz = (I_xi - I_eta)/2 sin(-2a), has
    // the sign of a vertical leg at y max and a horizontal leg at z max (both
    // legs as plain rectangles, without fillets) and about its size; the axis
    // sums agree.
    const struct {
        const char *name;
        double h, b, t;
    } angles[] = {{"L100X10", 10, 10, 1}, {"L150X100X10", 15, 10, 1}, {"L80X40X8", 8, 4, 0.8}};
    for (const auto &a : angles) {
        std::vector<double> v = Shipped(a.name);
        ASSERT_FALSE(v.empty()) << a.name;
        struct { double w, d, u, z; } r[] = {{a.t, a.h, a.t / 2, a.h / 2}, {a.b - a.t, a.t, a.t + (a.b - a.t) / 2, a.t / 2}};
        double A = 0, su = 0, sz = 0;
        for (const auto &x : r) {
            A += x.w * x.d;
            su += x.w * x.d * x.u;
            sz += x.w * x.d * x.z;
        }
        double cu = su / A, cz = sz / A, Iyz = 0;
        for (const auto &x : r)
            Iyz += x.w * x.d * (x.u - cu) * (x.z - cz);
        double alpha = std::atan(v[PV_TAN_ALPHA]);
        double rebuilt = 0.5 * (v[PV_I_XI] - v[PV_I_ETA]) * std::sin(-2 * alpha);
        EXPECT_LT(Iyz, 0) << a.name;
        EXPECT_NEAR(rebuilt / Iyz, 1.0, 0.04) << a.name;
        EXPECT_NEAR(v[PV_I_XI] + v[PV_I_ETA], v[PV_I_Y] + v[PV_I_Z], 1e-3 * v[PV_I_Y]) << a.name;
        EXPECT_GE(v[PV_I_XI], v[PV_I_Y]) << a.name;
        EXPECT_NEAR(v[PV_E_Y], cu, 0.03 * cu) << a.name;
        EXPECT_NEAR(v[PV_E_Z], cz, 0.03 * cz) << a.name;
        // St Venant torsion of two thin legs, t³ (h + b - t) / 3, about right.
        EXPECT_NEAR(v[PV_I_T], a.t * a.t * a.t * (a.h + a.b - a.t) / 3, 0.1 * v[PV_I_T]) << a.name;
    }

    // Rectangular hollow section 200 x 100 x 10 with the corner radii of
    // EN 10210-2 (outer 1.5 t, inner t): area and torsion constant.
    std::vector<double> h = Shipped("MSH200X100X10.0");
    ASSERT_FALSE(h.empty());
    {
        double B = 10, H = 20, t = 1, ro = 1.5, ri = 1.0, rc = (ro + ri) / 2;
        double A = 2 * t * (B + H - 2 * t) - (4 - PI) * (ro * ro - ri * ri);
        double p = 2 * ((B - t) + (H - t)) - 2 * rc * (4 - PI);
        double Ah = (B - t) * (H - t) - rc * rc * (4 - PI);
        double It = t * t * t * p / 3 + 2 * (2 * Ah * t / p) * Ah;
        EXPECT_NEAR(h[PV_A], A, 1e-4 * A);
        EXPECT_NEAR(h[PV_I_T], It, 1e-4 * It);
        EXPECT_NEAR(h[PV_W_XI_MAX], h[PV_I_Y] / 10, 1e-3);
        EXPECT_NEAR(h[PV_W_ETA_MAX], h[PV_I_Z] / 5, 1e-3);
        EXPECT_FLOAT_EQ(h[PV_R], 1.5f);
        EXPECT_FLOAT_EQ(h[PV_R2], 1.0f);
    }

    // A tube of the catalogue that the section table lacks: every value closed form.
    std::vector<double> c = Shipped("R168.3X50.0");
    ASSERT_FALSE(c.empty());
    {
        double D = 16.83, d = D - 10;
        double A = PI * (D * D - d * d) / 4, I = PI * (D * D * D * D - d * d * d * d) / 64;
        EXPECT_NEAR(c[PV_A], A, 1e-5 * A);
        EXPECT_NEAR(c[PV_I_Y], I, 1e-5 * I);
        EXPECT_NEAR(c[PV_I_Z], I, 1e-5 * I);
        EXPECT_NEAR(c[PV_W_XI_MIN], I / (D / 2), 1e-5 * I);
        EXPECT_NEAR(c[PV_W_PL_Y], (D * D * D - d * d * d) / 6, 1e-3);
        EXPECT_NEAR(c[PV_W_PL_Z2], (D * D * D - d * d * d) / 6, 1e-3);
        EXPECT_NEAR(c[PV_I_T], 2 * I, 2e-5 * I);
        EXPECT_NEAR(c[PV_E_Z], D / 2, 1e-6);
    }

    // HE 200 B: warping constant t_f b³ (h - t_f)² / 24, radii of gyration.
    std::vector<double> e = Shipped("HE200B");
    ASSERT_FALSE(e.empty());
    EXPECT_NEAR(e[PV_I_W], 1.5 * 8000 * 18.5 * 18.5 / 24, 1.0);
    EXPECT_NEAR(e[PV_I_RAD_Y], std::sqrt(5696 / 78.1), 1e-4);
    EXPECT_NEAR(e[PV_I_RAD_Z], std::sqrt(2003 / 78.1), 1e-4);
    EXPECT_EQ(e[PV_W_PL_Y], e[PV_W_PL_Y2]);
    EXPECT_FLOAT_EQ(e[PV_W_PL_Z2], 305.8f);
}

} } // namespace profil_test
