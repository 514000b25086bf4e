// The partial-internal-forces tree: leaves of hand-made part lists and the
// distribution of shear forces onto the parts of calculated sections.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/kvixextr/dwqb/dwqbfix.h"
#include "kvixextr/dwqb/dwqbres.h"
#include "kvixextr/dwqb/dwqbtree.h"
#include "kvixextr/dwqb/dwqbtsg.h"
#include "kvixextr/seccheck/tsvtree.h"

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace tsvtree_test { namespace {

using namespace dwqbfix;

namespace {

// A part list of the given parts (ids 1, 2, ...), without children.
struct HandList {
    TsgPartList list = {};
    std::vector<TsgPart> parts;
    explicit HandList(int n) : parts(n)
    {
        for (int i = 0; i < n; i++) parts[i].id = i + 1;
        list.items = parts.data();
        list.count = n;
        list.capacity = n;
    }
};

struct Children {
    TsgPartChildren head = {};
    std::vector<TsgPart> parts;
    Children(int first_id, int n) : parts(n)
    {
        for (int i = 0; i < n; i++) parts[i].id = first_id + i;
        head.items = parts.data();
        head.count = head.capacity = n;
    }
};

TEST(TsgTree, LeavesOfNestedLists)
{
    // Parts 1, 2, 3; part 2 holds 21, 22, 23, of which 22 holds 221, 222;
    // part 3 holds the single 31 and so is a leaf itself.
    HandList l(3);
    Children c2(21, 3), c22(221, 2), c3(31, 1);
    l.parts[1].children = &c2.head;
    c2.parts[1].children = &c22.head;
    l.parts[2].children = &c3.head;
    EXPECT_EQ(6, Count_TSG_Leaves(&l.list)); // 1, 21, 221, 222, 23, 3
    EXPECT_EQ(6, Count_TSG_Parts(&l.list, 1));
    EXPECT_EQ(3, Count_TSG_Parts(&l.list, 0));
    const int ids[6] = {1, 21, 221, 222, 23, 3};
    const int index[6] = {0, 1, 1, 1, 1, 2};
    const int offset[6] = {-1, 0, 1, 2, 3, -1};
    for (int n = 0; n < 6; n++) {
        int ix = 9, off = 9;
        const TsgPart *p = Get_TSG_Part_At(&l.list, n, 1, &ix, &off);
        ASSERT_NE(nullptr, p) << n;
        EXPECT_EQ(ids[n], p->id) << n;
        EXPECT_EQ(index[n], ix) << n;
        EXPECT_EQ(offset[n], off) << n;
    }
    EXPECT_EQ(nullptr, Get_TSG_Part_At(&l.list, 6, 1, nullptr, nullptr));
    EXPECT_EQ(3, Get_TSG_Part_At(&l.list, 2, 0, nullptr, nullptr)->id);
    EXPECT_EQ(nullptr, Get_TSG_Part_At(&l.list, 3, 0, nullptr, nullptr));
    // Below part 2: leaf 2 is 222 with two leaves before it; beyond its
    // leaves the part itself.
    int off = -5;
    EXPECT_EQ(222, Find_TSG_Leaf(&l.parts[1], 2, &off)->id);
    EXPECT_EQ(2, off);
    EXPECT_EQ(2, Find_TSG_Leaf(&l.parts[1], 4, &off)->id);
    EXPECT_EQ(3, Find_TSG_Leaf(&l.parts[2], 0, &off)->id);
    EXPECT_EQ(0, off);

    // A list of a single part is one leaf, children or not; nothing is 1 and 0.
    HandList one(1);
    one.parts[0].children = &c2.head;
    EXPECT_EQ(1, Count_TSG_Leaves(&one.list));
    EXPECT_EQ(1, Count_TSG_Parts(&one.list, 0));
    EXPECT_EQ(1, Count_TSG_Leaves(nullptr));
    EXPECT_EQ(0, Count_TSG_Parts(nullptr, 1));
    HandList none(0);
    EXPECT_EQ(0, Count_TSG_Parts(&none.list, 1));
}

// The parts of an I carry the shear force exactly, and with the load at the
// shear centre their forces have no moment about it.
TEST(TsgTree, DistributionOfAnIBalances)
{
    build_i(30, 15, 0.71, 1.07, 0.0);
    DWQB_Force_Outline = 1;
    ASSERT_EQ(0, Update_DWQB_Results());
    TsgPartList *parts = nullptr;
    ASSERT_EQ(1, Build_DWQB_TSG_Parts(&parts, 0));
    SectionCheckForces f = {};
    f.v_y = 30.0;
    f.v_z = 100.0;
    TsgLeafList *leaves = nullptr;
    ASSERT_EQ(1, Distribute_TSG_Forces(&f, parts, 23.5, &leaves, 0, 0));
    ASSERT_NE(nullptr, leaves);
    EXPECT_EQ(5, leaves->count);
    EXPECT_EQ(parts->n_cells, leaves->tag);
    EXPECT_NEAR(0.0, leaves->residual_v_y, 1e-6);
    EXPECT_NEAR(0.0, leaves->residual_v_z, 1e-6);
    EXPECT_NEAR(0.0, leaves->residual_t, 1e-3);
    EXPECT_EQ(0.0, leaves->reserved);
    double largest = 0.0;
    for (int i = 0; i < leaves->count; i++) largest = std::fmax(largest, leaves->items[i].utilisation);
    EXPECT_EQ(largest, leaves->max_utilisation);
    EXPECT_GT(largest, 0.0);
    // The web carries V_z; τ_avg = V_z / A_web and its utilisation √3 τ / f_y.
    const double A_w = Find_DWQB_Line(5)->result->r.v[DWQB_RV_REGION]; // the web's own area in the model
    const TsgLeafForces *web = nullptr;
    for (int i = 0; i < leaves->count; i++)
        if (leaves->items[i].id == 5) web = &leaves->items[i];
    ASSERT_NE(nullptr, web);
    EXPECT_NEAR(100.0, web->v_z, 1e-6);
    EXPECT_NEAR(std::sqrt(3.0) * 100.0 / A_w / 23.5, web->utilisation, 0.01 * web->utilisation);

    // A second distribution into a block that is large enough keeps it; a
    // larger minimum replaces it.
    const TsgLeafList *first = leaves;
    ASSERT_EQ(1, Distribute_TSG_Forces(&f, parts, 23.5, &leaves, 3, 0));
    EXPECT_EQ(first, leaves);
    ASSERT_EQ(1, Distribute_TSG_Forces(&f, parts, 23.5, &leaves, 50, 0));
    EXPECT_EQ(50, leaves->capacity);
    EXPECT_EQ(5, leaves->count);

    // An empty list: no records, the residuals are the loads themselves.
    TsgPartList empty = {};
    f.t_t = 7.0;
    f.t_w = 2.0;
    ASSERT_EQ(1, Distribute_TSG_Forces(&f, &empty, 23.5, &leaves, 0, 0));
    EXPECT_EQ(0, leaves->count);
    EXPECT_EQ(0.0, leaves->max_utilisation);
    EXPECT_EQ(-30.0, leaves->residual_v_y);
    EXPECT_EQ(-100.0, leaves->residual_v_z);
    EXPECT_EQ(-9.0, leaves->residual_t);

    EXPECT_EQ(0, Distribute_TSG_Forces(&f, parts, 23.5, nullptr, 0, 0));
    EXPECT_EQ(0, Distribute_TSG_Forces(nullptr, parts, 23.5, &leaves, 0, 0));
    EXPECT_EQ(0, Distribute_TSG_Forces(&f, nullptr, 23.5, &leaves, 0, 0));
    Free_TSG_Leaf_List(leaves);
    Free_TSG_Leaf_List(nullptr);
    Free_DWQB_TSG_Parts(parts);
}

// The sub-parts of a tube's arcs are the leaves; by leaves every sub-part
// gets its record and together they still carry the load.
TEST(TsgTree, DistributionByLeavesOfATube)
{
    build_tube(10.0, 0.8);
    DWQB_Force_Outline = 1;
    ASSERT_EQ(0, Update_DWQB_Results());
    TsgPartList *parts = nullptr;
    ASSERT_EQ(1, Build_DWQB_TSG_Parts(&parts, 0));
    const int n = Count_TSG_Parts(parts, 1);
    EXPECT_GT(n, parts->count);
    SectionCheckForces f = {};
    f.v_z = 50.0;
    TsgLeafList *leaves = nullptr;
    ASSERT_EQ(1, Distribute_TSG_Forces(&f, parts, 23.5, &leaves, 0, 1));
    EXPECT_EQ(n, leaves->count);
    EXPECT_NEAR(0.0, leaves->residual_v_z, 50 * TSG_SHARE_TOLERANCE);
    EXPECT_NEAR(0.0, leaves->residual_v_y, 50 * TSG_SHARE_TOLERANCE);
    Free_TSG_Leaf_List(leaves);
    Free_DWQB_TSG_Parts(parts);
}

} // namespace

} } // namespace tsvtree_test
