// Versioned text data files: layout of the fields, versions of records and
// files, the coding of texts, raw texts and the bounds of the readers.
#include <clocale>
#include <cmath>
#include <cstring>
#include <string>

#include "host/hostmsg.h"
#include "itools/ubro/ubro.h"
#include "itools/ubro/ubrodata.h"
#include "tests/testutil.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace ubrodata_test { namespace {

using testutil::Capture;
using testutil::Stream_Of;

namespace {

// A stream over the bytes, opened as the reader file with the data version
// read (program version 1.0).
struct DataReader {
    FILE *f;
    explicit DataReader(const std::string &bytes, double program = 1.0) : f(Stream_Of(bytes))
    {
        first = Begin_Data_Read(f, program);
    }
    ~DataReader()
    {
        if (f)
            std::fclose(f);
    }
    DataReader(const DataReader &) = delete;
    DataReader &operator=(const DataReader &) = delete;
    DataVersionResult first;
};

// Writes with the data version 1.0 into a capture and returns the text.
std::string Written_Data(const std::function<void()> &write)
{
    Capture c;
    EXPECT_EQ(Begin_Data_Write(c.f, 1.0), IO_OK);
    write();
    return c.text();
}

} // namespace

TEST(DataFileTest, FieldsAreWrittenInTheirFormats)
{
    const double tenth = 0.1;
    const int seven = -7;
    const char c = 'x';
    std::string text = Written_Data([&] {
        EXPECT_EQ(Write_Structure_Version(2.5), IO_OK);
        EXPECT_EQ(Write_Data_Field(&c, 'c'), IO_OK);
        EXPECT_EQ(Write_Data_Field(&tenth, 'd'), IO_OK);
        EXPECT_EQ(Write_Data_Field(&seven, 'i'), IO_OK);
        EXPECT_EQ(Write_Data_Field("S235", 's'), IO_OK);
        EXPECT_EQ(Write_Data_Field("Stahl S 235", 't'), IO_OK);
        EXPECT_EQ(Write_Data_Field("", 't'), IO_OK);
        EXPECT_EQ(Write_Data_Newline(), IO_OK);
        for (int type : {'c', 'd', 'i', 's', 't'})
            EXPECT_EQ(Write_Data_Placeholder(type), IO_OK);
        EXPECT_EQ(Write_Data_Comment("Teil 2\nnicht mehr"), IO_OK);
        EXPECT_EQ(Write_Data_Field(&seven, 'x'), IO_FAILED);
        EXPECT_EQ(Write_Data_Placeholder('x'), IO_FAILED);
    });
    EXPECT_EQ(text, " 1.000000  # Datenversionsnummer\n"
                    " 2.500000 # Strukturversionsnummer\n"
                    " x  1.000000e-01  -7  S235  Stahl\x8CS\x8C"
                    "235  !\xA7$%&/()=? \n"
                    " *  -1.000000e+00  0  ***  *** # Teil 2\n");
}

// Numbers are written and read with a decimal point whatever the locale.
TEST(DataFileTest, NumbersIgnoreTheLocale)
{
    const char *de = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    const double v = 2.5;
    std::string text = Written_Data([&] { EXPECT_EQ(Write_Data_Field(&v, 'd'), IO_OK); });
    DataReader r(text);
    double back = 0.0;
    EXPECT_EQ(Read_Data_Field(&back, 'd', 0.0, 0.0), IO_OK);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(text, " 1.000000  # Datenversionsnummer\n 2.500000e+00 ");
    EXPECT_EQ(back, 2.5);
    if (!de)
        GTEST_LOG_(INFO) << "no German locale installed: only the C locale was tried";
}

