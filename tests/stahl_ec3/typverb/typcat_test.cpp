// Catalogue of typed connections: reading and its refusals, completion by
// type, fill, search, bolt layouts, gauges, and the shipped sample checked
// entry by entry against EN 1993-1-8 Table 3.3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "material/stprof/proflib.h"
#include "material/stprof/stprof.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typverb.h"
#include "tests/stahl_ec3/typverb/typtest.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace typcat_test { namespace {

namespace {

std::string File_Bytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Catalog : public ::testing::Test {
protected:
    testutil::TempDir dir{"typcat"};
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    // Writes the text as a catalogue file and reads it.
    int Read(const std::string &text)
    {
        std::string path = dir.File("EC3_TypVIS.dat");
        std::ofstream(path, std::ios::binary) << text;
        return Read_Typverb_Catalog_File(path.c_str());
    }
    const TypverbEntry &Entry(int number)
    {
        static const TypverbEntry none{};
        const TypverbEntry *e = Get_Typverb_Catalog_Entry(number);
        EXPECT_NE(e, nullptr) << number;
        return e ? *e : none;
    }
};

const char Three[] = "3\n"
                     " 11 ipe300 1 M16 4.6 4 0.0 120.0 IS 0 0\n"
                     " 12 IPE300 1 m16 4.6 2 107.0 120.0 IW 0 0\n"
                     " 13 HE200A 1 M20 10.9 7 2.95 80.0 IG 0 0\n";

TEST_F(Catalog, EntriesAreNumberedAndCompletedByType)
{
    ASSERT_EQ(Read(Three), 0) << Get_Typverb_Catalog_Error();
    ASSERT_EQ(Get_Typverb_Catalog_Count(), 3);
    EXPECT_STREQ(Get_Typverb_Catalog_Error(), "");
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Entry(i).number, i);
    // IS: upper-cased name, gauge 0 after loading, its layout and plate.
    const TypverbEntry &is = Entry(1);
    EXPECT_STREQ(is.profile, "IPE300");
    EXPECT_EQ(is.catalog_number, 11);
    EXPECT_EQ(is.bolt_rows, 4);
    EXPECT_EQ(is.dim1, 0.0);
    EXPECT_EQ(is.dim2, 120.0);
    EXPECT_EQ(is.layout[TV_EZ_HT], 35.0);
    EXPECT_EQ(is.layout[TV_PZ_HT], 50.0);
    EXPECT_EQ(is.layout[TV_EX_HT], 30.0);
    EXPECT_EQ(is.plate_t, 10.0);
    EXPECT_STREQ(is.cleat, "");
    // A lower-case bolt size is the size in upper case: held as "M16", with
    // the layout of IW Typ 1 M16 4.6.
    const TypverbEntry &iw = Entry(2);
    EXPECT_STREQ(iw.bolt_size, "M16");
    const double iw_layout[TV_LAYOUT_COUNT] = {35, 50, 40, 35, 50, 40, 0};
    for (int i = 0; i < TV_LAYOUT_COUNT; ++i)
        EXPECT_EQ(iw.layout[i], iw_layout[i]) << i;
    EXPECT_EQ(iw.dim1, 107.0);
    // IG: the bolt-rows word is the IG number, the first real the rows.
    const TypverbEntry &ig = Entry(3);
    EXPECT_EQ(ig.bolt_rows, 3);
    EXPECT_EQ(ig.ig_number, 7);
    EXPECT_EQ(ig.dim1, 0.0);
    EXPECT_EQ(ig.layout[TV_EX_HT], 50.0);
    EXPECT_EQ(ig.layout[TV_EX_NT], 50.0);

    // Reading again gives the same numbers; an IK entry loses its bolts.
    ASSERT_EQ(Read("2\n 1 IPE300 1 M16 4.6 2 0 120 IS 0 0\n 2 IPE300 2 M20 4.6 5 35.0 265.0 IK 9 9\n"), 0);
    EXPECT_EQ(Get_Typverb_Catalog_Count(), 2);
    const TypverbEntry &ik = Entry(2);
    EXPECT_EQ(ik.number, 2);
    EXPECT_STREQ(ik.profile, "IPE300");
    EXPECT_STREQ(ik.type_code, "IK");
    EXPECT_STREQ(ik.bolt_size, "");
    EXPECT_STREQ(ik.bolt_grade, "");
    EXPECT_EQ(ik.bolt_rows, 0);
    EXPECT_EQ(ik.dim1, 35.0);
    EXPECT_EQ(ik.dim2, 265.0);
}

TEST_F(Catalog, DamagedFilesAreRefusedNamingTheLine)
{
    ASSERT_EQ(Read(Three), 0);
    const std::string longname(40, 'X');
    const struct {
        std::string text;
        const char *error; // the start of the message
    } cases[] = {
        {"", "EC3_TypVIS.dat, Zeile 1: Anzahl der Einträge fehlt"},
        {"0\n", "EC3_TypVIS.dat, Zeile 1: Anzahl der Einträge 0"},
        {"\n\n2000000000\n", "EC3_TypVIS.dat, Zeile 3: Anzahl der Einträge 2000000000"},
        {"zwei\n", "EC3_TypVIS.dat, Zeile 1: Anzahl der Einträge: ganze Zahl erwartet"},
        {"2\n 1 IPE300 1 M16 4.6 4 0.0 120.0 IS 0 0\n", "EC3_TypVIS.dat, Zeile 2: Katalognummer fehlt (Dateiende)"},
        {"1\n 1 " + longname + " 1 M16 4.6 4 0.0 120.0 IS 0 0\n", "EC3_TypVIS.dat, Zeile 2: Profilname zu lang"},
        {"1\n 1 IPE300 1 M16 4.6 4 0.0\n 120.0 IS 0\n", "EC3_TypVIS.dat, Zeile 3: Kennzahl fehlt"},
        {"1\n 1 IPE300 1 M1600 4.6 4 0.0 120.0 IS 0 0\n", "EC3_TypVIS.dat, Zeile 2: Schraubengröße zu lang"},
        {"1\n 1 IPE300 1 M16 4.6 4 nan 120.0 IS 0 0\n", "EC3_TypVIS.dat, Zeile 2: erstes Maß: Zahl erwartet"},
        {"1\n 1 IPE300 1 M16 4.6 4 0.0 1e999 IS 0 0\n", "EC3_TypVIS.dat, Zeile 2: zweites Maß: Zahl erwartet"},
        {"1\n 1 IPE300 1.5 M16 4.6 4 0.0 120 IS 0 0\n", "EC3_TypVIS.dat, Zeile 2: Anschlusstyp: ganze Zahl"},
        {"1\n\n 1 IPE300 1 M16 4.6 4 0.0 -120 IS 0 0\n", "EC3_TypVIS.dat, Zeile 3: negatives Maß"},
        {"1\n 1 IPE300 1 M16 4.6 -2 0.0 120 IS 0 0\n", "EC3_TypVIS.dat, Zeile 2: Schraubenanzahl -2"},
        {"1\n 1 IPE300 1 M16 4.6 1 99.0 120 IG 0 0\n", "EC3_TypVIS.dat, Zeile 2: Schraubenreihen 99"},
        // Rows that would coincide: the unequal cleats of grade 10.9 have no
        // vertical pitch, so they take one row only.
        {"2\n 1 IPE300 2 M20 10.9 1 127.0 120.0 IW 0 0\n 2 IPE300 2 M20 10.9 2 127.0 240.0 IW 0 0\n",
         "EC3_TypVIS.dat, Zeile 3: Schraubenreihen fallen zusammen"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Read(c.text), 1) << c.text;
        EXPECT_EQ(std::string(Get_Typverb_Catalog_Error()).rfind(c.error, 0), 0u)
            << c.text << " -> " << Get_Typverb_Catalog_Error();
        // The catalogue in force stays.
        EXPECT_EQ(Get_Typverb_Catalog_Count(), 3);
        EXPECT_STREQ(Entry(3).profile, "HE200A");
    }
    EXPECT_EQ(Read_Typverb_Catalog_File(dir.File("none.dat").c_str()), 1);
    EXPECT_EQ(Get_Typverb_Catalog_Count(), 3);
}

