// Input sheet of a fastener: converters, rows and the four-bolt note.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "material/bolt/fastsheet.h"

#include "itools/screen/scrpal.h"
#include "kvixextr/widgets/viewarea.h"
#include "material/bolt/fasttab.h"
#include "material/matrows.h"
#include "nad/nadset.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The sheet's state: the choice-list tables and the slot length.
struct FastenerSheetState {
    // The choice-list entries below are built on these buffers, which therefore live as long as
    // the program and not just for one build. Names are written with snprintf, so one longer than
    // 23 characters is cut.
    char rivet_texts[3][24];
    char pin_texts[3][24];
    char size_texts[BOLT_SIZE_COUNT][6];
    char class_texts[BOLT_CLASS_COUNT][6];
    ChoiceListEntry kinds[4];
    ChoiceListEntry rivet_materials[3];
    ChoiceListEntry pin_materials[3];
    ChoiceListEntry sizes[BOLT_SIZE_COUNT];
    ChoiceListEntry classes[BOLT_CLASS_COUNT];
    // Shared by all fasteners: converting a second slotted fastener overwrites it. Finish the
    // conversion back for one before starting the next.
    double slot_length; // d_L, mm
};
FastenerSheetState sheet;

// Sheet values of areas (cm²) and forces (kN) come back to the record's mm²
// and N without the rounding error of the unit factor: a value shown and not
// edited returns exactly (to a millionth of the unit).
double from_sheet(double value, double factor)
{
    // A product such as 245.00000000000003 comes back as 245.
    double v = value * factor;
    double snapped = std::round(v * 1e6) / 1e6;
    // For a huge value the multiplication by 1e6 can overflow to infinity; the unrounded product
    // is returned then.
    return std::isfinite(snapped) ? snapped : v;
}

} // namespace

// Hands out the address of the shared value, not a copy: writing through it changes what
// Convert_Fastener_From_Sheet_Units reads. The address stays valid after a reset, though the value
// turns 0.
double *Fastener_Sheet_Slot_Length(void)
{
    return &sheet.slot_length;
}

// Scales the record in place, for example 245 mm² to 2.45 cm² and 172000 N to 172 kN. Calling it
// twice scales twice, so each call needs one matching Convert_Fastener_From_Sheet_Units before the
// record is used in calculation again.
void Convert_Fastener_To_Sheet_Units(FastenerRecord *f)
{
    if (!f)
        return;
    // The size list then shows the size in force, which is what remains selected if the user turns
    // the own dimensions off. Without a valid derived size the chosen one stays.
    if (f->non_standard && Derived_Size_Of(f))
        f->size = f->derived_size;
    // The same for the class list when the strengths are the user's; a derived_class of -1, as
    // before any check, leaves bolt_class alone.
    if (f->user_strengths && Bolt_Class_From_Number(f->derived_class))
        f->bolt_class = f->derived_class;
    f->A *= 0.01;
    f->As *= 0.01;
    f->given_preload *= 0.001;
    // The sheet asks for the whole slot length while the record keeps the extension: 4 + 20 + 2
    // gives 26 mm. For normal and oversize holes the shared value is left as it was.
    if (f->hole_type > HOLE_OVERSIZE)
        sheet.slot_length = f->hole_extra + f->d + f->dd;
}

// Undoes the scaling and then checks the record. The order matters, because the check works on mm²
// and N.
CheckResult Convert_Fastener_From_Sheet_Units(FastenerRecord *f)
{
    if (!f)
        return CHECK_FAILED;
    f->A = from_sheet(f->A, 100.0);
    f->As = from_sheet(f->As, 100.0);
    f->given_preload = from_sheet(f->given_preload, 1000.0);
    // The inverse of the sum above: 26 - (20 + 2) gives an extension of 4 mm. It uses the d and dd
    // the record holds now, before the check runs.
    if (f->hole_type > HOLE_OVERSIZE)
        f->hole_extra = from_sheet(sheet.slot_length - (f->d + f->dd), 1.0);
    // Derives size and class in force anew from the edited fields. No file and no boxes are given,
    // so the caller learns of a failure from the result alone.
    return Check_Fastener(f, nullptr, 0);
}

