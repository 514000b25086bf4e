// Profile database: reading records, search by name and alias, the lookup
// cache, the common profile entry, shear areas, and the database path of the
// library giving the table's values.
#include "profil_testenv.h"
#include "vyrlib/vyrmem.h"
#include "host/consts.h"

#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <sys/stat.h>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace profildb_test { namespace {

using namespace proftest;

namespace {

class ProfilDbTest : public ::testing::Test {
protected:
    TempDir exec;
    EnvGuard *exec_env = nullptr;
    void SetUp() override
    {
        Install_Palvenor(exec);
        chmod(exec.File("Palvenor.exe").c_str(), 0755);
        exec_env = new EnvGuard("EXEC", exec.path.c_str());
    }
    void TearDown() override
    {
        delete exec_env;
    }
};

std::map<std::string, ProfilRecord> Table_By_Name()
{
    std::map<std::string, ProfilRecord> m;
    for (const ProfilRecord &r : Read_Table(Built_Data_Dir() + "/PROFIL"))
        m[r.name] = r;
    return m;
}

// All records of a database file, read in order.
std::vector<ProfilDataRecord> Read_Database(const std::string &path, std::vector<std::string> *names,
                                            std::vector<std::string> *aliases)
{
    std::vector<ProfilDataRecord> recs;
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return recs;
    ProfilDataRecord rec;
    std::memset(&rec, 0, sizeof rec);
    while (std::fseek(f, (long)recs.size() * PROFILDATA_RECORD_SIZE, SEEK_SET) == 0 &&
           Read_ProfilData_Record(f, &rec)) {
        names->push_back(rec.name ? rec.name : "");
        aliases->push_back(rec.alias ? rec.alias : "");
        recs.push_back(rec);
        recs.back().name = recs.back().alias = nullptr;
    }
    Free_ProfilData_Texts(&rec);
    std::fclose(f);
    return recs;
}

TEST_F(ProfilDbTest, DatabasePathGivesTheTableValuesOfEveryProfile)
{
    EnvGuard data("DATA", Built_Data_Dir().c_str());
    std::map<std::string, ProfilRecord> table = Table_By_Name();
    std::vector<std::string> names, aliases;
    std::vector<ProfilDataRecord> db = Read_Database(Built_Data_Dir() + "/ProfilData.bin", &names, &aliases);
    ASSERT_GT(db.size(), 700u);
    for (size_t i = 1; i < names.size(); i++)
        ASSERT_LT(Stricmp_Ascii(names[i - 1].c_str(), names[i].c_str()), 0) << names[i];

    Enable_Profile_Manager();
    ASSERT_EQ(Check_Profile_Manager_Active(), 1);
    for (size_t i = 0; i < db.size(); i++) {
        auto t = table.find(aliases[i]);
        ASSERT_NE(t, table.end()) << aliases[i];
        float v[PROFIL_VALUE_COUNT];
        char code[5];
        // By its name (binary search), some also by their alias (a full scan).
        ASSERT_EQ(Get_Profil_Values(names[i].c_str(), v, code), PROFIL_DATABASE_RESULT) << names[i];
        EXPECT_EQ(std::memcmp(v, t->second.values, sizeof v), 0) << names[i];
        EXPECT_STREQ(code, "0   ");
        const std::map<int, int> class_of_letter = {{'D', 1}, {'T', 2}, {'U', 3}, {'R', 4}, {'L', 5}, {'K', 7}};
        EXPECT_EQ(Get_Profil_Class(names[i].c_str()), class_of_letter.at(db[i].letter)) << names[i];
        if (i % 37 == 0) {
            Clear_ProfilData_Cache();
            ASSERT_EQ(Get_Profil_Values(aliases[i].c_str(), v, code), PROFIL_DATABASE_RESULT) << aliases[i];
            EXPECT_EQ(std::memcmp(v, t->second.values, sizeof v), 0) << aliases[i];
        }
        // The member code's entry holds the first 27 values under the alias.
        const ProfilLibraryEntry *e = Read_Profil_Record_By_Name(names[i].c_str());
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->name, aliases[i].c_str());
        EXPECT_EQ(e->code, t->second.code[3]);
        EXPECT_EQ(std::memcmp(e->values, t->second.values, sizeof e->values), 0);
    }
    // The tube from the catalogue is found in both sources.
    char tube[16];
    Find_Tube_Profile_Name(34, 17, tube);
    float v[PROFIL_VALUE_COUNT];
    char code[5];
    EXPECT_EQ(Get_Profil_Values(tube, v, code), PROFIL_DATABASE_RESULT);
    EXPECT_FLOAT_EQ(v[PV_H], 16.83f);
    EXPECT_FLOAT_EQ(v[PV_TW], 0.8f);
}

