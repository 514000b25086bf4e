// Text records of the general cross-section: the record format, a full
// section written and read back, the reader's edge cases, damaged records,
// writers that refuse what could not be read back, and the dump.
#include "kvixextr/xmasque/xmqio.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "tests/testutil.h"
#include "xmqfix.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace xmqio_test { namespace {

namespace {

// Returns whatever reached the stream, also when the writer refuses, so a test can check both the
// text and the writer's answer. The answer is 1 for a written section and 0 for a refusal, and it
// is passed on only if the caller gives a place for it.
std::string write_section(const XmasqueSection *s, int *result = nullptr)
{
    int r = 0;
    std::string text = testutil::Written([&](FILE *f) { r = Write_Xmasque_Section(f, s); });
    if (result)
        *result = r;
    return text;
}

// Gives nullptr when the reader refuses the text. A section that is returned belongs to the
// caller, who ends it with Free_Xmasque_Section.
XmasqueSection *read_section(const std::string &text)
{
    FILE *f = testutil::Stream_Of(text);
    XmasqueSection *s = Read_Xmasque_Section(f);
    std::fclose(f);
    return s;
}

// Nodes 1 and 2, an edge, a copy of "B25" and a point group, added in that
// order (internal numbers 1 to 5).
XmasqueSection *make_small()
{
    // The order of the Add calls fixes the internal numbers, and SMALL as well as the expected
    // dump are pinned to them: nodes 1 and 2, edge 3, law 4, group 5. Moving a call changes those
    // texts.
    XmasqueSection *s = Create_Xmasque_Section(3, 0);
    XmasqueNode *a = Create_Xmasque_Node(1, 0, 0), *b = Create_Xmasque_Node(2, 1.5, -2.25);
    Add_Xmasque_Node(s, a);
    Add_Xmasque_Node(s, b);
    Add_Xmasque_Edge(s, Create_Xmasque_Edge(1, a, b, 0));
    XmasqueLaw *law = xmqfix::add_builtin_copy(s, "B25");
    XmasqueGroup *g = Create_Xmasque_Point_Group(7, law);
    Add_Xmasque_Group(s, g);
    Add_Xmasque_Group_Point(g, b, 0.5);
    return s;
}

// The record of make_small. A header holds a code, the number and the internal number. Each kind
// of element follows its own count, in the order nodes, edges, laws, groups. Elements point to
// each other by internal number: "0 1 2 0" is an edge of kind 0 from node 1 to node 2 with sagitta
// 0, and "0 4" is a group of kind 0 with law 4. The flag word 32769 is 0x8001, the built-in bit
// 0x8000 plus 1, and such a law is stored by name without its parameters.
const std::string SMALL = "Q 3 0\n"
                          "2\n"
                          "N 1 1\n0 0\n"
                          "N 2 2\n1.5 -2.25\n"
                          "1\n"
                          "E 1 3\n0 1 2 0\n"
                          "1\n"
                          "M -25 4\n32769 «B25»\n"
                          "1\n"
                          "G 7 5\n0 4\n1\n2 0.5\n";

// Changes the first occurrence only. A pattern that is not found fails the test, because otherwise
// a case would run on undamaged text unnoticed. The check is an EXPECT since gtest's ASSERT macros
// cannot be used in a function that returns a value.
std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

TEST(XmqIo, RecordFormat)
{
    // The literal is split because B, 2 and 5 are hexadecimal digits and would be taken into the
    // escape. Spelling the bytes out also guards this source: saved in another encoding, the
    // quotes inside SMALL would become other bytes and this check would fail.
    XmasqueSection *s = make_small();
    EXPECT_EQ(write_section(s), SMALL);
    // The name stands between the bytes 174 and 175.
    EXPECT_NE(SMALL.find("\xAE"
                         "B25"
                         "\xAF"),
              std::string::npos);
    Free_Xmasque_Section(s);
}

// Outer rectangle with a hole, a circle, a circular hole, bars, a thin line
// along an arc edge; laws: copies of built-in laws (one of them changed) and
// a law of its own that refers to another.
XmasqueSection *make_full()
{
    // Coordinates, radii, sagittas and member values are chosen with at most six significant
    // digits. The round trip compares them exactly, and a longer value might not come back equal.
    XmasqueSection *s = Create_Xmasque_Section(11, 0);
    XmasqueLaw *concrete = xmqfix::add_builtin_copy(s, "B25");
    XmasqueLaw *steel = xmqfix::add_builtin_copy(s, "BSt 500 SA");
    XmasqueLaw *changed = xmqfix::add_builtin_copy(s, "B35");
    // Works on a copy of the parameters and hands it to the setter. The setter also takes the
    // built-in mark off the law, which the round trip relies on when it expects flags of 1.
    XmasqueLawParams p = changed->params;
    p.v[XMASQUE_P_BETA_D] = 25000;
    EXPECT_EQ(Set_Xmasque_Law_Params(s, changed, &p), 1);
    XmasqueLawParams bl;
    EXPECT_EQ(Calc_Xmasque_Bilinear_Law_Params(210000, 240, 25, 0, &bl), 1);
    XmasqueLaw *own = Create_Xmasque_Law(40, 2, "S240 bilinear", &bl);
    // The law referred to was added earlier. The writer refuses a reference to a law that comes
    // later in the section.
    EXPECT_EQ(Set_Xmasque_Law_Reference(own, concrete, 0.75), 1);
    Add_Xmasque_Law(s, own);

    xmqfix::add_polygon(s, 1, concrete, {{0, 0}, {30, 0}, {30, 50}, {0, 50}}, 1);
    xmqfix::add_polygon(s, 2, concrete, {{10, 20}, {10, 30}, {20, 30}, {20, 20}}, 11); // clockwise: a hole
    XmasqueNode *centre = Create_Xmasque_Node(21, 15, 40);
    Add_Xmasque_Node(s, centre);
    Add_Xmasque_Group(s, Create_Xmasque_Circle_Group(3, changed, centre, 3.25));
    // The negative radius is what makes this circle a hole.
    Add_Xmasque_Group(s, Create_Xmasque_Circle_Group(4, changed, centre, -1.5));
    XmasqueGroup *bars = Create_Xmasque_Point_Group(5, steel);
    Add_Xmasque_Group(s, bars);
    const double at[3][2] = {{5, 5}, {15, 5}, {25, 5}};
    for (int i = 0; i < 3; i++) {
        XmasqueNode *n = Create_Xmasque_Node(31 + i, at[i][0], at[i][1]);
        Add_Xmasque_Node(s, n);
        Add_Xmasque_Group_Point(bars, n, 2.01062);
    }
    XmasqueNode *l1 = Create_Xmasque_Node(41, -5, 0), *l2 = Create_Xmasque_Node(42, -5, 50);
    Add_Xmasque_Node(s, l1);
    Add_Xmasque_Node(s, l2);
    XmasqueEdge *arc = Create_Xmasque_Edge(41, l1, l2, -1.5);
    Add_Xmasque_Edge(s, arc);
    // The edge is added to the section before the line group takes it as a member, so it has an
    // internal number by which the group's record can name it.
    XmasqueGroup *line = Create_Xmasque_Line_Group(6, own);
    Add_Xmasque_Group(s, line);
    Add_Xmasque_Group_Line(line, arc, 0.8);
    return s;
}

// Leaves out use_count. The round trip compares that for nodes separately.
void expect_same_header(const XmasqueElement &a, const XmasqueElement &b)
{
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.number, b.number);
    EXPECT_EQ(a.internal_number, b.internal_number);
}