// --- rows ---

namespace {

// What the rows of one build share.
struct Rows {
    // The row functions take Rows as const, yet f and y are pointers: drawing a row moves the
    // caller's line position and may correct the record.
    FastenerRecord *f;
    int area, x, *y, step, gap, editable, flags;
    int label, unit, note; // colours
};

// Places text at an offset from the sheet's left edge and at an explicit y; the current line does
// not move.
void text(const Rows &r, int dx, int y, const char *s, int colour)
{
    (void)Add_Text_to_View_Area(r.area, r.x + dx, y, s, Screen_Palette.font_normal, colour, 0);
}

void small(const Rows &r, int dx, int y, const char *s, int colour)
{
    (void)Add_Text_to_View_Area(r.area, r.x + dx, y, s, Screen_Palette.font_small, colour, 0);
}

// A symbol with its subscript (6 pixels right, 2 lower, small font).
void symbol(const Rows &r, int dx, int y, const char *sym, const char *sub)
{
    text(r, dx, y, sym, r.label);
    // A two-character symbol such as "úd" needs its subscript 14 pixels to the right instead of 6.
    if (sub && *sub)
        small(r, dx + (sym[0] && sym[1] ? 14 : 6), y + 2, sub, r.label);
}

// A labelled number field row at the current line: label, symbol, field and
// unit at the given offsets; refusing fields keep their value on a negative
// entry, the others take the absolute value.
struct FieldRow {
    const char *label;
    int label_dx;
    const char *sym, *sub;
    int sym_dx;
    double *value;
    int field_dx;
    const char *format;
    const char *unit;
    int unit_dx;
    int absolute; // 1: negative values turn positive
};

// Draws one complete row and moves to the next line. The field can be edited when both the sheet
// and this row allow it.
void field_row(const Rows &r, const FieldRow &row, int enabled)
{
    text(r, row.label_dx, *r.y, row.label, r.label);
    symbol(r, row.sym_dx, *r.y, row.sym, row.sub);
    int *enable = Take_Row_Field_Cell(r.editable && enabled);
    if (row.absolute) {
        (void)Add_Float_to_View_Area(r.area, r.x + row.field_dx, *r.y, row.value, row.format,
                                     Screen_Palette.font_normal, r.label, enable);
        // The callback goes to the item added last, so this must directly follow the number field,
        // before the unit text is added.
        Set_Last_Item_Callback(r.area, Clamp_Value_Absolute);
    } else {
        Add_Refusing_Float(r.area, r.x + row.field_dx, *r.y, row.value, row.format, r.label, enable, row.label);
    }
    text(r, row.unit_dx, *r.y, row.unit, r.unit);
    *r.y += r.step;
}

// Does not advance the line, so that callers can set a toggle or a remark beside the list. The
// selection is written straight into the record through index.
void choice(const Rows &r, int dx, const ChoiceListEntry *list, int width, int count, int *index, int enabled)
{
    (void)Add_Choice_List_to_View_Area(r.area, r.x + dx, *r.y, list, Screen_Palette.font_normal, width, count, index,
                                       Take_Row_Field_Cell(r.editable && enabled));
}

void toggle(const Rows &r, int dx, int y, const char *label, int *value)
{
    (void)Add_Toggle_to_View_Area(r.area, r.x + dx, y, label, Screen_Palette.font_normal, r.label, value,
                                  Take_Row_Field_Cell(r.editable));
}

void option(const Rows &r, int dx, int y, const char *label, int value, int *target)
{
    (void)Add_Option_to_View_Area(r.area, r.x + dx, y, label, Screen_Palette.font_normal, r.label, value, target,
                                  Take_Row_Field_Cell(r.editable));
}

// Rebuilds the list entries on each build, since their colours depend on editability, flags,
// fastener kind and national annex. Colours are hints: no entry is dropped here. It must run
// before the rows that hand out these lists.
void fill_tables(const FastenerRecord *f, int editable, int flags)
{
    const ScreenPalette &pal = Screen_Palette;
    int black = editable ? pal.black : pal.silver;
    for (int i = 0; i < 4; i++)
        sheet.kinds[i] = {black, Fastener_Kind_Names[i]};
    for (int i = 0; i < 3; i++) {
        // The third entry stands for material_index 2, the free steel grade, which has no name in
        // the rivet and pin tables.
        std::snprintf(sheet.rivet_texts[i], sizeof sheet.rivet_texts[i], "%s",
                      i < 2 ? Get_Rivet_Material_Name(i) : "Stahlsorte");
        std::snprintf(sheet.pin_texts[i], sizeof sheet.pin_texts[i], "%s",
                      i < 2 ? Get_Pin_Material_Name(i) : "Stahlsorte");
        sheet.rivet_materials[i] = {black, sheet.rivet_texts[i]};
        sheet.pin_materials[i] = {black, sheet.pin_texts[i]};
    }
    for (int i = 0; i < BOLT_SIZE_COUNT; i++) {
        std::snprintf(sheet.size_texts[i], sizeof sheet.size_texts[i], "%s", Get_Bolt_Size_Name(i));
        int m22 = Bolt_Size_From_Number(i) == BoltSize::M22;
        sheet.sizes[i] = {!editable ? pal.silver : m22 ? pal.dark_grey : pal.black, sheet.size_texts[i]};
    }
    // An injection bolt is treated like a sheet limited to preloadable bolts, so its other classes
    // are greyed.
    int preloadable = (flags & FSHEET_PRELOADABLE_ONLY) || f->kind == FASTENER_INJECTION_BOLT;
    int german = Get_NAD_EC3_Params()->national_code != 0;
    for (int i = 0; i < BOLT_CLASS_COUNT; i++) {
        const BoltClass c = Bolt_Class_Table[i].cls;
        std::snprintf(sheet.class_texts[i], sizeof sheet.class_texts[i], "%s", Bolt_Class_Name(c));
        // The order of the tests decides: a read-only sheet is silver throughout, the preload
        // limit comes next, and stainless brown is tested before the classes the German annex
        // refuses.
        int colour;
        if (!editable)
            colour = pal.silver;
        else if (preloadable)
            colour = Is_High_Strength(c) ? pal.black : pal.dark_grey;
        else if (Is_Stainless(c))
            colour = pal.brown;
        else if (german && Is_German_Refused(c))
            colour = pal.dark_grey;
        else
            colour = pal.black;
        sheet.classes[i] = {colour, sheet.class_texts[i]};
    }
}

// HV class: 8.8 or 10.9 (or, the stainless ones too, any preloadable: 80)
// from the list, f_ub above 700.1 with user strengths.
int hv_class(const FastenerRecord *f, int stainless_too)
{
    // With user strengths the class is ignored: 700 is no HV bolt, 800 is.
    if (f->user_strengths)
        return f->fub > 700.1;
    const std::optional<BoltClass> c = Bolt_Class_Of(f);
    // preload_block asks with the stainless classes for its HV note and without them for slip
    // resistance, so an A80 bolt gets the note but no slip-resistant option.
    return stainless_too ? Is_Preloadable(c) : Is_High_Strength(c);
}

// The HV note at y: its text by the class.
void hv_note(const Rows &r, int dx, int y)
{
    if (r.f->user_strengths) {
        // The gap after "f" leaves room for the subscript, drawn separately 5 pixels to the right
        // and 2 lower.
        small(r, dx, y, "f     > 700 N/mm²: HV-Schraube", r.note);
        small(r, dx + 5, y + 2, "ub", r.note);
    } else if (Bolt_Class_Of(r.f) == BoltClass::Bc_80) {
        small(r, dx, y, "Edelstahl A80: HV-Schraube", r.note);
    } else {
        small(r, dx, y, "FK 8.8 oder 10.9: HV-Schraube", r.note);
    }
}

void material_choice(const Rows &r, const char *label, const ChoiceListEntry *list, int width, int note_dx)
{
    FastenerRecord *f = r.f;
    text(r, 0, *r.y, label, r.label);
    // An index outside the three entries is turned into the free steel grade in the record itself,
    // before the list receives its address.
    if (f->material_index < 0 || f->material_index > 2)
        f->material_index = 2;
    choice(r, 135, list, width, 3, &f->material_index, 1);
    if (f->material_index < 2)
        text(r, note_dx, *r.y, "s. NA-DE", r.label);
    *r.y += r.step;
    // The grade's own rows get the line pointer and move it on themselves.
    if (f->material_index == 2)
        Add_Material_Rows_To_Mask(&f->mat, r.area, r.x + 135, r.y, r.step, r.gap, r.editable, r.label, 0);
}

// Offers the standard size list with a toggle for own dimensions. With the toggle set, the list is
// locked and the dimension rows open; otherwise the function ends after one line.
void size_rows(const Rows &r)
{
    FastenerRecord *f = r.f;
    text(r, 0, *r.y, "Schraubengröße", r.label);
    choice(r, 135, sheet.sizes, 3, BOLT_SIZE_COUNT, &f->size, !f->non_standard);
    toggle(r, 225, *r.y, "Vorgabe", &f->non_standard);
    *r.y += r.step;
    if (!f->non_standard)
        return;
    // A and As are edited in cm², so the record must have gone through
    // Convert_Fastener_To_Sheet_Units before.
    const FieldRow rows[] = {
        {"Schaftdurchmesser", 20, "d", "", 205, &f->d, 240, "%6.1f", "mm", 305, 0},
        {"Nennlochspiel", 20, "úd", "", 205, &f->dd, 240, "%6.1f", "mm", 305, 0},
        {"Bruttofläche (Schaft)", 20, "A", "", 205, &f->A, 240, "%6.3f", "cm²", 305, 0},
        {"Spannungsfläche", 20, "A", "s", 205, &f->As, 240, "%6.3f", "cm²", 305, 0},
        {"Schraubenkopf-Schlüsselweite", 20, "d", "s", 205, &f->s, 240, "%6.2f", "mm", 305, 0},
        {"Schraubenkopf-Eckenmaß", 20, "d", "e", 205, &f->e, 240, "%6.2f", "mm", 305, 0},
        {"Schraubenkopfhöhe", 20, "t", "k", 205, &f->tk, 240, "%6.1f", "mm", 305, 0},
        {"Höhe der Mutter", 20, "t", "m", 205, &f->tm, 240, "%6.1f", "mm", 305, 0},
        {"Unterlegscheibe-Durchmesser", 20, "d", "p", 205, &f->dp, 240, "%6.1f", "mm", 305, 0},
        {"Unterlegscheibe-Blechdicke", 20, "t", "p", 205, &f->tp, 240, "%6.1f", "mm", 305, 0},
    };
    // The row is recognised by the address of its value. For an oversize hole the nominal
    // clearance is locked, as hole_rows then offers the clearance field of its own.
    for (const FieldRow &row : rows)
        field_row(r, row, row.value != &f->dd || f->hole_type != HOLE_OVERSIZE);
    text(r, 20, *r.y, "Unterlegscheibe", r.label);
    option(r, 190, *r.y, "einseitig", 1, &f->washers);
    option(r, 270, *r.y, "beidseitig", 2, &f->washers);
    *r.y += r.step;
}

void class_rows(const Rows &r)
{
    FastenerRecord *f = r.f;
    // A sheet for preloadable bolts corrects the record before drawing, so that the list and
    // fields already show permitted values.
    if (r.flags & FSHEET_PRELOADABLE_ONLY) {
        if (!f->user_strengths) {
            // Class numbers below that of 8.8 become 8.8 and those above 10.9 become 10.9. This
            // relies on the numbers rising from 8.8 to 10.9.
            f->bolt_class = std::clamp<int>(f->bolt_class, Bolt_Class_Number(BoltClass::Bc_8_8),
                                            Bolt_Class_Number(BoltClass::Bc_10_9));
        } else {
            // The two strengths are raised independently: 320/400 becomes 640/800, while 900/1000
            // stays as entered.
            if (f->fyb < 540.1)
                f->fyb = 640.0;
            if (f->fub < 700.1)
                f->fub = 800.0;
        }
    }
    // The shortened list relies on the carbon-steel classes standing first in the class table.
    int count = r.flags & FSHEET_SEVEN_CLASSES ? BOLT_CLASS_CARBON_COUNT : BOLT_CLASS_COUNT;
    text(r, 0, *r.y, "Festigkeitsklasse", r.label);
    choice(r, 135, sheet.classes, 3, count, &f->bolt_class, !f->user_strengths);
    toggle(r, 225, *r.y, "Vorgabe", &f->user_strengths);
    if (Is_Stainless(Bolt_Class_Of(f)))
        small(r, 295, *r.y, "Edelstahl", Screen_Palette.brown);
    *r.y += r.step;
    if (!f->user_strengths)
        return;
    // A negative strength turns positive, while the elongation field below refuses a negative
    // entry.
    field_row(r, {"char. Streckgrenze", 20, "f", "yb", 145, &f->fyb, 180, "%6.1f", "N/mm²", 245, 1}, 1);
    field_row(r, {"char. Zugfestigkeit", 20, "f", "ub", 145, &f->fub, 180, "%6.1f", "N/mm²", 245, 1}, 1);
    if (f->kind == FASTENER_BOLT && (r.flags & FSHEET_ELONGATION))
        field_row(r, {"Bruchdehnung", 20, "¥", "ub", 145, &f->elongation, 180, "%6.1f", "%", 245, 0}, 1);
}

// Draws width, preload notes, fitted bolt and slip resistance, in that order, because each depends
// on choices above it. Options that are not offered are also cleared in the record, so a setting
// made earlier cannot persist unseen.
void preload_block(const Rows &r)
{
    FastenerRecord *f = r.f;
    int bolt_only = r.flags & (FSHEET_NO_NUT_COUNTERSINK | FSHEET_NO_COUNTERSUNK);
    int row_y = *r.y;
    // In the first two cases the width is fixed and no option row is drawn; the notes below then
    // start from the same row_y.
    if (!Has_Large_Width(Bolt_Size_Of(f)) || (r.flags & FSHEET_NO_WIDTH_OPTIONS)) {
        f->large_width = 0;
    } else if (r.flags & FSHEET_PRELOADABLE_ONLY) {
        f->large_width = 1;
    } else {
        option(r, 20, row_y, "normale Schlüsselweite", 0, &f->large_width);
        option(r, bolt_only ? 190 : 225, row_y, "große Schlüsselweite", 1, &f->large_width);
        *r.y += r.step;
    }
    // Without an HV class a large width still gets the plain "vorgespannt" note, except on a sheet
    // limited to preloadable bolts, where no note appears.
    int hv = hv_class(f, 1);
    int last_note = 0;
    if (!f->large_width) {
        small(r, 20, row_y + 14, "nicht vorgespannt", r.note);
        last_note = row_y + 14;
    } else if (hv) {
        hv_note(r, 20, row_y + 14);
        last_note = row_y + 14;
        // The second note, on the kind of preload, is limited to normal holes without
        // countersinking.
        if (f->hole_type == HOLE_NORMAL && !f->countersunk) {
            int controlled = f->slip_resistant && !(r.flags & FSHEET_NO_SLIP_RESISTANT);
            small(r, 20, row_y + 26, controlled ? "kontrolliert voll vorgespannt" : "planmäßig vorgespannt", r.note);
            last_note = row_y + 26;
        }
    } else if (!(r.flags & FSHEET_PRELOADABLE_ONLY)) {
        small(r, 20, row_y + 14, "vorgespannt", r.note);
        last_note = row_y + 14;
    }
    // The notes are placed relative to row_y and not by line steps, so the position is moved below
    // the last one. With row_y = 100 and a step of 20, a note at 126 puts the next row at 146.
    if (last_note)
        *r.y = std::max(*r.y, last_note + r.step);

    // User strengths belong to no class, so the bolt does not count as stainless even if the list
    // still holds a stainless one.
    int stainless = !f->user_strengths && Is_Stainless(Bolt_Class_Of(f));
    if ((r.flags & FSHEET_NO_FITTED) || stainless || f->non_standard) {
        f->fitted = 0;
    } else {
        toggle(r, 20, *r.y, "Passschraube", &f->fitted);
        *r.y += r.step;
    }
    // Slip resistance requires the large width and a high-strength bolt; if either is lost, the
    // flag is cleared below.
    if (f->large_width && hv_class(f, 0) && !(r.flags & FSHEET_NO_SLIP_RESISTANT)) {
        toggle(r, 20, *r.y, "gleitfeste Verbindung", &f->slip_resistant);
        *r.y += r.step;
        if (f->slip_resistant) {
            int y = *r.y;
            // The field is in kN; 0 asks for the full computed preload, as the note under it
            // tells.
            field_row(r,
                      {"Vorspannkraft je Schraube", 20, "F", "p,C", 190, &f->given_preload, 225, "%6.1f", "kN", 290, 0},
                      1);
            small(r, 225, y + 14, "= 0: volle Vorspannung", r.note);
            *r.y = std::max(*r.y, y + 14 + r.step);
        }
    } else {
        f->slip_resistant = 0;
    }
}

// Relies on slip_resistant being settled by the preload part: it decides the wording and whether
// the long slots are offered.
void hole_rows(const Rows &r)
{
    FastenerRecord *f = r.f;
    int y = *r.y;
    option(r, 20, y, "normales Lochspiel", HOLE_NORMAL, &f->hole_type);
    option(r, 225, y, "übergroßes Loch", HOLE_OVERSIZE, &f->hole_type);
    *r.y += r.step;
    // Slots are offered to plain bolts; the other kinds that get here choose between a normal and
    // an oversize hole.
    if (f->kind == FASTENER_BOLT) {
        if (!f->slip_resistant) {
            option(r, 20, *r.y, "Langloch horizontal", HOLE_SHORT_SLOT_PERP, &f->hole_type);
            option(r, 225, *r.y, "Langloch vertikal", HOLE_SHORT_SLOT_PAR, &f->hole_type);
            *r.y += r.step;
        } else {
            option(r, 20, *r.y, "kurzes Langloch ç Kraftrichtg.", HOLE_SHORT_SLOT_PERP, &f->hole_type);
            option(r, 225, *r.y, "kurzes Langloch å Kraftrichtg.", HOLE_SHORT_SLOT_PAR, &f->hole_type);
            *r.y += r.step;
            option(r, 20, *r.y, "großes Langloch ç Kraftrichtg.", HOLE_LONG_SLOT_PERP, &f->hole_type);
            option(r, 225, *r.y, "großes Langloch å Kraftrichtg.", HOLE_LONG_SLOT_PAR, &f->hole_type);
            *r.y += r.step;
        }
    }
    // The oversize clearance is written directly to the record. A slot length goes to the shared
    // sheet value and reaches hole_extra when the units are converted back.
    if (f->hole_type == HOLE_OVERSIZE)
        field_row(r, {"großes Lochspiel", 20, "úd", "groß", 145, &f->hole_extra, 180, "%6.1f", "mm", 245, 0}, 1);
    else if (f->hole_type > HOLE_OVERSIZE)
        field_row(r, {"Lochlänge", 20, "d", "lang", 145, &sheet.slot_length, 180, "%6.1f", "mm", 245, 0}, 1);
    *r.y += 5;
}

void countersink_rows(const Rows &r)
{
    FastenerRecord *f = r.f;
    toggle(r, 20, *r.y, "Senkschraube", &f->countersunk);
    *r.y += r.step;
    if (!f->countersunk)
        return;
    // Both depths share one line, head on the left and nut on the right, so y is held until the
    // captions beneath are drawn.
    int y = *r.y;
    const ScreenPalette &pal = Screen_Palette;
    symbol(r, 120, y, "t", "k,s");
    Add_Refusing_Float(r.area, r.x + 140, y, &f->tks, "%5.1f", r.label, Take_Row_Field_Cell(r.editable),
                       "Senkung des Kopfes");
    text(r, 190, y, "mm", r.unit);
    small(r, 120, y + 14, "Senkung des Kopfes", pal.brown);
    // With this flag the nut depth is not shown; Add_Fastener_Rows_To_Mask has already set it to
    // 0.
    if (!(r.flags & FSHEET_NO_NUT_COUNTERSINK)) {
        symbol(r, 240, y, "t", "m,s");
        Add_Refusing_Float(r.area, r.x + 260, y, &f->tms, "%5.1f", r.label, Take_Row_Field_Cell(r.editable),
                           "Senkung der Mutter");
        text(r, 310, y, "mm", r.unit);
        small(r, 240, y + 14, "Senkung der Mutter", pal.brown);
    }
    *r.y = y + 14 + r.step;
}

// Pin and hole diameter are entered independently; neither is derived from the other here.
void pin_rows(const Rows &r)
{
    FastenerRecord *f = r.f;
    material_choice(r, "Bolzenwerkstoff", sheet.pin_materials, 22, 330);
    field_row(r, {"Bolzendurchmesser", 0, "d", "", 190, &f->pin_d, 215, "%6.1f", "mm", 280, 0}, 1);
    field_row(r, {"Bolzenlochdurchmesser", 0, "d", "0", 190, &f->d0, 215, "%6.1f", "mm", 280, 0}, 1);
    toggle(r, 20, *r.y, "Bolzen austauschbar", &f->pin_replaceable);
    *r.y += r.step;
}

} // namespace

