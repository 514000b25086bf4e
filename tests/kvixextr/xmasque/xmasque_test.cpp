// Section model of the general cross-section: internal numbers, lists,
// ownership, use counts, groups of each kind, built-in laws in groups,
// initial strains and failed allocations.
#include "kvixextr/xmasque/xmasque.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "vyrlib/vyrmem.h"
#include "xmqfix.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace xmasque_test { namespace {

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

struct XmqModel : testing::Test {
    XmasqueSection *s = nullptr;
    void SetUp() override
    {
        s = Create_Xmasque_Section(5, 0);
        ASSERT_NE(s, nullptr);
    }
    void TearDown() override
    {
        Free_Xmasque_Section(s);
    }
};

TEST_F(XmqModel, NewSectionIsEmpty)
{
    EXPECT_EQ(s->header.type, &Xmasque_Section_Type);
    EXPECT_EQ(s->header.number, 5);
    EXPECT_EQ(s->largest_internal_number, 0);
    EXPECT_EQ(Get_Xmasque_Node_Count(s) + Get_Xmasque_Edge_Count(s) + Get_Xmasque_Law_Count(s) +
                  Get_Xmasque_Group_Count(s),
              0);
    EXPECT_EQ(s->flags, 0u);
    EXPECT_EQ(s->hull, nullptr);
    EXPECT_EQ(Get_Xmasque_Section_Extension(s), nullptr);
    EXPECT_EQ(Create_Xmasque_Section(1, -1), nullptr);

    XmasqueSection *e = Create_Xmasque_Section(2, 24);
    unsigned char *x = static_cast<unsigned char *>(Get_Xmasque_Section_Extension(e));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(x) % alignof(double), 0u);
    for (int i = 0; i < 24; i++)
        EXPECT_EQ(x[i], 0);
    x[23] = 1; // the creator's bytes are writable to the end
    Free_Xmasque_Section(e);
}

TEST_F(XmqModel, InternalNumbersFollowTheLargest)
{
    XmasqueNode *a = Create_Xmasque_Node(1, 0, 0);
    a->header.internal_number = 7;
    ASSERT_EQ(Add_Xmasque_Node(s, a), 1);
    EXPECT_EQ(s->largest_internal_number, 7);
    XmasqueNode *b = Create_Xmasque_Node(1, 1, 0);
    ASSERT_EQ(Add_Xmasque_Node(s, b), 1);
    EXPECT_EQ(b->header.internal_number, 8);
    // A smaller read number is kept and leaves the largest alone.
    XmasqueEdge *e = Create_Xmasque_Edge(1, a, b, 0);
    e->header.internal_number = 3;
    ASSERT_EQ(Add_Xmasque_Edge(s, e), 1);
    EXPECT_EQ(e->header.internal_number, 3);
    EXPECT_EQ(s->largest_internal_number, 8);
    // Two nodes with the same caller number: the first is found.
    EXPECT_EQ(Find_Xmasque_Node(s, 1), a);
    EXPECT_EQ(Find_Xmasque_Node_By_Internal_Number(s, 8), b);
    EXPECT_EQ(Find_Xmasque_Edge_By_Internal_Number(s, 8), nullptr);
    EXPECT_EQ(Get_Xmasque_Node_Index(s, b), 1);
    EXPECT_EQ(Get_Xmasque_Edge_Index(s, nullptr), -1);
    EXPECT_EQ(Get_Xmasque_Node(s, 2), nullptr);
    EXPECT_EQ(Get_Xmasque_Node(s, -1), nullptr);
    // No internal number beyond the largest int.
    s->largest_internal_number = INT32_MAX;
    XmasqueNode *c = Create_Xmasque_Node(3, 0, 1);
    EXPECT_EQ(Add_Xmasque_Node(s, c), 0);
    EXPECT_EQ(c->header.internal_number, 0);
    Free_Xmasque_Node(c);
}

TEST_F(XmqModel, AnElementStandsInOneListOnly)
{
    XmasqueNode *n = Create_Xmasque_Node(1, 0, 0);
    ASSERT_EQ(Add_Xmasque_Node(s, n), 1);
    const int number = n->header.internal_number;
    EXPECT_EQ(Add_Xmasque_Node(s, n), 0); // would be freed twice
    XmasqueSection *other = Create_Xmasque_Section(6, 0);
    EXPECT_EQ(Add_Xmasque_Node(other, n), 0);
    Free_Xmasque_Node(n); // still in s: left to the section
    EXPECT_EQ(Get_Xmasque_Node(s, 0), n);
    // Taken out, it can move.
    EXPECT_EQ(Remove_Xmasque_Node(s, 0), n);
    EXPECT_EQ(Remove_Xmasque_Node(s, 0), nullptr);
    ASSERT_EQ(Add_Xmasque_Node(other, n), 1);
    EXPECT_EQ(n->header.internal_number, number);
    Free_Xmasque_Section(other);
}

