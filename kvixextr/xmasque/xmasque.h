// General cross-section: the section model. A section holds nodes (points of
// the section plane), edges (lines between two nodes), stress-strain laws and
// groups that give material to geometry: points with areas (bars), a polygon
// bounded by edges, a full circle around a node, or thin lines along edges
// with a thickness. Every element is a heap record that starts with an
// XmasqueElement; the section owns its four lists and every element in them.
//
// Building a section: create it; create and add the laws; create each group
// with its law and add it; create and add the nodes; create the edges between
// added nodes, add them, and attach edges or members to the groups.
//
// Polygons whose edges run counter-clockwise (y to the right, z up) count
// positive, clockwise ones are holes; a circle with a negative radius is a
// hole.
#pragma once
#include "kvixextr/xmasque/xmqlaw.h"
#include "vyrlib/ptrarr.h"

struct XmasqueHull;

struct XmasqueNode {
    XmasqueElement header; // type "N"
    double y, z;           // section coordinates
    double yl, zl;         // the same point in the section's working axes
};

struct XmasqueEdge {
    XmasqueElement header; // type "E"
    int kind;              // 0 straight, 1 circular arc (exactly when the sagitta is not 0)
    XmasqueNode *start, *end;
    double sagitta; // height of the arc over the chord; the analysis uses the chord
};

// Member of a point group {node, area} or of a line group {edge, thickness}.
struct XmasqueGroupMember {
    XmasqueElement *element;
    double value;
};

struct XmasqueGroupWeight {
    int flag;      // selects groups for the section values
    double weight; // 0 takes the group out of the integration
};

enum { XMASQUE_GROUP_POINTS = 0, XMASQUE_GROUP_POLYGON = 1, XMASQUE_GROUP_CIRCLE = 2, XMASQUE_GROUP_LINES = 3 };

struct XmasqueGroup {
    XmasqueElement header; // type "G"
    int kind;              // XMASQUE_GROUP_*
    XmasqueLaw *law;       // raises the law's use count
    PtrArr *members;       // kinds 0 and 3: XmasqueGroupMember; kind 1: XmasqueEdge; kind 2: null
    XmasqueNode *centre;   // kind 2 only
    double radius;         // kind 2 only; negative: a hole
    XmasqueGroupWeight weight;
    XmasquePrestrain prestrain;
    // 1 while the law is the group's own copy of a built-in law that stands
    // in no section yet; adding the group to a section moves the copy into
    // the section's law list.
    int owns_law;
};

// Limit strains of a section (per mille), set by Update_Xmasque_Limit_Strains.
struct XmasqueSectionLimits {
    double concrete_lowest; // smallest -|epsu| of the concrete-like laws
    double concrete_peak;   // largest epsD of the concrete-like laws (without them: concrete_lowest)
    double steel_lowest;    // smallest -|epsu| of the steel-like laws
    double steel_highest;   // largest |epsu| of the steel-like laws
};

// State word of a section.
enum : unsigned {
    XMASQUE_SF_LOCAL = 0x1,             // nodes' working coordinates valid for the applied axes
    XMASQUE_SF_LIMITS = 0x2,            // limit strains valid
    XMASQUE_SF_LAWS = 0x4,              // law tables valid
    XMASQUE_SF_HULL = 0x800,            // hull valid for its angle
    XMASQUE_SF_PRESTRAIN_HULL = 0x4000, // the laws' pre-strain planes enter hull, extreme strains and limit planes
    XMASQUE_SF_HULL_LIMITS = 0x8000,    // limit strain planes come from the hull
    XMASQUE_SF_INITIAL_CHECKED = 0x10000,
    XMASQUE_SF_INITIAL_ACTIVE = 0x20000,
    XMASQUE_SF_RESETTABLE = 0x10007 // the flags a reset mask can clear
};

struct XmasqueSection {
    XmasqueElement header; // type "Q", use count 0
    int largest_internal_number;
    PtrArr *nodes;
    PtrArr *edges;
    PtrArr *laws;
    PtrArr *groups; // integration and text records go in this order
    XmasqueAxes axes;
    XmasqueAxes applied_axes;
    XmasqueSectionLimits limits;
    XmasqueLawOptions law_options;
    unsigned flags;
    int extension_length;
    XmasqueHull *hull;
    // followed by extension_length zeroed bytes of the creator
};

// ---- section