// Number words are taken as the C library's strtol and strtod take them: the
// value of a word they read whole, else the refusal quoting the word.
TEST_F(Catalog, NumberWordsReadAsTheCLibraryReadsThem)
{
    const char *const ints[] = {"4",          "+4",          "-4",         "007",         "-0",
                                "2147483647", "-2147483647", "2147483648", "-2147483648", "999999999",
                                "1000000000", "0000000004",  "4.0",        "4x",          "+",
                                "-",          "--4",         "0x10",       "1e2"};
    for (const char *w : ints) {
        const int rc = Read(std::string("1\n ") + w + " IPE300 1 M16 4.6 4 0.0 120.0 IS 0 0\n");
        errno = 0;
        char *end;
        const long v = std::strtol(w, &end, 10);
        if (*end == '\0' && errno == 0 && v >= -2147483647L && v <= 2147483647L) {
            ASSERT_EQ(rc, 0) << w << ": " << Get_Typverb_Catalog_Error();
            EXPECT_EQ(Entry(1).catalog_number, v) << w;
        } else {
            EXPECT_EQ(rc, 1) << w;
            EXPECT_EQ(std::string(Get_Typverb_Catalog_Error()),
                      std::string("EC3_TypVIS.dat, Zeile 2: Katalognummer: ganze Zahl erwartet, gelesen \"") + w +
                          "\"");
        }
    }
    const char *const reals[] = {"120",
                                 "120.0",
                                 "+120.5",
                                 "-0.0",
                                 "0",
                                 ".5",
                                 "5.",
                                 "-.5",
                                 ".",
                                 "+",
                                 "1.2.3",
                                 "1e2",
                                 "1E-2",
                                 "0x1p3",
                                 "inf",
                                 "nan",
                                 "1e999",
                                 "1e-999",
                                 "0.1",
                                 "0.30000000000000004",
                                 "2.95",
                                 "0.000000000000001",
                                 "0.0000000000000001",
                                 "123456789012345",
                                 "1234567890123456",
                                 "99999999999999.9",
                                 "9007199254740993",
                                 "00000000000000120.5",
                                 "3.14159265358979",
                                 "180.00000000000000000001",
                                 "1,5"};
    for (const char *w : reals) {
        const int rc = Read(std::string("1\n 1 IPE300 1 M16 4.6 4 0.0 ") + w + " IS 0 0\n");
        char *end;
        const double v = std::strtod(w, &end);
        if (*end == '\0' && std::isfinite(v) && v >= 0.0) {
            ASSERT_EQ(rc, 0) << w << ": " << Get_Typverb_Catalog_Error();
            const double read = Entry(1).dim2;
            EXPECT_EQ(std::memcmp(&read, &v, sizeof v), 0)
                << w << ": " << read << " " << v; // every bit, the sign of 0 too
        } else if (*end == '\0' && std::isfinite(v)) {
            EXPECT_EQ(rc, 1) << w;
            EXPECT_EQ(std::string(Get_Typverb_Catalog_Error()).rfind("EC3_TypVIS.dat, Zeile 2: negatives Maß", 0), 0u)
                << w << " -> " << Get_Typverb_Catalog_Error();
        } else {
            EXPECT_EQ(rc, 1) << w;
            EXPECT_EQ(std::string(Get_Typverb_Catalog_Error()),
                      std::string("EC3_TypVIS.dat, Zeile 2: zweites Maß: Zahl erwartet, gelesen \"") + w + "\"");
        }
    }
}

