// General cross-section: element header, element kinds and the mode word.
#include "kvixextr/xmasque/xmqelem.h"

#include "kvixextr/xmasque/xmqlaw.h"

// Defines one shared type record per element kind and the operations on the common header: setup,
// numbering, use counts and the match functions for list searches. Types are recognised by the
// address of their record, so an element must point at one of these and not at a copy. Functions
// that write to a header refuse null and built-in laws. The mode word is process-wide and decides
// whether initial strains count at all.
const XmasqueElementType Xmasque_Law_Type = {"Spannungsdehnungslinie", "M", XMASQUE_KIND_LAW};
const XmasqueElementType Xmasque_Node_Type = {"Querschnittsknoten", "N", XMASQUE_KIND_NODE};
const XmasqueElementType Xmasque_Edge_Type = {"Querschnittskante", "E", XMASQUE_KIND_EDGE};
const XmasqueElementType Xmasque_Group_Type = {"Querschnittsgruppe", "G", XMASQUE_KIND_GROUP};
const XmasqueElementType Xmasque_Section_Type = {"Querschnitt", "Q", XMASQUE_KIND_SECTION};

namespace {

int g_mode = 0;

// The built-in laws are shared by the whole process: nothing changes them.
bool is_frozen(const XmasqueElement *element)
{
    // The type is checked first, because only a law record may be cast to XmasqueLaw.
    return element && element->type == &Xmasque_Law_Type &&
           Is_Xmasque_Builtin_Law(reinterpret_cast<const XmasqueLaw *>(element));
}

} // namespace

const XmasqueElementType *Get_Xmasque_Element_Type_Of_Kind(int kind)
{
    switch (kind) {
    case XMASQUE_KIND_LAW:
        return &Xmasque_Law_Type;
    case XMASQUE_KIND_NODE:
        return &Xmasque_Node_Type;
    case XMASQUE_KIND_EDGE:
        return &Xmasque_Edge_Type;
    case XMASQUE_KIND_GROUP:
        return &Xmasque_Group_Type;
    case XMASQUE_KIND_SECTION:
        return &Xmasque_Section_Type;
    default:
        return nullptr;
    }
}

// The old type pointer is read before it is set, so the record must be zeroed or already hold a
// valid header. Internal number 0 lets the section assign the next free one when the element is
// added.
XmasqueElement *Init_Xmasque_Element(XmasqueElement *element, const XmasqueElementType *type, int number, int use_count)
{
    if (!element || is_frozen(element))
        return nullptr;
    element->type = type;
    element->number = number;
    element->internal_number = 0;
    element->use_count = use_count;
    element->owner = nullptr;
    return element;
}

// The owner is not copied, so taking over a header does not change which section the element
// belongs to.
int Set_Xmasque_Element_Header(XmasqueElement *element, const XmasqueElement *header)
{
    if (!element || !header || is_frozen(element))
        return 0;
    element->type = header->type;
    element->number = header->number;
    element->internal_number = header->internal_number;
    element->use_count = header->use_count;
    return 1;
}

int Set_Xmasque_Element_Internal_Number(XmasqueElement *element, int n)
{
    if (!element || is_frozen(element))
        return 0;
    element->internal_number = n;
    return 1;
}

int Inc_Xmasque_Element_Use(XmasqueElement *element)
{
    if (!element || is_frozen(element))
        return 0;
    element->use_count++;
    return 1;
}

// Only counts: nothing is freed at 0, and the count may go below it.
int Dec_Xmasque_Element_Use(XmasqueElement *element)
{
    if (!element || is_frozen(element))
        return 0;
    element->use_count--;
    return 1;
}

int Get_Xmasque_Element_Use(const XmasqueElement *element)
{
    return element ? element->use_count : 0;
}

int Get_Xmasque_Element_Number(const XmasqueElement *element)
{
    return element ? element->number : 0;
}

int Get_Xmasque_Element_Internal_Number(const XmasqueElement *element)
{
    return element ? element->internal_number : 0;
}

const XmasqueElementType *Get_Xmasque_Element_Type(const XmasqueElement *element)
{
    return element ? element->type : nullptr;
}

// Compares addresses, so two elements with equal numbers stay distinct.
int Check_Xmasque_Same_Element(const void *item, const void *key)
{
    return item == key;
}

// The item must begin with an XmasqueElement and the key must point to an int; a null on either
// side is no match.
int Check_Xmasque_Number(const void *item, const void *key)
{
    if (!item || !key)
        return 0;
    return static_cast<const XmasqueElement *>(item)->number == *static_cast<const int *>(key);
}

int Check_Xmasque_Internal_Number(const void *item, const void *key)
{
    if (!item || !key)
        return 0;
    return static_cast<const XmasqueElement *>(item)->internal_number == *static_cast<const int *>(key);
}

int Get_Xmasque_Mode(void)
{
    return g_mode;
}

void Set_Xmasque_Mode(int mode)
{
    g_mode = mode;
}

// Needs the mode bit, the record's own flag and at least one nonzero component: a flagged record
// with only kz = 0.5 is active, one with three zeros is not.
int Is_Xmasque_Initial_Strain_Active_In_Mode(const XmasquePrestrain *prestrain, int mode)
{
    if (!(mode & XMASQUE_MODE_INITIAL_STRAINS) || !prestrain)
        return 0;
    if (!(prestrain->flags & XMASQUE_PRESTRAIN_ACTIVE))
        return 0;
    return prestrain->eps0 != 0.0 || prestrain->ky != 0.0 || prestrain->kz != 0.0;
}

// The answer follows the mode at the time of the call, so the same record can become active or
// inactive when the mode changes.
int Is_Xmasque_Initial_Strain_Active(const XmasquePrestrain *prestrain)
{
    return Is_Xmasque_Initial_Strain_Active_In_Mode(prestrain, g_mode);
}

void Reset_Xmasque_Module_State(void)
{
    g_mode = 0;
}
