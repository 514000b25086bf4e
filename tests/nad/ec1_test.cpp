// EN 1991 wind and snow tables: definitions, values files, national code,
// compare and copy.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "nad/nadec1.h"
#include "nad/nadio.h"
#include "nadtest.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ec1_test { namespace {

namespace {

// Each test runs with its own directories: DATA points to the fixture definitions and value sets,
// DRAM to a fresh temporary directory for the user's sets. The tests change both variables, which
// belong to the whole process, so SetUp sets them anew each time. The record is released in
// TearDown, also when an ASSERT ends a test early.
class NadEC1 : public ::testing::Test {
protected:
    void SetUp() override
    {
        data_ = testutil::Fixture_Path("nad/data");
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/nadec1_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dram_ = tmpl;
        setenv("DATA", data_.c_str(), 1);
        setenv("DRAM", dram_.c_str(), 1);
        // Null table pointers tell the definition reader that there is no table yet.
        t_ = NadEC1Tables{};
    }
    void TearDown() override
    {
        Free_NAD_EC1_Tables(&t_);
        // rmdir removes empty directories only, so the user file has to go first. In tests that
        // wrote none, unlink fails and the result is ignored.
        std::string cmd = dram_ + "/WUSL-NADs.def";
        unlink(cmd.c_str());
        rmdir(dram_.c_str());
    }
    std::string data_, dram_;
    NadEC1Tables t_;
};

// The table number counts from 1, row and column from 0, and the values lie row by row. Table 1
// has three columns, so row 1, column 1 is values[1 * 3 + 1] = values[4]. The table must exist, as
// its pointer is not tested.
double Value(const NadEC1Tables &t, int table, int row, int col)
{
    const NadEC1Table *tab = t.tables[table - 1];
    return tab->values[row * tab->columns + col];
}

} // namespace

TEST_F(NadEC1, Definitions)
{
    // Tables 1, 3, 8 and 9; "#TAB12" names no table.
    EXPECT_EQ(Read_NAD_EC1_Table_Defs(&t_), 4);
    for (int n = 1; n <= 10; n++)
        EXPECT_EQ(t_.tables[n - 1] != nullptr, n == 1 || n == 3 || n == 8 || n == 9) << n;
    const NadEC1Table *s = t_.tables[2];
    EXPECT_STREQ(s->title, "Schneelast");
    EXPECT_STREQ(s->unit, "kN/m2");
    EXPECT_STREQ(s->name, "sk");
    EXPECT_EQ(s->columns, 1);
    EXPECT_EQ(s->rows, 2);
    // A definition gives shape and headings; the values are zero and the table counts as not
    // loaded until a set is read or built in.
    EXPECT_EQ(s->loaded, 0);
    const int layout[8] = {1, 2, 3, 4, 4, 4, 7, 8};
    for (int i = 0; i < 8; i++)
        EXPECT_EQ(s->layout[i], layout[i]) << i;
    EXPECT_EQ(s->values[1], 0.0);

    // Without DATA nothing is read and the tables stay.
    unsetenv("DATA");
    // The variable is looked up on each call, so removing it takes effect at once.
    EXPECT_EQ(Read_NAD_EC1_Table_Defs(&t_), 0);
    // The same pointer shows that the table was neither released nor allocated again, so pointers
    // held by callers stay good after a failed read.
    EXPECT_EQ(t_.tables[2], s);
}

TEST_F(NadEC1, DamagedOrOversizedDefinitionsAreRefused)
{
    ASSERT_EQ(Read_NAD_EC1_Table_Defs(&t_), 4);
    // The pointer is kept to prove that a refused file does not replace a table that is already
    // there.
    const NadEC1Table *before = t_.tables[0];
    std::string nad = dram_ + "/NAD";
    ASSERT_EQ(mkdir(nad.c_str(), 0700), 0);
    // The first case asks for 100000 * 100000 = 10,000,000,000 values, more than a 32-bit int can
    // count. The last one ends after six of the eight layout numbers.
    const char *cases[] = {
        "#TAB1\nA\nB\n1 2 3 4\n5 6 7 8\n100000 100000 big\n",  // too large
        "#TAB1\nA\nB\n1 2 3 4\n5 6 7 8\n-3 2 neg\n",           // negative count
        "#TAB1\nA\nB\n1 2 3 4\n5 6\n",                         // cut short
    };
    // The reader looks for NAD/WUSL-Tabs.def below DATA, so pointing DATA at the temporary
    // directory makes it read the damaged files written here.
    setenv("DATA", dram_.c_str(), 1);
    std::string path = nad + "/WUSL-Tabs.def";
    for (const char *text : cases) {
        FILE *f = std::fopen(path.c_str(), "w");
        std::fputs(text, f);
        std::fclose(f);
        EXPECT_EQ(Read_NAD_EC1_Table_Defs(&t_), 0) << text;
        EXPECT_EQ(t_.tables[0], before) << text;
    }
    // TearDown knows nothing of this file and folder; left in place, they would keep it from
    // removing the temporary directory.
    unlink(path.c_str());
    rmdir(nad.c_str());
}