TEST(XmqIo, FullSectionSurvivesWriteAndRead)
{
    XmasqueSection *s = make_full();
    int ok = 0;
    const std::string text = write_section(s, &ok);
    ASSERT_EQ(ok, 1);
    XmasqueSection *r = read_section(text);
    // The checks below dereference the result and index it with the counts of the first section,
    // so a refusal or a differing count has to stop the test here instead of failing softly.
    ASSERT_NE(r, nullptr);
    expect_same_header(r->header, s->header);
    EXPECT_EQ(r->largest_internal_number, s->largest_internal_number);

    ASSERT_EQ(Get_Xmasque_Node_Count(r), Get_Xmasque_Node_Count(s));
    for (int i = 0; i < Get_Xmasque_Node_Count(s); i++) {
        const XmasqueNode *a = Get_Xmasque_Node(s, i), *b = Get_Xmasque_Node(r, i);
        expect_same_header(a->header, b->header);
        EXPECT_EQ(a->header.use_count, b->header.use_count);
        EXPECT_EQ(a->y, b->y);
        EXPECT_EQ(a->z, b->z);
    }
    ASSERT_EQ(Get_Xmasque_Edge_Count(r), Get_Xmasque_Edge_Count(s));
    for (int i = 0; i < Get_Xmasque_Edge_Count(s); i++) {
        const XmasqueEdge *a = Get_Xmasque_Edge(s, i), *b = Get_Xmasque_Edge(r, i);
        expect_same_header(a->header, b->header);
        EXPECT_EQ(a->kind, b->kind);
        EXPECT_EQ(a->sagitta, b->sagitta);
        EXPECT_EQ(a->start->header.internal_number, b->start->header.internal_number);
        // An equal number is not enough: the edge must point to the very node object held by the
        // section that was read, not to a stray copy of it.
        EXPECT_EQ(b->start, Find_Xmasque_Node_By_Internal_Number(r, b->start->header.internal_number));
        EXPECT_EQ(a->end->header.internal_number, b->end->header.internal_number);
    }
    // Three copies of built-in laws and the section's own law.
    ASSERT_EQ(Get_Xmasque_Law_Count(r), 4);
    for (int i = 0; i < 4; i++) {
        const XmasqueLaw *a = Get_Xmasque_Law(s, i), *b = Get_Xmasque_Law(r, i);
        SCOPED_TRACE(a->name);
        expect_same_header(a->header, b->header);
        EXPECT_STREQ(a->name, b->name);
        // Rounding to six significant digits is off by at most half a unit in the sixth digit.
        // That weighs most when the leading digit is 1: 1.000005 against 1.00000 is a relative
        // error of 5e-6, the bound used here. A parameter of 0 has a bound of 0 and must come back
        // exactly.
        for (int k = 0; k < XMASQUE_PARAM_COUNT; k++)
            EXPECT_NEAR(a->params.v[k], b->params.v[k], 5e-6 * std::fabs(a->params.v[k])); // six digits
    }
    // Unchanged copies stay built-in; the changed one keeps its edit.
    EXPECT_EQ(Get_Xmasque_Law(r, 0)->flags, 1u | XMASQUE_LAW_BUILTIN);
    EXPECT_EQ(Get_Xmasque_Law(r, 2)->flags, 1u);
    // With the built-in bit still set, the record would carry only the name and the reader would
    // fill in the parameters of the built-in B35, losing the 25000.
    EXPECT_EQ(Get_Xmasque_Law(r, 2)->params.v[XMASQUE_P_BETA_D], 25000);
    EXPECT_EQ(Get_Xmasque_Law(r, 3)->referenced, Get_Xmasque_Law(r, 0));
    EXPECT_EQ(Get_Xmasque_Law(r, 3)->reference_value, 0.75);
    EXPECT_EQ(Get_Xmasque_Law(r, 3)->referenced_internal_number, Get_Xmasque_Law(r, 0)->header.internal_number);

    ASSERT_EQ(Get_Xmasque_Group_Count(r), Get_Xmasque_Group_Count(s));
    for (int i = 0; i < Get_Xmasque_Group_Count(s); i++) {
        const XmasqueGroup *a = Get_Xmasque_Group(s, i), *b = Get_Xmasque_Group(r, i);
        SCOPED_TRACE(i);
        expect_same_header(a->header, b->header);
        EXPECT_EQ(a->kind, b->kind);
        EXPECT_EQ(a->law->header.internal_number, b->law->header.internal_number);
        EXPECT_EQ(a->radius, b->radius);
        if (a->centre) {
            EXPECT_EQ(a->centre->header.internal_number, b->centre->header.internal_number);
        }
        ASSERT_EQ(Get_PtrArr_Count(a->members), Get_PtrArr_Count(b->members));
        for (int k = 0; k < Get_PtrArr_Count(a->members); k++) {
            const void *ma = Get_PtrArr_Item(a->members, k), *mb = Get_PtrArr_Item(b->members, k);
            // The list stores untyped pointers, so the cast depends on the kind of group. A
            // polygon holds its edges directly, while the other kinds hold an XmasqueGroupMember
            // that pairs an element with a value.
            if (a->kind == XMASQUE_GROUP_POLYGON) {
                EXPECT_EQ(static_cast<const XmasqueEdge *>(ma)->header.internal_number,
                          static_cast<const XmasqueEdge *>(mb)->header.internal_number);
            } else {
                const XmasqueGroupMember *x = static_cast<const XmasqueGroupMember *>(ma);
                const XmasqueGroupMember *y = static_cast<const XmasqueGroupMember *>(mb);
                EXPECT_EQ(x->element->internal_number, y->element->internal_number);
                EXPECT_EQ(x->value, y->value);
            }
        }
    }
    // Written again, the record is the same to the byte.
    EXPECT_EQ(write_section(r), text);
    Free_Xmasque_Section(r);
    Free_Xmasque_Section(s);
}

