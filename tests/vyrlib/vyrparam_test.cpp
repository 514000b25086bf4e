// Parameter lists and object header lines of the host's export blocks.
#include <gtest/gtest.h>

#include "tests/testutil.h"

#include <string>

#include "host/hostmsg.h"
#include "vyrlib/vyrexport.h"
#include "vyrlib/vyrparam.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace vyrparam_test { namespace {

using testutil::Stream_Of;
using testutil::Rest_Of;
using testutil::Written;

// Saves a list to text and reads it back. The count line holds ints, doubles and texts in that
// order, and a kind with no entries gets no line of its own. A null text does not survive the trip
// as null: it is written as an empty quoted pair and comes back as "".
TEST(ParamList, WrittenAndReadBack)
{
    VYRParamList list{};
    const int ints[3] = {1, 58, 1234};
    const char *texts[2] = {"abc", nullptr};
    // Each kind of value takes its own source array, count and map of target indexes. With a null
    // map, value k goes to index k, so 1234 can be read back at index 2.
    ASSERT_TRUE(Set_Param_Values(&list, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr, 2,
                                 nullptr));
    // ASSERT_EQ inside the lambda leaves the lambda, not the test. The comparison of the text
    // below still runs after a failed write.
    std::string out = Written([&](FILE *fp) { ASSERT_EQ(Write_Param_List(fp, &list), WRITE_OK); });
    // The literal is split after \xAE because a, b and c are hex digits: written in one piece,
    // they would become part of the escape.
    EXPECT_EQ(out, "3 0 2\n 1 58 1234\n\xAE" "abc\xAF\n\xAE\xAF\n");

    FILE *fp = Stream_Of(out);
    VYRParamList back{};
    ASSERT_EQ(Read_Param_List(fp, 0, 0, 0, &back, 1), READ_OK);
    EXPECT_EQ(back.ni, 3);
    EXPECT_EQ(Get_Param_Int(&back, 2), 1234);
    ASSERT_EQ(back.ns, 2);
    EXPECT_STREQ(Get_Param_String(&back, 0), "abc");
    EXPECT_STREQ(Get_Param_String(&back, 1), "");
    fclose(fp);
    Free_Param_List(&back);

    VYRParamList empty{};
    // With all three counts 0 the count line is the whole output.
    EXPECT_EQ(Written([&](FILE *f) { (void)Write_Param_List(f, &empty); }), "0 0 0\n");
    Free_Param_List(&list);
}

// Doubles in exponent form with six decimals where those read back as the
// value, else with the fewest digits that do: a list read is written back as read.
TEST(ParamList, DoublesInExponentFormReadBackAsWritten)
{
    VYRParamList list{};
    const double d[2] = {1.5, -123456.789};
    ASSERT_TRUE(Set_Param_Values(&list, nullptr, nullptr, 0, nullptr, d, nullptr, 2, nullptr, nullptr, nullptr, 0,
                                 nullptr));
    std::string out = Written([&](FILE *fp) { (void)Write_Param_List(fp, &list); });
    // 1.5 is exact with six decimals. Six would turn -123456.789 into -1.234568e+05, which reads
    // back as -123456.8, so it is written with eight.
    EXPECT_EQ(out, "0 2 0\n 1.500000e+00 -1.23456789e+05\n");
    FILE *fp = Stream_Of(out);
    VYRParamList back{};
    ASSERT_EQ(Read_Param_List(fp, 0, 0, 0, &back, 1), READ_OK);
    EXPECT_DOUBLE_EQ(Get_Param_Double(&back, 0), 1.5);
    // EXPECT_EQ asks for the identical double here, where EXPECT_DOUBLE_EQ would let a difference
    // in the last places pass.
    EXPECT_EQ(Get_Param_Double(&back, 1), -123456.789);
    fclose(fp);
    Free_Param_List(&back);
    Free_Param_List(&list);

    // Fewer doubles than the count line promises: refused.
    fp = Stream_Of("0 3 0\n 1.0 2.0\n");
    // The list was already freed above and is read into again, so Free_Param_List has to leave it
    // fit for reuse. It is freed once more even though this read fails.
    EXPECT_EQ(Read_Param_List(fp, 0, 0, 0, &back, 1), READ_FAILED);
    Free_Param_List(&back);
    fclose(fp);
}