// A record of an older structure version yields the defaults of the fields
// that are newer, and reads the fields behind them correctly.
TEST(DataFileTest, NewerFieldsOfAnOldRecordGetTheirDefaults)
{
    DataReader r(" 1.0 # Datenversionsnummer\n 2.0 # Strukturversionsnummer\n 4.5e+00 11 Name\n"
                 "# a comment between fields\n 3.0 # next record\n 8 \n");
    ASSERT_EQ(r.first, DATA_VERSION_OK);
    ASSERT_EQ(Push_Data_Version(3.0), DATA_VERSION_OK);
    EXPECT_EQ(Get_Data_Version(), 2.0);
    double d = 0.0, newer_d = 0.0;
    int i = 0, newer_i = 0;
    char s[DATA_TEXT_SIZE] = "x", newer_t[DATA_TEXT_SIZE] = "x", def_t[DATA_TEXT_SIZE];
    EXPECT_EQ(Read_Data_Field(&d, 'd', 1.0, 0.0), IO_OK);
    EXPECT_EQ(Read_Data_Field(&newer_d, 'd', 3.0, 9.25), IO_OK);
    EXPECT_EQ(Read_Data_Field(&newer_i, 'i', 3.0, -2.5), IO_OK);
    EXPECT_EQ(Read_Data_Field(newer_t, 't', 3.0, 0.0), IO_OK);
    EXPECT_EQ(Read_Data_Text(def_t, 2.5, "Vorgabe"), IO_OK);
    IoResult status = IO_FAILED;
    EXPECT_EQ(Read_Data_Int_Since(4.0, 2.5, &status), 3);
    EXPECT_EQ(status, IO_OK);
    EXPECT_EQ(Read_Data_Field(&i, 'i', 2.0, 0.0), IO_OK);
    EXPECT_EQ(Read_Data_Field(s, 's', 0.0, 0.0), IO_OK);
    Pop_Data_Version();
    EXPECT_EQ(d, 4.5);
    EXPECT_EQ(newer_d, 9.25);
    EXPECT_EQ(newer_i, -3); // half away from zero
    EXPECT_STREQ(newer_t, "");
    EXPECT_STREQ(def_t, "Vorgabe");
    EXPECT_EQ(i, 11);
    EXPECT_STREQ(s, "Name");

    ASSERT_EQ(Push_Data_Version(3.0), DATA_VERSION_OK);
    EXPECT_EQ(Get_Data_Version_Depth(), 1);
    EXPECT_EQ(Read_Data_Int(&status), 8);
    EXPECT_EQ(status, IO_OK);
    // The end of the file: the value 1 of old, and the status says why.
    EXPECT_EQ(Read_Data_Int(&status), 1);
    EXPECT_EQ(status, IO_FAILED);
}

// A text field is present when the record's version less since, rounded to
// two decimals, is not negative; the plain fields compare exactly.
TEST(DataFileTest, TextFieldsCompareVersionsRounded)
{
    DataReader r(" 1.0\n 1.199999 A B\n");
    ASSERT_EQ(Push_Data_Version(2.0), DATA_VERSION_OK);
    char a[DATA_TEXT_SIZE], b[DATA_TEXT_SIZE];
    EXPECT_EQ(Read_Data_Text(a, 1.2, "none"), IO_OK);
    EXPECT_EQ(Read_Data_Field(b, 't', 1.2, 0.0), IO_OK);
    EXPECT_STREQ(a, "A");
    EXPECT_STREQ(b, ""); // 1.2 > 1.199999: absent, nothing read
    EXPECT_EQ(Read_Data_Field(b, 't', 1.0, 0.0), IO_OK);
    EXPECT_STREQ(b, "B");
}

TEST(DataFileTest, FileAndRecordVersions)
{
    {
        DataReader r(" 2.0  # Datenversionsnummer\n", 1.5);
        EXPECT_EQ(r.first, DATA_VERSION_NEWER);
        ASSERT_EQ(Host_Message_Count(), 1);
        EXPECT_STREQ(Host_Get_Message(0)->text, "Alte Programmversion -> kann Daten nicht lesen!");
    }
    {
        DataReader r(" 1.5\n", 1.5);
        EXPECT_EQ(r.first, DATA_VERSION_OK);
    }
    {
        DataReader r(" -1.000000\n");
        EXPECT_EQ(r.first, DATA_VERSION_UNSET);
    }
    for (const char *bad : {"", "# only a comment\n", "abc\n", "nan\n", "inf\n"}) {
        DataReader r(bad);
        EXPECT_EQ(r.first, DATA_VERSION_FAILED) << bad;
    }
    {
        DataReader r(" 1.0 1.3 ");
        EXPECT_EQ(Push_Data_Version(1.2), DATA_VERSION_NEWER);
        EXPECT_EQ(Host_Message_Count(), 2);
        EXPECT_EQ(Push_Data_Version(1.2), DATA_VERSION_FAILED); // nothing more to read
    }
    EXPECT_EQ(Begin_Data_Read(nullptr, 1.0), DATA_VERSION_FAILED);
}

// Every text the coding meets comes back as it was written: blanks, the byte
// that codes a blank, the empty-text marker, a leading '#', control bytes.
TEST(DataFileTest, TextsRoundTrip)
{
    const std::string marker = "!\xA7$%&/()=?";
    const std::vector<std::string> texts = {
        "Stahl S 235",
        "",
        " ",
        "  ",
        " a ",
        "\x8C",
        "mit \x8C und blank",
        marker,
        marker + "41",
        marker + "x",
        "#kein Kommentar",
        "Tab\tund\nZeile",
        "ÄÖÜ äöü ß",
        "a#b",
        "100%",
    };
    std::string text = Written_Data([&] {
        for (const std::string &t : texts)
            EXPECT_EQ(Write_Data_Field(t.c_str(), 't'), IO_OK) << t;
    });
    DataReader r(text);
    for (const std::string &t : texts) {
        char back[DATA_TEXT_SIZE];
        ASSERT_EQ(Read_Data_Field(back, 't', 0.0, 0.0), IO_OK) << t;
        EXPECT_EQ(std::string(back), t);
    }
    // Texts of the plain coding keep it, so that older programs read them.
    EXPECT_NE(text.find(" Stahl\x8CS\x8C"
                        "235 "),
              std::string::npos);
}