TEST(XmqIo, NumbersAreWrittenInTheCLocaleWhateverTheProcessLocale)
{
    const char *old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because the string returned by setlocale may be overwritten by later calls.
    const std::string saved = old ? old : "C";
    testutil::TempDir dir("xmqloc");
    // Declared after the directory, so it is destroyed first and the environment is given back
    // while the directory still exists.
    std::unique_ptr<testutil::EnvGuard> locpath;
    if (!testutil::Use_Comma_Locale(dir, locpath)) {
        std::setlocale(LC_NUMERIC, saved.c_str());
        GTEST_SKIP() << "no locale with a decimal comma can be made here";
    }
    XmasqueSection *s = make_small();
    const std::string text = write_section(s);
    XmasqueSection *r = read_section(text);
    // Read while the comma locale is active, where a number parser that follows the locale would
    // accept "-2,25".
    XmasqueSection *r2 = read_section(replaced(SMALL, "1.5 -2.25", "1.5 -2,25"));
    // Goes back to the saved locale before any check, as a failing ASSERT leaves the function at
    // once and would hand the comma locale to the tests that follow.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(text, SMALL);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Get_Xmasque_Node(r, 1)->z, -2.25);
    EXPECT_EQ(r2, nullptr); // a comma is no decimal point in the records
    Free_Xmasque_Section(r);
    Free_Xmasque_Section(r2);
    Free_Xmasque_Section(s);
}