// Shrinks a list of five texts to two and grows it again. Texts below the new size stay, and slots
// that come back must be null rather than hold pointers to freed texts.
TEST(ParamList, ResizeFreesAndClearsTexts)
{
    VYRParamList list{};
    const char *texts[5] = {"a", "b", "c", "d", "e"};
    ASSERT_TRUE(Set_Param_Values(&list, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr,
                                 5, nullptr));
    ASSERT_TRUE(Resize_Param_List(&list, 0, 0, 2));
    // Growing back to five exposes slots 2 to 4 again; a stale pointer left there by the shrink
    // would show up in the loop below.
    ASSERT_TRUE(Resize_Param_List(&list, 0, 0, 5));
    EXPECT_STREQ(Get_Param_String(&list, 1), "b");
    for (int k = 2; k < 5; k++)
        EXPECT_EQ(Get_Param_String(&list, k), nullptr) << k;
    // Out of range: the empty text, not none.
    ASSERT_NE(Get_Param_String(&list, 7), nullptr);
    EXPECT_STREQ(Get_Param_String(&list, 7), "");
    // At size 0 the array itself goes too, leaving a null pointer rather than an empty block.
    ASSERT_TRUE(Resize_Param_List(&list, 0, 0, 0));
    EXPECT_EQ(list.texts, nullptr);
    Free_Param_List(&list);
}

// Reads more values than the list holds, with and without defaults, then writes through an index
// map, clears the list and copies it.
TEST(ParamList, BulkGetWithDefaultsAndSetThroughMaps)
{
    VYRParamList list{};
    const double d[3] = {1, 2, 3};
    ASSERT_TRUE(Set_Param_Values(&list, nullptr, nullptr, 0, nullptr, d, nullptr, 3, nullptr, nullptr, nullptr, 0,
                                 nullptr));
    double out[8];
    const double def[8] = {9, 9, 9, 4, 5, 6, 7, 8};
    // Eight values are asked of a list that holds three. The call still returns 1, and without
    // defaults the places past the end are filled with 0.
    ASSERT_EQ(Get_Param_Values(&list, nullptr, nullptr, 0, out, nullptr, 8, nullptr, nullptr, 0), 1);
    EXPECT_EQ(out[2], 3.0);
    EXPECT_EQ(out[7], 0.0);
    // The defaults count just for indexes the list lacks: out[0] is the stored 1 and not the
    // default 9, while out[3] to out[7] take 4 to 8.
    ASSERT_EQ(Get_Param_Values(&list, nullptr, nullptr, 0, out, def, 8, nullptr, nullptr, 0), 1);
    EXPECT_EQ(out[0], 1.0);
    EXPECT_EQ(out[3], 4.0);
    EXPECT_EQ(out[7], 8.0);

    const int src[3] = {10, 20, 30};
    // The map sends 10 to index 4, drops 20 because its target is -1, and sends 30 to index 0. The
    // highest target sets the new count, 4 + 1 = 5, and index 1, which no value reaches, reads as
    // 0.
    const int dst[3] = {4, -1, 0};
    ASSERT_TRUE(Set_Param_Values(&list, src, nullptr, 3, dst, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0,
                                 nullptr));
    EXPECT_EQ(list.ni, 5);
    EXPECT_EQ(Get_Param_Int(&list, 4), 10);
    EXPECT_EQ(Get_Param_Int(&list, 0), 30);
    EXPECT_EQ(Get_Param_Int(&list, 1), 0);
    EXPECT_EQ(Has_Param_Values(&list), 1);
    Clear_Param_List(&list);
    EXPECT_EQ(Has_Param_Values(&list), 0);

    VYRParamList copy{};
    const char *texts[2] = {"x", nullptr};
    ASSERT_TRUE(Set_Param_Values(&list, nullptr, nullptr, 0, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr, 2,
                                 nullptr));
    ASSERT_TRUE(Copy_Param_List(&copy, &list));
    // The copy has text storage of its own, so both lists can be freed. A null text stays null
    // here, unlike in a list that went through a file.
    EXPECT_NE(copy.texts[0], list.texts[0]);
    EXPECT_STREQ(copy.texts[0], "x");
    EXPECT_EQ(copy.texts[1], nullptr);
    Free_Param_List(&copy);
    Free_Param_List(&list);
}

