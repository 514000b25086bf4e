// The fastener's description in the print list.
#include "material/bolt/fastprt.h"

#include "host/hostenv.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "material/bolt/fasttab.h"
#include "material/bolt/preload.h"

namespace {

// Shifts the print list's indent relative to its present value, so a block nests under whatever
// indent the caller has set. Each +0.3 in the functions below is taken back by a -0.3 in the same
// function; a return placed between the two would leave all later output shifted.
void Indent(double by)
{
    Set_OLI_Indent(Get_OLI_Indent() + by);
}

// Called by Print_Fastener after the prefix and heading are written but before their line is
// ended. At level 1 and above the line is ended first; at level 0 the material continues on it.
void Print_Rivet_Or_Pin(const FastenerRecord *f, FILE *file, int level)
{
    const bool rivet = f->kind == FASTENER_RIVET;
    if (level >= 1)
        Print_OLI_Text(file, "\n");
    // Index 2 means a freely chosen steel grade, described by the material's own printer. The
    // other indices are looked up by name in the rivet or pin table.
    if (f->material_index == 2) {
        Print_Material(&f->mat, file, 0, level >= 1, rivet ? "r" : "p");
    } else {
        Print_OLI_Text(file, rivet ? "%sNietwerkstoff: %s\n" : "%sBolzenwerkstoff: %s\n", OLI_Line_Prefix,
                       rivet ? Get_Rivet_Material_Name(f->material_index) : Get_Pin_Material_Name(f->material_index));
        // The strengths come from f->mat for a table material too, so mat must already hold the
        // values belonging to material_index when this is printed.
        if (level >= 1) {
            Print_OLI_Text(file, "%sRechenparameter:\n", OLI_Line_Prefix);
            Indent(0.3);
            Print_OLI_Text(file,
                           rivet ? "%schar. Streckgrenze f╬\\yr╬r = %.1lf N/mm²\n"
                                 : "%schar. Streckgrenze f╬\\yp╬r = %.1lf N/mm²\n",
                           OLI_Line_Prefix, f->mat.fy);
            Print_OLI_Text(file,
                           rivet ? "%schar. Zugfestigkeit f╬\\ur╬r = %.1lf N/mm²\n"
                                 : "%schar. Zugfestigkeit f╬\\up╬r = %.1lf N/mm²\n",
                           OLI_Line_Prefix, f->mat.fu);
            Indent(-0.3);
        }
    }
    // A rivet is described by its hole diameter alone, while a pin has a diameter of its own
    // besides the hole.
    if (rivet) {
        Print_OLI_Text(file, "%sDurchmesser des Nietlochs d╬\\0╬r = %.1lf mm\n", OLI_Line_Prefix, f->d0);
    } else {
        Print_OLI_Text(file, "%sDurchmesser des Bolzens d = %.1lf mm\n", OLI_Line_Prefix, f->pin_d);
        Print_OLI_Text(file, "%sDurchmesser des Bolzenlochs d╬\\0╬r = %.1lf mm\n", OLI_Line_Prefix, f->d0);
    }
}

bool High_Strength(const FastenerRecord *f)
{
    // User strengths take precedence over the class, which may not match them. The limit 700.1
    // keeps an entered 700 out and lets 800 in.
    return f->user_strengths ? f->fub > 700.1 : Is_High_Strength(Bolt_Class_Of(f));
}

// Continues the current line and leaves the last one open; Print_Fastener writes the closing line
// break. The branches run from the most specific preload case to the plain one, and the first
// match decides.
void Print_Width_And_Preload(const FastenerRecord *f, FILE *file, int level)
{
    // Without the large width across flats nothing is said about preload, whatever the preload
    // fields hold.
    if (!f->large_width) {
        Print_OLI_Text(file, "normale Schlüsselweite");
        return;
    }
    Print_OLI_Text(file, "große Schlüsselweite");
    if (High_Strength(f))
        Print_OLI_Text(file, " (HV-Schraube)");
    const bool stainless = Is_Stainless(Bolt_Class_Of(f));
    // Tested before slip resistance, so this application refers to its own parameters and no
    // preload force is printed here.
    if (CurOb_Application_Number() == 161) {
        Print_OLI_Text(file, ", vorgespannt (s. Parameter zur thermischen Trennschicht)");
    } else if (f->slip_resistant && f->given_preload > 0.1) {
        // Computed first without a file because the comparison sign is printed before the
        // permitted value; the later call with the file writes that value after "zul". A given
        // preload of up to 0.1 N counts as not given and falls to the full-preload branch.
        const double computed = Calc_Bolt_Preload(f->fub, f->As, nullptr, 0);
        Print_OLI_Text(file, ", gleitfeste Verbindung (kontrolliert vorgespannt)");
        Print_OLI_Text(file, "\n%sVorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN  %s  zul ", OLI_Line_Prefix,
                       f->given_preload * 0.001, Get_Sign_Le_Plain((float)f->given_preload, (float)(computed + 0.1)));
        Calc_Bolt_Preload(f->fub, f->As, file, level);
        // The same 0.1 N allowance as in the sign above, so that a preload equal to the computed
        // one passes: 172000 given against 171999.95 computed compares 172000.05 with 172000.
        Print_OLI_Text(file, "  %s", computed + 0.1 > f->given_preload ? Get_OLI_Ok() : Get_OLI_Not_Ok());
    } else if (f->slip_resistant) {
        Print_OLI_Text(file, ", gleitfeste Verbindung (kontrolliert voll vorgespannt)");
        Print_OLI_Text(file, "\n%sVorspannkraft ", OLI_Line_Prefix);
        Calc_Bolt_Preload(f->fub, f->As, file, level);
    } else if (f->preloaded) {
        Print_OLI_Text(file, ", vorgespannt");
        // Stainless bolts get no informative preload value, neither here nor in the last branch,
        // since both values are computed from the yield strength for the other classes.
        if (!stainless) {
            Print_OLI_Text(file, " (zur Info: Regelvorspannkraft ");
            Calc_Bolt_Preload_Yield(f->fyb, f->As, file, level);
            Print_OLI_Text(file, ")");
        }
    } else if (!stainless) {
        Print_OLI_Text(file, " (zur Info: Vorspannkraft gegen Lockern ");
        Calc_Bolt_Preload_Loosening(f->fyb, f->As, file, level);
        Print_OLI_Text(file, ")");
    }
}

void Print_Hole(const FastenerRecord *f, FILE *file)
{
    static const char *const slip_texts[6] = {
        "", "übergroßes Loch", "kurzes Langloch senkrecht zur Kraftrichtung",
        "kurzes Langloch parallel zur Kraftrichtung", "großes Langloch senkrecht zur Kraftrichtung",
        "großes Langloch parallel zur Kraftrichtung"};
    static const char *const plain_texts[6] = {"", "übergroßes Loch", "Langloch horizontal", "Langloch vertikal",
                                               "", ""};
    const int h = f->hole_type;
    // A normal hole needs no line, and the upper bound keeps the index inside the two six-entry
    // text tables.
    if (h <= HOLE_NORMAL || h > HOLE_LONG_SLOT_PAR)
        return;
    // The same hole type reads differently by connection: type 2 is a slot perpendicular to the
    // force when slip-resistant, otherwise a horizontal slot.
    Print_OLI_Text(file, "%s%s", OLI_Line_Prefix, f->slip_resistant ? slip_texts[h] : plain_texts[h]);
    if (h == HOLE_OVERSIZE) {
        // The clearance is worth printing when it exceeds the nominal one by more than 0.01 mm.
        if (f->hole_extra > f->dd + 0.01)
            Print_OLI_Text(file, " (Lochspiel úd╬\\groß╬r = %.1lf mm)", f->hole_extra);
    } else {
        // hole_extra holds the extension of a slot, not its length: with d = 20, dd = 2 and an
        // extension of 4 the line shows 26.0 mm.
        Print_OLI_Text(file, " (Lochlänge d╬\\L╬r = %.1lf mm)", f->hole_extra + f->d + f->dd);
    }
    Print_OLI_Text(file, "\n");
}

void Print_Dimensions(const FastenerRecord *f, FILE *file)
{
    const double clearance = Calc_Fastener_Hole_Clearance(f);
    Print_OLI_Text(file, "%s%s", OLI_Line_Prefix, f->non_standard ? "Abmessungen:\n" : "Rechenparameter:\n");
    Indent(0.3);
    Print_OLI_Text(file, "%sSchaftdurchmesser d = %.1lf mm,", OLI_Line_Prefix, f->d);
    Print_OLI_Text(file, "  Nennlochspiel úd = %.1lf mm  ê  Lochdurchmesser d╬\\0╬r = %.1lf mm\n", clearance,
                   f->d + clearance);
    // Areas are held in mm² and shown in cm², so 245 mm² prints as 2.450.
    Print_OLI_Text(file, "%sBruttoquerschnittsfläche (Schaft) A = %.3lf cm²\n", OLI_Line_Prefix, f->A * 0.01);
    Print_OLI_Text(file, "%sSpannungsquerschnittsfläche A╬\\s╬r = %.3lf cm²\n", OLI_Line_Prefix, f->As * 0.01);
    Print_OLI_Text(file, "%sDurchmesser des Schraubenkopfes (Schlüsselweite) d╬\\s╬r = %.2lf mm\n", OLI_Line_Prefix,
                   f->s);
    Print_OLI_Text(file, "%sDurchmesser des Schraubenkopfes (Eckenmaß) d╬\\e╬r = %.2lf mm\n", OLI_Line_Prefix, f->e);
    Print_OLI_Text(file, "%sSchraubenkopfhöhe t╬\\k╬r = %.1lf mm\n", OLI_Line_Prefix, f->tk);
    Print_OLI_Text(file, "%sHöhe der Mutter t╬\\m╬r = %.1lf mm\n", OLI_Line_Prefix, f->tm);
    Print_OLI_Text(file, "%sDurchmesser der Unterlegscheibe d╬\\p╬r = %.1lf mm\n", OLI_Line_Prefix, f->dp);
    Print_OLI_Text(file, "%sBlechdicke der Unterlegscheibe t╬\\s╬r = %.1lf mm\n", OLI_Line_Prefix, f->tp);
    Print_OLI_Text(file, "%sUnterlegscheibe %sseitig\n", OLI_Line_Prefix, f->washers == 2 ? "beid" : "ein");
    Indent(-0.3);
}

} // namespace

