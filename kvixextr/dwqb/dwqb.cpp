// The one current thin-walled model: nodes, lines, error word, export arrays.
#include "kvixextr/dwqb/dwqb.h"

#include <cstring>

#include "vyrlib/vyrmem.h"
#include "kvixextr/dwqb/dwqbcell.h"
#include "kvixextr/dwqb/dwqbgeom.h"
#include "kvixextr/dwqb/dwqblmod.h"
#include "kvixextr/dwqb/dwqbplas.h"
#include "kvixextr/dwqb/dwqbops.h"
#include "kvixextr/dwqb/dwqbrbuf.h"
#include "kvixextr/dwqb/dwqbsval.h"
#include "kvixextr/dwqb/dwqbtree.h"
#include "kvixextr/dwqb/dwqbwing.h"
#include "kvixextr/dwqb/dwqbwlin.h"
#include "kvixextr/dwqb/dwqbxmq.h"

// Holds one thin-walled section as module-wide state and builds, searches, exports and clears it.
// A caller resets the model, adds nodes and then adds lines, which look up their end nodes by id,
// so the nodes must come first. Failures on the way land in one shared error word instead of
// stopping the build. Freed nodes and lines go to free lists and serve the next model, so a
// pointer kept from an old model may later show a different record.
int DWQB_Error = 0;
int DWQB_Force_Outline = 0;
int DWQB_Force_Face_Fibres = 0;
DwqbModel DWQB_Model;
static const DwqbSectionHeader Initial_Header = {{' ', '\0'}, {-1, -1, -1}, 0, 0, 0, {}, 0};
DwqbSectionHeader DWQB_Header = Initial_Header;
SectionValues DWQB_Values;
int DWQB_Values_Computed = 0;
void (*DWQB_Release_PLO_Section)(void *section) = nullptr;

// The first error wins, so later failures that follow from it do not hide it. With 5 stored, a 6
// replaces it; with 6 stored, a 5 is dropped. The caller gets its own code back either way.
int Set_DWQB_Error(int code)
{
    if (DWQB_Error == 0 || (DWQB_Error == DWQB_ERR_PRINCIPAL && code != 0)) DWQB_Error = code;
    return code;
}

int Is_DWQB_Outline_Mode(void)
{
    return DWQB_Force_Outline != 0 || (DWQB_Header.settings & 0x1000) != 0;
}

// The nodes and lines stand in doubly linked lists (head to tail); records
// that are no longer used wait in a free list for reuse.

// Puts the whole list in front of the free list and empties it.
template <class T>
static void recycle_list(T **head, T **tail, T **free_list)
{
    if (*head) {
        (*tail)->next = *free_list;
        if (*free_list) (*free_list)->prev = *tail;
        *free_list = *head;
    }
    *head = *tail = nullptr;
}

// A zeroed record, from the free list or a new block; none (and the error
// set) when there is no memory.
template <class T>
static T *take_record(T **free_list)
{
    T *r = *free_list;
    if (r) {
        *free_list = r->next;
        if (*free_list) (*free_list)->prev = nullptr;
    } else {
        r = static_cast<T *>(Alloc_Block(__FILE__, __LINE__, "null", sizeof(T)));
        if (!r) {
            Set_DWQB_Error(DWQB_ERR_NO_MEMORY);
            return nullptr;
        }
    }
    // Recycled records still hold the values and links of their former use. The zeroing must come
    // after the free list has moved on through next.
    std::memset(r, 0, sizeof *r);
    return r;
}

template <class T>
static void append_record(T *r, T **head, T **tail)
{
    r->prev = *tail;
    r->next = nullptr;
    if (*tail)
        (*tail)->next = r;
    else
        *head = r;
    *tail = r;
}

void Release_DWQB_PLO_Sections(void)
{
    DwqbModel *m = &DWQB_Model;
    for (int i = 0; i < 2; i++) {
        if (m->plo_section[i] && DWQB_Release_PLO_Section) DWQB_Release_PLO_Section(m->plo_section[i]);
        m->plo_section[i] = nullptr;
        m->plo_valid[i] = 0;
    }
}