TEST_F(ProfilDbTest, SmallDatabasesFindFirstLastAndMiddle)
{
    TempDir dir;
    EnvGuard data("DATA", dir.path.c_str());
    const FixtureDbRecord all[] = {
        {'D', 1, 0, "Aa 1", "AA1", 10},
        {'U', 15, 3, "bB 2", nullptr, 20},
        {'L', 32, 8, "Cc 3", "CC3", 30},
        {'K', 24, 5, "dd 4", "DD4", 40},
        {'R', 26, 7, "EE 5", "EE5", 50},
    };
    for (size_t n = 1; n <= 5; n++) {
        Write_Database(dir.File("ProfilData.bin"), std::vector<FixtureDbRecord>(all, all + n));
        for (size_t i = 0; i < n; i++) {
            Clear_ProfilData_Cache();
            std::string upper = all[i].name;
            for (char &c : upper)
                c = (char)std::toupper((unsigned char)c);
            ProfilDataRecord *r = Search_ProfilData_File(upper.c_str());
            ASSERT_NE(r, nullptr) << n << " " << all[i].name;
            EXPECT_STREQ(r->name, all[i].name);
            EXPECT_EQ(r->letter, all[i].letter);
            EXPECT_EQ(r->series, all[i].series);
            EXPECT_FLOAT_EQ(r->values[0], all[i].first);
            Free_ProfilData_Record(r);
            if (all[i].alias) {
                r = Search_ProfilData_File(all[i].alias);
                ASSERT_NE(r, nullptr) << all[i].alias;
                EXPECT_STREQ(r->name, all[i].name);
                Free_ProfilData_Record(r);
            }
        }
        EXPECT_EQ(Search_ProfilData_File("Zz 9"), nullptr);
        // Without memory for the record the search answers none.
        Vyr_Set_Alloc_Failure(0);
        EXPECT_EQ(Search_ProfilData_File(all[0].name), nullptr);
        Vyr_Set_Alloc_Failure(-1);
        EXPECT_EQ(Search_ProfilData_File("A"), nullptr);
    }
}

TEST_F(ProfilDbTest, ReadingRulesAndTheCache)
{
    TempDir dir;
    EnvGuard data("DATA", dir.path.c_str());
    Write_Database(dir.File("ProfilData.bin"), {
                                                   {'D', 1, 4, "HE 200 A", "HE200A", 1},
                                                   {'E', 60, 2, "OVAL 1", "OV1", 2},
                                                   {'Z', 30, 1, "Z 100", nullptr, 3},
                                               });
    const ProfilDataRecord *z = Find_ProfilData_Record("z 100");
    ASSERT_NE(z, nullptr);
    // Stored 3 + i: value 1 = 2 b - t_w = 2·4 - 5; values 12 and 13 a tenth.
    EXPECT_FLOAT_EQ(z->values[1], 3.0f);
    EXPECT_FLOAT_EQ(z->values[12], 1.5f);
    EXPECT_FLOAT_EQ(z->values[13], 1.6f);
    EXPECT_FLOAT_EQ(z->values[14], 17.0f);
    EXPECT_EQ(z->alias, nullptr);
    ProfilLibraryEntry e;
    ASSERT_EQ(Copy_ProfilData_Values("Z 100", &e), 1);
    EXPECT_STREQ(e.name, "neues Profil   ");
    EXPECT_EQ(e.code, 'Z');
    EXPECT_FLOAT_EQ(e.values[8], 11.0f);     // value 8
    EXPECT_FLOAT_EQ(e.values[9], 13.0f);     // value 10 follows: value 9 has no place
    EXPECT_FLOAT_EQ(e.values[26], 30.0f);    // value 27

    // A record found by its alias is found again from the cache, file gone.
    ASSERT_NE(Find_ProfilData_Record("he200a"), nullptr);
    std::remove(dir.File("ProfilData.bin").c_str());
    EXPECT_EQ(Find_ProfilData_Record("HE200A"), Find_ProfilData_Record("he 200 a"));
    EXPECT_NE(Find_ProfilData_Record("HE200A"), nullptr);
    EXPECT_EQ(Find_ProfilData_Record("OV1"), nullptr);

    // With the database in use a letter outside the classes falls back to the name.
    Write_Database(dir.File("ProfilData.bin"), {{'E', 60, 2, "OVAL 1", "L1", 2}, {'D', 1, 0, "U 1", nullptr, 1}});
    Clear_ProfilData_Cache();
    Enable_Profile_Manager();
    EXPECT_EQ(Get_Profil_Class("L1"), 5);
    EXPECT_EQ(Get_Profil_Class("U 1"), 1);
    EXPECT_EQ(Get_Profil_Class("U 2"), 3);
    // The by-address lookup answers for the database.
    int result = 0, len = 3;
    float v[PROFIL_VALUE_COUNT];
    Get_Profil_Values_Ref(&result, v, "U 1xyz", &len);
    EXPECT_EQ(result, PROFIL_DATABASE_RESULT);
    EXPECT_FLOAT_EQ(v[9], 11.0f);
    // Values 25 to 34 of the 35 never come out negative; 29 and 35 are 0.
    Write_Database(dir.File("ProfilData.bin"), {{'D', 1, 0, "NEG", nullptr, -30}});
    Clear_ProfilData_Cache();
    Clear_Profil_Cache();
    ASSERT_EQ(Get_Profil_Values("NEG", v, nullptr), PROFIL_DATABASE_RESULT);
    EXPECT_FLOAT_EQ(v[23], -6.0f);           // record value 24
    for (int i = 24; i < 35; i++)
        EXPECT_GE(v[i], 0.0f) << i;
    EXPECT_FLOAT_EQ(v[33], 4.0f);            // record value 34
    EXPECT_EQ(v[28], 0.0f);
    EXPECT_EQ(v[34], 0.0f);
}