// Builds the rows from top to bottom and adjusts the record on the way, clearing options that the
// kind, class or flags rule out. Later parts read those adjusted values, so the order of the parts
// must be kept. *y is moved to the first free line; if f or y is null nothing happens.
void Add_Fastener_Rows_To_Mask(FastenerRecord *f, int area, int x, int *y, int step, int block_gap, int editable,
                               int flags, int options)
{
    if (!f || !y)
        return;
    const ScreenPalette &pal = Screen_Palette;
    const int y0 = *y;
    Rows r = {f,
              area,
              x,
              y,
              step,
              block_gap,
              editable,
              flags,
              editable ? pal.black : pal.silver,
              editable ? pal.grey_160 : pal.silver,
              editable ? pal.blue : pal.silver};
    // Either flag turns the sheet into one for plain bolts: the kind is forced and its list is
    // left out.
    int bolt_only = flags & (FSHEET_NO_NUT_COUNTERSINK | FSHEET_NO_COUNTERSUNK);
    if (bolt_only)
        f->kind = FASTENER_BOLT;
    if (flags & FSHEET_NO_NUT_COUNTERSINK)
        f->tms = 0.0;
    if (flags & FSHEET_NO_COUNTERSUNK)
        f->countersunk = 0;
    if (flags & FSHEET_NO_FITTED)
        f->fitted = 0;
    // Comes after the kind is settled, because the class colours depend on it.
    fill_tables(f, editable, flags);

    if (!bolt_only) {
        (void)Add_Text_to_View_Area(area, x, *y, "Verbindungsmittel", pal.font_normal_styled, r.label, 0);
        choice(r, 135, sheet.kinds, 14, 4, &f->kind, 1);
        *y += step;
    }
    // A rivet needs just its material and hole, so the bolt options in the record are left
    // untouched from here on.
    if (f->kind == FASTENER_RIVET) {
        material_choice(r, "Nietwerkstoff", sheet.rivet_materials, 7, 225);
        field_row(r, {"Nietlochdurchmesser", 0, "d", "0", 190, &f->d0, 215, "%6.1f", "mm", 280, 0}, 1);
        *y = std::max(*y, y0);
        return;
    }
    int bolt = f->kind == FASTENER_BOLT || f->kind == FASTENER_INJECTION_BOLT;
    if (bolt && !(flags & FSHEET_NO_SIZE))
        size_rows(r);
    // Remembered so that the HV note can be set beside the class row: with the row at 200 and a
    // step of 20 it is drawn at 190.
    int class_y = *y;
    if (bolt)
        class_rows(r);
    if (f->kind == FASTENER_INJECTION_BOLT)
        field_row(r,
                  {"Festigkeit des Injektionsharzes", 0, "f", "b,resin", 225, &f->fb_resin, 260, "%6.1f", "N/mm²", 325,
                   1},
                  1);
    // Without the option block, and for injection bolts, the width is not asked for but follows
    // from the class: large for an HV class, normal otherwise or if the flag hides the width
    // options.
    if (options && f->kind != FASTENER_INJECTION_BOLT) {
        preload_block(r);
    } else {
        if (!(flags & FSHEET_NO_WIDTH_OPTIONS) && hv_class(f, 1)) {
            if (bolt)
                hv_note(r, 295, class_y - step / 2);
            f->large_width = 1;
        } else {
            f->large_width = 0;
        }
        f->slip_resistant = 0;
        f->fitted = 0;
    }
    // Countersinking is offered to bolts of the carbon-steel classes only.
    int countersink_offered = f->kind == FASTENER_BOLT && !(flags & FSHEET_NO_COUNTERSUNK) &&
                              (f->user_strengths || !Is_Stainless(Bolt_Class_Of(f)));
    // Cleared before the hole types are considered, as a leftover countersunk flag on a stainless
    // bolt would suppress them.
    if (f->kind == FASTENER_BOLT && !countersink_offered)
        f->countersunk = 0;
    // Fitted and countersunk bolts are held to a normal hole. Sheets for plain bolts must also ask
    // for the hole types with their flag.
    if (!f->fitted && !f->countersunk && (!bolt_only || (flags & FSHEET_HOLE_TYPES)))
        hole_rows(r);
    else
        f->hole_type = HOLE_NORMAL;
    if (countersink_offered)
        countersink_rows(r);
    if (f->kind == FASTENER_PIN)
        pin_rows(r);
    *y = std::max(*y, y0);
}