// What older files hold reads as it always did.
TEST(DataFileTest, PlainCodingOfOlderFiles)
{
    DataReader r(" 1.0 Stahl\x8CS\x8C"
                 "235 !\xA7$%&/()=? \x8C !\xA7$%&/()=?zz");
    const char *expected[] = {"Stahl S 235", "", "", "!\xA7$%&/()=?zz"};
    for (const char *e : expected) {
        char back[DATA_TEXT_SIZE];
        ASSERT_EQ(Read_Data_Field(back, 't', 0.0, 0.0), IO_OK);
        EXPECT_STREQ(back, e);
    }
    char coded[] = "a b";
    EXPECT_EQ(Encode_Data_Text(coded), 3);
    EXPECT_STREQ(coded, "a\x8C"
                        "b");
    char empty[2] = "";
    EXPECT_EQ(Encode_Data_Text(empty), 1);
    EXPECT_STREQ(empty, "\x8C");
    EXPECT_EQ(Decode_Data_Text(empty), 1); // the length before the blank goes
    EXPECT_STREQ(empty, "");
}

TEST(DataFileTest, NumbersAndWordsComeBack)
{
    const double third = 1.0 / 3.0, big = -1.25e-300;
    std::string text = Written_Data([&] {
        EXPECT_EQ(Write_Data_Field(&third, 'd'), IO_OK);
        EXPECT_EQ(Write_Data_Field(&big, 'd'), IO_OK);
    });
    EXPECT_NE(text.find(" 3.333333e-01 "), std::string::npos);
    DataReader r(text + " a\x8C"
                        "b Wort+Rest @ 012 +5");
    double d = 0.0;
    ASSERT_EQ(Read_Data_Field(&d, 'd', 0.0, 0.0), IO_OK);
    EXPECT_EQ(d, 0.3333333);
    ASSERT_EQ(Read_Data_Field(&d, 'd', 0.0, 0.0), IO_OK);
    EXPECT_EQ(d, -1.25e-300);
    char s[DATA_TEXT_SIZE];
    ASSERT_EQ(Read_Data_Field(s, 's', 0.0, 0.0), IO_OK);
    EXPECT_STREQ(s, "a\x8C"
                    "b"); // a word is not decoded
    ASSERT_EQ(Skip_Data_Field_Now('s'), IO_OK);
    char c = 0;
    ASSERT_EQ(Read_Data_Field(&c, 'c', 0.0, 0.0), IO_OK);
    EXPECT_EQ(c, '@');
    int i = 0;
    ASSERT_EQ(Read_Data_Field(&i, 'i', 0.0, 0.0), IO_OK);
    EXPECT_EQ(i, 12); // decimal, as written
    ASSERT_EQ(Read_Data_Field(&i, 'i', 0.0, 0.0), IO_OK);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(Read_Data_Field(&i, 'q', 0.0, 0.0), IO_FAILED);
}

// A word with a blank, read as one word, ends at the blank; the writer
// refuses words that would not come back as one field.
TEST(DataFileTest, WordsThatCannotStayOneField)
{
    DataReader r(" 1.0 zwei Worte");
    char s[DATA_TEXT_SIZE];
    ASSERT_EQ(Read_Data_Field(s, 's', 0.0, 0.0), IO_OK);
    EXPECT_STREQ(s, "zwei");

    const double nan = std::nan(""), inf = INFINITY;
    const char blank = ' ', hash = '#';
    std::string text = Written_Data([&] {
        for (const char *w : {"", "zwei Worte", "#x", "a\tb"})
            EXPECT_EQ(Write_Data_Field(w, 's'), IO_FAILED) << w;
        EXPECT_EQ(Write_Data_Field(std::string(256, 'w').c_str(), 's'), IO_FAILED);
        EXPECT_EQ(Write_Data_Field(&blank, 'c'), IO_FAILED);
        EXPECT_EQ(Write_Data_Field(&hash, 'c'), IO_FAILED);
        EXPECT_EQ(Write_Data_Field(&nan, 'd'), IO_FAILED);
        EXPECT_EQ(Write_Data_Field(&inf, 'd'), IO_FAILED);
        EXPECT_EQ(Write_Structure_Version(nan), IO_FAILED);
    });
    EXPECT_EQ(text, " 1.000000  # Datenversionsnummer\n");
}