// One zeroed block with the record and n extension bytes; null when memory
// runs out or n is negative.
XmasqueSection *Create_Xmasque_Section(int number, int n);
// Frees every group, law, edge and node of the lists, the lists, the hull and
// the section, whatever the use counts. The laws' references are released
// before any law is freed (a law may refer to another law of the list).
void Free_Xmasque_Section(XmasqueSection *section);
void Delete_Xmasque_Section(XmasqueSection *section);
// The creator's extension bytes, null when there are none.
void *Get_Xmasque_Section_Extension(XmasqueSection *section);

// ---- the four lists
//
// Add appends and answers 1 when the element stands at the end of the list
// afterwards. An element whose internal number is <= 0 gets the section's
// largest + 1; one that has a number keeps it and raises the largest. Adding
// neither checks numbers nor changes use counts. Refused with 0, beyond the
// plain rule: an element that already stands in a list (of this or another
// section, which would free it twice), a built-in law (add a copy), and an
// internal number that would run past the largest int.
// Remove takes the element at the index out of the list and answers it (null
// when out of range); it is neither freed nor released. Adding and removing
// make the section's data derived from the element stale, so that the next
// Update_Xmasque_Section redoes it: nodes the working coordinates, laws the
// limit strains and law tables, groups the initial-strain check, and all of
// them the hull.
int Add_Xmasque_Node(XmasqueSection *section, XmasqueNode *node);
int Add_Xmasque_Edge(XmasqueSection *section, XmasqueEdge *edge);
int Add_Xmasque_Law(XmasqueSection *section, XmasqueLaw *law);
// A group that owns its law (a copy of a built-in law) has that law appended
// to the law list first; when the group cannot be appended nothing changes.
int Add_Xmasque_Group(XmasqueSection *section, XmasqueGroup *group);

XmasqueNode *Remove_Xmasque_Node(XmasqueSection *section, int index);
XmasqueEdge *Remove_Xmasque_Edge(XmasqueSection *section, int index);
XmasqueLaw *Remove_Xmasque_Law(XmasqueSection *section, int index);
XmasqueGroup *Remove_Xmasque_Group(XmasqueSection *section, int index);

int Get_Xmasque_Node_Count(const XmasqueSection *section);
int Get_Xmasque_Edge_Count(const XmasqueSection *section);
int Get_Xmasque_Law_Count(const XmasqueSection *section);
int Get_Xmasque_Group_Count(const XmasqueSection *section);

// Index by identity, -1 when absent.
int Get_Xmasque_Node_Index(const XmasqueSection *section, const XmasqueNode *node);
int Get_Xmasque_Edge_Index(const XmasqueSection *section, const XmasqueEdge *edge);
int Get_Xmasque_Law_Index(const XmasqueSection *section, const XmasqueLaw *law);
int Get_Xmasque_Group_Index(const XmasqueSection *section, const XmasqueGroup *group);

XmasqueNode *Get_Xmasque_Node(const XmasqueSection *section, int index);
XmasqueEdge *Get_Xmasque_Edge(const XmasqueSection *section, int index);
XmasqueLaw *Get_Xmasque_Law(const XmasqueSection *section, int index);
XmasqueGroup *Get_Xmasque_Group(const XmasqueSection *section, int index);

// The first element in list order with that number / internal number.
XmasqueNode *Find_Xmasque_Node(const XmasqueSection *section, int number);
XmasqueEdge *Find_Xmasque_Edge(const XmasqueSection *section, int number);
XmasqueLaw *Find_Xmasque_Law(const XmasqueSection *section, int number);
XmasqueGroup *Find_Xmasque_Group(const XmasqueSection *section, int number);
XmasqueNode *Find_Xmasque_Node_By_Internal_Number(const XmasqueSection *section, int n);
XmasqueEdge *Find_Xmasque_Edge_By_Internal_Number(const XmasqueSection *section, int n);
XmasqueLaw *Find_Xmasque_Law_By_Internal_Number(const XmasqueSection *section, int n);
XmasqueGroup *Find_Xmasque_Group_By_Internal_Number(const XmasqueSection *section, int n);

// ---- nodes and edges
//
// Coordinates, sagittas, areas, thicknesses, radii and initial strains must
// be finite: a function given NaN or an infinity answers 0 or null and
// changes nothing.

// y', z' = y, z at creation.
XmasqueNode *Create_Xmasque_Node(int number, double y, double z);
// Sets y, z only (the working copies stay until the axes are applied again,
// which the next Update_Xmasque_Section of the node's section does).
int Set_Xmasque_Node_Coords(XmasqueNode *node, double y, double z);
// Does nothing for a node that stands in a section (the section frees it).
void Free_Xmasque_Node(XmasqueNode *node);