// Writes the description in order: heading, class or strengths, size with width and preload, hole,
// dimensions, and finally resin strength or shear plane. A null argument or an unknown kind prints
// nothing. Rivets and pins branch off after the heading.
void Print_Fastener(const FastenerRecord *f, int shear_plane, int flags, FILE *file, int level)
{
    if (!f || !file || f->kind < FASTENER_BOLT || f->kind > FASTENER_PIN)
        return;
    Print_OLI_Text(file, "%s", OLI_Line_Prefix);
    // Any flag bit suppresses the heading, even one that merely adds the elongation.
    if (flags == 0) {
        if (f->kind == FASTENER_PIN)
            Print_OLI_Text(file, "Bolzen%s: ", f->pin_replaceable ? ", austauschbar" : "");
        else
            Print_OLI_Text(file, "%s: ", Get_Fastener_Kind_Name(f->kind));
    }
    if (f->kind == FASTENER_RIVET || f->kind == FASTENER_PIN) {
        Print_Rivet_Or_Pin(f, file, level);
        return;
    }
    const bool stainless = Is_Stainless(Bolt_Class_Of(f));
    bool open = true;   // the current line is not yet ended
    // With user strengths no class name is printed; the strengths block below then appears at
    // level 0 as well.
    if (!f->user_strengths) {
        Print_OLI_Text(file, "Festigkeitsklasse %s%s", Get_Bolt_Class_Name(f->bolt_class),
                       stainless ? " (Edelstahl)" : "");
        // At level 0 the size follows on the same line, hence the comma; from level 1 the
        // strengths block comes between them.
        if (level <= 0 && !(flags & FASTENER_PRINT_NO_SIZE))
            Print_OLI_Text(file, ", ");
    }
    if (level >= 1 || f->user_strengths) {
        Print_OLI_Text(file, "\n%s%s", OLI_Line_Prefix, f->user_strengths ? "Festigkeiten:\n" : "Rechenparameter:\n");
        Indent(0.3);
        Print_OLI_Text(file, "%schar. Streckgrenze f╬\\yb╬r = %.1lf N/mm²\n", OLI_Line_Prefix, f->fyb);
        Print_OLI_Text(file, "%schar. Zugfestigkeit f╬\\ub╬r = %.1lf N/mm²\n", OLI_Line_Prefix, f->fub);
        if (f->kind == FASTENER_BOLT && (flags & FASTENER_PRINT_ELONGATION)) {
            if (f->user_strengths || !stainless)
                Print_OLI_Text(file, "%sBruchdehnung ¥╬\\ub╬r = %.1lf %%\n", OLI_Line_Prefix, f->elongation);
            else
                Print_OLI_Text(file, "%sEdelstahl: Bruchdehnung abhänigig von der Schraubenlänge\n", OLI_Line_Prefix);
        }
        Indent(-0.3);
        Print_OLI_Text(file, "%s", OLI_Line_Prefix);
        open = false;   // at the start of a fresh line
    }
    if (!(flags & FASTENER_PRINT_NO_SIZE)) {
        if (f->non_standard)
            Print_OLI_Text(file, "Schraubengröße nicht normiert");
        else
            Print_OLI_Text(file, "Schraubengröße %s", Get_Bolt_Size_Name(f->size));
        if (f->fitted)
            Print_OLI_Text(file, ", Passschraube");
        if (f->countersunk) {
            Print_OLI_Text(file, "\n%sSenkschraube (", OLI_Line_Prefix);
            // The separator is set once the head depth is printed, so a nut depth standing alone
            // gets no leading comma. Depths up to 0.001 mm are left out.
            const char *sep = "";
            if (f->tks > 0.001) {
                Print_OLI_Text(file, "t╬\\k,s╬r = %.1lf mm", f->tks);
                sep = ", ";
            }
            if (f->tms > 0.001)
                Print_OLI_Text(file, "%st╬\\m,s╬r = %.1lf mm", sep, f->tms);
            Print_OLI_Text(file, ")");
        }
        if (!(flags & FASTENER_PRINT_NO_WIDTH)) {
            if (f->large_width)
                Print_OLI_Text(file, "\n%s", OLI_Line_Prefix);
            else
                Print_OLI_Text(file, ", ");
            Print_Width_And_Preload(f, file, level);
        }
        Print_OLI_Text(file, "\n");
        open = false;
        Print_Hole(f, file);
        // Non-standard dimensions are printed at level 0 too, because no size name stands for
        // them.
        if (level >= 1 || f->non_standard)
            Print_Dimensions(f, file);
    }
    // Reached with an open line when the size is left out and no strengths block was printed: the
    // class name still needs its line break.
    if (open)
        Print_OLI_Text(file, "\n");
    // An injection bolt gets its resin strength in place of the shear-plane line, even when
    // shear_plane is 0 or more.
    if (f->kind == FASTENER_INJECTION_BOLT)
        Print_OLI_Text(file, "%sFestigkeit des Injektionsharzes f╬\\b,resin╬r = %.1lf N/mm²\n", OLI_Line_Prefix,
                       f->fb_resin);
    else if (shear_plane >= 0)
        Print_OLI_Text(file, "%s%s in der Scherfuge\n", OLI_Line_Prefix, shear_plane ? "Gewinde" : "Schaft");
}
