// Export blocks: objects, markers, header and terminator objects, keys.
#include <gtest/gtest.h>

#include "tests/testutil.h"

#include <cmath>
#include <string>

#include "host/consts.h"
#include "host/hostenv.h"
#include "host/hostmsg.h"
#include "vyrlib/vyrexport.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace vyrexport_test { namespace {

using testutil::Stream_Of;
using testutil::Rest_Of;
using testutil::Written;

// Checks the text format of export blocks by writing objects, markers and keys to a stream,
// comparing the bytes, and reading them back. Written returns what a writer put out, Stream_Of
// makes a stream from a text, and Rest_Of gives what a reader left unread. Readers must stop
// exactly behind what they consumed, since several tests read the next item from the same stream.
// Objects and key parameter lists that were created or read successfully are released by the test
// itself.
TEST(ExportObject, WrittenInTheBlockFormat)
{
    VYRExportObject *obj = Create_Export_Object(3, 12, 0, "abc", 0, nullptr);
    ASSERT_NE(obj, nullptr);
    const int ints[2] = {5, 7};
    const double d[1] = {1.5};
    ASSERT_TRUE(Set_Param_Values(&obj->params, ints, nullptr, 2, nullptr, d, nullptr, 1, nullptr, nullptr, nullptr, 0,
                                 nullptr));
    // The layout is a head line with type, number and name, then the data kind, then the counts of
    // ints, doubles and strings, then the values. The literal is split behind \xAE because a, b
    // and c are hex digits and would be taken into the escape.
    EXPECT_EQ(Written([&](FILE *fp) { ASSERT_EQ(Write_Export_Object(fp, obj), WRITE_OK); }),
              "\n0x3 12 \xAE" "abc\xAF 0 0\n0\n2 1 0\n 5 7\n 1.500000e+00\n");
    Free_Export_Object(obj);

    EXPECT_EQ(Written([](FILE *fp) { ASSERT_EQ(Write_VXP_End_Object(fp, 4), WRITE_OK); }),
              "\n0x1 4 \xAE" "End_Of_VYRExportBlock\xAF -1 0\n0\n0 0 0\n");
    // The first six characters reach just past the number, so this checks that the 9 given arrives
    // in the head.
    EXPECT_EQ(Written([](FILE *fp) { (void)Write_VXP_End_Object(fp, 9); }).substr(0, 6), "\n0x1 9");
    Reset_VXP_Export();
}

TEST(ExportObject, TextAndClassDataRoundTrip)
{
    VYRExportObject *obj = Create_Export_Object(3, 1, 2, "Schnitt 1", VXP_KIND_CLASS, nullptr);
    ASSERT_NE(obj, nullptr);
    // The empty line, the byte \x84 and the trailing blank must all survive, so the text cannot be
    // read back line by line with its ends trimmed.
    ASSERT_TRUE(Set_Export_Object_Text(obj, "Zeile 1\n\nZeile 2 \x84 "));
    VXPPointData p{};
    // Each slot gets its own value, so a shifted or lost one shows up: the last int is 5 and the
    // last double 0.25 * 7 = 1.75.
    for (int j = 0; j < 5; j++)
        p.ints[j] = j + 1;
    for (int j = 0; j < 8; j++)
        p.doubles[j] = 0.25 * j;
    p.text = "Punkt";
    ASSERT_TRUE(Set_Export_Object_Point_Data(obj, &p));
    std::string out = Written([&](FILE *fp) { ASSERT_EQ(Write_Export_Object(fp, obj), WRITE_OK); });
    Free_Export_Object(obj);

    // A terminator object is appended so that the second read can prove where the first one
    // stopped.
    FILE *fp = Stream_Of(out + "\n0x1 0 \xAE\xAF -1 0\n0\n0 0 0\n");
    VYRExportObject *back = Read_Export_Object(fp);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(Get_Export_Object_Text(back), "Zeile 1\n\nZeile 2 \x84 ");
    VXPPointData q{};
    ASSERT_EQ(Get_Export_Object_Point_Data(back, &q), 1);
    EXPECT_EQ(q.ints[4], 5);
    EXPECT_DOUBLE_EQ(q.doubles[7], 1.75);
    EXPECT_STREQ(q.text, "Punkt");
    // The stream stands behind the object: the terminator follows.
    VYRExportObject *end = Read_Export_Object(fp);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->type, VXP_TYPE_END);
    Free_Export_Object(end);
    Free_Export_Object(back);
    fclose(fp);
}