TEST_F(NadEC1, BuiltInSetsAndNationalCode)
{
    ASSERT_EQ(Read_NAD_EC1_Table_Defs(&t_), 4);
    Init_NAD_EC1(&t_);
    EXPECT_EQ(t_.variant, 1);
    EXPECT_EQ(t_.data_info[0], 2);
    EXPECT_STREQ(t_.tables[0]->values_title, "EC Windzonen");
    EXPECT_DOUBLE_EQ(Value(t_, 1, 1, 2), 6.0);
    EXPECT_DOUBLE_EQ(Value(t_, 3, 1, 0), 0.85);
    // The built-in set loads table 9 but not table 8; the national code further down turns this
    // round.
    EXPECT_EQ(t_.tables[8]->loaded, 1);
    EXPECT_EQ(t_.tables[7]->loaded, 0);
    const int flags[10] = {1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(t_.table_flags, flags, sizeof flags), 0);

    // "Deutschland" is read, "Deutschland Nord" is another set.
    EXPECT_EQ(Read_NAD_EC1_By_Name(0, "Deutschland", &t_), 1);
    EXPECT_EQ(t_.data_info[0], 3);
    EXPECT_EQ(t_.data_info[1], 4);
    EXPECT_DOUBLE_EQ(Value(t_, 1, 0, 0), 1.1);
    // Reading an entry is a merge: tables it does not name keep the values they had before.
    EXPECT_DOUBLE_EQ(Value(t_, 3, 0, 0), 0.65); // not in this entry: kept
    EXPECT_EQ(t_.tables[7]->loaded, 1);
    for (int i = 0; i < 10; i++) // twelve announced, ten taken
        EXPECT_EQ(t_.table_flags[i], 1) << i;

    // Code 1 gives variant 2 and code 0 gives variant 1. Each change unloads the table that
    // belongs to the other side: table 9 goes under code 1, table 8 under code 0. Tables 1 and 3
    // serve both.
    Set_NAD_EC1_Code(&t_, 1);
    EXPECT_EQ(t_.variant, 2);
    EXPECT_EQ(t_.tables[8]->loaded, 0);
    EXPECT_EQ(t_.tables[8]->values_title, nullptr);
    EXPECT_EQ(t_.tables[7]->loaded, 1);
    std::string text = Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC1_Values(f, &t_), 1); });
    EXPECT_NE(text.find("~TAB8\nDE nur\n  0.800\n\n"), std::string::npos);
    // A table that is not loaded is left out of the text altogether, without an empty heading.
    EXPECT_EQ(text.find("~TAB9\n"), std::string::npos);
    const std::string tail = "~TAB99\n 10 0 1 1 1 1 1 1 1 1 1 1\n\n";
    // Without this check a shorter text would make the unsigned subtraction below wrap round.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(text.substr(0, 18), "~DATA\n1 3 4\n\n~TAB1");
    Set_NAD_EC1_Code(&t_, 0);
    EXPECT_EQ(t_.variant, 1);
    EXPECT_EQ(t_.tables[7]->loaded, 0);

    // Unknown and damaged entries change nothing.
    NadEC1Tables before = t_;
    // The copy of the record shares its table pointers with the original, so a changed value would
    // appear in both. The numbers of table 1 are therefore saved on their own.
    double table1[6];
    std::memcpy(table1, t_.tables[0]->values, sizeof table1);
    // The start of a name is not enough for a match, just as "Deutschland" must not pick
    // "Deutschland Nord".
    EXPECT_EQ(Read_NAD_EC1_By_Name(0, "Deutsch", &t_), 0);
    EXPECT_EQ(Read_NAD_EC1_By_Name(0, "Kaputt", &t_), 0);
    EXPECT_EQ(std::memcmp(table1, t_.tables[0]->values, sizeof table1), 0);
    // Equal bytes mean the same table pointers, variant, flags and data numbers, so the failed
    // reads replaced nothing.
    EXPECT_EQ(std::memcmp(&before, &t_, sizeof t_), 0);
    EXPECT_STREQ(t_.tables[0]->values_title, "DE Windzonen");
}

