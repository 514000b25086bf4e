// Dialog kit: shared state, binding tables, kept values and area records.
#include "itools/dlg/dlgstate.h"
#include "itools/ubro/ubrosort.h"

#include <cstring>

#include "host/px/hostpx.h"
#include "itools/ubro/ubromsg.h"

// Keeps the one dialog state of the process and runs its bounded stacks of bindings, kept values
// and area records. Get_Dialog_Kit_State sets the state up on first use, and the other functions
// reach it through that call. Bindings and kept values are appended with depth - 1 as their level,
// so searches and drops work from the end and stop at the first entry of a level outside the
// wanted one. Depth is read here but not changed, so it has to be right before anything is added
// or looked up.
static DialogKitState kit;

static void init_kit(void)
{
    std::memset(&kit, 0, sizeof kit);
    kit.area = -1;
    kit.font = DIALOG_FONT;
    kit.text_colour = -1;
    kit.fill_colour = -1;
    kit.fixed_disabled = 0;
    kit.always_enabled = 1;
    kit.format_enable[0] = kit.format_enable[1] = 1;
    kit.escape_area = -1;
    kit.origin_x = kit.origin_y = -1000;
}

static int kit_ready = 0;

DialogKitState *Get_Dialog_Kit_State(void)
{
    if (!kit_ready) {
        init_kit();
        kit_ready = 1;
    }
    return &kit;
}

// Discards kept values without writing them back and starts area_serial at 0 again, so serials
// from before and after a reset cannot be compared.
void Reset_Dialog_Kit_State(void)
{
    init_kit();
    kit_ready = 1;
}

void Begin_Dialog_Area(int area)
{
    DialogKitState *k = Get_Dialog_Kit_State();
    k->area_serial++;
    k->tooltip_count = 0;
    k->hover_count = 0;
    k->font = DIALOG_FONT;
    k->area = area;
    k->text_colour = Nearest_Color_Index(0, 0, 0);
    k->fill_colour = Nearest_Color_Index(255, 255, 255);
    k->origin_x = k->origin_y = -1000;
    // Runs from the end so that the latest registration wins when one view area is registered
    // twice.
    for (int i = k->area_count - 1; i >= 0; i--) {
        const DialogAreaRecord &r = k->areas[i];
        if (r.view_area == area) {
            k->escape_area = r.escape_area;
            k->origin_x = r.x1;
            k->origin_y = r.y1;
            k->dx = r.dx;
            k->dy = r.dy;
            break;
        }
    }
}

int Get_Dialog_Area_Serial(void)
{
    return Get_Dialog_Kit_State()->area_serial;
}

int Get_Dialog_Depth(void)
{
    return Get_Dialog_Kit_State()->depth;
}

int Get_Dialog_Level(void)
{
    return Get_Dialog_Kit_State()->depth - 1;
}

static void table_full(const char *what)
{
    Show_Error_Message("Zu viele %s im Dialog, der Wert wird nicht gebunden", what);
}

// The entry of the current level for the address in one of the binding
// tables (the level's entries are the last ones), or null.
template <typename Binding, typename Value>
static Binding *find_binding(DialogBindingTable<Binding> &table, const Value *value)
{
    // An entry of an outer level ends the search, so a value bound at level 0 is not found while
    // level 1 is current and can get an entry of its own there.
    int level = Get_Dialog_Level();
    for (int i = table.count - 1; i >= 0 && table.entries[i].level == level; i--)
        if (table.entries[i].value == value)
            return &table.entries[i];
    return nullptr;
}

// A new entry at the end of a binding table for the current level, or null
// (with the message) when the table is full.
template <typename Binding>
static Binding *new_binding(DialogBindingTable<Binding> &table, const char *what)
{
    if (table.count >= DIALOG_MAX_BINDINGS) {
        table_full(what);
        return nullptr;
    }
    Binding *b = &table.entries[table.count++];
    b->level = Get_Dialog_Level();
    return b;
}

// Drops the entries the level and the levels inside it registered.
template <typename Binding>
static void drop_bindings(DialogBindingTable<Binding> &table, int level)
{
    // Needs levels that do not fall towards the end: with levels 0, 1, 1, 2 a drop of level 1
    // removes three entries and leaves the first.
    while (table.count > 0 && table.entries[table.count - 1].level >= level)
        table.count--;
}

DialogScaleBinding *Find_Dialog_Scale_Binding(const double *value)
{
    DialogKitState *k = Get_Dialog_Kit_State();
    return find_binding(k->scale, value);
}