TEST_F(ProfilDbTest, DamagedDatabasesAreReadWithinTheirBytes)
{
    std::vector<unsigned char> full = Read_Bytes(Built_Data_Dir() + "/ProfilData.bin");
    ASSERT_GT(full.size(), 400u * PROFILDATA_RECORD_SIZE);
    TempDir dir;
    EnvGuard data("DATA", dir.path.c_str());
    const size_t sizes[] = {0, 4, 43, 199, 200, 200 * 7 + 50, 200 * 400 + 130, full.size() - 1};
    for (size_t size : sizes) {
        Write_Bytes(dir.File("ProfilData.bin"), full.data(), size);
        size_t whole = size / PROFILDATA_RECORD_SIZE;
        ProfilDataRecord rec;
        std::memset(&rec, 0, sizeof rec);
        // Names of the first and last whole records, and a name after them.
        std::vector<std::string> names;
        FILE *f = std::fopen((Built_Data_Dir() + "/ProfilData.bin").c_str(), "rb");
        for (size_t i : {(size_t)0, whole ? whole - 1 : 0, whole}) {
            std::fseek(f, (long)(i * PROFILDATA_RECORD_SIZE), SEEK_SET);
            if (Read_ProfilData_Record(f, &rec))
                names.push_back(rec.name);
        }
        std::fclose(f);
        Free_ProfilData_Texts(&rec);
        for (size_t k = 0; k < names.size(); k++) {
            ProfilDataRecord *r = Search_ProfilData_File(names[k].c_str());
            bool inside = k < 2 && whole > 0;
            EXPECT_EQ(r != nullptr, inside) << size << " " << names[k];
            Free_ProfilData_Record(r);
        }
    }
    // Lengths beyond the text field make a record unreadable.
    std::vector<unsigned char> bad(full.begin(), full.begin() + 3 * PROFILDATA_RECORD_SIZE);
    bad[PROFILDATA_RECORD_SIZE + 1] = 30;
    bad[PROFILDATA_RECORD_SIZE + 2] = 10;
    bad[2 * PROFILDATA_RECORD_SIZE] = (unsigned char)((bad[2 * PROFILDATA_RECORD_SIZE] & 0xF0) | 9);
    Write_Bytes(dir.File("T"), bad.data(), bad.size());
    FILE *f = std::fopen(dir.File("T").c_str(), "rb");
    ProfilDataRecord rec;
    std::memset(&rec, 0, sizeof rec);
    EXPECT_EQ(Read_ProfilData_Record(f, &rec), 1);
    std::fseek(f, PROFILDATA_RECORD_SIZE, SEEK_SET);
    EXPECT_EQ(Read_ProfilData_Record(f, &rec), 0);
    std::fseek(f, 2 * PROFILDATA_RECORD_SIZE, SEEK_SET);
    EXPECT_EQ(Read_ProfilData_Record(f, &rec), 0);
    std::fclose(f);
    Free_ProfilData_Texts(&rec);
}