// ---------------------------------------------------------------- reader edge cases

TEST(XmqIo, ReaderEdgeCases)
{
    // An edge of kind 1 with sagitta 0 is straight.
    XmasqueSection *s = read_section("Q 1 0\n2\nN 1 3\n0 0\nN 2 4\n1 0\n1\nE 5 9\n1 3 4 0\n0\n0\n");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Get_Xmasque_Edge(s, 0)->kind, 0);
    EXPECT_EQ(Get_Xmasque_Edge(s, 0)->header.number, 5);
    EXPECT_EQ(s->largest_internal_number, 9);

    // Built-in by name, the flag word as decimal, hexadecimal or octal.
    for (const char *flags : {"32769", "0x8001", "0100001"}) {
        SCOPED_TRACE(flags);
        FILE *f = testutil::Stream_Of(std::string("M 17 0\n") + flags + " «B25»\n");
        // Without a section the law belongs to the caller and is freed here. The internal number 0
        // in its header is accepted.
        XmasqueLaw *law = Read_Xmasque_Law(f, nullptr);
        std::fclose(f);
        ASSERT_NE(law, nullptr);
        EXPECT_EQ(law->header.number, 17);
        EXPECT_EQ(law->header.use_count, 0);
        EXPECT_EQ(law->flags, 0x8001u);
        // The record holds no parameters, so they must equal those of the built-in law found by
        // name.
        EXPECT_EQ(std::memcmp(&law->params, &Find_Xmasque_Builtin_Law("B25")->params, sizeof law->params), 0);
        Free_Xmasque_Law(law);
    }

    // A reference to internal number 0: no reference, the value is kept.
    FILE *f = testutil::Stream_Of("M 5 2\n8388609 «eigen»\n 17500 17500 -2 0 -3.5 0 2 0 0 0\n 0.500000 0\n");
    XmasqueLaw *law = Read_Xmasque_Law(f, s);
    std::fclose(f);
    ASSERT_NE(law, nullptr);
    EXPECT_EQ(law->flags, 1u);
    EXPECT_EQ(law->referenced, nullptr);
    EXPECT_EQ(law->reference_value, 0.5);
    // The law now belongs to the section, so it is not freed by itself and the variable can be
    // used again below.
    EXPECT_EQ(Get_Xmasque_Law(s, 0), law);
    // A reference needs a section to be found in.
    f = testutil::Stream_Of("M 6 3\n8388609 «eigen»\n 17500 17500 -2 0 -3.5 0 2 0 0 0\n 0.500000 2\n");
    EXPECT_EQ(Read_Xmasque_Law(f, nullptr), nullptr);
    std::fclose(f);
    // An empty name is a name.
    f = testutil::Stream_Of("M 6 3\n1 «»\n 17500 17500 -2 0 -3.5 0 2 0 0 0\n");
    law = Read_Xmasque_Law(f, nullptr);
    std::fclose(f);
    ASSERT_NE(law, nullptr);
    EXPECT_STREQ(law->name, "");
    Free_Xmasque_Law(law);
    Free_Xmasque_Section(s);
}

