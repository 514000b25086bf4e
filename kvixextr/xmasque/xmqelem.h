// General cross-section: the common head of every element (law, node, edge,
// group, section), the five element kinds, the module mode word and the small
// records that the whole module shares (strain plane, initial strain, axes).
//
// Conventions of the module: every function checks its pointers and answers 0
// or null without a message for a missing one. Strains are per mille for the
// built-in laws, stresses kN/m²; lengths are in the creator's unit.
#pragma once

struct XmasqueSection;

// Static descriptor of an element kind; the five descriptors below are the
// only ones and are never freed.
struct XmasqueElementType {
    const char *long_name; // "Spannungsdehnungslinie", ...
    const char *code;      // one letter, used in the text records
    int kind;              // XMASQUE_KIND_*
};

enum {
    XMASQUE_KIND_LAW = 0,
    XMASQUE_KIND_NODE = 1,
    XMASQUE_KIND_EDGE = 2,
    XMASQUE_KIND_GROUP = 3,
    XMASQUE_KIND_SECTION = 4
};

extern const XmasqueElementType Xmasque_Law_Type;     // "M"
extern const XmasqueElementType Xmasque_Node_Type;    // "N"
extern const XmasqueElementType Xmasque_Edge_Type;    // "E"
extern const XmasqueElementType Xmasque_Group_Type;   // "G"
extern const XmasqueElementType Xmasque_Section_Type; // "Q"

// The descriptor of a kind (0 to 4), null for any other value.
const XmasqueElementType *Get_Xmasque_Element_Type_Of_Kind(int kind);

// Head of every element record (its first field).
struct XmasqueElement {
    const XmasqueElementType *type;
    int number;          // the creator's number, not checked for uniqueness
    int internal_number; // unique within a section; 0 = not yet given
    int use_count;       // references from other elements (bookkeeping only)
    // The section whose list holds the element, null while it is in none.
    // Set by the section's add functions and cleared by its remove
    // functions; an element is in at most one list of one section.
    XmasqueSection *owner;
};

// Element header. Every function accepts a null element and then does
// nothing, answering 0 or null. The built-in laws are shared by the whole
// process and never change: the setters and the use counters leave them as
// they are (and answer 0 or null for them).
XmasqueElement *Init_Xmasque_Element(XmasqueElement *element, const XmasqueElementType *type, int number,
                                     int use_count);
// Copies type, number, internal number and use count from a header record (as
// read from a file); the owner stays. 1, or 0 for a missing argument or a
// built-in law.
int Set_Xmasque_Element_Header(XmasqueElement *element, const XmasqueElement *header);
int Set_Xmasque_Element_Internal_Number(XmasqueElement *element, int n);
int Inc_Xmasque_Element_Use(XmasqueElement *element);
int Dec_Xmasque_Element_Use(XmasqueElement *element);
int Get_Xmasque_Element_Use(const XmasqueElement *element);
int Get_Xmasque_Element_Number(const XmasqueElement *element);
int Get_Xmasque_Element_Internal_Number(const XmasqueElement *element);
const XmasqueElementType *Get_Xmasque_Element_Type(const XmasqueElement *element);

// Match callbacks of Find_PtrArr_Item. The item is an element, the key the
// pointer itself (same element) or a pointer to an int (number, internal
// number); the number callbacks answer 0 for a null item or key.
int Check_Xmasque_Same_Element(const void *item, const void *key);
int Check_Xmasque_Number(const void *item, const void *key);
int Check_Xmasque_Internal_Number(const void *item, const void *key);

// Strain plane, four doubles in one of two forms:
//   polar:     angle (rad), eps0, kappa, w   strain eps0 + kappa (y cos angle + z sin angle) - w omega
//   Cartesian: eps0, ky, kz, w               strain eps0 + ky y + kz z - w omega
struct XmasqueStrainPlane {
    double v[4];
};
enum {
    XMASQUE_POLAR_ANGLE = 0,
    XMASQUE_POLAR_EPS0 = 1,
    XMASQUE_POLAR_KAPPA = 2,
    XMASQUE_CART_EPS0 = 0,
    XMASQUE_CART_KY = 1,
    XMASQUE_CART_KZ = 2,
    XMASQUE_PLANE_W = 3
};

// Initial strain plane of a group: strain at the origin of the section
// coordinates and its gradients along y and z; active with flag 0x10000.
struct XmasquePrestrain {
    double eps0, ky, kz;
    int flags;
};
enum { XMASQUE_PRESTRAIN_ACTIVE = 0x10000 };

// Axes: origin and angle (rad) of the working y axis against the section's y.
struct XmasqueAxes {
    double y0, z0, alpha;
};

// Module mode word (process-wide, 0 at start). Bit 0x10000 lets the groups'
// initial strains take part; no other bit is read. Callers that change it for
// one calculation save the old value and put it back.
enum { XMASQUE_MODE_INITIAL_STRAINS = 0x10000 };
int Get_Xmasque_Mode(void);
void Set_Xmasque_Mode(int mode);

// 1 when the mode has bit 0x10000, the record is given, its flags have bit
// 0x10000 and one of eps0, ky, kz is not 0.
int Is_Xmasque_Initial_Strain_Active(const XmasquePrestrain *prestrain);
// The same rule judged under the given mode word instead of the module's.
int Is_Xmasque_Initial_Strain_Active_In_Mode(const XmasquePrestrain *prestrain, int mode);

// Puts the module's process-wide state back to its start (mode word 0).
void Reset_Xmasque_Module_State(void);