TEST_F(ProfilDbTest, MemberLookupFromTheTableMatchesWholeNamesOnly)
{
    EnvGuard data("DATA", Built_Data_Dir().c_str());
    std::map<std::string, ProfilRecord> table = Table_By_Name();
    EXPECT_EQ(Read_Profil_Record_By_Name(" ipe30 "), nullptr);
    EXPECT_EQ(Read_Profil_Record_By_Name("   "), nullptr);
    EXPECT_EQ(Read_Profil_Record_By_Name(nullptr), nullptr);
    const ProfilLibraryEntry *e = Read_Profil_Record_By_Name(" ipe300 ");
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->name, "IPE300         ");
    EXPECT_EQ(e->code, 'D');
    EXPECT_EQ(std::memcmp(e->values, table["IPE300"].values, sizeof e->values), 0);
    // Blanks are trimmed before the key is cut to 15 characters.
    e = Read_Profil_Record_By_Name("            ipe300");
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->name, "IPE300         ");
    e = Read_Profil_Record_By_Name("he300a");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(std::memcmp(e->values, table["HE300A"].values, sizeof e->values), 0);
    EXPECT_NE(std::memcmp(e->values, table["HE300AA"].values, sizeof e->values), 0);
}

TEST_F(ProfilDbTest, MemberLookupFollowsTheLibraryFileWhenItChanges)
{
    TempDir dir, other;
    EnvGuard data("DATA", dir.path.c_str());
    // Two records of one name: the first in the file answers.
    Write_Table(dir.File("PROFIL"), {{"HE200A", 100, "000D"}, {"IPE300", 200, "000D"}, {"ipe300", 300, "000U"}});
    const ProfilLibraryEntry *e = Read_Profil_Record_By_Name("IPE300");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->values[0], 200.0f);
    EXPECT_EQ(e->code, 'D');
    // The file rewritten with other records: the lookup reads the new ones.
    Write_Table(dir.File("PROFIL"), {{"IPE300", 400, "000D"}});
    e = Read_Profil_Record_By_Name("IPE300");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->values[0], 400.0f);
    EXPECT_EQ(Read_Profil_Record_By_Name("HE200A"), nullptr);
    // Another data folder: its own library.
    Write_Table(other.File("PROFIL"), {{"IPE300", 500, "000D"}});
    {
        EnvGuard moved("DATA", other.path.c_str());
        e = Read_Profil_Record_By_Name("IPE300");
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->values[0], 500.0f);
    }
    // Without the file there is no answer, even for a name read before.
    std::remove(dir.File("PROFIL").c_str());
    EXPECT_EQ(Read_Profil_Record_By_Name("IPE300"), nullptr);
}

// A span of lookups checks the library file at its first lookup; a name
// asked before keeps its answer within the span, a name not yet asked reads
// the file as it is, and the next span (or a lookup outside one) checks the
// file again. Spans nest: the outermost counts.
TEST_F(ProfilDbTest, MemberLookupChecksTheLibraryOnceASpan)
{
    TempDir dir;
    EnvGuard data("DATA", dir.path.c_str());
    auto first_value = [](const char *name) {
        const ProfilLibraryEntry *e = Read_Profil_Record_By_Name(name);
        return e ? e->values[0] : -1.0f;
    };
    Write_Table(dir.File("PROFIL"), {{"HE200A", 100, "000D"}, {"IPE300", 200, "000D"}});
    Begin_Profil_Library_Span();
    EXPECT_EQ(first_value("IPE300"), 200.0f);
    Write_Table(dir.File("PROFIL"), {{"HE200A", 300, "000D"}, {"IPE300", 400, "000D"}, {"UPE200", 500, "000U"}});
    EXPECT_EQ(first_value("IPE300"), 200.0f);
    EXPECT_EQ(first_value("HE200A"), 300.0f);
    End_Profil_Library_Span();
    EXPECT_EQ(first_value("IPE300"), 400.0f);
    Begin_Profil_Library_Span();
    Begin_Profil_Library_Span();
    EXPECT_EQ(first_value("UPE200"), 500.0f);
    End_Profil_Library_Span();
    Write_Table(dir.File("PROFIL"), {{"UPE200", 600, "000U"}});
    EXPECT_EQ(first_value("UPE200"), 500.0f);
    End_Profil_Library_Span();
    EXPECT_EQ(first_value("UPE200"), 600.0f);
    // A span without the file: no answer, and none kept for the span.
    std::remove(dir.File("PROFIL").c_str());
    Begin_Profil_Library_Span();
    EXPECT_EQ(first_value("UPE200"), -1.0f);
    Write_Table(dir.File("PROFIL"), {{"HE200A", 800, "000D"}, {"UPE200", 700, "000U"}});
    EXPECT_EQ(first_value("UPE200"), 700.0f);
    End_Profil_Library_Span();
    End_Profil_Library_Span(); // an End too many is harmless
    EXPECT_EQ(first_value("UPE200"), 700.0f);
}