// Reads header lines made of type, ID, quoted name, value and comment flag, and checks that each
// read stops exactly at the end of its line.
TEST(ObjectHeader, LinesRead)
{
    std::string long_name(250, 'n');
    // Numbers may be decimal or hex: a type of "5" gives 5 and a value of "0x10" gives 16. The
    // flag at the end is 0 in each case, so no comment is expected. The name of 250 letters is cut
    // to 199.
    struct {
        std::string line;
        int type, id, value;
        std::string name;
    } cases[] = {
        {"0x2 1 \xAEVYRExportObject_Header\xAF 0 0\n", 2, 1, 0, "VYRExportObject_Header"},
        {"0x3 12 \xAE" "abc\xAF\n", 3, 12, 0, "abc"},
        {"5 7 \xAE" "d\xAF 0x10 0\n", 5, 7, 16, "d"},
        {"0x1 3 \xAE" + long_name + "\xAF -1 0\n", 1, 3, -1, long_name.substr(0, 199)},
    };
    for (const auto &c : cases) {
        FILE *fp = Stream_Of(c.line + "next\n");
        VYRExportObject obj{};
        ASSERT_EQ(Read_Export_Object_Header(fp, &obj), READ_OK) << c.line;
        EXPECT_EQ(obj.type, c.type);
        EXPECT_EQ(obj.id, c.id);
        EXPECT_EQ(obj.value, c.value);
        EXPECT_EQ(std::string(obj.name), c.name);
        EXPECT_EQ(obj.comment, nullptr);
        // For the long name this also shows that the 51 letters cut off are read past and not left
        // for the next reader.
        EXPECT_EQ(Rest_Of(fp), "next\n");
        Free_Export_Object_Header(&obj);
        fclose(fp);
    }
    FILE *fp = Stream_Of("abc\n");
    VYRExportObject obj{};
    EXPECT_EQ(Read_Export_Object_Header(fp, &obj), READ_FAILED);
    fclose(fp);
}