TEST_F(NadEC1, UserSetRoundTrip)
{
    ASSERT_EQ(Read_NAD_EC1_Table_Defs(&t_), 4);
    Init_NAD_EC1(&t_);
    EXPECT_EQ(Read_NAD_EC1_By_Name(0, "Deutschland", &t_), READ_OK);
    Set_NAD_EC1_Code(&t_, 1);
    // This value is in no shipped set, so finding it again proves that it came from the user file.
    t_.tables[0]->values[4] = 7.125;
    ASSERT_EQ(Write_NAD_EC1_User_Set(0, "Mein Satz", &t_), 1);
    // Called with 1, the writer keeps the set already in the file: both names are found below.
    ASSERT_EQ(Write_NAD_EC1_User_Set(1, "Zweiter", &t_), 1);

    // Definitions are read first because a set fills existing tables. No built-in values are
    // loaded, so what is compared later comes from the file.
    NadEC1Tables back = {};
    ASSERT_EQ(Read_NAD_EC1_Table_Defs(&back), 4);
    ASSERT_EQ(Read_NAD_EC1_By_Name(1, "Mein Satz", &back), 1);
    EXPECT_EQ(back.variant, 2);
    EXPECT_EQ(Compare_NAD_EC1(&t_, &back), 0);
    EXPECT_DOUBLE_EQ(Value(back, 1, 1, 1), 7.125);
    // The written text also covers what the comparison leaves out, such as the variant.
    EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC1_Values(f, &t_), WRITE_OK); }),
              Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC1_Values(f, &back), WRITE_OK); }));
    EXPECT_EQ(Read_NAD_EC1_By_Name(1, "Zweiter", &back), 1);
    Free_NAD_EC1_Tables(&back);
    // Freeing also clears the pointers, so the record can be filled or freed again.
    for (NadEC1Table *tab : back.tables)
        EXPECT_EQ(tab, nullptr);

    // TearDown still finds the directory, because it uses the stored path and not the variable.
    unsetenv("DRAM");
    EXPECT_EQ(Write_NAD_EC1_User_Set(0, "x", &t_), 0);
}

TEST_F(NadEC1, CompareAndCopy)
{
    ASSERT_EQ(Read_NAD_EC1_Table_Defs(&t_), 4);
    Init_NAD_EC1(&t_);
    NadEC1Tables d = {};
    ASSERT_EQ(Read_NAD_EC1_Table_Defs(&d), 4);
    Init_NAD_EC1(&d);
    EXPECT_EQ(Compare_NAD_EC1(&t_, &d), 0);
    d.tables[0]->values[0] += 0.0001;
    EXPECT_EQ(Compare_NAD_EC1(&t_, &d), 0);
    d.tables[0]->values[0] += 0.001;
    EXPECT_EQ(Compare_NAD_EC1(&t_, &d), 1);
    // Assigning the source value removes both additions exactly; subtracting them could leave a
    // rounding remainder.
    d.tables[0]->values[0] = t_.tables[0]->values[0];
    d.variant = 2; // not compared
    EXPECT_EQ(Compare_NAD_EC1(&t_, &d), 0);
    d.tables[8]->loaded = 0;
    EXPECT_EQ(Compare_NAD_EC1(&t_, &d), 1);
    d.tables[8]->loaded = 1;
    d.table_flags[9] = 5;
    EXPECT_EQ(Compare_NAD_EC1(&t_, &d), 1);

    // Copy into a record without table 3: it stays absent.
    Free_NAD_EC1_Tables(&d);
    d = NadEC1Tables{};
    ASSERT_EQ(Read_NAD_EC1_Table_Defs(&d), 4);
    // Table 3 is taken out of the record but kept here, so that it can be put back and freed with
    // the others at the end.
    NadEC1Table *t3 = d.tables[2];
    d.tables[2] = nullptr;
    Copy_NAD_EC1(&d, &t_);
    EXPECT_EQ(d.tables[2], nullptr);
    // The copied values get a title saying that they are user defined and editable; the source's
    // "EC Windzonen" is not taken over.
    EXPECT_STREQ(d.tables[0]->values_title, "benutzerdefiniert, editierbar");
    EXPECT_EQ(d.tables[0]->loaded, 1);
    EXPECT_EQ(d.tables[7]->loaded, 0); // not loaded in the source
    // Neither the missing table 3 nor the changed titles count as a difference.
    EXPECT_EQ(Compare_NAD_EC1(&t_, &d), 0);
    d.tables[2] = t3;
    Free_NAD_EC1_Tables(&d);
}