// Null when a node is missing; both nodes' use counts +1; kind 1 when the
// sagitta is not 0.
XmasqueEdge *Create_Xmasque_Edge(int number, XmasqueNode *start, XmasqueNode *end, double sagitta);
int Set_Xmasque_Edge_Sagitta(XmasqueEdge *edge, double sagitta);
// Both nodes' use counts -1, then freed; nothing for an edge in a section.
void Free_Xmasque_Edge(XmasqueEdge *edge);

// ---- groups
//
// Created with a law (null without one), whose use count rises; an empty
// member list, weight {0, 1.0}, initial strain zero. With a built-in law the
// group gets a copy of its own (Copy_Xmasque_Law, internal number 0, use
// count 1), so that nothing done through the group changes the shared record.
XmasqueGroup *Create_Xmasque_Point_Group(int number, XmasqueLaw *law);
XmasqueGroup *Create_Xmasque_Polygon_Group(int number, XmasqueLaw *law);
XmasqueGroup *Create_Xmasque_Line_Group(int number, XmasqueLaw *law);
// Null when law or node is missing; both use counts +1.
XmasqueGroup *Create_Xmasque_Circle_Group(int number, XmasqueLaw *law, XmasqueNode *centre, double radius);

// Kind 0 only: the member appended, the node's use count +1; null otherwise.
XmasqueGroupMember *Add_Xmasque_Group_Point(XmasqueGroup *group, XmasqueNode *node, double area);
// Kind 1 only: the edge appended, its use count +1; 0 otherwise.
int Add_Xmasque_Polygon_Edge(XmasqueGroup *group, XmasqueEdge *edge);
// Kind 3 only: as for points.
XmasqueGroupMember *Add_Xmasque_Group_Line(XmasqueGroup *group, XmasqueEdge *edge, double thickness);

int Get_Xmasque_Point_Count(const XmasqueGroup *group);
XmasqueGroupMember *Get_Xmasque_Point(const XmasqueGroup *group, int i);
int Get_Xmasque_Polygon_Edge_Count(const XmasqueGroup *group);
XmasqueEdge *Get_Xmasque_Polygon_Edge(const XmasqueGroup *group, int i);
int Get_Xmasque_Line_Count(const XmasqueGroup *group);
XmasqueGroupMember *Get_Xmasque_Line(const XmasqueGroup *group, int i);

// When different: the old element's use count -1, the new one's +1. The new
// element must be of the old one's kind (a node stays a node, an edge an
// edge): 0 for a null element or another kind.
int Set_Xmasque_Member_Element(XmasqueGroupMember *member, XmasqueElement *element);
int Set_Xmasque_Member_Value(XmasqueGroupMember *member, double value);
// Kind 2 only.
int Set_Xmasque_Circle_Radius(XmasqueGroup *group, double radius);

// Copies the record into the group when it is active at the time of the call
// (Is_Xmasque_Initial_Strain_Active), else sets the group's record to zero.
// The initial-strain check of the group's section is redone at its next
// update.
// 0 for a missing group and for non-finite values (nothing changes).
int Set_Xmasque_Group_Prestrain(XmasqueGroup *group, const XmasquePrestrain *prestrain);
// The group's weight; without a group {0, 1.0}.
int Get_Xmasque_Group_Weight(XmasqueGroupWeight *out, const XmasqueGroup *group);
// Copies the group's weight out and stores the new one; with group or new
// record missing out = {0, 1.0} and nothing is stored (answer 0).
int Swap_Xmasque_Group_Weight(XmasqueGroupWeight *out, XmasqueGroup *group, const XmasqueGroupWeight *weight);
// The ten parameters of the group's law; without a group those of "B35"; a
// group without a law leaves out unchanged (answer 0).
int Get_Xmasque_Group_Law_Params(XmasqueLawParams *out, const XmasqueGroup *group);
// Copies the law's parameters out and, when new ones are given, stores them in
// the law (the section's flag 0x4 is not touched; use Set_Xmasque_Law_Params
// when the tables must be rebuilt). Answers 1 when the group's parameters were
// copied out (and the new ones stored); 0 without a group (out takes the
// "B35" parameters), for a group without a law (out unchanged) and when the
// new parameters fail Check_Xmasque_Law_Params (out takes the old ones, the
// law keeps them).
int Swap_Xmasque_Group_Law_Params(XmasqueLawParams *out, XmasqueGroup *group, const XmasqueLawParams *params);

// Releases members, list, centre and law and frees the group (and its own law
// copy). Does nothing for a group that stands in a section.
void Free_Xmasque_Group(XmasqueGroup *group);