// Words end at any blank of std::isspace; only a line feed counts a line; a
// byte outside ASCII or a zero byte is part of a word.
TEST_F(Catalog, BlanksAndLinesBetweenWords)
{
    const std::string tail = "1 M20 10.9 7 2.95 80.0 IG 0 0";
    const struct {
        std::string text;
        const char *error; // the whole message, empty when the file is read
    } cases[] = {
        {"2\t1 IPE300 1 M16 4.6 4 0.0 120.0 IS 0 0\t2 HE200A\t" + tail, ""},
        {"2\r\n1 IPE300 1 M16 4.6 4 0.0 120.0 IS 0 0\r\n2 HE200A\r\n" + tail, ""},
        {"2\v1 IPE300 1 M16 4.6 4 0.0 120.0 IS 0 0\f2 HE200A\v" + tail, ""},
        {"2\n 1 IPE300 1 M16 4.6 4 0.0 120.0 IS 0 0\n\n\n 2 HE200A 1 M20 10.9 7 2.95 80.0 IG 0\n\n\n",
         "EC3_TypVIS.dat, Zeile 5: Kennzahl fehlt (Dateiende)"},
        {"2\n 1 IPE300 1 M16 4.6 4 0.0 120.0 IS 0 0\n\r 2 HE200A 1 M20 10.9 7 2.95 80.0 IG 0\r",
         "EC3_TypVIS.dat, Zeile 3: Kennzahl fehlt (Dateiende)"},
        {"2\xa0"
         "1 IPE300 1 M16 4.6 4 0.0 120.0 IS 0 0\n",
         "EC3_TypVIS.dat, Zeile 1: Anzahl der Einträge: ganze Zahl "
         "erwartet, gelesen \"2\xa0"
         "1\""},
        {std::string("2\n 1 IPE300 1 M16 4.6 4 0.0 120.0 IS 0 0\n\0 2", 44) + " HE200A " + tail,
         "EC3_TypVIS.dat, Zeile 3: Anschlusstyp: ganze Zahl erwartet, gelesen \"HE200A\""}, // the zero byte reads 0
        {std::string("1\n 1\0x IPE300 1 M16 4.6 4 0.0 120.0 IS 0 0", 42), ""}, // strtol stops at the zero byte
        {"1\n 1 IPE300 1 M16 4.6 4 0.0 120.0 IS 0 0", ""},
        {"1\n 1 IPE300 1 M16 4.6 4 0.0 120.0 IS 0 \n\n\n", "EC3_TypVIS.dat, Zeile 2: Kennzahl fehlt (Dateiende)"},
        {"   \n\n", "EC3_TypVIS.dat, Zeile 1: Anzahl der Einträge fehlt (Dateiende)"},
        {"\xef\xbb\xbf"
         "1\n 1 IPE300 1 M16 4.6 4 0.0 120.0 IS 0 0",
         "EC3_TypVIS.dat, Zeile 1: Anzahl der Einträge: ganze Zahl erwartet, gelesen \"\xef\xbb\xbf"
         "1\""},
        {"1\n 1 IPE300 1 M16 4.6 " + std::string(32, '1') + " 0.0 120 IS 0 0",
         "EC3_TypVIS.dat, Zeile 2: Schraubenanzahl zu lang (höchstens 31 Zeichen): 1111111111111111111111111111111..."},
        {"1\n 1 IPE300 1 M16 4.6 4 0.0 120.0 ISXXXXX 0 0",
         "EC3_TypVIS.dat, Zeile 2: Typ zu lang (höchstens 5 Zeichen): ISXXX..."},
    };
    for (const auto &c : cases) {
        const int rc = Read(c.text);
        EXPECT_STREQ(Get_Typverb_Catalog_Error(), c.error) << c.text;
        EXPECT_EQ(rc, *c.error ? 1 : 0) << c.text;
    }
    // The zero byte inside the first word: the number before it.
    ASSERT_EQ(Read(std::string("1\n 1\0x IPE300 1 M16 4.6 4 0.0 120.0 IS 0 0", 42)), 0);
    EXPECT_EQ(Entry(1).catalog_number, 1);
    ASSERT_EQ(Read("2\v1 IPE300 1 M16 4.6 4 0.0 120.0 IS 0 0\f2 HE200A\v" + tail), 0);
    EXPECT_STREQ(Entry(2).profile, "HE200A");
    EXPECT_EQ(Entry(2).ig_number, 7);
    EXPECT_EQ(Entry(2).bolt_rows, 3);
}

TEST_F(Catalog, FillTakesTheEntryAndTheCleatOfTheTypeBeforeTheFill)
{
    ASSERT_EQ(Read("5\n"
                   " 1 IPE300 1 M16 4.6 2 107.0 120.0 IW 0 0\n"
                   " 2 IPE300 2 M20 4.6 2 127.0 150.0 IW 0 0\n"
                   " 3 IPE300 2 M22 4.6 2 127.0 150.0 IW 0 0\n"
                   " 4 IPE300 1 M20 4.6 1 2.0 150.0 IG 0 0\n"
                   " 5 IPE300 2 M24 10.9 1 2.0 150.0 IG 0 0\n"),
              0);
    const struct {
        int number;
        const char *type_before, *cleat;
    } cases[] = {{1, "IW", "L90X9"},        {2, "IW", "L180X90X10"}, {3, "IW", ""}, {4, "IG", "L200x100x12"},
                 {5, "IG", "L250x90x12"},   {2, "IS", ""},           {2, "", ""}};
    for (const auto &c : cases) {
        TypverbEntry e{};
        std::snprintf(e.type_code, sizeof e.type_code, "%s", c.type_before);
        e.number = c.number;
        ASSERT_EQ(Fill_Typverb_Entry(&e), 0);
        EXPECT_EQ(e.number, c.number);
        EXPECT_STREQ(e.cleat, c.cleat) << c.number << " " << c.type_before;
        EXPECT_EQ(e.subtype, Entry(c.number).subtype);
    }
    TypverbEntry e{};
    e.dim2 = 5.0;
    EXPECT_EQ(Fill_Typverb_Entry(&e), 1); // running number 0
    EXPECT_EQ(e.dim2, 0.0);
    e.number = 6;
    std::snprintf(e.profile, sizeof e.profile, "IPE300");
    EXPECT_EQ(Fill_Typverb_Entry(&e), 1); // no such entry: cleared but for its number
    EXPECT_EQ(e.number, 6);
    EXPECT_STREQ(e.profile, "");
    EXPECT_EQ(Fill_Typverb_Entry(nullptr), 1);
}