TEST(ExportObject, UnknownKindIsSkippedToItsEnd)
{
    FILE *fp = Stream_Of("\n0x5 2 \xAEx\xAF 0 0\n7\n1 0 0\n 42\nirgendwas\n1 2 3\n\n#VXP_OBJECT_EOD\n"
                         "\n0x6 3 \xAEy\xAF 0 0\n0\n0 0 0\n");
    VYRExportObject *a = Read_Export_Object(fp);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Get_Param_Int(&a->params, 0), 42);
    EXPECT_EQ(a->class_data, nullptr);
    // The kind is kept although no class data was built for it.
    EXPECT_EQ(a->kind, 7);
    VYRExportObject *b = Read_Export_Object(fp);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->type, 6);
    Free_Export_Object(a);
    Free_Export_Object(b);
    fclose(fp);
}

// The data kind and the class flag word are kept whole: an object read is
// written back as it was read, and a kind it cannot hold is refused with the
// reader's message naming the object.
TEST(ExportObject, DataKindsReadBackOrAreRefused)
{
    const std::string head = "\n0x3 12 \xAESchnitt 1\xAF 0 0\n";
    VYRExportObject *with_text = Create_Export_Object(3, 12, 0, "Schnitt 1", 0, nullptr);
    ASSERT_TRUE(Set_Export_Object_Text(with_text, "Zeile"));
    const std::string written_text = Written([&](FILE *fp) { ASSERT_EQ(Write_Export_Object(fp, with_text), WRITE_OK); });
    Free_Export_Object(with_text);
    // The text block and its end line behind the list.
    const size_t list_end = written_text.find("0 0 0\n") + 6;
    // The counts line with its line end is six bytes long, so the cut falls just behind it and
    // leaves the text block alone.
    const std::string text_block = written_text.substr(list_end);
    const std::string eod = "\n#VXP_OBJECT_EOD\n";
    // Bit 28 of the kind (268435456) announces a text, and the remaining bits name the class. -1
    // has that bit set too, so a text comes first there. The closing #VXP_OBJECT_EOD belongs to
    // class data only: kind 0 and a text alone go without it. Doubles take six decimals unless
    // that would lose digits, so 2.5 stays short while 1.0000000000000002 is written in full.
    const struct {
        const char *what;
        std::string object;
    } kept[] = {
        {"no data", head + "0\n0 0 0\n"},
        {"the registered class", head + "1\n0 0 0\n0\n" + eod},
        {"the class with its list", head + "1\n1 1 0\n 4\n 2.500000e+00\n1\n1 0 0\n 9\n" + eod},
        {"a class unknown here, its data passed over", head + "7\n0 0 0\n" + eod},
        {"a text", head + "268435456\n0 0 0\n" + text_block},
        {"a text and the class (2^28 + 1)", head + "268435457\n0 0 0\n" + text_block + "0\n" + eod},
        {"a text and a negative kind", head + "-1\n0 0 0\n" + text_block + eod},
        {"a double beyond six digits", head + "0\n0 1 0\n 1.0000000000000002e+00\n"},
    };
    for (const auto &c : kept) {
        SCOPED_TRACE(c.what);
        FILE *fp = Stream_Of(c.object);
        VYRExportObject *obj = Read_Export_Object(fp);
        fclose(fp);
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(Written([&](FILE *out) { ASSERT_EQ(Write_Export_Object(out, obj), WRITE_OK); }), c.object);
        Free_Export_Object(obj);
    }

    // 4294967297 is 2^32 + 1 and would turn into the valid kind 1 if cut to 32 bits; 2147483648 is
    // one more than the largest int. The message must name the number as it stands in the file.
    const struct {
        const char *what;
        std::string object, named;
    } refused[] = {
        {"a text announced, none there", head + "268435457\n2 1 0\n 5 7\n 1.5\n", "Datenart 268435457"},
        {"a text announced, the file ends", head + "268435456\n0 0 0\nTXB19\n", "Datenart 268435456"},
        {"a text announced, its chunk empty", head + "268435456\n0 0 0\nTXB3\n\xAE\xAF\n#VXP_OBJECT_EOC\n",
         "Datenart 268435456"},
        {"a kind beyond an int", head + "4294967297\n0 0 0\n", "Datenart 4294967297"},
        {"a class flag word beyond an int", head + "1\n0 0 0\n2147483648\n" + eod, "Kennung 2147483648"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so the one message counted below comes from this read.
        Host_Clear_Messages();
        FILE *fp = Stream_Of(c.object);
        EXPECT_EQ(Read_Export_Object(fp), nullptr);
        fclose(fp);
        ASSERT_EQ(Host_Message_Count(), 1);
        const std::string text = Host_Get_Message(0)->text;
        EXPECT_NE(text.find("Exportobjekt besch"), std::string::npos) << text;
        // The message quotes the object's head line, by which a user can find the object in the
        // file.
        EXPECT_NE(text.find("0x3 12 \xAESchnitt 1\xAF 0 0"), std::string::npos) << text;
        EXPECT_NE(text.find(c.named), std::string::npos) << text;
    }
    // A list int beyond an int is refused with the object.
    FILE *fp = Stream_Of(head + "0\n1 0 0\n 2147483648\n");
    EXPECT_EQ(Read_Export_Object(fp), nullptr);
    fclose(fp);
}

// A text shorter than announced is taken as it stands and written with its
// own length, which reads back to the same object.
TEST(ExportObject, ShortTextReadsBackAsWritten)
{
    const std::string head = "\n0x3 12 \xAES\xAF 0 0\n";
    // TXB5 announces five characters but only ab is there. The object is accepted, and the next
    // write says TXB2.
    FILE *fp = Stream_Of(head + "268435456\n0 0 0\nTXB5\n\xAE" "ab\xAF\n#VXP_OBJECT_EOC\n");
    VYRExportObject *obj = Read_Export_Object(fp);
    fclose(fp);
    ASSERT_NE(obj, nullptr);
    EXPECT_STREQ(Get_Export_Object_Text(obj), "ab");
    const std::string once = Written([&](FILE *out) { ASSERT_EQ(Write_Export_Object(out, obj), WRITE_OK); });
    Free_Export_Object(obj);
    EXPECT_EQ(once, head + "268435456\n0 0 0\nTXB2\n\xAE" "ab\xAF\n#VXP_OBJECT_EOC\n");
    fp = Stream_Of(once);
    obj = Read_Export_Object(fp);
    fclose(fp);
    ASSERT_NE(obj, nullptr);
    // Writing again gives the same bytes, so the correction of the length happens only once.
    EXPECT_EQ(Written([&](FILE *out) { ASSERT_EQ(Write_Export_Object(out, obj), WRITE_OK); }), once);
    Free_Export_Object(obj);
}

TEST(ExportObject, HeaderObjectFromTheHostAndOnlyOfType2)
{
    // The header takes its object number from the host; 77 must come back as the third int.
    Host_Set_Object_Id(77);
    std::string out = Written([](FILE *fp) { ASSERT_EQ(Write_VXP_Header_Object(fp, nullptr), WRITE_OK); });
    FILE *fp = Stream_Of(out);
    VYRExportObject *h = Read_VXP_Header_Object(fp);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->params.ni, 3);
    EXPECT_EQ(h->params.ns, 6);
    EXPECT_EQ(Get_Param_Int(&h->params, 0), 1);
    EXPECT_EQ(Get_Param_Int(&h->params, 1), CurOb_Application_Number());
    EXPECT_EQ(Get_Param_Int(&h->params, 2), 77);
    Free_Export_Object(h);
    fclose(fp);

    // This object is well formed but of type 3, so the header reader refuses it and there is
    // nothing to free.
    fp = Stream_Of("\n0x3 1 \xAEp\xAF 0 0\n0\n0 0 0\n");
    EXPECT_EQ(Read_VXP_Header_Object(fp), nullptr);
    fclose(fp);
}