TEST(XmqIo, DamagedRecordsAreRefused)
{
    // The undamaged text must be readable first. Otherwise the refusals below would prove nothing
    // about the damage.
    XmasqueSection *ok = read_section(SMALL);
    ASSERT_NE(ok, nullptr);
    Free_Xmasque_Section(ok);
    // The same length of 112 characters is refused by the writer too.
    const std::string too_long_name = "«" + std::string(112, 'x') + "»";
    struct Case {
        const char *what;
        std::string from, to;
    };
    // Each case changes one spot of SMALL. A count of 3 nodes makes the reader look for a third
    // node where the edge count stands. In "law refused" the fifth parameter, epsu, is 0, while
    // the same line with -3.5 is accepted elsewhere. In "reference not found" the flag word
    // 8421377 is 8388608 + 32768 + 1, and the internal number 3 exists but belongs to the edge,
    // not to a law.
    const Case cases[] = {
        {"NaN coordinate", "0 0\n", "nan 0\n"},
        {"infinite coordinate", "1.5 -2.25", "1.5 -inf"},
        {"coordinate out of range", "1.5 -2.25", "1.5 -1e999"},
        {"garbage after a number", "1.5 -2.25", "1.5 -2.25x"},
        {"negative count", "Q 3 0\n2\n", "Q 3 0\n-1\n"},
        {"count beyond memory", "Q 3 0\n2\n", "Q 3 0\n999999999\n"},
        {"count beyond the records", "Q 3 0\n2\n", "Q 3 0\n3\n"},
        {"header code too long", "Q 3 0", std::string(21, 'Q') + " 3 0"},
        {"wrong code", "E 1 3", "N 1 3"},
        {"number overflow", "N 2 2", "N 99999999999 2"},
        {"missing node", "0 1 2 0", "0 1 9 0"},
        {"repeated internal number", "N 2 2", "N 2 1"},
        {"name not closed", "«B25»\n", "«B25\n"},
        {"name too long", "«B25»", too_long_name},
        {"unknown built-in law", "«B25»", "«B26»"},
        {"flag word damaged", "32769", "0x"},
        {"law refused", "32769 «B25»\n", "1 «B25»\n 17500 17500 -2 0 0 0 2 0 0 0\n"},
        {"law parameter NaN", "32769 «B25»\n", "1 «B25»\n 17500 17500 -2 0 -3.5 nan 2 0 0 0\n"},
        {"reference not found", "32769 «B25»\n", "8421377 «B25»\n 1 3\n"},
        {"unknown group kind", "G 7 5\n0 4", "G 7 5\n7 4"},
        {"unknown group law", "G 7 5\n0 4", "G 7 5\n0 9"},
        {"member not found", "2 0.5\n", "8 0.5\n"},
        {"record cut short", "1\n2 0.5\n", "1\n2\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        XmasqueSection *s = read_section(replaced(SMALL, c.from, c.to));
        EXPECT_EQ(s, nullptr);
        Free_Xmasque_Section(s);
    }
}

TEST(XmqIo, DamagedElementLeavesTheCallersSectionAsItWas)
{
    XmasqueSection *s = make_small();
    // What a refused record could have changed although no element was added: the largest internal
    // number, and the use counts of the node and the law that the records refer to.
    const int largest = s->largest_internal_number;
    const int node_uses = Get_Xmasque_Node(s, 1)->header.use_count;
    const int law_uses = Get_Xmasque_Law(s, 0)->header.use_count;
    // The first group fails at its second member, when node 2 has already been found for the first
    // one, so its use count must end up where it was. The edge likewise fails at the sagitta,
    // after both its nodes were read. Records naming internal number 9 must not raise the largest
    // number, which is 5. The last record takes the internal number of node 1.
    const char *damaged[] = {
        "G 8 9\n0 4\n2\n2 0.5\n1 nan\n", // second member damaged
        "G 8 9\n2 4\n2 -1e400\n",        // circle radius out of range
        "G 8 5\n0 4\n0\n",               // internal number of the group taken
        "E 2 9\n0 1 2 inf\n",
        "N 3 1\n0 0\n",
    };
    for (const char *text : damaged) {
        SCOPED_TRACE(text);
        FILE *f = testutil::Stream_Of(text);
        // The first letter of the record picks the reader.
        if (text[0] == 'G')
            EXPECT_EQ(Read_Xmasque_Group(f, s), nullptr);
        else if (text[0] == 'E')
            EXPECT_EQ(Read_Xmasque_Edge(f, s), nullptr);
        else
            EXPECT_EQ(Read_Xmasque_Node(f, s), nullptr);
        std::fclose(f);
        EXPECT_EQ(Get_Xmasque_Group_Count(s), 1);
        EXPECT_EQ(Get_Xmasque_Edge_Count(s), 1);
        EXPECT_EQ(Get_Xmasque_Node_Count(s), 2);
        EXPECT_EQ(s->largest_internal_number, largest);
        EXPECT_EQ(Get_Xmasque_Node(s, 1)->header.use_count, node_uses);
        EXPECT_EQ(Get_Xmasque_Law(s, 0)->header.use_count, law_uses);
    }
    // The same group undamaged is taken.
    FILE *f = testutil::Stream_Of("G 8 9\n0 4\n2\n2 0.5\n1 0.25\n");
    XmasqueGroup *g = Read_Xmasque_Group(f, s);
    std::fclose(f);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(s->largest_internal_number, 9);
    // Node 2 has gained one use, as a member of the new group.
    EXPECT_EQ(Get_Xmasque_Node(s, 1)->header.use_count, node_uses + 1);
    Free_Xmasque_Section(s);
}

// ---------------------------------------------------------------- writers

TEST(XmqIo, WriterRefusesWhatCouldNotBeReadBack)
{
    // A group whose law is in no section.
    XmasqueSection *s = make_small();
    XmasqueLaw *loose = Create_Xmasque_Law(1, 1, "lose", &Find_Xmasque_Builtin_Law("B25")->params);
    XmasqueGroup *g = Create_Xmasque_Point_Group(9, loose);
    Add_Xmasque_Group(s, g);
    int ok = 1;
    // The text is empty, without even the header of the section: a refused section leaves nothing
    // half written.
    EXPECT_EQ(write_section(s, &ok), "");
    EXPECT_EQ(ok, 0);
    Free_Xmasque_Section(s);
    // The section does not own this law, so it is freed separately, and only after the group that
    // uses it is gone.
    Free_Xmasque_Law(loose);

    // A law that refers to a later law.
    s = make_small();
    XmasqueLaw *later = xmqfix::add_builtin_copy(s, "B35");
    ASSERT_EQ(Set_Xmasque_Law_Reference(Get_Xmasque_Law(s, 0), later, 1.0), 1);
    EXPECT_EQ(write_section(s, &ok), "");
    EXPECT_EQ(ok, 0);
    // The other way round it is written.
    ASSERT_EQ(Set_Xmasque_Law_Reference(Get_Xmasque_Law(s, 0), nullptr, -1.0), 1);
    ASSERT_EQ(Set_Xmasque_Law_Reference(later, Get_Xmasque_Law(s, 0), 1.0), 1);
    EXPECT_NE(write_section(s, &ok), "");
    EXPECT_EQ(ok, 1);
    // Two nodes under one internal number.
    Get_Xmasque_Node(s, 1)->header.internal_number = 1;
    EXPECT_EQ(write_section(s, &ok), "");
    EXPECT_EQ(ok, 0);
    Free_Xmasque_Section(s);

    // A reference bit left in a flag word without a reference is not written.
    s = make_small();
    // The bit is set by hand, with no law referred to. If it were written, the reader would expect
    // a reference line after the name and run into the group records.
    Get_Xmasque_Law(s, 0)->flags |= XMASQUE_LAW_REFERENCED;
    XmasqueSection *back = read_section(write_section(s, &ok));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Get_Xmasque_Law(back, 0)->flags, 0x8001u);
    Free_Xmasque_Section(back);
    Free_Xmasque_Section(s);

    // Names that the reader could not take back, values that are not finite.
    const XmasqueLawParams &p = Find_Xmasque_Builtin_Law("B25")->params;
    // The name contains the closing byte 175, so a reader would end it after "a". The literal is
    // split because b is a hexadecimal digit.
    XmasqueLaw *quoted = Create_Xmasque_Law(1, 1,
                                            "a\xAF"
                                            "b",
                                            &p);
    XmasqueLaw *longname = Create_Xmasque_Law(1, 1, std::string(112, 'n').c_str(), &p);
    XmasqueLaw *broken = Create_Xmasque_Law(1, 1, "x", &p);
    // Set directly in this law's own parameters. The built-in law behind p keeps its values.
    broken->params.v[XMASQUE_P_STEIGUNG] = HUGE_VAL;
    for (XmasqueLaw *law : {quoted, longname, broken}) {
        EXPECT_EQ(testutil::Written([&](FILE *f) { EXPECT_EQ(Write_Xmasque_Law(f, law), 0); }), "");
        Free_Xmasque_Law(law);
    }
}