TEST_F(XmqModel, EdgesAndGroupMembersCountTheirUses)
{
    XmasqueLaw *law = xmqfix::add_builtin_copy(s, "B25");
    XmasqueNode *a = Create_Xmasque_Node(1, 0, 0), *b = Create_Xmasque_Node(2, 1, 0);
    Add_Xmasque_Node(s, a);
    Add_Xmasque_Node(s, b);
    // Kind by sagitta.
    struct {
        double sagitta;
        int kind;
    } const kinds[] = {{0.0, 0}, {-0.5, 1}, {0.25, 1}};
    for (auto k : kinds) {
        XmasqueEdge *e = Create_Xmasque_Edge(9, a, b, k.sagitta);
        EXPECT_EQ(e->kind, k.kind);
        EXPECT_EQ(a->header.use_count, 1);
        ASSERT_EQ(Set_Xmasque_Edge_Sagitta(e, k.sagitta == 0 ? 1.0 : 0.0), 1);
        EXPECT_EQ(e->kind, k.sagitta == 0 ? 1 : 0);
        Free_Xmasque_Edge(e);
        EXPECT_EQ(a->header.use_count, 0);
    }
    EXPECT_EQ(Create_Xmasque_Edge(1, a, nullptr, 0), nullptr);
    EXPECT_EQ(Create_Xmasque_Edge(1, a, b, NaN), nullptr);

    XmasqueEdge *e = Create_Xmasque_Edge(1, a, b, 0);
    Add_Xmasque_Edge(s, e);
    const int law_uses = law->header.use_count;
    XmasqueGroup *points = Create_Xmasque_Point_Group(1, law);
    XmasqueGroup *lines = Create_Xmasque_Line_Group(2, law);
    EXPECT_EQ(law->header.use_count, law_uses + 2);
    // Members of the wrong kind are refused and change no count.
    EXPECT_EQ(Add_Xmasque_Polygon_Edge(points, e), 0);
    EXPECT_EQ(e->header.use_count, 0);
    EXPECT_EQ(Add_Xmasque_Group_Line(points, e, 0.01), nullptr);
    EXPECT_EQ(Add_Xmasque_Group_Point(lines, a, 1.0), nullptr);
    EXPECT_EQ(Set_Xmasque_Circle_Radius(points, 2.0), 0);
    EXPECT_EQ(Add_Xmasque_Group_Point(points, a, NaN), nullptr);
    EXPECT_EQ(a->header.use_count, 1); // the edge only

    XmasqueGroupMember *m = Add_Xmasque_Group_Point(points, a, 3.14);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(a->header.use_count, 2);
    ASSERT_NE(Add_Xmasque_Group_Line(lines, e, 0.01), nullptr);
    EXPECT_EQ(e->header.use_count, 1);
    EXPECT_EQ(Get_Xmasque_Point_Count(points), 1);
    EXPECT_EQ(Get_Xmasque_Point_Count(lines), 0);
    EXPECT_EQ(Get_Xmasque_Line(lines, 0)->element, &e->header);
    EXPECT_EQ(Get_Xmasque_Point(lines, 0), nullptr);

    // Moving a member: old -1, new +1; a node never becomes an edge.
    ASSERT_EQ(Set_Xmasque_Member_Element(m, &b->header), 1);
    EXPECT_EQ(a->header.use_count, 1);
    EXPECT_EQ(b->header.use_count, 2);
    EXPECT_EQ(Set_Xmasque_Member_Element(m, &e->header), 0);
    EXPECT_EQ(Set_Xmasque_Member_Element(m, nullptr), 0);
    EXPECT_EQ(Set_Xmasque_Member_Value(m, NaN), 0);
    EXPECT_EQ(m->value, 3.14);

    // A group freed alone releases what it used.
    Free_Xmasque_Group(lines);
    EXPECT_EQ(e->header.use_count, 0);
    EXPECT_EQ(law->header.use_count, law_uses + 1);
    ASSERT_EQ(Add_Xmasque_Group(s, points), 1);
    Free_Xmasque_Group(points); // in the section: left to it
    EXPECT_EQ(b->header.use_count, 2);
}