TEST_F(Catalog, SearchFiltersByTypeProfileGradeAndTheFlags)
{
    ASSERT_EQ(Read("7\n"
                   " 1 IPE300 1 M16 4.6 4 0 120 IS 0 0\n"
                   " 2 IPE300 1 M16 10.9 2 0 100 IS 0 0\n"
                   " 3 IPE300 1 M20 4.6 4 0 150 IS 0 0\n"
                   " 4 IPE300 1 M20 4.6 2 0 80 IS 0 0\n"
                   " 5 IPE330 1 M20 4.6 2 0 80 IS 0 0\n"
                   " 6 IPE300 1 - - 0 35.0 265 IK 0 0\n"
                   " 7 IPE300 2 - - 0 35.08 265 IK 0 0\n"),
              0);
    auto list = [](const char *type, const char *size, const char *grade, int rows, double dim1, int subtype,
                   int flags) {
        TypverbEntry f{};
        std::snprintf(f.type_code, sizeof f.type_code, "%s", type);
        std::snprintf(f.profile, sizeof f.profile, "IPE300");
        std::snprintf(f.bolt_size, sizeof f.bolt_size, "%s", size);
        std::snprintf(f.bolt_grade, sizeof f.bolt_grade, "%s", grade);
        f.bolt_rows = rows;
        f.dim1 = dim1;
        f.subtype = subtype;
        std::string s;
        for (const int *p = Find_Typverb_Entries(&f, flags); p && *p; ++p)
            s += std::to_string(*p) + " ";
        return s;
    };
    EXPECT_EQ(list("IS", "M20", "4.6", 2, 0, 1, 0), "1 3 4 ");
    EXPECT_EQ(list("IS", "M20", "10.9", 2, 0, 1, 0), "2 ");
    EXPECT_EQ(list("IS", "M20", "4.6", 2, 0, 2, 1), "");
    EXPECT_EQ(list("IS", "M20", "4.6", 2, 0, 1, 3), "3 4 ");
    EXPECT_EQ(list("IS", "M20", "4.6", 2, 0, 1, 7), "4 ");
    EXPECT_EQ(list("IS", "m20", "4.6", 2, 0, 1, 7), "4 "); // an input's lower-case size
    EXPECT_EQ(list("IS", "m16", "4.6", 2, 0, 1, 2), "1 ");
    EXPECT_EQ(list("IK", "", "", 0, 35.05, 1, 0), "6 7 ");
    EXPECT_EQ(list("IK", "", "", 0, 35.05, 2, 1), "7 ");
    EXPECT_EQ(list("IK", "M99", "8.8", 0, 35.15, 1, 6), "7 "); // size and grade do not count
    EXPECT_EQ(list("IW", "M20", "4.6", 2, 0, 1, 0), "");
    EXPECT_EQ(Find_Typverb_Entries(nullptr, 0), nullptr);
}

TEST_F(Catalog, SearchStopsAfterAThousand)
{
    std::string text = "1500\n";
    for (int i = 1; i <= 1500; ++i)
        text.append(" ").append(std::to_string(i)).append(" IPE300 1 M16 4.6 2 0 70 IS 0 0\n");
    ASSERT_EQ(Read(text), 0);
    TypverbEntry f{};
    std::snprintf(f.type_code, sizeof f.type_code, "IS");
    std::snprintf(f.profile, sizeof f.profile, "IPE300");
    std::snprintf(f.bolt_grade, sizeof f.bolt_grade, "4.6");
    const int *p = Find_Typverb_Entries(&f, 0);
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < TYPVERB_SEARCH_MAX; ++i)
        ASSERT_EQ(p[i], i + 1);
    EXPECT_EQ(p[TYPVERB_SEARCH_MAX], 0);
}

TEST(BoltLayout, TablesByTypeGradeSubtypeAndSize)
{
    const struct {
        const char *type, *size, *grade;
        int subtype, rows;
        double layout[TV_LAYOUT_COUNT];
        double plate_t;
        int result;
    } cases[] = {
        {"IS", "M20", "4.6", 1, 4, {40, 70, 40}, 10, 0},
        {"IS", "M24", "10.9", 1, 4, {75, 150, 50}, 12, 0},
        {"IS", "M16", "10.9", 3, 4, {50, 100, 30}, 10, 0},
        {"IS", "M22", "4.6", 1, 4, {}, 10, 0}, // plate thickness only
        {"IS", "M22", "10.9", 1, 4, {}, 0, 0},
        {"IS", "M20", "8.8", 1, 4, {}, 0, 0},
        {"IW", "M20", "4.6", 2, 3, {40, 70, 30, 40, 70, 50, 70}, 0, 0},
        {"IW", "M24", "10.9", 1, 3, {75, 150, 50, 75, 150, 50, 0}, 0, 0},
        {"IW", "M16", "10.9", 2, 1, {50, 0, 25, 50, 0, 40, 60}, 0, 0},
        {"IW", "M16", "10.9", 2, 2, {}, 0, 1}, // rows would coincide
        {"IW", "M16", "4.6", 3, 2, {}, 0, 0},
        {"IG", "M12", "10.9", 1, 2, {25, 45, 50, 25, 45, 50, 0}, 0, 0},
        {"IG", "M24", "4.6", 2, 2, {50, 80, 40, 50, 80, 50, 0}, 0, 0},
        {"IG", "M24", "4.6", 3, 2, {}, 0, 0},
        {"IK", "M24", "4.6", 1, 2, {}, 0, 0},
        {"IS", "m16", "4.6", 1, 4, {35, 50, 30}, 10, 0},   // lower case: the size M16
        {"IS", "m24", "10.9", 1, 4, {75, 150, 50}, 12, 0}, // and the plate of M24 10.9
        {"IW", "m20", "10.9", 2, 1, {60, 0, 30, 60, 0, 50, 70}, 0, 0},
        {"IG", "m20", "10.9", 1, 2, {40, 70, 50, 40, 70, 50, 0}, 0, 0},
        {"IW", "M16X", "4.6", 1, 3, {35, 50, 40, 35, 50, 40, 0}, 0, 0}, // the two characters after the M
        {"IS", "M16", "4.6 ", 1, 4, {}, 0, 0},                          // a grade is its exact name
    };
    for (const auto &c : cases) {
        TypverbEntry e{};
        std::snprintf(e.type_code, sizeof e.type_code, "%s", c.type);
        std::snprintf(e.bolt_size, sizeof e.bolt_size, "%s", c.size);
        std::snprintf(e.bolt_grade, sizeof e.bolt_grade, "%s", c.grade);
        e.subtype = c.subtype;
        e.bolt_rows = c.rows;
        EXPECT_EQ(Calc_Typverb_Bolt_Layout(&e), c.result) << c.type << c.size << c.grade << c.subtype;
        for (int i = 0; i < TV_LAYOUT_COUNT; ++i)
            EXPECT_EQ(e.layout[i], c.layout[i]) << c.type << c.size << c.grade << c.subtype << " " << i;
        EXPECT_EQ(e.plate_t, c.plate_t) << c.type << c.size << c.grade;
    }
}