// The shipped tables: the German wind zones 1 to 4 (DIN EN 1991-1-4/NA
// Table NA.A.1) and snow zones 1, 1a, 2, 2a, 3 (DIN EN 1991-1-3/NA:
// s_k = 0.19 + 0.91 ((A + 140) / 760)² >= 0.65, 0.25 + 1.91 (...)² >= 0.85,
// 0.31 + 2.91 (...)² >= 1.10, zones 1a and 2a 1.25 times zones 1 and 2);
// the recommended set has no values (the annex gives them) and leaves none
// of the German ones behind. Both entries stand in the writer's own form.
TEST_F(NadEC1, ShippedWindAndSnowTables)
{
    // This test leaves the fixtures and reads the data folder that goes out with the program,
    // where two tables are defined.
    setenv("DATA", (std::string(STAHL_SOURCE_DIR) + "/data").c_str(), 1);
    ASSERT_EQ(Read_NAD_EC1_Table_Defs(&t_), 2);
    ASSERT_NE(t_.tables[0], nullptr);
    ASSERT_NE(t_.tables[1], nullptr);
    EXPECT_EQ(t_.tables[0]->columns, 2);
    EXPECT_EQ(t_.tables[0]->rows, 4);
    EXPECT_EQ(t_.tables[1]->columns, 4);
    EXPECT_EQ(t_.tables[1]->rows, 5);
    const std::string shipped = testutil::File_Text(std::string(STAHL_SOURCE_DIR) + "/data/NAD/WUSL-Tabs.val");

    ASSERT_EQ(Read_NAD_EC1_By_Name(0, "Deutschland", &t_), READ_OK);
    // The code is set after the read, as in the other tests, so that the record is written as a
    // German set.
    Set_NAD_EC1_Code(&t_, 1);
    const double wind[4][2] = {{22.5, 0.32}, {25.0, 0.39}, {27.5, 0.47}, {30.0, 0.56}};
    for (int z = 0; z < 4; z++)
        for (int c = 0; c < 2; c++)
            EXPECT_EQ(Value(t_, 1, z, c), wind[z][c]) << "wind zone " << z + 1;
    // s_k from the table's row (a, b, s_k,min, f) against the annex's formula.
    auto s_k = [&](int row, double A) {
        // Each snow row holds a, b, the minimum and the factor f. Zone 1 at A = 0 gives x = 140 /
        // 760 = 0.184 and 0.19 + 0.91 * 0.034 = 0.22, which is below the minimum, so 0.65 applies.
        // The factor multiplies the larger of the two, so zone 1a gets 1.25 * 0.65 = 0.8125 there.
        const double x = (A + 140.0) / 760.0;
        return Value(t_, 2, row, 3) *
               std::fmax(Value(t_, 2, row, 0) + Value(t_, 2, row, 1) * x * x, Value(t_, 2, row, 2));
    };
    // The heights lie on both sides of the point where the minimum stops governing. Zone 2a at 300
    // m is just past it: the formula gives 0.89 against 0.85, before the factor 1.25.
    struct {
        const char *zone;
        int row;
        double A, annex;
    } const snow[] = {
        {"1", 0, 0.0, 0.65},
        {"1", 0, 800.0, 0.19 + 0.91 * (940.0 / 760) * (940.0 / 760)},
        {"1a", 1, 0.0, 1.25 * 0.65},
        {"1a", 1, 600.0, 1.25 * (0.19 + 0.91 * (740.0 / 760) * (740.0 / 760))},
        {"2", 2, 100.0, 0.85},
        {"2", 2, 500.0, 0.25 + 1.91 * (640.0 / 760) * (640.0 / 760)},
        {"2a", 3, 300.0, 1.25 * (0.25 + 1.91 * (440.0 / 760) * (440.0 / 760))},
        {"3", 4, 200.0, 1.10},
        {"3", 4, 1000.0, 0.31 + 2.91 * (1140.0 / 760) * (1140.0 / 760)},
    };
    for (const auto &c : snow)
        EXPECT_NEAR(s_k(c.row, c.A), c.annex, 1e-12) << "zone " << c.zone << ", A = " << c.A;
    // The whole entry is compared as text, so spacing, titles and number formats in the shipped
    // file must stay exactly as the writer makes them. The 2 after the name is the variant.
    const std::string german = Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC1_Values(f, &t_), WRITE_OK); });
    EXPECT_NE(shipped.find("#NAD\nDeutschland\n2\n\n" + german), std::string::npos) << german;

    // The same record is used again on purpose: it still holds the German numbers, and the loop
    // below shows that the reset clears them.
    Init_NAD_EC1(&t_);
    Set_NAD_EC1_Code(&t_, 0);
    for (int n : {1, 2}) {
        const NadEC1Table *tab = t_.tables[n - 1];
        // The tables count as loaded although they hold zeros, so they are written, and code using
        // them cannot take the flag as proof of usable numbers.
        EXPECT_EQ(tab->loaded, 1);
        for (int k = 0; k < tab->rows * tab->columns; k++)
            EXPECT_EQ(tab->values[k], 0.0) << "table " << n;
    }
    const std::string recommended = Written([&](FILE *f) { EXPECT_EQ(Write_NAD_EC1_Values(f, &t_), WRITE_OK); });
    EXPECT_NE(shipped.find("#NAD\nEC-Standardparameter\n1\n\n" + recommended), std::string::npos) << recommended;
}
} } // namespace ec1_test