TEST_F(XmqModel, CircleAndPolygonGroups)
{
    XmasqueLaw *law = xmqfix::add_builtin_copy(s, "B35");
    XmasqueNode *c = Create_Xmasque_Node(1, 2, 3);
    Add_Xmasque_Node(s, c);
    EXPECT_EQ(Create_Xmasque_Circle_Group(1, law, nullptr, 1.0), nullptr);
    EXPECT_EQ(Create_Xmasque_Circle_Group(1, nullptr, c, 1.0), nullptr);
    EXPECT_EQ(Create_Xmasque_Circle_Group(1, law, c, HUGE_VAL), nullptr);
    EXPECT_EQ(c->header.use_count, 0);
    XmasqueGroup *g = Create_Xmasque_Circle_Group(1, law, c, -0.5);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->kind, XMASQUE_GROUP_CIRCLE);
    EXPECT_EQ(g->radius, -0.5);
    EXPECT_EQ(c->header.use_count, 1);
    EXPECT_EQ(Set_Xmasque_Circle_Radius(g, 1.5), 1);
    EXPECT_EQ(Get_Xmasque_Polygon_Edge_Count(g), 0);
    XmasqueGroupWeight w;
    ASSERT_EQ(Get_Xmasque_Group_Weight(&w, g), 1);
    EXPECT_EQ(w.flag, 0);
    EXPECT_EQ(w.weight, 1.0);
    const XmasqueGroupWeight neu = {1, 0.0};
    ASSERT_EQ(Swap_Xmasque_Group_Weight(&w, g, &neu), 1);
    EXPECT_EQ(w.weight, 1.0);
    EXPECT_EQ(g->weight.flag, 1);
    EXPECT_EQ(Swap_Xmasque_Group_Weight(&w, nullptr, &neu), 0);
    EXPECT_EQ(w.flag, 0);
    EXPECT_EQ(w.weight, 1.0);
    Add_Xmasque_Group(s, g);

    XmasqueGroup *poly = xmqfix::add_polygon(s, 2, law, {{0, 0}, {1, 0}, {1, 1}});
    EXPECT_EQ(Get_Xmasque_Polygon_Edge_Count(poly), 3);
    EXPECT_EQ(Get_Xmasque_Polygon_Edge(poly, 2)->end, Get_Xmasque_Polygon_Edge(poly, 0)->start);
    EXPECT_EQ(Get_Xmasque_Point_Count(poly), 0);
    EXPECT_EQ(Find_Xmasque_Group(s, 2), poly);
    EXPECT_EQ(Get_Xmasque_Group_Index(s, poly), 1);
}

TEST_F(XmqModel, ABuiltinLawInAGroupIsTheGroupsOwnCopy)
{
    XmasqueLaw *b25 = Find_Xmasque_Builtin_Law("B25");
    EXPECT_EQ(Add_Xmasque_Law(s, b25), 0); // the shared record joins no section

    XmasqueGroup *g1 = Create_Xmasque_Polygon_Group(1, b25);
    XmasqueGroup *g2 = Create_Xmasque_Polygon_Group(2, b25);
    ASSERT_NE(g1->law, b25);
    ASSERT_NE(g1->law, g2->law);
    EXPECT_EQ(g1->law->header.number, -25);
    EXPECT_EQ(g1->law->header.use_count, 1);
    EXPECT_EQ(b25->header.use_count, 1);

    // Changing the parameters through a group changes that group only.
    XmasqueLawParams p, old;
    ASSERT_EQ(Get_Xmasque_Group_Law_Params(&p, g1), 1);
    p.v[XMASQUE_P_BETA_D] = 20000;
    ASSERT_EQ(Swap_Xmasque_Group_Law_Params(&old, g1, &p), 1);
    EXPECT_EQ(old.v[XMASQUE_P_BETA_D], 17500);
    EXPECT_EQ(g1->law->params.v[XMASQUE_P_BETA_D], 20000);
    EXPECT_EQ(g2->law->params.v[XMASQUE_P_BETA_D], 17500);
    EXPECT_EQ(b25->params.v[XMASQUE_P_BETA_D], 17500);
    // Parameters that cannot make a law are refused.
    p.v[XMASQUE_P_EPS_U] = 0;
    EXPECT_EQ(Swap_Xmasque_Group_Law_Params(&old, g1, &p), 0);
    EXPECT_EQ(g1->law->params.v[XMASQUE_P_EPS_U], -3.5);

    // Added to a section, the copy joins its law list in front of the group.
    ASSERT_EQ(Add_Xmasque_Group(s, g1), 1);
    EXPECT_EQ(Get_Xmasque_Law_Count(s), 1);
    EXPECT_EQ(Get_Xmasque_Law(s, 0), g1->law);
    EXPECT_EQ(g1->law->header.internal_number, 1);
    EXPECT_EQ(g1->header.internal_number, 2);
    EXPECT_EQ(g1->owns_law, 0);

    // Without a group the parameters of "B35" come back.
    ASSERT_EQ(Get_Xmasque_Group_Law_Params(&p, nullptr), 1);
    EXPECT_EQ(p.v[XMASQUE_P_BETA_D], 23000);
    EXPECT_EQ(Swap_Xmasque_Group_Law_Params(&p, nullptr, nullptr), 0);
    EXPECT_EQ(p.v[XMASQUE_P_BETA_D], 23000);

    Free_Xmasque_Group(g2); // frees its copy as well (checked by the sanitizer build)
    EXPECT_EQ(b25->header.use_count, 1);
}