void Free_DWQB_Model(void)
{
    DwqbModel *m = &DWQB_Model;
    DWQB_Error = 0;
    recycle_list(&m->line_head, &m->line_tail, &m->line_free);
    recycle_list(&m->node_head, &m->node_tail, &m->node_free);
    // The last line found is now in the free list, so a lookup by its old id must not return it.
    m->cache_line = nullptr;
    m->cache_id = 0;
    Release_DWQB_PLO_Sections();
    Release_DWQB_Ops_Result();
    Forget_DWQB_Shear_Order_Line();
    // The result tree referred to the lines just recycled.
    Set_DWQB_Result_Roots(nullptr, nullptr);
    // The stored section key stood for the model just freed.
    Invalidate_Section_Values_Cache();
}

// Leaves the forced modes and the release hook as they are; Reset_DWQB_State clears those. The
// export arrays keep old entries, which the zero counts put out of use.
void Reset_DWQB_Model(void)
{
    Free_DWQB_Model();
    std::memset(DWQB_Header.name, 0, sizeof DWQB_Header.name);
    DWQB_Header.name[0] = ' ';
    for (int &d : DWQB_Header.driver) d = -1;
    DWQB_Header.settings = 0;
    DWQB_Header.n_lines = 0;
    DWQB_Header.n_nodes = 0;
    for (double &v : DWQB_Values.v) v = 0.0;
    DWQB_Values_Computed = 0;
    DWQB_Header.n_cells = 0;
}

void Reset_DWQB_State(void)
{
    // Must run before the release hook is cleared below, since it releases the kept sections
    // through that hook.
    Reset_DWQB_Model();
    DWQB_Header = Initial_Header;
    DWQB_Values = SectionValues{};
    DWQB_Force_Outline = 0;
    DWQB_Force_Face_Fibres = 0;
    DWQB_Release_PLO_Section = nullptr;
    Reset_DWQB_Ops_State();
    Set_DWQB_Thin_Central_Iyz(0.0);
    Set_DWQB_Current_Part_Values(nullptr);
    Reset_DWQB_Wing_State();
    Free_DWQB_Result_Buffer();
    Free_DWQB_Cells();
    Reset_DWQB_Line_Mode_Warping_State();
    Free_DWQB_Line_Mode_Buffers();
    Free_DWQB_Plastic_Buffer();
    Reset_DWQB_PLO_State();
    Reset_DWQB_Section_Values_State();
    DWQB_Error = 0;
}

DwqbNode *Add_DWQB_Node(int id, double y, double z)
{
    DwqbModel *m = &DWQB_Model;
    DwqbNode *n = take_record(&m->node_free);
    if (!n) return nullptr;
    n->id = id;
    n->y = y;
    n->z = z;
    append_record(n, &m->node_head, &m->node_tail);
    return n;
}

// The line joins the list even when an end node is missing: it then keeps a null end and raises
// error 6. Without memory nothing is added.
void Add_DWQB_Line(int id, int type, int node_a_id, int node_b_id, const DwqbLineGeometry *geometry)
{
    DwqbModel *m = &DWQB_Model;
    DwqbLine *l = take_record(&m->line_free);
    if (!l) return;
    for (DwqbOutlineSegment &s : l->seg) Init_DWQB_Outline_Segment(&s);
    l->shape.c = 1.0;
    l->shape.tol = 0.001;
    append_record(l, &m->line_head, &m->line_tail);

    static const DwqbLineGeometry zero = {};
    // Absent geometry counts as all zeros, which gives a line of thickness 0.
    const DwqbLineGeometry *g = geometry ? geometry : &zero;
    l->t_m = (g->t_a + g->t_b) * 0.5;
    l->id = id;
    l->type = type;
    l->t_a = g->t_a;
    l->t_b = g->t_b;
    l->beta_a = g->beta_a;
    l->beta_b = g->beta_b;
    for (int i = 0; i < 4; i++) l->radius[i] = g->radius[i];

    // One pass finds both ends. A line whose ends name the same node raises its use count by two.
    for (DwqbNode *n = m->node_head; n; n = n->next) {
        if (n->id == node_a_id) {
            l->node_a = n;
            n->use_count++;
        }
        if (n->id == node_b_id) {
            l->node_b = n;
            n->use_count++;
        }
    }
    if (l->node_a && l->node_b)
        Set_DWQB_Line_Shape(l->node_a->y, l->node_a->z, l->node_b->y, l->node_b->z, g->rise, g->t_a, g->t_b, 0.001,
                            &l->shape);
    else
        Set_DWQB_Error(DWQB_ERR_MISSING_NODE);
}