DialogScaleBinding *Add_Dialog_Scale_Binding(double *value, double factor)
{
    DialogKitState *k = Get_Dialog_Kit_State();
    DialogScaleBinding *b = new_binding(k->scale, "Felder in anderen Einheiten");
    if (b) {
        b->value = value;
        b->factor = factor;
    }
    return b;
}

DialogIntBinding *Find_Dialog_Int_Binding(const int *value)
{
    DialogKitState *k = Get_Dialog_Kit_State();
    return find_binding(k->ints, value);
}

DialogIntBinding *Add_Dialog_Int_Binding(int *value)
{
    DialogKitState *k = Get_Dialog_Kit_State();
    DialogIntBinding *b = new_binding(k->ints, "Ganzzahlfelder");
    if (b) {
        b->value = value;
        // The shadow starts at the int's present value, so an unedited field writes the same
        // number back. The int must be set already, as it is read here.
        b->shadow = *value;
    }
    return b;
}

DialogRangeBinding *Find_Dialog_Range_Binding(const double *value)
{
    DialogKitState *k = Get_Dialog_Kit_State();
    return find_binding(k->range, value);
}

DialogRangeBinding *Add_Dialog_Range_Binding(double *value, double min, double max)
{
    DialogKitState *k = Get_Dialog_Kit_State();
    DialogRangeBinding *b = new_binding(k->range, "Felder mit Wertebereich");
    if (b) {
        b->value = value;
        b->min = min;
        b->max = max;
    }
    return b;
}

void Drop_Dialog_Scale_Bindings(int level)
{
    DialogKitState *k = Get_Dialog_Kit_State();
    drop_bindings(k->scale, level);
}

void Drop_Dialog_Int_Bindings(int level)
{
    DialogKitState *k = Get_Dialog_Kit_State();
    drop_bindings(k->ints, level);
}

void Drop_Dialog_Range_Bindings(int level)
{
    DialogKitState *k = Get_Dialog_Kit_State();
    drop_bindings(k->range, level);
}

int Round_Dialog_Shadow(double shadow) { return Round_Half_Away(shadow); }

void Save_Dialog_Value(void *value, int size)
{
    DialogKitState *k = Get_Dialog_Kit_State();
    int level = Get_Dialog_Level();
    if (level < 0 || !value || size <= 0)
        return;
    // The first copy of a level stays: a page built again after an edit would otherwise keep the
    // edited value, and a cancel would not bring back the old one.
    for (int i = k->saved_count - 1; i >= 0 && k->saved[i].level == level; i--)
        if (k->saved[i].value == value)
            return;
    // Both a full table and a value above 272 bytes end here, with the same message and nothing
    // kept.
    if (k->saved_count >= DIALOG_MAX_SAVED || size > DIALOG_SAVED_SIZE) {
        Show_Error_Message("Zu viele Eingabefelder im Dialog, Abbrechen kann den Wert nicht zurücksetzen");
        return;
    }
    DialogSavedValue *s = &k->saved[k->saved_count++];
    s->value = value;
    s->size = size;
    s->level = level;
    std::memcpy(s->saved, value, size);
}

void Restore_Dialog_Values(int level)
{
    DialogKitState *k = Get_Dialog_Kit_State();
    // Latest first matters when two levels kept the same address: if level 0 kept 5 and level 1
    // kept 7, restoring level 0 writes 7, then 5, and the oldest value stands. The addresses must
    // still be valid at this point.
    while (k->saved_count > 0 && k->saved[k->saved_count - 1].level >= level) {
        DialogSavedValue *s = &k->saved[--k->saved_count];
        std::memcpy(s->value, s->saved, s->size);
    }
}

void Drop_Dialog_Values(int level)
{
    DialogKitState *k = Get_Dialog_Kit_State();
    while (k->saved_count > 0 && k->saved[k->saved_count - 1].level >= level)
        k->saved_count--;
}

int Push_Dialog_Area_Record(const DialogAreaRecord *rec)
{
    DialogKitState *k = Get_Dialog_Kit_State();
    if (!rec)
        return 0;
    if (k->area_count >= DIALOG_MAX_AREAS) {
        Show_Error_Message("Zu viele offene Dialogbereiche");
        return 0;
    }
    // Copies the record, so the caller's may go, but dx and dy still point to the ints the caller
    // named.
    k->areas[k->area_count++] = *rec;
    return 1;
}

int Pop_Dialog_Area_Record(void)
{
    DialogKitState *k = Get_Dialog_Kit_State();
    if (k->area_count <= 0)
        return 0;
    k->area_count--;
    return 1;
}