TEST(ExportMarkers, NamesWrittenAndFound)
{
    EXPECT_STREQ(Get_VXP_Marker_Name(9), "#VXP_??????");
    EXPECT_STREQ(Get_VXP_Marker_Name(3), "#VXP_OBJECTS");
    // A marker brings its own line break in front, so it starts a new line whatever was written
    // before it.
    EXPECT_EQ(Written([](FILE *fp) { (void)Write_VXP_Marker(fp, 1); }), "\n#VXP_HEADER\n");
    FILE *fp = Stream_Of("\n#VXP_HEADER\nh\n#VXP_PARAM\np\n");
    // The search passes over the header marker and its content, and leaves the stream on the line
    // behind the marker it found.
    EXPECT_EQ(Find_VXP_Marker(fp, 4, 1), 1);
    EXPECT_EQ(Rest_Of(fp), "p\n");
    EXPECT_EQ(Find_VXP_Marker(fp, 3, 1), 0);
    fclose(fp);
}

TEST(ExportKey, ValuesLines)
{
    // Fields missing at the end become -1, and those beyond the seventh are dropped. A blank
    // before the separator makes the line invalid.
    struct {
        const char *line;
        int ok;
        int v[7];
    } cases[] = {
        {"4|2\nnext", 1, {4, 2, -1, -1, -1, -1, -1}},
        {"1|2|3|4|5|6|7|8|9\nnext", 1, {1, 2, 3, 4, 5, 6, 7}},
        {"4 |2\nnext", 0, {}},
    };
    for (const auto &c : cases) {
        FILE *fp = Stream_Of(c.line);
        int v[7];
        ASSERT_EQ(Read_VXP_Key_Values(fp, v), c.ok) << c.line;
        // After a refused line neither the values nor the stream position are checked.
        if (c.ok) {
            for (int j = 0; j < 7; j++)
                EXPECT_EQ(v[j], c.v[j]) << c.line << " " << j;
            // The whole line is consumed, also when it holds more than seven fields.
            EXPECT_EQ(Rest_Of(fp), "next");
        }
        fclose(fp);
    }
    const int k[7] = {3, 1, 17, -1, -1, -1, 0};
    EXPECT_EQ(Written([&](FILE *fp) { (void)Write_VXP_Key_Values(fp, k); }), "3|1|17|-1|-1|-1|0\n");
}