// A header field that the object cannot hold is refused when read, with a
// message that names the line, so that every header read writes back the
// same; what it can hold reads and writes back unchanged.
TEST(ObjectHeader, ValuesTheObjectCannotHoldAreRefused)
{
    // Several of these would look valid if cut to 32 bits: the ID 4294967297 would become 1 and
    // the type 0x100000003 would become 3. As a flag, only 0 and 1 appear among the accepted
    // lines; 2 and -1 are refused.
    struct {
        const char *what;
        std::string line;
    } refused[] = {
        {"comment flag 2^28 + 1", "0x3 1 \xAEKontrollpunkt\xAF 0 268435457\n"},
        {"comment flag 2", "0x3 1 \xAEk\xAF 0 2\n"},
        {"comment flag -1", "0x3 1 \xAEk\xAF 0 -1\n"},
        {"value 2^31", "0x3 1 \xAEk\xAF 2147483648 0\n"},
        {"value beyond 64 bits", "0x3 1 \xAEk\xAF 99999999999999999999 0\n"},
        {"ID 2^32 + 1", "0x3 4294967297 \xAEk\xAF 0 0\n"},
        {"type beyond 32 bits", "0x100000003 1 \xAEk\xAF 0 0\n"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        // Messages pile up across cases, so they are cleared first; otherwise the count of exactly
        // one below would fail from the second case on.
        Host_Clear_Messages();
        // More lines follow the header, so the refusal cannot come from the file ending too early.
        FILE *fp = Stream_Of(c.line + "0\n0 0 0\n");
        VYRExportObject obj{};
        EXPECT_EQ(Read_Export_Object_Header(fp, &obj), READ_FAILED);
        Free_Export_Object_Header(&obj);
        ASSERT_EQ(Host_Message_Count(), 1);
        const std::string text = Host_Get_Message(0)->text;
        EXPECT_NE(text.find("Exportobjekt besch"), std::string::npos) << text;
        // The message must quote the offending line between double quotes without its newline,
        // hence size() - 1.
        EXPECT_NE(text.find(std::string("\"").append(c.line, 0, c.line.size() - 1).append("\"")), std::string::npos) << text;
        fclose(fp);
        // The whole object is refused with it.
        fp = Stream_Of("\n" + c.line + "0\n0 0 0\n");
        EXPECT_EQ(Read_Export_Object(fp), nullptr);
        fclose(fp);
    }

    // These lie at the edges of what is accepted. The type is written as unsigned hex, so -1
    // returns as 0xffffffff. 268435457, refused above as a comment flag, is fine as a value.
    const std::string kept[] = {
        "0x3 12 \xAE" "abc\xAF 0 0\n",
        "0xffffffff 2147483647 \xAEk\xAF -2147483648 0\n", // type -1
        "0x10000001 -5 \xAEk\xAF 268435457 0\n",
    };
    for (const std::string &line : kept) {
        SCOPED_TRACE(line);
        FILE *fp = Stream_Of(line);
        VYRExportObject obj{};
        ASSERT_EQ(Read_Export_Object_Header(fp, &obj), READ_OK);
        EXPECT_EQ(Written([&](FILE *out) { ASSERT_EQ(Write_Export_Object_Header(out, &obj), WRITE_OK); }), line);
        Free_Export_Object_Header(&obj);
        fclose(fp);
    }
}

TEST(ObjectHeader, CommentRoundTrip)
{
    VYRExportObject obj{};
    ASSERT_TRUE(Set_Export_Object_Header(4, 9, 2, "pt", &obj));
    char *comment = strdup("zwei\nZeilen");
    ASSERT_TRUE(Set_Export_Object_Comment(comment, &obj));
    std::string out = Written([&](FILE *fp) { ASSERT_EQ(Write_Export_Object_Header(fp, &obj), WRITE_OK); });
    // rfind with position 0 tests for a prefix: type 4 in hex, the ID, the name, the value 2 and
    // the flag 1 for a comment. How the comment is stored after that line is left open.
    EXPECT_EQ(out.rfind("0x4 9 \xAEpt\xAF 2 1\n", 0), 0u);
    FILE *fp = Stream_Of(out + "rest\n");
    VYRExportObject back{};
    ASSERT_EQ(Read_Export_Object_Header(fp, &back), READ_OK);
    ASSERT_NE(back.comment, nullptr);
    EXPECT_STREQ(back.comment, "zwei\nZeilen");
    // The comment holds a newline itself, so the reader must know where it ends by other means
    // than the first line break.
    EXPECT_EQ(Rest_Of(fp), "rest\n");
    fclose(fp);
    Free_Export_Object_Header(&back);
    Free_Export_Object_Header(&obj);
}

// Counts read from a file are bounded: a count above the stated limit, or
// more entries than the rest of the file can hold, is refused at once (no
// reading, no allocation for it) with a message that says why.
TEST(ParamList, CountsBeyondTheFileAreRefusedAtOnce)
{
    // An entry has a least size in bytes: two texts need four quote marks, and three ints need
    // three digits and two separators. The last two cases promise more than their few bytes can
    // hold.
    struct {
        const char *what;
        std::string file;
    } cases[] = {
        {"268,435,457 texts", "0 0 268435457\n\xAE" "a\xAF\n"},
        {"2,147,483,647 ints", "2147483647 0 0\n 1 2 3\n"},
        {"the limit and one", "0 1000001 0\n 1.0\n"},
        {"three ints in two bytes", "3 0 0\n 1"},
        {"two texts in three bytes", "0 0 2\n\xAE\xAF"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Host_Clear_Messages();
        FILE *fp = Stream_Of(c.file);
        VYRParamList back{};
        EXPECT_EQ(Read_Param_List(fp, 0, 0, 0, &back, 1), READ_FAILED);
        // A refused read leaves the counts at 0 and the arrays null, so the list can still be
        // freed as an empty one.
        EXPECT_EQ(back.ni + back.nd + back.ns, 0);
        EXPECT_EQ(back.ints, nullptr);
        EXPECT_EQ(back.texts, nullptr);
        ASSERT_EQ(Host_Message_Count(), 1);
        EXPECT_NE(std::string(Host_Get_Message(0)->text).find("Parameterliste besch"), std::string::npos);
        Free_Param_List(&back);
        fclose(fp);
    }
    // As many entries as the bytes can hold are read.
    FILE *fp = Stream_Of("3 0 1\n1 2 3\xAE\xAF");
    VYRParamList back{};
    // Seven bytes follow the count line, and they just suffice: five for "1 2 3" and two for an
    // empty text. Neither a blank before the opening quote nor a final newline is needed.
    EXPECT_EQ(Read_Param_List(fp, 0, 0, 0, &back, 1), READ_OK);
    EXPECT_EQ(Get_Param_Int(&back, 2), 3);
    EXPECT_EQ(back.ns, 1);
    Free_Param_List(&back);
    fclose(fp);
}

} } // namespace vyrparam_test