void Add_DWQB_Line_Const_Thickness(int id, int node_a_id, int node_b_id, double t)
{
    DwqbLineGeometry g = {};
    g.t_a = t;
    g.t_b = t;
    Add_DWQB_Line(id, 0, node_a_id, node_b_id, &g);
}

// Remembers the last hit, so repeated queries for one line skip the search. The pointer is tested
// first because a cleared cache has id 0, which may be a real line id.
DwqbLine *Find_DWQB_Line(int id)
{
    DwqbModel *m = &DWQB_Model;
    if (m->cache_line && m->cache_id == id) return m->cache_line;
    for (DwqbLine *l = m->line_head; l; l = l->next) {
        if (l->id == id) {
            m->cache_line = l;
            m->cache_id = id;
            return l;
        }
    }
    return nullptr;
}

// Returns the segment array inside the line record, so it is valid only until the model is freed.
DwqbOutlineSegment *Get_DWQB_Line_Outline(int id)
{
    DwqbLine *l = Find_DWQB_Line(id);
    return l ? l->seg : nullptr;
}

int Get_DWQB_Line_Type(const DwqbLine *line)
{
    return line ? line->type : 0;
}

int Get_DWQB_Line_Warping(int id, double *omega_a, double *omega_b)
{
    DwqbLine *l = Find_DWQB_Line(id);
    if (!l) return 0;
    if (omega_a) *omega_a = l->omega_a;
    if (omega_b) *omega_b = l->omega_b;
    return 1;
}

// Returns 1 when the model does not fit. Exactly 100 nodes pass; with 101 the first 100 are stored
// and no lines are exported, as the node loop returns first. With too many lines, all nodes and
// the first 100 lines stand.
int Export_DWQB_Model_Arrays(void)
{
    DwqbSectionHeader *h = &DWQB_Header;
    DwqbExportArrays *a = &h->arrays;
    h->n_lines = 0;
    h->n_nodes = 0;
    int k = 0;
    for (DwqbNode *n = DWQB_Model.node_head; n; n = n->next, k++) {
        // The lines below refer to nodes by this position, not by id, hence the nodes are numbered
        // first.
        n->index = k;
        if (k >= DWQB_MAX_EXPORT) {
            h->n_nodes = DWQB_MAX_EXPORT;
            return 1;
        }
        a->node_id[k] = n->id;
        a->node_y[k] = static_cast<float>(n->y);
        a->node_z[k] = static_cast<float>(n->z);
    }
    h->n_nodes = k;
    k = 0;
    for (DwqbLine *l = DWQB_Model.line_head; l; l = l->next, k++) {
        if (k >= DWQB_MAX_EXPORT) {
            h->n_lines = DWQB_MAX_EXPORT;
            return 1;
        }
        a->line_id[k] = l->id;
        a->line_node_a[k] = l->node_a ? l->node_a->index : -1;
        a->line_node_b[k] = l->node_b ? l->node_b->index : -1;
        a->line_t[k] = static_cast<float>(l->t_m);
    }
    h->n_lines = k;
    return 0;
}