TEST(ExportKey, PatternSearchAndValuesById)
{
    std::string file;
    // Two keys share the ID 17 so that the search can be continued behind its first hit.
    for (int id : {5, 17, 17}) {
        VXPKey key;
        Init_VXP_Key(&key);
        key.k[0] = 3;
        key.k[2] = id;
        key.k[6] = 2;
        // The length written so far serves as a mark: 0 for the first key, more than 0 for the
        // later ones.
        key.k[1] = file.size() > 0 ? (int)file.size() : 0;
        ASSERT_TRUE(Resize_VXP_Key_Params(&key, 1, 13, 0));
        for (int j = 0; j < 13; j++)
            key.params.doubles[j] = id * 100 + j;
        key.params.ints[0] = id;
        file += Written([&](FILE *fp) { ASSERT_EQ(Write_VXP_Key(fp, &key), WRITE_OK); });
        Free_VXP_Key_Params(&key);
    }
    FILE *fp = Stream_Of(file);
    VXPKey pattern, found;
    Init_VXP_Key(&pattern);
    Init_VXP_Key(&found);
    // The other fields keep the -1 from Init_VXP_Key, which matches anything, so only the ID
    // decides and the key with 5 is skipped.
    pattern.k[2] = 17;
    ASSERT_EQ(Read_VXP_Key(fp, &pattern, &found), READ_OK);
    EXPECT_EQ(found.k[2], 17);
    EXPECT_GT(found.k[1], 0); // the first key with 17, not the key with 5
    // Double 12 of the key with ID 17 was filled with 17 * 100 + 12.
    EXPECT_DOUBLE_EQ(Get_VXP_Key_Kmod(&found), 1712.0);
    EXPECT_EQ(Get_VXP_Key_First_Int(&found), 17);

    VXPResultKey rk{};
    Init_VXP_Result_Key(&rk);
    // The parameter lists are released once, through found, after the last use of rk.
    rk.key = found;
    const int ids[3] = {8, 24, 15};
    double out[3];
    // IDs are looked up in the name table to get the row of the double; they are not rows
    // themselves, as 24 leads to row 12. An ID that is not in the table gives 0.0 without making
    // the call fail.
    ASSERT_EQ(Get_VXP_Key_Values_By_Id(&rk, ids, 3, out), 1);
    EXPECT_DOUBLE_EQ(out[0], 1708.0); // V + 0xD3 is row 8 of the member table
    EXPECT_DOUBLE_EQ(out[1], 1712.0); // kmod, row 12
    EXPECT_DOUBLE_EQ(out[2], 0.0);    // a support id is not in the member table
    const VXPValueName *vz = Find_VXP_Value_Name(Get_VXP_Value_Names(0), 8);
    ASSERT_NE(vz, nullptr);
    EXPECT_STREQ(vz->name, "V\xD3");
    EXPECT_EQ(Find_VXP_Value_Name_Index(Get_VXP_Value_Names(3), 18), 6);
    EXPECT_EQ(Get_VXP_Value_Names(4), nullptr);
    Free_VXP_Key_Params(&found);

    // Everything matches a pattern of -1; no further key gives 0.
    Init_VXP_Key(&pattern);
    // Reading goes on behind the second key, so this is the third one, and the call after it meets
    // the end of the stream.
    ASSERT_EQ(Read_VXP_Key(fp, &pattern, &found), READ_OK);
    Free_VXP_Key_Params(&found);
    EXPECT_EQ(Read_VXP_Key(fp, &pattern, &found), READ_FAILED);
    fclose(fp);
}