// The sizes the selection page offers in black are exactly those for which
// some type, grade and subtype finds a layout (M12 to M24), none beyond.
TEST(BoltLayout, KnownSizesAreThoseWithALayout)
{
    for (int n = (int)TYPVERB_FIRST_BOLT; n <= (int)TYPVERB_LAST_BOLT; ++n) {
        const BoltSize size = (BoltSize)n;
        bool laid_out = false;
        for (const char *type : {"IS", "IW", "IG"})
            for (const char *grade : {"4.6", "10.9"})
                for (int subtype = 1; subtype <= 2; ++subtype) {
                    TypverbEntry e{};
                    std::snprintf(e.type_code, sizeof e.type_code, "%s", type);
                    std::snprintf(e.bolt_size, sizeof e.bolt_size, "%s", Bolt_Size_Name(size));
                    std::snprintf(e.bolt_grade, sizeof e.bolt_grade, "%s", grade);
                    e.subtype = subtype;
                    e.bolt_rows = 4;
                    (void)Calc_Typverb_Bolt_Layout(&e);
                    laid_out = laid_out || e.layout[TV_EZ_HT] > 0.0;
                }
        EXPECT_EQ(Typverb_Layout_Knows_Size(size), laid_out) << n;
    }
    EXPECT_TRUE(Typverb_Layout_Knows_Size(BoltSize::M12));
    EXPECT_TRUE(Typverb_Layout_Knows_Size(BoltSize::M24));
    EXPECT_FALSE(Typverb_Layout_Knows_Size(BoltSize::M27));
    EXPECT_FALSE(Typverb_Layout_Knows_Size(std::nullopt));
}

// The catalogue's bolt texts become the fastener table's sizes and classes
// in one way: the M and the two characters after it, in either case, M12 to
// M30; the grades 4.6 and 10.9 by their exact names.
TEST(BoltTexts, SizesAndGradesOfTheFastenerTable)
{
    const struct {
        const char *text;
        std::optional<BoltSize> size;
    } sizes[] = {{"M12", BoltSize::M12},  {"M16", BoltSize::M16},  {"M22", BoltSize::M22}, {"M30", BoltSize::M30},
                 {"M20X", BoltSize::M20}, {"M10", std::nullopt},   {"M36", std::nullopt},  {"M8", std::nullopt},
                 {"m20", BoltSize::M20},  {"M 20", std::nullopt},  {"20", std::nullopt},   {"", std::nullopt},
                 {nullptr, std::nullopt}, {"m16x", BoltSize::M16}, {"m10", std::nullopt},  {"n20", std::nullopt}};
    for (const auto &c : sizes)
        EXPECT_EQ(Typverb_Bolt_Size(c.text), c.size) << (c.text ? c.text : "(none)");
    const struct {
        const char *text;
        std::optional<BoltClass> grade;
    } grades[] = {{"4.6", BoltClass::Bc_4_6}, {"10.9", BoltClass::Bc_10_9}, {"8.8", std::nullopt},
                  {"4.6 ", std::nullopt},     {"", std::nullopt},            {nullptr, std::nullopt}};
    for (const auto &c : grades)
        EXPECT_EQ(Typverb_Bolt_Grade(c.text), c.grade) << (c.text ? c.text : "(none)");
    // The cleats follow the same sizes.
    EXPECT_STREQ(Get_Typverb_Cleat_Name(TYPVERB_IW, 2, "M20X"), "L180X90X10");
    EXPECT_STREQ(Get_Typverb_Cleat_Name(TYPVERB_IW, 2, "M22"), "");
    EXPECT_STREQ(Get_Typverb_Cleat_Name(TYPVERB_IW, 1, "m16"), "L90X9");
    EXPECT_STREQ(Get_Typverb_Cleat_Name(TYPVERB_IW, 2, "m24"), "L200X100X12");
    // Texts of one size in either case are the same size; two texts of no
    // size compare as texts.
    EXPECT_TRUE(Same_Typverb_Bolt_Size("m20", "M20"));
    EXPECT_FALSE(Same_Typverb_Bolt_Size("m20", "M24"));
    EXPECT_FALSE(Same_Typverb_Bolt_Size("m20", ""));
    EXPECT_TRUE(Same_Typverb_Bolt_Size("", nullptr));
    EXPECT_FALSE(Same_Typverb_Bolt_Size("x", "X"));
    EXPECT_STREQ(Typverb_Bolt_Size_Name("m20"), "M20");
    EXPECT_STREQ(Typverb_Bolt_Size_Name("m36"), "m36");
}

TEST(Gauge, RoundsHalvesUpByFiveNinths)
{
    EXPECT_EQ(Round_Typverb_Gauge(120.45), 121.0);
    EXPECT_EQ(Round_Typverb_Gauge(120.44), 120.0);
    EXPECT_EQ(Round_Typverb_Gauge(-120.45), -121.0);
    EXPECT_EQ(Round_Typverb_Gauge(0.0), 0.0);
}

// An IW entry of the beam IPE300 (t_w 7.1), bolts of grade 4.6, two rows.
TypverbEntry entry(int subtype, const char *size, const char *cleat, double dim1)
{
    TypverbEntry e{};
    std::snprintf(e.profile, sizeof e.profile, "IPE300");
    std::snprintf(e.bolt_size, sizeof e.bolt_size, "%s", size);
    std::snprintf(e.bolt_grade, sizeof e.bolt_grade, "4.6");
    std::snprintf(e.cleat, sizeof e.cleat, "%s", cleat);
    std::snprintf(e.type_code, sizeof e.type_code, "IW");
    e.subtype = subtype;
    e.bolt_rows = 2;
    e.dim1 = dim1;
    (void)Calc_Typverb_Bolt_Layout(&e);
    return e;
}