TEST_F(ProfilDbTest, MemberLookupReadsLongLibrariesToTheFirstRecordOfTheName)
{
    TempDir dir;
    EnvGuard data("DATA", dir.path.c_str());
    // 300 records P0 .. P299 (first value i), then P10 once more and part of a
    // record TAIL. The first names are looked for in the file read in pieces
    // (P64 stands in the second), the later ones in the file read whole: either
    // way the first P10 counts and the part record is none.
    std::vector<std::string> names;
    for (int i = 0; i < 300; i++)
        names.push_back(std::string("P").append(std::to_string(i)));
    std::vector<FixtureProfile> profiles;
    for (int i = 0; i < 300; i++)
        profiles.push_back({names[(size_t)i].c_str(), (float)i, "000D"});
    profiles.push_back({"P10", 999, "000U"});
    profiles.push_back({"TAIL", 7, "000D"});
    Write_Table(dir.File("PROFIL"), profiles);
    std::vector<unsigned char> bytes = Read_Bytes(dir.File("PROFIL"));
    Write_Bytes(dir.File("PROFIL"), bytes.data(), bytes.size() - 60);
    const struct {
        const char *name;
        float first; // -1: none
        char code;
    } cases[] = {
        {"NONE", -1, 0}, {"P0", 0, 'D'}, {"p63", 63, 'D'}, {"P64", 64, 'D'}, {"P127", 127, 'D'},
        {"P128", 128, 'D'}, {"P299", 299, 'D'}, {"P10", 10, 'D'}, {"P3000", -1, 0}, {"TAIL", -1, 0},
        {"P64", 64, 'D'}, {"NONE", -1, 0},
    };
    for (const auto &c : cases) {
        const ProfilLibraryEntry *e = Read_Profil_Record_By_Name(c.name);
        if (c.first < 0) {
            EXPECT_EQ(e, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(e, nullptr) << c.name;
        EXPECT_EQ(e->values[0], c.first) << c.name;
        EXPECT_EQ(e->values[26], c.first + 26) << c.name;
        EXPECT_EQ(e->code, c.code) << c.name;
    }
}

TEST_F(ProfilDbTest, ShearAreasBySeriesCode)
{
    ProfilDataRecord r;
    std::memset(&r, 0, sizeof r);
    // h, b, t_w, t_f, A and r of IPE 300 in cm.
    r.values[0] = 30;
    r.values[1] = 15;
    r.values[2] = 0.71f;
    r.values[3] = 1.07f;
    r.values[4] = 53.81f;
    r.values[26] = 1.5f;
    const double h = 30, b = 15, tw = 0.71f, tf = 1.07f, A = 53.81f, rr = 1.5;
    const struct {
        int series, known;
        double web, vy, vz;
    } cases[] = {
        {1, 1, tw * (h - 2 * tf), 2 * b * tf, A - 2 * b * tf + (tw + 2 * rr) * tf},   // EN 1993-1-1 6.2.6(3)a
        {58, 1, tw * (h - 2 * tf), 2 * b * tf, A - 2 * b * tf + (tw + 2 * rr) * tf},
        {15, 1, tw * (h - 2 * tf), 2 * b * tf, A - 2 * b * tf + (tw + rr) * tf},      // c
        {48, 1, tw * (h - tf), b * tf, A - b * tf + (tw + 2 * rr) * tf / 2},          // d
        {26, 1, 0, A * b / (b + h), A * h / (b + h)},                                 // f
        {41, 1, 0, 2 * A / PI, 2 * A / PI},                                           // g
        {60, 1, 0, b * tf, h * tf},
        {30, 1, 0, 0, 0},
        {0, 0, 0, 0, 0},
        {61, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        r.series = c.series;
        double web = -1, vy = -1, vz = -1;
        EXPECT_EQ(Calc_ProfilData_Shear_Areas(&r, &web, &vy, &vz), c.known) << c.series;
        EXPECT_NEAR(web, c.web, 1e-5) << c.series;
        EXPECT_NEAR(vy, c.vy, 1e-5) << c.series;
        EXPECT_NEAR(vz, c.vz, 1e-5) << c.series;
    }
    double web = -1;
    EXPECT_EQ(Calc_ProfilData_Shear_Areas(nullptr, &web, nullptr, nullptr), 0);
    EXPECT_EQ(web, 0);
}

} // namespace

} } // namespace profildb_test