// Readers stop at their bounds instead of writing past them.
TEST(DataFileTest, ReadersAreBounded)
{
    {
        DataReader r(" 1.0 " + std::string(300, 'w') + " nan 1e999 99999999999 1.5 ");
        char s[DATA_TEXT_SIZE];
        EXPECT_EQ(Read_Data_Field(s, 's', 0.0, 0.0), IO_FAILED);
    }
    {
        DataReader r(" 1.0 langes\x8CWort nan 1e999 99999999999 1.5 ");
        char small[6];
        EXPECT_EQ(Read_Data_Field_Sized(small, sizeof small, 't', 0.0, 0.0), IO_FAILED);
        double d = 7.0;
        EXPECT_EQ(Read_Data_Field(&d, 'd', 0.0, 0.0), IO_FAILED);
        EXPECT_EQ(Read_Data_Field(&d, 'd', 0.0, 0.0), IO_FAILED);
        EXPECT_EQ(d, 7.0);
        IoResult status = IO_OK;
        EXPECT_EQ(Read_Data_Int(&status), 1);
        EXPECT_EQ(status, IO_FAILED);
        int i = 4;
        EXPECT_EQ(Read_Data_Field(&i, 'i', 0.0, 0.0), IO_FAILED); // 1.5 is no int
        EXPECT_EQ(i, 4);
    }
    {
        std::string many = " 1.0";
        for (int k = 0; k < 30; ++k)
            many += " 1.0";
        DataReader r(many);
        int pushed = 0;
        while (Push_Data_Version(1.0) == DATA_VERSION_OK)
            ++pushed;
        EXPECT_EQ(pushed, DATA_VERSION_DEPTH - 1);
        EXPECT_EQ(Get_Data_Version_Depth(), DATA_VERSION_DEPTH - 1);
        EXPECT_EQ(Push_Known_Data_Version(2.0), IO_FAILED);
        for (int k = 0; k < 40; ++k)
            Pop_Data_Version();
        EXPECT_EQ(Get_Data_Version_Depth(), 0);
        EXPECT_EQ(Get_Data_Version(), 1.0);
    }
}

TEST(DataFileTest, RawTexts)
{
    char *five = Alloc_String_Copy("a b\nc");
    char *none = nullptr;
    std::string text = Written_Data([&] {
        EXPECT_EQ(Write_Data_Raw_Text(&five), IO_OK);
        EXPECT_EQ(Write_Data_Raw_Text(&none), IO_OK);
    });
    EXPECT_EQ(text, " 1.000000  # Datenversionsnummer\n 5 a b\nc\n 0 \n");
    {
        DataReader r(text + " 3 xy");
        char *back = Alloc_String_Copy("old");
        ASSERT_EQ(Read_Data_Raw_Text(&back, 0.0, nullptr), IO_OK);
        ASSERT_NE(back, nullptr);
        EXPECT_STREQ(back, "a b\nc");
        ASSERT_EQ(Read_Data_Raw_Text(&back, 0.0, "default"), IO_OK);
        EXPECT_EQ(back, nullptr);
        ASSERT_EQ(Read_Data_Raw_Text(&back, 5.0, "default"), IO_OK); // absent
        ASSERT_NE(back, nullptr);
        EXPECT_STREQ(back, "default");
        EXPECT_EQ(Read_Data_Raw_Text(&back, 0.0, nullptr), IO_FAILED); // 3 bytes promised, 2 there
        EXPECT_EQ(back, nullptr);
    }
    {
        DataReader r(" 1.0 2000000000 abc");
        char *back = nullptr;
        EXPECT_EQ(Read_Data_Raw_Text(&back, 0.0, nullptr), IO_FAILED);
        EXPECT_EQ(back, nullptr);
    }
    Free_Mem(&five);
}

TEST(DataFileTest, WithoutAFileNothingIsWrittenOrRead)
{
    const int one = 1;
    EXPECT_EQ(Write_Data_Field(&one, 'i'), IO_FAILED);
    EXPECT_EQ(Write_Data_Newline(), IO_FAILED);
    EXPECT_EQ(Write_Data_Comment("x"), IO_FAILED);
    EXPECT_EQ(Begin_Data_Write(nullptr, 1.0), IO_FAILED);
    int i = 0;
    EXPECT_EQ(Read_Data_Field(&i, 'i', 0.0, 0.0), IO_FAILED);
    EXPECT_EQ(Tell_Data_Read(), -1L);
}

} } // namespace ubrodata_test