TEST(XmqIo, WriteErrorsAreReported)
{
    testutil::TempDir dir("xmqio");
    const std::string path = dir.File("ro.txt");
    // Creates the file, since opening with "r" needs an existing one.
    FILE *f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    f = std::fopen(path.c_str(), "r"); // no writing on this stream
    XmasqueSection *s = make_small();
    // Both writers must answer 0 when the stream takes no output, although the section and the
    // node themselves are fit to be written.
    EXPECT_EQ(Write_Xmasque_Section(f, s), 0);
    EXPECT_EQ(Write_Xmasque_Node(f, Get_Xmasque_Node(s, 0)), 0);
    std::fclose(f);
    Free_Xmasque_Section(s);
}

// ---------------------------------------------------------------- dump

TEST(XmqIo, Dump)
{
    XmasqueSection *s = make_small();
    const std::string dump = testutil::Written([&](FILE *f) { Print_Xmasque_Section(f, s); });
    // In brackets stand the internal number and, after R, the use count. Node 2 has R2 because the
    // edge and the point group use it, node 1 has R1 from the edge alone. A group repeats the
    // heading lines of its law and its nodes instead of their details. The text is compared to the
    // byte, leading blanks included.
    EXPECT_EQ(dump, " Querschnitt 3 (0, R0)\n"
                    " Groesste interne Elementnummer: 5\n"
                    " *** 2 Querschnittsknoten ***\n"
                    " Querschnittsknoten 1 (1, R1)\n"
                    "     y = 0, z = 0\n"
                    " Querschnittsknoten 2 (2, R2)\n"
                    "     y = 1.5, z = -2.25\n"
                    " *** 1 Querschnittskanten ***\n"
                    " Querschnittskante 1 (3, R0)\n"
                    "     type = 0, anf = 1, end = 2, stich = 0\n"
                    " *** 1 Spannungsdehnungslinien ***\n"
                    " Spannungsdehnungslinie -25 (4, R2)\n"
                    "     typ = 1, fkt = 0 (extern)\n"
                    "     name = B25\n"
                    "     betaD = 17500 (Druckfestigkeit in kN/m2)\n"
                    "     betaZ = 17500 (Zugfestigkeit in kN/m2)\n"
                    "     epsD = -2 (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n"
                    "     epsZ = 0 (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n"
                    "     epsu = -3.5 (Grenzdehnung in mm/m)\n"
                    "     epsV = 0 (Vordehnung in mm/m)\n"
                    "     exponent = 2 (Exponent bis zum Erreichen der Rechenfestigkeit)\n"
                    "     steigung = 0 (Steigung ftd/fyk)\n"
                    " *** 1 Querschnittsgruppen ***\n"
                    " Querschnittsgruppe 7 (5, R0)\n"
                    " Spannungsdehnungslinie -25 (4, R2)\n"
                    " Querschnittspunktgruppe mit 1 Punkten:\n"
                    " Flaeche 0.5 bei  Querschnittsknoten 2 (2, R2)\n");

    // A law without a name, of family 3 and its own.
    XmasqueLaw *law = Create_Xmasque_Law(8, 2u | (3u << 24), nullptr, &Find_Xmasque_Builtin_Law("BSt 500 S")->params);
    const std::string one = testutil::Written([&](FILE *f) { Print_Xmasque_Law(f, law); });
    EXPECT_NE(one.find("     typ = 2, fkt = 3 (intern)\n     name = ???\n"), std::string::npos);
    Free_Xmasque_Law(law);
    Free_Xmasque_Section(s);
}

} // namespace

} } // namespace xmqio_test