TEST(Gauge, FromBeamAndCleat)
{
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    // IW, L 90 x 9, e_x,HT 40: 2 * 90 + 7.1 - 80 = 107.1 -> 107.
    TypverbEntry e = entry(1, "M16", "L90X9", 107.08);
    EXPECT_EQ(Calc_Typverb_Entry_Gauge(&e, TYPVERB_IW), 0);
    EXPECT_EQ(e.dim1, 107.0);
    EXPECT_EQ(e.gap, 10.0);
    // A catalogue gauge that disagrees: the derived one, which the checks
    // use, stands.
    e = entry(1, "M16", "L90X9", 108.0);
    EXPECT_EQ(Calc_Typverb_Entry_Gauge(&e, TYPVERB_IW), 1);
    EXPECT_EQ(e.dim1, 107.0);
    // Unequal cleats: twice the short leg on the main beam; e_x,HT 30 for
    // M20: 2 * 90 + 7.1 - 60 -> 127; e_x,HT 25 for M16: 2 * 75 + 7.1 - 50 ->
    // 107 (not 180 + 7.1 - 50 -> 137).
    e = entry(2, "M20", "L180X90X10", 127.0);
    EXPECT_EQ(Calc_Typverb_Entry_Gauge(&e, TYPVERB_IW), 0);
    EXPECT_EQ(e.dim1, 127.0);
    e = entry(2, "M16", "L150X75X9", 137.0);
    EXPECT_EQ(Calc_Typverb_Entry_Gauge(&e, TYPVERB_IW), 1);
    EXPECT_EQ(e.dim1, 107.0);
    // IG, L 200 x 100 x 12 (short leg 100 on the main beam), e_x,HT 50:
    // 200 + 7.1 - 100 -> 107, gap 100; subtype 2 with e_x,HT 40 and the leg
    // term 180: 180 + 7.1 - 80 -> 107, gap 150.
    e = entry(1, "M20", "L200x100x12", 0.0);
    std::snprintf(e.type_code, sizeof e.type_code, "IG");
    (void)Calc_Typverb_Bolt_Layout(&e);
    EXPECT_EQ(Calc_Typverb_Entry_Gauge(&e, TYPVERB_IG), 0);
    EXPECT_EQ(e.dim1, 107.0);
    EXPECT_EQ(e.gap, 100.0);
    e.subtype = 2;
    std::snprintf(e.cleat, sizeof e.cleat, "L250x90x12"); // not in the library: built with its 90 mm leg
    (void)Calc_Typverb_Bolt_Layout(&e);
    EXPECT_EQ(Calc_Typverb_Entry_Gauge(&e, TYPVERB_IG), 0);
    EXPECT_EQ(e.dim1, 107.0);
    EXPECT_EQ(e.gap, 150.0);
    // A profile or a cleat that the library lacks.
    e = entry(1, "M16", "L91X9", 107.0);
    EXPECT_EQ(Calc_Typverb_Entry_Gauge(&e, TYPVERB_IW), 1);
    e = entry(1, "M16", "L90X9", 107.0);
    std::snprintf(e.profile, sizeof e.profile, "IPE299");
    EXPECT_EQ(Calc_Typverb_Entry_Gauge(&e, TYPVERB_IW), 1);
    // IS: the chosen gauge and the plate thickness as the gap.
    e = TypverbEntry{};
    e.chosen = 100.0;
    e.plate_t = 12.0;
    EXPECT_EQ(Calc_Typverb_Entry_Gauge(&e, TYPVERB_IS), 0);
    EXPECT_EQ(e.dim1, 100.0);
    EXPECT_EQ(e.gap, 12.0);
}

// The profiles of one entry's calculation: each name is looked up once and
// kept by its name while the set lives; a library file changed meanwhile is
// read by the next set, as for the next entry that a person chooses.
TEST(Gauge, TheEntrysProfilesAreKeptByNameForTheEntry)
{
    testutil::TempDir lib{"typlib"};
    testutil::EnvGuard data{"DATA", lib.path.c_str()};
    typtest::Write_Library_With_Web(lib.path, "IPE300", 0.71f, 0);
    TypverbEntry e = entry(1, "M16", "L90X9", 107.0);
    ASSERT_EQ(e.layout[TV_EX_HT], 40.0);
    {
        TypverbProfiles set;
        const SteelProfile *beam = set.Find("IPE300");
        ASSERT_NE(beam, nullptr);
        EXPECT_NEAR(beam->t_w, 7.1, 1e-9);
        EXPECT_EQ(set.Find("IPE300"), beam);
        EXPECT_EQ(set.Find("IPE299"), nullptr);
        EXPECT_EQ(std::strncmp(set.Filled("IPE299").name, "???", 3), 0);
        // 2 * 90 + 7.1 - 2 * 40 = 107.1 -> 107.
        EXPECT_EQ(Calc_Typverb_Entry_Gauge(&e, TYPVERB_IW, &set), 0);
        EXPECT_EQ(e.dim1, 107.0);
        // Another cleat is looked up by its own name: 2 * 100 + 7.1 - 80 -> 127.
        std::snprintf(e.cleat, sizeof e.cleat, "L100X10");
        EXPECT_EQ(Calc_Typverb_Entry_Gauge(&e, TYPVERB_IW, &set), 1);
        EXPECT_EQ(e.dim1, 127.0);
        // The file changed (another web, another size) while the set lives:
        // the entry keeps the profiles it began with.
        typtest::Write_Library_With_Web(lib.path, "IPE300", 1.21f, 1);
        std::snprintf(e.cleat, sizeof e.cleat, "L90X9");
        EXPECT_EQ(Calc_Typverb_Entry_Gauge(&e, TYPVERB_IW, &set), 1);
        EXPECT_EQ(e.dim1, 107.0);
    }
    // The next entry's set reads the changed file: 2 * 90 + 12.1 - 80 =
    // 112.1 -> 112; a gauge without a set (one of its own) the file as it is
    // written last.
    {
        TypverbProfiles next;
        const SteelProfile *beam = next.Find("IPE300");
        ASSERT_NE(beam, nullptr);
        EXPECT_NEAR(beam->t_w, 12.1, 1e-9);
        EXPECT_EQ(Calc_Typverb_Entry_Gauge(&e, TYPVERB_IW, &next), 1);
        EXPECT_EQ(e.dim1, 112.0);
    }
    typtest::Write_Library_With_Web(lib.path, "IPE300", 0.71f, 0);
    EXPECT_EQ(Calc_Typverb_Entry_Gauge(&e, TYPVERB_IW), 1);
    EXPECT_EQ(e.dim1, 107.0);
}

// --- The shipped sample --------------------------------------------------------

using typtest::Library_Profile;

// Hole diameter d0 of EN 1090-2 normal round holes: d + 2 up to M24, else d + 3.
double Hole_Diameter(const char *bolt_size)
{
    double d = std::atof(bolt_size + 1);
    return d <= 24.0 ? d + 2.0 : d + 3.0;
}