TEST(ExportKey, ContainerSearchByTypeAndId)
{
    VXPKey a, b;
    Init_VXP_Key(&a);
    Init_VXP_Key(&b);
    // Both keys have ID 1 and differ only in type, k[0], so a search by ID alone would find the
    // wrong one.
    a.k[0] = 3, a.k[2] = 1;
    b.k[0] = 4, b.k[2] = 1;
    PtrArr arr{};
    // The array holds the addresses of these local keys, and the searches below must return those
    // same pointers.
    Insert_PtrArr_Item(&arr, 0, &a);
    Insert_PtrArr_Item(&arr, 1, &b);
    const int pair[2] = {1, 4}; // ID first, type second
    EXPECT_EQ(Find_VYRExportParam_Obj(pair, &arr), &b);
    EXPECT_EQ(Find_VXP_Key_By_Type_ID(3, 1, &arr), &a);
    // The type is there but not with this ID, and both must match.
    EXPECT_EQ(Find_VXP_Key_By_Type_ID(3, 2, &arr), nullptr);
    EXPECT_EQ(Find_VYRExportParam_Obj(pair, nullptr), nullptr);
    Clear_PtrArr(&arr);
}

TEST(ExportObject, CoordinateFrames)
{
    VYRExportObject *obj = Create_Export_Object(3, 1, 0, "f", 0, nullptr);
    ASSERT_NE(obj, nullptr);
    // Doubles 1 to 3 are the origin, 4 to 12 the rows of a 3 by 3 matrix, here the unit matrix,
    // and 13 is an angle in radians.
    double d[14] = {0, 10, 20, 30, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0};
    ASSERT_TRUE(Set_Param_Values(&obj->params, nullptr, nullptr, 0, nullptr, d, nullptr, 14, nullptr, nullptr,
                                 nullptr, 0, nullptr));
    VXPObjectFrame f;
    ASSERT_EQ(Get_Export_Object_Frame(obj, &f, 2, 0), 1);
    EXPECT_EQ(f.origin[2], 30.0);
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++)
            EXPECT_EQ(f.m[r][c], r == c ? 1.0 : 0.0);
    // A quarter turn about the first axis moves row 2 into row 1 and the negated row 1 into row 2.
    // The comparisons need a tolerance because the cosine of a rounded HALF_PI is not exactly 0.
    obj->params.doubles[13] = HALF_PI;
    ASSERT_EQ(Get_Export_Object_Frame(obj, &f, 1, 0), 1);
    EXPECT_NEAR(f.m[1][1], 0.0, 1e-12);
    EXPECT_NEAR(f.m[1][2], 1.0, 1e-12);
    EXPECT_NEAR(f.m[2][1], -1.0, 1e-12);
    EXPECT_NEAR(f.m[2][2], 0.0, 1e-12);
    // With the last argument 1 the turn goes the other way, so m[2][1] changes from -1 to 1.
    ASSERT_EQ(Get_Export_Object_Frame(obj, &f, 1, 1), 1);
    EXPECT_NEAR(f.m[2][1], 1.0, 1e-12);
    EXPECT_EQ(Get_Export_Object_Frame(nullptr, &f, 0, 0), 0);
    Free_Export_Object(obj);
}

} } // namespace vyrexport_test