// Adds five fixed lines of text and sets *y behind them: from 100 with a gap of 10 it ends at 100
// + 36 + 10 + 54 + 10 = 210.
void Add_Four_Bolt_Note_To_Mask(int area, int x, int *y, int gap, int colour)
{
    if (!y)
        return;
    static const char *const first[] = {"Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit",
                                        "zwei Schrauben je Schraubenreihe beschrieben."};
    static const char *const second[] = {"Die Erweiterung auf vier Schrauben je Reihe basiert auf verschiedenen",
                                         "Veröffentlichungen und wird unter Beachtung der jeweiligen",
                                         "Randbedingungen durchgeführt."};
    int font = Screen_Palette.font_normal;
    // Lines 18 pixels apart; the gap is added between the paragraphs and after them.
    int line_y = *y;
    for (const char *line : first) {
        (void)Add_Text_to_View_Area(area, x, line_y, line, font, colour, 0);
        line_y += 18;
    }
    line_y += gap;
    for (const char *line : second) {
        (void)Add_Text_to_View_Area(area, x, line_y, line, font, colour, 0);
        line_y += 18;
    }
    line_y += gap;
    *y = line_y;
}

// Empties the lists and sets the slot length to 0. The next build fills the lists again, but the
// slot length returns only when a slotted fastener is converted to sheet units.
void Reset_Fastener_Sheet_State(void)
{
    sheet = FastenerSheetState{};
}