// The dimension chosen on the selection page: the IS gauge w within 60 to
// 200 mm, the IK notch length a within 40 to 150 mm; IW and IG choose none.
TEST(ChosenDimension, RangesOfTheSelectionPage)
{
    const struct {
        int type;
        double chosen;
        const char *reason; // null: within its range
    } cases[] = {
        {TYPVERB_IS, 60.0, nullptr},
        {TYPVERB_IS, 200.0, nullptr},
        {TYPVERB_IS, 59.9, "Schraubenabstand w = 59.9 mm außerhalb des Bereichs von 60 bis 200 mm"},
        {TYPVERB_IS, 400.0, "Schraubenabstand w = 400.0 mm außerhalb des Bereichs von 60 bis 200 mm"},
        {TYPVERB_IS, 0.0, "Schraubenabstand w = 0.0 mm außerhalb des Bereichs von 60 bis 200 mm"},
        {TYPVERB_IS, NAN, "Schraubenabstand w = nan mm außerhalb des Bereichs von 60 bis 200 mm"},
        {TYPVERB_IK, 40.0, nullptr},
        {TYPVERB_IK, 150.0, nullptr},
        {TYPVERB_IK, 39.0, "Ausklinkungslänge a = 39.0 mm außerhalb des Bereichs von 40 bis 150 mm"},
        {TYPVERB_IK, 400.0, "Ausklinkungslänge a = 400.0 mm außerhalb des Bereichs von 40 bis 150 mm"},
        {TYPVERB_IW, 400.0, nullptr},
        {TYPVERB_IG, 0.0, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.chosen);
        char reason[160] = "unchanged";
        EXPECT_EQ(Check_Typverb_Chosen_Dimension(c.type, c.chosen, reason, sizeof reason), c.reason ? 1 : 0);
        EXPECT_STREQ(reason, c.reason ? c.reason : "unchanged");
    }
    EXPECT_EQ(Check_Typverb_Chosen_Dimension(TYPVERB_IS, 400.0, nullptr, 0), 1); // no room for the reason
}

TEST(SampleCatalog, EveryEntryKeepsTable33AndItsBoltsAreDuctile)
{
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    testutil::EnvGuard priv{"STAHL_EC3_PRIVATE", STAHL_BINARY_DIR "/data"};
    ASSERT_EQ(Read_Typverb_Catalog(), 0) << Get_Typverb_Catalog_Error();
    const int count = Get_Typverb_Catalog_Count();
    ASSERT_GE(count, 123);
    int bolted = 0;
    for (int n = 1; n <= count; ++n) {
        const TypverbEntry &e = *Get_Typverb_Catalog_Entry(n);
        const int type = Get_Typverb_Type_Code(&e);
        ASSERT_GE(type, 0) << n;
        SteelProfile beam;
        ASSERT_TRUE(Library_Profile(e.profile, &beam)) << n << " " << e.profile;
        const double web = beam.h - 2.0 * beam.t_fo - 2.0 * beam.r;
        if (type == TYPVERB_IK) {
            EXPECT_GE(e.dim1, beam.t_fo + beam.r) << n; // the notch clears a flange of the same beam
            EXPECT_NEAR(e.dim1 + e.dim2, beam.h, 0.05) << n; // the library holds floats
            continue;
        }
        ++bolted;
        // The thickness of the plate or cleat the bolts pass.
        double t = e.plate_t;
        if (type != TYPVERB_IS) {
            SteelProfile cleat;
            const char *name = Get_Typverb_Cleat_Name(type, e.subtype, e.bolt_size);
            ASSERT_TRUE(Library_Profile(name, &cleat)) << n << " " << name;
            t = cleat.t_w;
        }
        ASSERT_GT(t, 0.0) << n;
        // ECCS: the bolts are ductile against the plate or cleat they pass,
        // d/t_p >= 2.8 (f_y/f_ub)^1/2 with S235 and the grade's f_ub.
        const double f_ub = std::strcmp(e.bolt_grade, "10.9") == 0 ? 1000.0 : 400.0;
        EXPECT_GE(std::atof(e.bolt_size + 1) / t, 2.8 * std::sqrt(235.0 / f_ub))
            << n << " " << e.type_code << " " << e.bolt_size << " " << e.bolt_grade << " t = " << t;
        const double d0 = Hole_Diameter(e.bolt_size);
        const double e_max = 4.0 * t + 40.0, p_max = std::min(14.0 * t, 200.0);
        const int rows = type == TYPVERB_IS ? e.bolt_rows / 2 : e.bolt_rows;
        ASSERT_GE(rows, 1) << n;
        const int legs = type == TYPVERB_IS ? 1 : 2;
        for (int leg = 0; leg < legs; ++leg) {
            const double e1 = e.layout[leg * 3 + TV_EZ_HT], p1 = e.layout[leg * 3 + TV_PZ_HT];
            const double e2 = e.layout[leg * 3 + TV_EX_HT];
            EXPECT_GE(e1, 1.2 * d0) << n;
            EXPECT_LE(e1, e_max) << n;
            EXPECT_GE(e2, 1.2 * d0) << n;
            EXPECT_LE(e2, e_max) << n;
            if (rows > 1) {
                EXPECT_GE(p1, 2.2 * d0) << n;
                EXPECT_LE(p1, p_max) << n;
            }
            // The plate or cleat ends e1 beyond the outer rows, within the web.
            EXPECT_NEAR(e.dim2, 2.0 * e1 + (rows - 1) * p1, 1e-9) << n;
            EXPECT_LE(e.dim2, web + 1e-3) << n;
        }
        if (e.layout[TV_PX_NT] > 0.0) {
            EXPECT_GE(e.layout[TV_PX_NT], 2.4 * d0) << n;
            EXPECT_LE(e.layout[TV_PX_NT], p_max) << n;
        }
        // The IW gauge is the one the program derives from beam and cleat.
        if (type == TYPVERB_IW) {
            TypverbEntry g = e;
            std::snprintf(g.cleat, sizeof g.cleat, "%s", Get_Typverb_Cleat_Name(type, e.subtype, e.bolt_size));
            EXPECT_EQ(Calc_Typverb_Entry_Gauge(&g, TYPVERB_IW), 0) << n;
        }
    }
    EXPECT_GT(bolted, 0);
    // The default connection.
    const TypverbEntry *d = Get_Typverb_Catalog_Entry(TYPVERB_DEFAULT_ENTRY);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Get_Typverb_Type_Code(d), TYPVERB_IS);
    EXPECT_STREQ(d->profile, "HE300A");
    EXPECT_STREQ(d->bolt_size, "M24");
    EXPECT_STREQ(d->bolt_grade, "4.6");
    EXPECT_EQ(d->catalog_number, TYPVERB_DEFAULT_ENTRY);
}

