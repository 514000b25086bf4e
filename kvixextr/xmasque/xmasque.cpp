// General cross-section: sections, their four element lists, nodes, edges
// and groups.
#include "kvixextr/xmasque/xmasque.h"

#include <climits>
#include <cmath>
#include <cstddef>

#include "kvixextr/xmasque/xmqhull.h"
#include "kvixextr/xmasque/xmqrc.h"
#include "vyrlib/vyrmem.h"

// Builds, edits and frees a cross-section made of nodes, edges, laws and groups. Elements are
// created on their own and then added to one of the section's four lists, which sets their owner;
// the free functions for nodes, edges and groups refuse an element that still has one. Edges count
// uses of their nodes, and groups count uses of their law and geometry, so users must be freed
// before what they use. Changes that pass through mark_stale clear section flags, so that derived
// data is known to be out of date. Setters return 1 on success and 0 on refusal.
#define XMASQUE_SRC "kvixextr/xmasque"

namespace {

// The extension bytes start at the first well-aligned address after the record.
constexpr size_t EXTENSION_OFFSET =
    (sizeof(XmasqueSection) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

bool finite2(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

// ---------------------------------------------------------------- lists

// A change of the element makes the section's data derived from it stale:
// nodes their working coordinates, laws the limit strains and law tables,
// groups the initial-strain check; the hull follows them all.
void mark_stale(XmasqueSection *section, const XmasqueElement *element)
{
    // An element outside any section has a null owner, so the setters can pass the owner without
    // testing it first.
    if (!section || !element || !element->type)
        return;
    // A set flag means that the derived data is current, so the bits gathered here are the ones to
    // clear. Moving a node, for example, clears XMASQUE_SF_HULL and XMASQUE_SF_LOCAL but leaves
    // the law and group flags alone. An edge takes the default case and clears the hull flag only.
    unsigned stale = XMASQUE_SF_HULL;
    switch (element->type->kind) {
    case XMASQUE_KIND_NODE:
        stale |= XMASQUE_SF_LOCAL;
        break;
    case XMASQUE_KIND_LAW:
        stale |= XMASQUE_SF_LIMITS | XMASQUE_SF_LAWS;
        break;
    case XMASQUE_KIND_GROUP:
        stale |= XMASQUE_SF_INITIAL_CHECKED;
        break;
    default:
        break;
    }
    section->flags &= ~stale;
}

// Appends the element and makes the section its owner. An element that already has an owner is
// refused, so it can't sit in two sections or twice in one list. The element and the section's
// counter are changed only after the append has succeeded.
int add_element(XmasqueSection *section, PtrArr *list, XmasqueElement *element)
{
    if (!section || !list || !element || element->owner)
        return 0;
    int n = element->internal_number;
    // Zero or less asks for a new number, one above the largest used so far. With a largest number
    // of 7, an element with 0 gets 8, while one that brings 12 keeps it and raises the largest to
    // 12. At INT_MAX no further number exists, and the addition would overflow.
    if (n <= 0) {
        if (section->largest_internal_number == INT_MAX)
            return 0;
        n = section->largest_internal_number + 1;
    }
    const int count = Get_PtrArr_Count(list);
    Set_PtrArr_Item(list, count, element);
    // The store is checked by reading the slot back; a different pointer there means that the list
    // could not take the element.
    if (Get_PtrArr_Item(list, count) != element)
        return 0;
    element->internal_number = n;
    if (n > section->largest_internal_number)
        section->largest_internal_number = n;
    element->owner = section;
    mark_stale(section, element);
    return 1;
}

// Takes the element out of the list and hands it to the caller, who must free it or add it again.
// Its internal number and use count stay as they are, so adding it again keeps the number.
void *remove_element(PtrArr *list, int index)
{
    XmasqueElement *e = static_cast<XmasqueElement *>(Remove_PtrArr_Item(list, index));
    if (e) {
        // Must come before the owner is cleared, as the owner is the section whose flags are
        // changed.
        mark_stale(e->owner, e);
        e->owner = nullptr;
    }
    return e;
}

int index_of(const PtrArr *list, const void *element)
{
    if (!list || !element)
        return -1;
    // Stays -1 unless the search succeeds, so callers get -1 for an element that isn't in the
    // list.
    int index = -1;
    if (!Find_PtrArr_Item(list, element, Check_Xmasque_Same_Element, &index))
        return -1;
    return index;
}

void *find_by(const PtrArr *list, int key, PtrArrMatch match)
{
    if (!list)
        return nullptr;
    int index = 0;
    // The key goes in by address, so the match function has to read it as a pointer to int. The
    // index found is not used.
    return Find_PtrArr_Item(list, &key, match, &index);
}

// Takes the element out of its section's care and frees it with its family's function.
template <typename T>
void free_list(PtrArr *list, void (*free_one)(T *))
{
    if (!list)
        return;
    for (int i = 0; i < Get_PtrArr_Count(list); i++) {
        // The lists hold pointers to the element header, and this cast turns one into the whole
        // record. It works because the header sits at the start of each record; it must stay the
        // first member.
        T *e = static_cast<T *>(Get_PtrArr_Item(list, i));
        if (!e)
            continue;
        // The family's free function returns without doing anything while an owner is set, so the
        // owner has to go first.
        e->header.owner = nullptr;
        free_one(e);
    }
    Free_PtrArr(list);
}

// ---------------------------------------------------------------- groups

XmasqueGroup *create_group(int number, int kind, XmasqueLaw *law, bool with_list)
{
    if (!law)
        return nullptr;
    XmasqueGroup *g =
        static_cast<XmasqueGroup *>(Alloc_Zeroed_Block(XMASQUE_SRC, __LINE__, "XmasqueGroup", 1, sizeof(XmasqueGroup)));
    if (!g)
        return nullptr;
    Init_Xmasque_Element(&g->header, &Xmasque_Group_Type, number, 0);
    g->kind = kind;
    g->weight = XmasqueGroupWeight{0, 1.0};
    // Points, polygons and lines keep their members in a list. A circle has only a centre and a
    // radius, so its list pointer stays null.
    if (with_list) {
        g->members = Create_PtrArr(0);
        if (!g->members) {
            Free_Block(XMASQUE_SRC, __LINE__, "XmasqueGroup", g);
            return nullptr;
        }
    }
    // Built-in laws are shared and can't join a section, so the group takes a private copy. Any
    // other law is used directly and must outlive the group.
    if (Is_Xmasque_Builtin_Law(law)) {
        XmasqueLaw *copy = Copy_Xmasque_Law(law);
        if (!copy) {
            Free_PtrArr(g->members);
            Free_Block(XMASQUE_SRC, __LINE__, "XmasqueGroup", g);
            return nullptr;
        }
        // The copy starts as a fresh element: 0 lets the section give it a new number later, and
        // the use count must not carry over users of the built-in law. After the increment below
        // it is 1, for this group.
        copy->header.internal_number = 0;
        copy->header.use_count = 0;
        law = copy;
        g->owns_law = 1;
    }
    g->law = law;
    Inc_Xmasque_Element_Use(&law->header);
    return g;
}

// Appends a record that pairs an element with a value, which is an area for points and a thickness
// for lines. The kind must match the group's, so a line can't end up in a point group.
XmasqueGroupMember *add_member(XmasqueGroup *group, int kind, XmasqueElement *element, double value)
{
    if (!group || group->kind != kind || !element || !std::isfinite(value))
        return nullptr;
    XmasqueGroupMember *m = static_cast<XmasqueGroupMember *>(
        Alloc_Zeroed_Block(XMASQUE_SRC, __LINE__, "XmasqueGroupMember", 1, sizeof(XmasqueGroupMember)));
    if (!m)
        return nullptr;
    m->element = element;
    m->value = value;
    const int count = Get_PtrArr_Count(group->members);
    Set_PtrArr_Item(group->members, count, m);
    if (Get_PtrArr_Item(group->members, count) != m) {
        Free_Block(XMASQUE_SRC, __LINE__, "XmasqueGroupMember", m);
        return nullptr;
    }
    // Counted only once the member is stored, so a failed append leaves the element's use count
    // unchanged.
    Inc_Xmasque_Element_Use(element);
    return m;
}

// A group of another kind counts as empty here, so a loop over its points or lines simply does
// nothing.
int member_count(const XmasqueGroup *group, int kind)
{
    if (!group || group->kind != kind)
        return 0;
    return Get_PtrArr_Count(group->members);
}

// What the pointer refers to depends on the kind: a member record for points and lines, the edge
// itself for polygons. The kind test keeps callers from casting to the wrong one.
void *member_at(const XmasqueGroup *group, int kind, int i)
{
    if (!group || group->kind != kind)
        return nullptr;
    return Get_PtrArr_Item(group->members, i);
}

} // namespace

// ---------------------------------------------------------------- section

XmasqueSection *Create_Xmasque_Section(int number, int n)
{
    if (n < 0)
        return nullptr;
    // The extension offset is the record size rounded up to the strictest standard alignment. For
    // example, a record of 100 bytes with alignment 16 gives (100 + 15) / 16 * 16 = 112, so the
    // block has 112 + n bytes.
    XmasqueSection *s = static_cast<XmasqueSection *>(
        Alloc_Zeroed_Block(XMASQUE_SRC, __LINE__, "XmasqueSection", 1, EXTENSION_OFFSET + (size_t)n));
    if (!s)
        return nullptr;
    Init_Xmasque_Element(&s->header, &Xmasque_Section_Type, number, 0);
    s->extension_length = n;
    s->nodes = Create_PtrArr(0);
    s->edges = Create_PtrArr(0);
    s->laws = Create_PtrArr(0);
    s->groups = Create_PtrArr(0);
    // The block was zeroed, so a list that could not be created is null and the normal free
    // function can clean up the half-built section.
    if (!s->nodes || !s->edges || !s->laws || !s->groups) {
        Free_Xmasque_Section(s);
        return nullptr;
    }
    return s;
}

void Free_Xmasque_Section(XmasqueSection *section)
{
    if (!section)
        return;
    // The capacity functions must not go on with a freed current section.
    Forget_Xmasque_Current_Section(section);
    // Groups go first because they release their uses of laws, edges and nodes. Edges go before
    // nodes for the same reason: freeing an edge writes to the use counts of its two nodes.
    free_list<XmasqueGroup>(section->groups, Free_Xmasque_Group);
    // A law may refer to another law of the list: every reference is
    // released while all laws still live, so that no law is touched after it
    // was freed.
    for (int i = 0; i < Get_PtrArr_Count(section->laws); i++) {
        XmasqueLaw *law = static_cast<XmasqueLaw *>(Get_PtrArr_Item(section->laws, i));
        if (law && law->referenced) {
            Dec_Xmasque_Element_Use(&law->referenced->header);
            // Cleared so that the pass that frees the laws can't release the same reference again.
            law->referenced = nullptr;
        }
    }
    free_list<XmasqueLaw>(section->laws, Free_Xmasque_Law);
    free_list<XmasqueEdge>(section->edges, Free_Xmasque_Edge);
    free_list<XmasqueNode>(section->nodes, Free_Xmasque_Node);
    Free_Xmasque_Hull(section->hull);
    Free_Block(XMASQUE_SRC, __LINE__, "XmasqueSection", section);
}

void Delete_Xmasque_Section(XmasqueSection *section)
{
    Free_Xmasque_Section(section);
}

void *Get_Xmasque_Section_Extension(XmasqueSection *section)
{
    // With a length of 0 the offset would point just past the block, so null is returned instead.
    if (!section || section->extension_length <= 0)
        return nullptr;
    return reinterpret_cast<char *>(section) + EXTENSION_OFFSET;
}

// ---------------------------------------------------------------- the four lists

int Add_Xmasque_Node(XmasqueSection *section, XmasqueNode *node)
{
    return section && node ? add_element(section, section->nodes, &node->header) : 0;
}

int Add_Xmasque_Edge(XmasqueSection *section, XmasqueEdge *edge)
{
    return section && edge ? add_element(section, section->edges, &edge->header) : 0;
}

// Built-in laws are shared by all users and are refused, since adding one would give it an owner
// and a number. Groups made with a built-in law bring their own copy instead.
int Add_Xmasque_Law(XmasqueSection *section, XmasqueLaw *law)
{
    if (!section || !law || Is_Xmasque_Builtin_Law(law))
        return 0;
    return add_element(section, section->laws, &law->header);
}

// Adds the group and, if it still owns a private copy of a built-in law, that law as well. Either
// both go in or neither does.
int Add_Xmasque_Group(XmasqueSection *section, XmasqueGroup *group)
{
    if (!section || !group || group->header.owner)
        return 0;
    // A law supplied by the caller is not added here; the caller adds it separately.
    if (!group->owns_law)
        return add_element(section, section->groups, &group->header);
    // The group's own copy of a built-in law goes into the law list first.
    const int largest = section->largest_internal_number;
    if (!Add_Xmasque_Law(section, group->law))
        return 0;
    // Undoes the law's addition when the group can't be added. The law was appended last, so its
    // index is the count minus one. Removal keeps the internal number, so that is reset by hand,
    // and the counter goes back to its earlier value; a later attempt then starts from the same
    // state.
    if (!add_element(section, section->groups, &group->header)) {
        Remove_Xmasque_Law(section, Get_Xmasque_Law_Count(section) - 1);
        group->law->header.internal_number = 0;
        section->largest_internal_number = largest;
        return 0;
    }
    // From here on the section's law list frees the law. Leaving this set would make
    // Free_Xmasque_Group free it too.
    group->owns_law = 0;
    return 1;
}

// The caller takes over the removed node. Edges and groups that refer to it keep their pointers,
// so it must not be freed before them.
XmasqueNode *Remove_Xmasque_Node(XmasqueSection *section, int index)
{
    return section ? static_cast<XmasqueNode *>(remove_element(section->nodes, index)) : nullptr;
}

XmasqueEdge *Remove_Xmasque_Edge(XmasqueSection *section, int index)
{
    return section ? static_cast<XmasqueEdge *>(remove_element(section->edges, index)) : nullptr;
}

// Groups that use the law keep pointing to it after the removal, so it has to live on until they
// are freed.
XmasqueLaw *Remove_Xmasque_Law(XmasqueSection *section, int index)
{
    return section ? static_cast<XmasqueLaw *>(remove_element(section->laws, index)) : nullptr;
}

XmasqueGroup *Remove_Xmasque_Group(XmasqueSection *section, int index)
{
    return section ? static_cast<XmasqueGroup *>(remove_element(section->groups, index)) : nullptr;
}

int Get_Xmasque_Node_Count(const XmasqueSection *section)
{
    return section ? Get_PtrArr_Count(section->nodes) : 0;
}

int Get_Xmasque_Edge_Count(const XmasqueSection *section)
{
    return section ? Get_PtrArr_Count(section->edges) : 0;
}

int Get_Xmasque_Law_Count(const XmasqueSection *section)
{
    return section ? Get_PtrArr_Count(section->laws) : 0;
}

int Get_Xmasque_Group_Count(const XmasqueSection *section)
{
    return section ? Get_PtrArr_Count(section->groups) : 0;
}

// Gives the position in the list, or -1 for a null section, a null node or a node that isn't
// there. Positions are not lasting handles, since the lists can change; the numbers are.
int Get_Xmasque_Node_Index(const XmasqueSection *section, const XmasqueNode *node)
{
    return section ? index_of(section->nodes, node) : -1;
}

int Get_Xmasque_Edge_Index(const XmasqueSection *section, const XmasqueEdge *edge)
{
    return section ? index_of(section->edges, edge) : -1;
}

int Get_Xmasque_Law_Index(const XmasqueSection *section, const XmasqueLaw *law)
{
    return section ? index_of(section->laws, law) : -1;
}

int Get_Xmasque_Group_Index(const XmasqueSection *section, const XmasqueGroup *group)
{
    return section ? index_of(section->groups, group) : -1;
}

XmasqueNode *Get_Xmasque_Node(const XmasqueSection *section, int index)
{
    return section ? static_cast<XmasqueNode *>(Get_PtrArr_Item(section->nodes, index)) : nullptr;
}

XmasqueEdge *Get_Xmasque_Edge(const XmasqueSection *section, int index)
{
    return section ? static_cast<XmasqueEdge *>(Get_PtrArr_Item(section->edges, index)) : nullptr;
}

XmasqueLaw *Get_Xmasque_Law(const XmasqueSection *section, int index)
{
    return section ? static_cast<XmasqueLaw *>(Get_PtrArr_Item(section->laws, index)) : nullptr;
}

XmasqueGroup *Get_Xmasque_Group(const XmasqueSection *section, int index)
{
    return section ? static_cast<XmasqueGroup *>(Get_PtrArr_Item(section->groups, index)) : nullptr;
}

// Searches by the number given at creation. Adding an element does not check that number for
// duplicates, so two nodes in a section can carry the same one.
XmasqueNode *Find_Xmasque_Node(const XmasqueSection *section, int number)
{
    return section ? static_cast<XmasqueNode *>(find_by(section->nodes, number, Check_Xmasque_Number)) : nullptr;
}

XmasqueEdge *Find_Xmasque_Edge(const XmasqueSection *section, int number)
{
    return section ? static_cast<XmasqueEdge *>(find_by(section->edges, number, Check_Xmasque_Number)) : nullptr;
}

XmasqueLaw *Find_Xmasque_Law(const XmasqueSection *section, int number)
{
    return section ? static_cast<XmasqueLaw *>(find_by(section->laws, number, Check_Xmasque_Number)) : nullptr;
}

XmasqueGroup *Find_Xmasque_Group(const XmasqueSection *section, int number)
{
    return section ? static_cast<XmasqueGroup *>(find_by(section->groups, number, Check_Xmasque_Number)) : nullptr;
}

// Searches by the number that add_element settles. Numbers it hands out itself are above all those
// seen before in the section.
XmasqueNode *Find_Xmasque_Node_By_Internal_Number(const XmasqueSection *section, int n)
{
    return section ? static_cast<XmasqueNode *>(find_by(section->nodes, n, Check_Xmasque_Internal_Number)) : nullptr;
}

XmasqueEdge *Find_Xmasque_Edge_By_Internal_Number(const XmasqueSection *section, int n)
{
    return section ? static_cast<XmasqueEdge *>(find_by(section->edges, n, Check_Xmasque_Internal_Number)) : nullptr;
}

XmasqueLaw *Find_Xmasque_Law_By_Internal_Number(const XmasqueSection *section, int n)
{
    return section ? static_cast<XmasqueLaw *>(find_by(section->laws, n, Check_Xmasque_Internal_Number)) : nullptr;
}

XmasqueGroup *Find_Xmasque_Group_By_Internal_Number(const XmasqueSection *section, int n)
{
    return section ? static_cast<XmasqueGroup *>(find_by(section->groups, n, Check_Xmasque_Internal_Number)) : nullptr;
}

// ---------------------------------------------------------------- nodes and edges

XmasqueNode *Create_Xmasque_Node(int number, double y, double z)
{
    if (!finite2(y, z))
        return nullptr;
    XmasqueNode *node =
        static_cast<XmasqueNode *>(Alloc_Zeroed_Block(XMASQUE_SRC, __LINE__, "XmasqueNode", 1, sizeof(XmasqueNode)));
    if (!node)
        return nullptr;
    Init_Xmasque_Element(&node->header, &Xmasque_Node_Type, number, 0);
    node->y = node->yl = y;
    node->z = node->zl = z;
    return node;
}

int Set_Xmasque_Node_Coords(XmasqueNode *node, double y, double z)
{
    if (!node || !finite2(y, z))
        return 0;
    node->y = y;
    node->z = z;
    // Only y and z were changed; yl and zl keep their old values, and clearing the local flag
    // marks them as out of date.
    mark_stale(node->header.owner, &node->header);
    return 1;
}

void Free_Xmasque_Node(XmasqueNode *node)
{
    // A node in a section is left alone; it has to be removed first. The use count is not
    // consulted, so edges and groups that refer to the node must be freed earlier, as they will
    // still write to its count.
    if (!node || node->header.owner)
        return;
    Free_Block(XMASQUE_SRC, __LINE__, "XmasqueNode", node);
}

// Counts a use on both end nodes, which must therefore outlive the edge. If start and end are the
// same node, it is counted twice and later released twice.
XmasqueEdge *Create_Xmasque_Edge(int number, XmasqueNode *start, XmasqueNode *end, double sagitta)
{
    if (!start || !end || !std::isfinite(sagitta))
        return nullptr;
    XmasqueEdge *edge =
        static_cast<XmasqueEdge *>(Alloc_Zeroed_Block(XMASQUE_SRC, __LINE__, "XmasqueEdge", 1, sizeof(XmasqueEdge)));
    if (!edge)
        return nullptr;
    Init_Xmasque_Element(&edge->header, &Xmasque_Edge_Type, number, 0);
    edge->start = start;
    edge->end = end;
    Inc_Xmasque_Element_Use(&start->header);
    Inc_Xmasque_Element_Use(&end->header);
    edge->sagitta = sagitta;
    // The kind follows from the sagitta: 0.0 gives 0, while 0.25 or -0.25 gives 1. Both places
    // that set the sagitta must keep the two in step.
    edge->kind = sagitta != 0.0 ? 1 : 0;
    return edge;
}

int Set_Xmasque_Edge_Sagitta(XmasqueEdge *edge, double sagitta)
{
    if (!edge || !std::isfinite(sagitta))
        return 0;
    edge->sagitta = sagitta;
    edge->kind = sagitta != 0.0 ? 1 : 0;
    return 1;
}

void Free_Xmasque_Edge(XmasqueEdge *edge)
{
    if (!edge || edge->header.owner)
        return;
    if (edge->start)
        Dec_Xmasque_Element_Use(&edge->start->header);
    if (edge->end)
        Dec_Xmasque_Element_Use(&edge->end->header);
    Free_Block(XMASQUE_SRC, __LINE__, "XmasqueEdge", edge);
}

// ---------------------------------------------------------------- groups

XmasqueGroup *Create_Xmasque_Point_Group(int number, XmasqueLaw *law)
{
    return create_group(number, XMASQUE_GROUP_POINTS, law, true);
}

XmasqueGroup *Create_Xmasque_Polygon_Group(int number, XmasqueLaw *law)
{
    return create_group(number, XMASQUE_GROUP_POLYGON, law, true);
}

XmasqueGroup *Create_Xmasque_Line_Group(int number, XmasqueLaw *law)
{
    return create_group(number, XMASQUE_GROUP_LINES, law, true);
}

// The centre is counted only after the group exists, so a failed creation leaves the node's use
// count as it was.
XmasqueGroup *Create_Xmasque_Circle_Group(int number, XmasqueLaw *law, XmasqueNode *centre, double radius)
{
    if (!centre || !std::isfinite(radius))
        return nullptr;
    XmasqueGroup *g = create_group(number, XMASQUE_GROUP_CIRCLE, law, false);
    if (!g)
        return nullptr;
    g->centre = centre;
    g->radius = radius;
    Inc_Xmasque_Element_Use(&centre->header);
    return g;
}

// A null node is passed on as a null element, which add_member refuses; taking the header's
// address through a null pointer is avoided.
XmasqueGroupMember *Add_Xmasque_Group_Point(XmasqueGroup *group, XmasqueNode *node, double area)
{
    return add_member(group, XMASQUE_GROUP_POINTS, node ? &node->header : nullptr, area);
}

// A polygon edge carries no value, so the edge itself goes into the list, without a member record.
// The order of the calls is the order in which the edges are later read back.
int Add_Xmasque_Polygon_Edge(XmasqueGroup *group, XmasqueEdge *edge)
{
    if (!group || group->kind != XMASQUE_GROUP_POLYGON || !edge)
        return 0;
    const int count = Get_PtrArr_Count(group->members);
    Set_PtrArr_Item(group->members, count, edge);
    if (Get_PtrArr_Item(group->members, count) != edge)
        return 0;
    Inc_Xmasque_Element_Use(&edge->header);
    return 1;
}

XmasqueGroupMember *Add_Xmasque_Group_Line(XmasqueGroup *group, XmasqueEdge *edge, double thickness)
{
    return add_member(group, XMASQUE_GROUP_LINES, edge ? &edge->header : nullptr, thickness);
}

int Get_Xmasque_Point_Count(const XmasqueGroup *group)
{
    return member_count(group, XMASQUE_GROUP_POINTS);
}

XmasqueGroupMember *Get_Xmasque_Point(const XmasqueGroup *group, int i)
{
    return static_cast<XmasqueGroupMember *>(member_at(group, XMASQUE_GROUP_POINTS, i));
}

int Get_Xmasque_Polygon_Edge_Count(const XmasqueGroup *group)
{
    return member_count(group, XMASQUE_GROUP_POLYGON);
}

XmasqueEdge *Get_Xmasque_Polygon_Edge(const XmasqueGroup *group, int i)
{
    return static_cast<XmasqueEdge *>(member_at(group, XMASQUE_GROUP_POLYGON, i));
}

int Get_Xmasque_Line_Count(const XmasqueGroup *group)
{
    return member_count(group, XMASQUE_GROUP_LINES);
}

XmasqueGroupMember *Get_Xmasque_Line(const XmasqueGroup *group, int i)
{
    return static_cast<XmasqueGroupMember *>(member_at(group, XMASQUE_GROUP_LINES, i));
}

// Points a member at another element and moves the use count along with it. The new element must
// have the type of the old one, so a point stays on a node and a line on an edge. Passing the
// current element succeeds and changes no count.
int Set_Xmasque_Member_Element(XmasqueGroupMember *member, XmasqueElement *element)
{
    if (!member || !element)
        return 0;
    if (member->element && member->element->type != element->type)
        return 0;
    if (element->type != &Xmasque_Node_Type && element->type != &Xmasque_Edge_Type)
        return 0;
    if (member->element != element) {
        Dec_Xmasque_Element_Use(member->element);
        Inc_Xmasque_Element_Use(element);
        member->element = element;
    }
    return 1;
}

int Set_Xmasque_Member_Value(XmasqueGroupMember *member, double value)
{
    if (!member || !std::isfinite(value))
        return 0;
    member->value = value;
    return 1;
}

int Set_Xmasque_Circle_Radius(XmasqueGroup *group, double radius)
{
    if (!group || group->kind != XMASQUE_GROUP_CIRCLE || !std::isfinite(radius))
        return 0;
    group->radius = radius;
    return 1;
}

int Set_Xmasque_Group_Prestrain(XmasqueGroup *group, const XmasquePrestrain *prestrain)
{
    if (!group)
        return 0;
    // Checks all three components before anything is stored, so a refused call leaves the old
    // prestrain in place. A null pointer skips the check.
    if (prestrain && !(std::isfinite(prestrain->eps0) && std::isfinite(prestrain->ky) && std::isfinite(prestrain->kz)))
        return 0;
    // A strain that isn't active is stored as all zeros, which gives every such group the same
    // stored form.
    if (Is_Xmasque_Initial_Strain_Active(prestrain))
        group->prestrain = *prestrain;
    else
        group->prestrain = XmasquePrestrain{};
    mark_stale(group->header.owner, &group->header);
    return 1;
}

// A null group yields the default pair of 0 and 1.0, the same that a new group starts with, and
// still counts as success.
int Get_Xmasque_Group_Weight(XmasqueGroupWeight *out, const XmasqueGroup *group)
{
    if (!out)
        return 0;
    *out = group ? group->weight : XmasqueGroupWeight{0, 1.0};
    return 1;
}

// Sets a new weight and hands back the previous one. Without a group or a new weight, out gets the
// default and the result is 0; a weight that isn't finite is refused with out left untouched.
int Swap_Xmasque_Group_Weight(XmasqueGroupWeight *out, XmasqueGroup *group, const XmasqueGroupWeight *weight)
{
    if (!group || !weight) {
        if (out)
            *out = XmasqueGroupWeight{0, 1.0};
        return 0;
    }
    if (!std::isfinite(weight->weight))
        return 0;
    if (out)
        *out = group->weight;
    group->weight = *weight;
    return 1;
}

int Get_Xmasque_Group_Law_Params(XmasqueLawParams *out, const XmasqueGroup *group)
{
    if (!out)
        return 0;
    // Without a group, the parameters of the built-in law B35 serve as the default.
    if (!group) {
        *out = Find_Xmasque_Builtin_Law("B35")->params;
        return 1;
    }
    if (!group->law)
        return 0;
    *out = group->law->params;
    return 1;
}

// Exchanges the parameters of the group's law. The law may be shared, so the change reaches every
// group that uses it. With params null this is a plain read that returns 1.
int Swap_Xmasque_Group_Law_Params(XmasqueLawParams *out, XmasqueGroup *group, const XmasqueLawParams *params)
{
    if (!group) {
        if (out)
            *out = Find_Xmasque_Builtin_Law("B35")->params;
        return 0;
    }
    if (!group->law)
        return 0;
    // A full copy is taken before anything is written, so out may be the same object as params.
    const XmasqueLawParams old = group->law->params;
    if (params) {
        // A built-in law is never altered, and new values must pass the check against the law's
        // own flags. On refusal the law is unchanged, but out still receives the current values.
        if (Is_Xmasque_Builtin_Law(group->law) ||
            Check_Xmasque_Law_Params(group->law->flags, params) != XMASQUE_LAW_OK) {
            if (out)
                *out = old;
            return 0;
        }
        group->law->params = *params;
    }
    if (out)
        *out = old;
    return 1;
}

// Releases each use the group holds before its own memory goes. Nodes and edges are only released,
// not freed, and a group still in a section is left alone.
void Free_Xmasque_Group(XmasqueGroup *group)
{
    if (!group || group->header.owner)
        return;
    switch (group->kind) {
    case XMASQUE_GROUP_POINTS:
    case XMASQUE_GROUP_LINES:
        for (int i = 0; i < Get_PtrArr_Count(group->members); i++) {
            XmasqueGroupMember *m = static_cast<XmasqueGroupMember *>(Get_PtrArr_Item(group->members, i));
            if (!m)
                continue;
            Dec_Xmasque_Element_Use(m->element);
            Free_Block(XMASQUE_SRC, __LINE__, "XmasqueGroupMember", m);
        }
        break;
    case XMASQUE_GROUP_POLYGON:
        // The list holds edges directly, so there are no records to free. The cast to the element
        // type relies on the header being the edge's first member.
        for (int i = 0; i < Get_PtrArr_Count(group->members); i++)
            Dec_Xmasque_Element_Use(static_cast<XmasqueElement *>(Get_PtrArr_Item(group->members, i)));
        break;
    case XMASQUE_GROUP_CIRCLE:
        if (group->centre)
            Dec_Xmasque_Element_Use(&group->centre->header);
        break;
    default:
        break;
    }
    Free_PtrArr(group->members);
    if (group->law) {
        // The use is released before the law may be freed, since the count lives in the law
        // itself. The law is freed only if it is a private copy that never reached a section;
        // otherwise the section or the caller still holds it.
        Dec_Xmasque_Element_Use(&group->law->header);
        if (group->owns_law)
            Free_Xmasque_Law(group->law);
    }
    Free_Block(XMASQUE_SRC, __LINE__, "XmasqueGroup", group);
}
