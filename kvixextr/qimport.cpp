// Imported-section list.
#include "kvixextr/qimport.h"

#include "kvixextr/dwqb.h"
#include "kvixextr/profilman.h"
#include "vyrlib/vyrfile.h"
#include "vyrlib/vyrmem.h"

#include <cstring>

// Holds imported sections in one doubly linked list for the whole process, in the order they were
// added. Records enter through New_Qimport_Section and leave through Free_Qimport_Section, which
// keep both ends of the list and the neighbours' links in step. Users are tracked by a plain
// count, and a count of 0 frees nothing until Free_Unused_Qimport_Sections is called. Positions
// are found by walking the list, so freeing a record moves all later ones down by one.
static QimportSection *list_head = nullptr;
static QimportSection *list_tail = nullptr;
static int extensions_on = 0;
static int orvanel_known = -1; // -1 not asked yet

static void append(QimportSection *s)
{
    s->previous = list_tail;
    s->next = nullptr;
    if (list_tail)
        list_tail->next = s;
    else
        list_head = s;
    list_tail = s;
}

// The ends are moved only if they point at s, so a record without neighbours that is not in the
// list leaves them alone.
static void unlink(QimportSection *s)
{
    if (s->previous)
        s->previous->next = s->next;
    else if (list_head == s)
        list_head = s->next;
    if (s->next)
        s->next->previous = s->previous;
    else if (list_tail == s)
        list_tail = s->previous;
    s->previous = s->next = nullptr;
}

QimportSection *New_Qimport_Section(void)
{
    auto *s = static_cast<QimportSection *>(
        Alloc_Zeroed_Block(__FILE__, __LINE__, "QimportSection", 1, sizeof(QimportSection)));
    if (s)
        append(s);
    return s;
}

void Free_Qimport_Section(QimportSection *section)
{
    if (!section)
        return;
    unlink(section);
    Free_Block(__FILE__, __LINE__, "QimportSection text", section->text);
    Free_Block(__FILE__, __LINE__, "QimportSection", section);
}

QimportSection *Copy_Qimport_Section(const QimportSection *section)
{
    if (!section)
        return nullptr;
    // The text is copied before the record is made, so a failed text allocation leaves the list
    // unchanged.
    char *text = nullptr;
    if (section->text && section->size > 0) {
        text = static_cast<char *>(Alloc_Block(__FILE__, __LINE__, "QimportSection text", (size_t)section->size));
        if (!text)
            return nullptr;
        std::memcpy(text, section->text, (size_t)section->size);
        // Forces the terminator inside the counted bytes: with size 5, text[4] becomes NUL
        // whatever the source held.
        text[section->size - 1] = '\0';
    }
    QimportSection *copy = New_Qimport_Section();
    if (!copy) {
        Free_Block(__FILE__, __LINE__, "QimportSection text", text);
        return nullptr;
    }
    copy->kind = section->kind;
    // A source without text gives size 0, even if its own size says otherwise. The references stay
    // 0, so the copy is freed by the next clean-up unless a user is added first.
    copy->size = text ? section->size : 0;
    std::memcpy(copy->name, section->name, sizeof copy->name);
    copy->name[sizeof copy->name - 1] = '\0';
    copy->text = text;
    return copy;
}

QimportSection *Add_Qimport_Section_Ref(QimportSection *section, int n)
{
    if (section)
        section->references += n;
    return section;
}

void Free_Unused_Qimport_Sections(void)
{
    QimportSection *s = list_head;
    while (s) {
        // Fetched first, because s may be gone after the call.
        QimportSection *next = s->next;
        if (s->references <= 0)
            Free_Qimport_Section(s);
        s = next;
    }
}

int Compare_Qimport_Sections(const QimportSection *a, const QimportSection *b)
{
    if (!a || !b)
        return a == b ? 0 : 1;
    if (a->kind != b->kind || a->size != b->size || std::strcmp(a->name, b->name) != 0)
        return 1;
    // Sizes are equal here, so both sections are without text and nothing is left to compare.
    if (a->size <= 0)
        return 0;
    if (!a->text || !b->text)
        return a->text == b->text ? 0 : 1;
    return std::memcmp(a->text, b->text, (size_t)a->size) != 0 ? 1 : 0;
}

QimportSection *Merge_Qimport_Section_Duplicate(QimportSection *section)
{
    if (!section)
        return nullptr;
    // The search starts at the head, so the earliest equal record survives. When another pointer
    // comes back, the caller's own is no longer valid, and positions behind the freed record have
    // shifted.
    for (QimportSection *s = list_head; s; s = s->next) {
        if (s != section && Compare_Qimport_Sections(s, section) == 0) {
            s->references += section->references;
            Free_Qimport_Section(section);
            return s;
        }
    }
    return section;
}

int Get_Qimport_Section_Kind(const QimportSection *section)
{
    return section ? section->kind : 0;
}

const char *Get_Qimport_Section_Name(const QimportSection *section)
{
    return section ? section->name : nullptr;
}

int Get_Qimport_Section_Index(const QimportSection *section)
{
    int position = 1;
    for (const QimportSection *s = list_head; s; s = s->next, ++position)
        if (s == section)
            return position;
    return 0;
}

QimportSection *Get_Qimport_Section_By_Index(int position)
{
    if (position < 1)
        return nullptr;
    QimportSection *s = list_head;
    // Stops at the end of the list: position 4 of 3 sections walks three steps and returns
    // nullptr.
    for (int i = 1; s && i < position; ++i)
        s = s->next;
    return s;
}

int Count_Qimport_Sections(void)
{
    int n = 0;
    for (const QimportSection *s = list_head; s; s = s->next)
        ++n;
    return n;
}

void Reset_Qimport_State(void)
{
    // Freeing the head makes its successor the new head, which is what ends this loop. Records go
    // regardless of their reference counts.
    while (list_head)
        Free_Qimport_Section(list_head);
    list_tail = nullptr;
    extensions_on = 0;
    orvanel_known = -1;
}


FILE *Open_VANO_EIN(const char *mode)
{
    return Open_Prefixed_File("VANO.EIN", mode ? mode : "r");
}

void Enable_Qimport_Extensions(void)
{
    extensions_on = 1;
    DWQB_Force_Outline = 1;
}

int Get_Orvanel_Available(void)
{
    if (!extensions_on)
        return 0;
    // The answer is brought to 0 or 1, so -1 keeps its meaning of not asked. While the extensions
    // are off the question is not put at all, and it is still open when they are switched on.
    if (orvanel_known < 0)
        orvanel_known = Check_Orvanel_Installed() ? 1 : 0;
    return orvanel_known;
}