TEST(SampleCatalog, ShippedFileIsTheGeneratorsOutput)
{
    testutil::TempDir dir("typgen");
    std::string made = dir.File("EC3_TypVIS.dat");
    std::string cmd = std::string(STAHL_BINARY_DIR) + "/typgen " STAHL_BINARY_DIR "/data " + made;
    ASSERT_EQ(testutil::Run_Limited(cmd, 300), 0) << cmd;
    std::string shipped = File_Bytes(std::string(STAHL_SOURCE_DIR) + "/data/EC3_TypVIS.dat");
    EXPECT_TRUE(File_Bytes(made) == shipped)
        << "data/EC3_TypVIS.dat is not what tools/typgen makes: run build/typgen build/data data/EC3_TypVIS.dat";
    EXPECT_TRUE(File_Bytes(STAHL_BINARY_DIR "/data/EC3_TypVIS.dat") == shipped) << "the build's copy is stale";
}

// The end plates the generator makes, in the sample and in the full-size
// catalogue, against hand rules: the weld the program sizes to the beam web
// (beta_w/2^1/2 f_y/f_u gamma_M2/gamma_M0 t_w = 0.8/2^1/2 235/360 1.25/1.0
// t_w, at least 3 mm) keeps a <= 0.7 t_min; the first row's washer clears
// the flange (e_z > t_f + d_p/2); a plate of one row is at least 0.6 h long. The
// entries of before keep their numbers: an end plate left out for the weld
// is an empty place ("--"), and the end plates of one row follow the last
// entry of before.
TEST(SampleCatalog, GeneratedEndPlatesKeepTheWeldTheFlangeAndTheNumbers)
{
    testutil::EnvGuard data{"DATA", STAHL_BINARY_DIR "/data"};
    testutil::TempDir dir("typgen");
    const std::string full = dir.File("EC3_TypVIS.dat");
    const std::string cmd = std::string(STAHL_BINARY_DIR) + "/typgen " STAHL_BINARY_DIR "/data " + full + " --full";
    ASSERT_EQ(testutil::Run_Limited(cmd, 300), 0) << cmd;
    struct Kept {
        int number;
        const char *type, *profile, *size, *grade;
        int bolt_rows;
    };
    struct Case {
        std::string path;
        int count, before, empty, one_row; // before: the entries of before, the last a notched beam
        std::vector<Kept> kept;
    };
    const Case cases[] = {
        {STAHL_SOURCE_DIR "/data/EC3_TypVIS.dat", 364, 343, 0, 21,
         {{72, "IS", "HE500B", "M16", "10.9", 6},
          {123, "IS", "HE300A", "M24", "4.6", 4},
          {155, "IW", "HE300A", "M16", "10.9", 2},
          {242, "IG", "IPE200", "M20", "10.9", 2},
          {302, "IK", "IPE160", "", "", 0},
          {343, "IK", "HE500B", "", "", 0},
          {344, "IS", "IPE160", "M24", "4.6", 2}}},
        {full, 1199, 1158, 40, 41,
         {{72, "IS", "HE800A", "M24", "10.9", 8},
          {73, "--", "-", "-", "-", 0},
          {122, "IS", "IPEA270", "M16", "10.9", 4},
          {123, "IS", "HE300A", "M24", "4.6", 4},
          {1017, "IK", "IPE120", "", "", 0},
          {1158, "IK", "HE1000M", "", "", 0},
          {1159, "IS", "IPE140", "M24", "4.6", 2}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_EQ(Read_Typverb_Catalog_File(c.path.c_str()), 0) << Get_Typverb_Catalog_Error();
        ASSERT_EQ(Get_Typverb_Catalog_Count(), c.count);
        for (const Kept &k : c.kept) {
            const TypverbEntry &e = *Get_Typverb_Catalog_Entry(k.number);
            EXPECT_STREQ(e.type_code, k.type) << k.number;
            EXPECT_STREQ(e.profile, k.profile) << k.number;
            EXPECT_STREQ(e.bolt_size, k.size) << k.number;
            EXPECT_STREQ(e.bolt_grade, k.grade) << k.number;
            EXPECT_EQ(e.bolt_rows, k.bolt_rows) << k.number;
            EXPECT_EQ(e.catalog_number, k.number);
        }
        EXPECT_EQ(Get_Typverb_Type_Code(Get_Typverb_Catalog_Entry(c.before)), TYPVERB_IK);
        int empty = 0, one_row = 0;
        for (int n = 1; n <= c.count; ++n) {
            const TypverbEntry &e = *Get_Typverb_Catalog_Entry(n);
            const int type = Get_Typverb_Type_Code(&e);
            if (type < 0) {
                EXPECT_STREQ(e.type_code, "--") << n;
                EXPECT_LE(n, c.before) << n;
                ++empty;
                continue;
            }
            if (type != TYPVERB_IS) {
                EXPECT_LE(n, c.before) << n;
                continue;
            }
            const int rows = e.bolt_rows / 2;
            EXPECT_EQ(rows == 1, n > c.before) << n << " " << e.profile << " rows " << rows;
            one_row += rows == 1;
            SteelProfile beam;
            ASSERT_TRUE(Library_Profile(e.profile, &beam)) << n << " " << e.profile;
            const int d = std::atoi(e.bolt_size + 1);
            const double d_p = d == 16 ? 30.0 : d == 20 ? 37.0 : 44.0; // washers of EN ISO 7089
            EXPECT_GT(e.layout[TV_EZ_HT], beam.t_fo + d_p / 2.0) << n << " " << e.profile;
            if (rows == 1) { // the plates of more rows are the catalogue's of before, some shorter
                EXPECT_GE(e.dim2, 0.6 * beam.h) << n << " " << e.profile;
            }
            const double a = std::max(0.8 / std::sqrt(2.0) * 235.0 / 360.0 * 1.25 * beam.t_w, 3.0);
            EXPECT_LE(a, 0.7 * std::min(e.plate_t, beam.t_w)) << n << " " << e.profile << " t_w = " << beam.t_w;
        }
        EXPECT_EQ(empty, c.empty);
        EXPECT_EQ(one_row, c.one_row);
    }
}

TEST(SampleCatalog, NoPrivateFolderNoCatalog)
{
    testutil::EnvGuard priv{"STAHL_EC3_PRIVATE", nullptr};
    testutil::EnvGuard exec{"EXEC", nullptr};
    EXPECT_EQ(Read_Typverb_Catalog(), 1);
    EXPECT_NE(std::string(Get_Typverb_Catalog_Error()), "");
    EXPECT_EQ(Get_Typverb_Catalog_Count(), 0);
}

} // namespace

} } // namespace typcat_test