TEST_F(XmqModel, InitialStrainFollowsTheModeWord)
{
    XmasqueLaw *law = xmqfix::add_builtin_copy(s, "B25");
    XmasqueGroup *g = Create_Xmasque_Point_Group(1, law);
    Add_Xmasque_Group(s, g);
    const XmasquePrestrain active = {0.1, 0.0, 0.002, XMASQUE_PRESTRAIN_ACTIVE};
    // Mode without bit 0x10000: zeros.
    ASSERT_EQ(Set_Xmasque_Group_Prestrain(g, &active), 1);
    EXPECT_EQ(g->prestrain.eps0, 0.0);
    EXPECT_EQ(g->prestrain.flags, 0);
    Set_Xmasque_Mode(XMASQUE_MODE_INITIAL_STRAINS);
    ASSERT_EQ(Set_Xmasque_Group_Prestrain(g, &active), 1);
    EXPECT_EQ(g->prestrain.kz, 0.002);
    EXPECT_EQ(g->prestrain.flags, XMASQUE_PRESTRAIN_ACTIVE);
    // Not flagged, or all zero: not active.
    const XmasquePrestrain unflagged = {0.1, 0.0, 0.0, 0};
    const XmasquePrestrain zero = {0.0, 0.0, 0.0, XMASQUE_PRESTRAIN_ACTIVE};
    EXPECT_EQ(Is_Xmasque_Initial_Strain_Active(&unflagged), 0);
    EXPECT_EQ(Is_Xmasque_Initial_Strain_Active(&zero), 0);
    EXPECT_EQ(Is_Xmasque_Initial_Strain_Active(nullptr), 0);
    // Non-finite values are refused and change nothing.
    const XmasquePrestrain bad = {NaN, 0.0, 0.0, XMASQUE_PRESTRAIN_ACTIVE};
    EXPECT_EQ(Set_Xmasque_Group_Prestrain(g, &bad), 0);
    EXPECT_EQ(g->prestrain.kz, 0.002);
}

TEST_F(XmqModel, FreeingASectionFreesLawsStillInUse)
{
    // Laws, nodes and edges with use counts above 0 go with the section; the
    // sanitizer build checks that nothing is freed twice.
    XmasqueSection *rc = xmqfix::make_rc_rectangle();
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(Get_Xmasque_Group_Count(rc), 5);
    EXPECT_GT(Get_Xmasque_Law(rc, 0)->header.use_count, 0);
    // Laws that refer to earlier and later laws of the list, and to one
    // outside the section, which gets its use back.
    XmasqueLaw *first = Get_Xmasque_Law(rc, 0), *second = Get_Xmasque_Law(rc, 1);
    XmasqueLaw *outside = Copy_Xmasque_Law(first);
    outside->header.use_count = 0;
    XmasqueLaw *a = Create_Xmasque_Law(50, 1, "a", &first->params);
    XmasqueLaw *b = Create_Xmasque_Law(51, 1, "b", &first->params);
    ASSERT_EQ(Set_Xmasque_Law_Reference(a, first, 1.0), 1);
    ASSERT_EQ(Set_Xmasque_Law_Reference(second, b, 1.0), 1);
    ASSERT_EQ(Set_Xmasque_Law_Reference(b, outside, 1.0), 1);
    Add_Xmasque_Law(rc, a);
    Add_Xmasque_Law(rc, b);
    EXPECT_EQ(outside->header.use_count, 1);
    Free_Xmasque_Section(rc);
    EXPECT_EQ(outside->header.use_count, 0);
    Free_Xmasque_Law(outside);
}

TEST(XmqModelMemory, FailedAllocationsLeaveNothingHalfBuilt)
{
    // Every allocation of section, lists, groups and copies in turn fails once.
    for (int n = 0; n < 12; n++) {
        SCOPED_TRACE(n);
        Vyr_Set_Alloc_Failure(n);
        XmasqueSection *s = Create_Xmasque_Section(1, 8);
        XmasqueGroup *g = Create_Xmasque_Polygon_Group(1, Find_Xmasque_Builtin_Law("B25"));
        Vyr_Set_Alloc_Failure(-1);
        if (s && g) {
            EXPECT_EQ(Add_Xmasque_Group(s, g), 1);
        } else {
            Free_Xmasque_Group(g);
        }
        Free_Xmasque_Section(s);
    }
}

} // namespace

} } // namespace xmasque_test
