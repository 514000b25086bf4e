// Record family of the equivalent T-stub.
#include "material/comp/tstubrec.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/bolt/fastprt.h"
#include "material/matfile.h"
#include "material/comp/tstub4b.h"
#include "material/comp/tstubten.h"

#include <algorithm>
#include <cstring>

// Carries a T-stub record through everything but its resistance calculation: the record is
// checked, copied, written and read as a versioned text block, linked to the record that embeds it
// and printed as input data. Writer and reader share one field order, and the reader uses two
// version numbers to decide which fields a block holds. Linking hands over the owner's partial
// factors and load switch, and that switch later decides whether the input print lists the row
// loads. The print helpers shift the global output indent and take each shift back before they
// return.
CheckResult Check_TStub(TStub *t, FILE *file, int interactive, int tension)
{
    // A null record has nothing to check and passes without output.
    if (!t)
        return CHECK_PASSED;
    // Preparation comes first, so both checks below judge the prepared record and not the raw
    // input.
    Prepare_TStub(t);
    // Two forms of the same name for the messages of the input check, one ending in a line break
    // and one in a colon. Both are empty without the tension flag.
    const char *bt = tension ? "Äquivalenter T-Stummel (Zug)\n" : "";
    const char *lt = tension ? "Äquivalenter T-Stummel (Zug): " : "";
    CheckResult failed = CHECK_PASSED;
    // The geometry is checked once into a record, and the boxes and the printout both read that
    // record, so they report the same finding.
    const TStubGeometryCheck geometry = Check_TStub_Geometry(t, t->kind, Get_TStub_Washer_Diameter(t));
    Show_TStub_Geometry_Boxes(interactive, geometry);
    Print_TStub_Geometry(file, geometry);
    // A geometry failure is only noted here, so the input check still runs and one call reports
    // both kinds of error.
    if (geometry.result)
        failed = CHECK_FAILED;
    if (Check_TStub_Input(t, file, interactive, bt, lt))
        failed = CHECK_FAILED;
    // The closing line that no resistance can be found is printed only without the tension flag
    // and only when there is a file.
    if (failed && !tension && file)
        Print_OLI_Text(file, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                       OLI_Line_Prefix, Get_OLI_Alert());
    return failed;
}

// Resets dst and then takes over the listed fields, so a field missing from this list keeps its
// value from Init_TStub. The link to an owner (partial_factors, owner_flag, loads_given) is not
// carried over; a copy embedded in another owner needs Link_TStub_Owner.
void Copy_TStub(const TStub *src, TStub *dst)
{
    if (!dst)
        return;
    // The reset stands before the test of src, so a null src leaves dst as a freshly initialised
    // record.
    Init_TStub(dst);
    if (!src)
        return;
    dst->bolts_per_row = src->bolts_per_row;
    dst->rows = src->rows;
    dst->single_row = src->single_row;
    dst->inner_row = src->inner_row;
    dst->next_to_stiffener = src->next_to_stiffener;
    dst->extension_stiffened = src->extension_stiffened;
    dst->e = src->e;
    dst->p = src->p;
    dst->m = src->m;
    dst->m_2 = src->m_2;
    dst->e_1 = src->e_1;
    dst->m_x = src->m_x;
    dst->w_x = src->w_x;
    dst->b_p = src->b_p;
    dst->w = src->w;
    dst->b_st = src->b_st;
    dst->a_st = src->a_st;
    dst->four_bolt_method = src->four_bolt_method;
    dst->leff_given = src->leff_given;
    dst->position_check = src->position_check;
    Copy_Plate(&src->flange, &dst->flange);
    Copy_Plate(&src->stiffener, &dst->stiffener);
    dst->backing_plate = src->backing_plate;
    dst->t_bp = src->t_bp;
    Copy_Fastener(&src->bolt, &dst->bolt);
    dst->kind = src->kind;
    dst->alternative_method = src->alternative_method;
    dst->t_2 = src->t_2;
    dst->t_w = src->t_w;
    dst->ih2_connection = src->ih2_connection;
    dst->no_weld_check = src->no_weld_check;
    dst->l_stub = src->l_stub;
    dst->one_bolt_in_extension = src->one_bolt_in_extension;
    // Copies the whole load array, including entries beyond rows. The size comes from the array
    // member itself and follows a change of TSTUB_MAX_ROWS.
    std::memcpy(dst->F_t_Ed, src->F_t_Ed, sizeof dst->F_t_Ed);
}

// Writes the newest layout, whatever version the record was once read from. The order of the
// fields is the file format: a new field needs a higher version number and a matching branch in
// Read_TStub. A failure midway leaves a partial block in the file.
IoResult Write_TStub(FILE *f, const TStub *t)
{
    // The block holds one load per row; at most TSTUB_MAX_ROWS are kept.
    if (!f || !t || t->rows > TSTUB_MAX_ROWS)
        return IO_FAILED;
    // Both version numbers stand first because the reader needs them to know which fields follow.
    // The geometry version governs the fields from single_row to extension_stiffened, the block
    // version the rest. Lengths go out with six decimals, so a value comes back rounded to a
    // millionth.
    if (std::fprintf(f, " %d\n", TSTUB_BLOCK_VERSION) < 0 || std::fprintf(f, " %d\n", TSTUB_GEOMETRY_VERSION) < 0 ||
        std::fprintf(f, " %d %d %d\n", t->leff_given, t->inner_row, t->next_to_stiffener) < 0 ||
        std::fprintf(f, " %lf %lf", t->sum_leff_1, t->sum_leff_2) < 0 ||
        std::fprintf(f, " %lf %lf %d %lf %lf %lf %lf %lf\n", t->e, t->e_1, t->rows, t->p, t->m, t->b_p, t->m_2,
                     t->m_x) < 0 ||
        std::fprintf(f, " %d", t->single_row) < 0 ||
        std::fprintf(f, " %d %lf %lf %lf", t->bolts_per_row, t->w, t->b_st, t->a_st) < 0 ||
        std::fprintf(f, " %d", t->four_bolt_method) < 0 || std::fprintf(f, " %lf", t->w_x) < 0 ||
        std::fprintf(f, " %d\n", t->extension_stiffened) < 0)
        return IO_FAILED;
    // The backing plate is stored as a full plate block, though only its thickness carries data;
    // Read_TStub takes back just that thickness.
    PlateRecord backing;
    Init_Plate(&backing);
    backing.t = t->t_bp;
    if (Write_Plate(f, &t->flange) || Write_Plate(f, &backing) || Write_Fastener(f, &t->bolt))
        return IO_FAILED;
    // The first load is written even when rows is 0. With rows = 3 this line writes F_t_Ed[0] and
    // the loop adds F_t_Ed[1] and F_t_Ed[2].
    if (std::fprintf(f, " %d %d %lf", t->kind, t->alternative_method, t->F_t_Ed[0]) < 0)
        return IO_FAILED;
    for (int i = 1; i < t->rows; ++i)
        if (std::fprintf(f, " %lf", t->F_t_Ed[i]) < 0)
            return IO_FAILED;
    // The reader expects backing_plate from block version 3 on and t_2 from version 4 on, both
    // behind the loads.
    if (std::fprintf(f, "\n") < 0 || std::fprintf(f, " %d", t->backing_plate) < 0 ||
        std::fprintf(f, " %lf\n", t->t_2) < 0)
        return IO_FAILED;
    if (Write_Plate(f, &t->stiffener))
        return IO_FAILED;
    // These close the block: t_w and ih2_connection are read from version 5 on, no_weld_check from
    // 6, l_stub from 7 and one_bolt_in_extension from 8.
    if (std::fprintf(f, " %lf %d %d %d %d\n", t->t_w, t->ih2_connection, t->no_weld_check, t->l_stub,
                     t->one_bolt_in_extension) < 0)
        return IO_FAILED;
    return IO_OK;
}

// Walks the block in the order of Write_TStub and passes over the fields its version lacks. Such a
// field gets a default below or keeps what the caller's record held, because the working copy
// starts from that record; l_stub before version 7 is one that is kept.
IoResult Read_TStub(FILE *f, TStub *t)
{
    if (!f || !t)
        return IO_FAILED;
    // Read into a copy: the record changes only when the block was read whole.
    TStub s = *t;
    // v is the version of the whole block, g that of its geometry part; the two are tested
    // independently.
    int v, g;
    if (!Read_Block_Version(f, TSTUB_BLOCK_VERSION, &v) || !Read_Block_Version(f, TSTUB_GEOMETRY_VERSION, &g))
        return IO_FAILED;
    // These fields belong to every version, so no version test guards them.
    if (!Read_Int(f, &s.leff_given) || !Read_Int(f, &s.inner_row) || !Read_Int(f, &s.next_to_stiffener) ||
        !Read_Double(f, &s.sum_leff_1) || !Read_Double(f, &s.sum_leff_2) || !Read_Double(f, &s.e) ||
        !Read_Double(f, &s.e_1) || !Read_Int(f, &s.rows) || !Read_Double(f, &s.p) || !Read_Double(f, &s.m) ||
        !Read_Double(f, &s.b_p) || !Read_Double(f, &s.m_2) || !Read_Double(f, &s.m_x))
        return IO_FAILED;
    // One load per row is stored; more rows than the record keeps is refused.
    if (s.rows > TSTUB_MAX_ROWS)
        return IO_FAILED;
    // Each geometry version appends its fields to those before it. With g = 2 the reader takes
    // single_row, bolts_per_row, w, b_st and a_st, and leaves four_bolt_method, w_x and
    // extension_stiffened as they were.
    if (g > 0 && !Read_Int(f, &s.single_row))
        return IO_FAILED;
    if (g > 1 && (!Read_Int(f, &s.bolts_per_row) || !Read_Double(f, &s.w) || !Read_Double(f, &s.b_st) ||
                  !Read_Double(f, &s.a_st)))
        return IO_FAILED;
    if (g > 2 && !Read_Int(f, &s.four_bolt_method))
        return IO_FAILED;
    if (g > 3 && !Read_Double(f, &s.w_x))
        return IO_FAILED;
    if (g > 4 && !Read_Int(f, &s.extension_stiffened))
        return IO_FAILED;
    PlateRecord backing;
    Init_Plate(&backing);
    if (Read_Plate(f, &s.flange) || Read_Plate(f, &backing) || Read_Fastener(f, &s.bolt))
        return IO_FAILED;
    // The rest of the backing plate block is read only to move the file position past it.
    s.t_bp = backing.t;
    if (!Read_Int(f, &s.kind) || !Read_Int(f, &s.alternative_method) || !Read_Double(f, &s.F_t_Ed[0]))
        return IO_FAILED;
    // A version 0 block holds a single load whatever rows says; reading more would swallow the
    // fields behind it.
    if (v > 0) {
        for (int i = 1; i < s.rows; ++i)
            if (!Read_Double(f, &s.F_t_Ed[i]))
                return IO_FAILED;
    }
    // Before version 2 the flange block kept in b what is now l, so the value moves over and b is
    // cleared. There is no backing plate flag either, so it follows from the thickness: t_bp = 8.0
    // gives 1, t_bp = 0.0 gives 0.
    if (v < 2) {
        s.flange.l = s.flange.b;
        s.flange.b = 0.0;
        s.backing_plate = s.t_bp > 0.1;
    } else if (v == 2) {
        // Version 2 already has l and b in their present places, but the flag still has to be
        // derived from the thickness.
        s.backing_plate = s.t_bp > 0.1;
    } else if (!Read_Int(f, &s.backing_plate)) {
        return IO_FAILED;
    }
    // Without a stored t_2 the thickness becomes 0, which the input print treats as not given.
    if (v <= 3)
        s.t_2 = 0.0;
    else if (!Read_Double(f, &s.t_2))
        return IO_FAILED;
    if (v < 5) {
        // The stiffener the older block lacks, as a read of the block the
        // writer makes of it gives it back: its default grade in force.
        Init_Plate(&s.stiffener);
        Init_Material_Defaults(&s.stiffener.mat);
        // b_st comes from the geometry part read further up, so this step must stay behind it.
        s.stiffener.l = s.b_st;
        s.ih2_connection = 0;
    } else if (Read_Plate(f, &s.stiffener) || !Read_Double(f, &s.t_w) || !Read_Int(f, &s.ih2_connection)) {
        return IO_FAILED;
    }
    if (v > 5) {
        if (!Read_Int(f, &s.no_weld_check))
            return IO_FAILED;
    } else {
        // A block without the flag gets it set, not cleared.
        s.no_weld_check = 1;
    }
    if (v > 6 && !Read_Int(f, &s.l_stub))
        return IO_FAILED;
    if (v > 7 && !Read_Int(f, &s.one_bolt_in_extension))
        return IO_FAILED;
    *t = s;
    return IO_OK;
}

// Stores a pointer into the owner itself, so the link must be made again once the owner is copied
// or moved. The flag and the load switch are copied by value; a later change in the owner reaches
// the T-stub only through another call.
void Link_TStub_Owner(TStubOwner *owner)
{
    if (!owner)
        return;
    TStub *t = &owner->tstub;
    t->partial_factors = &owner->partial_factors;
    // These three are fixed for an embedded T-stub and overwrite on each call what the record held
    // before.
    t->print_utilisation = 1;
    t->rupture = 0;
    t->weld_kind = 1;
    t->owner_flag = owner->owner_flag;
    t->loads_given = owner->loads_given;
}

// The L-stub flag alone is not enough: it counts with given effective lengths or for an extended
// end plate. A column flange with computed lengths gives 0 even with l_stub set, and so does a
// null record.
int Is_TStub_Halved(const TStub *t)
{
    return t && t->l_stub && (t->leff_given || t->kind == TSTUB_END_PLATE_EXTENDED) ? 1 : 0;
}

namespace {

// Shifts the indent relative to its present value, so shifts can nest; each positive one needs its
// negative before the function returns.
void Indent(double delta)
{
    Set_OLI_Indent(Get_OLI_Indent() + delta);
}

// The flange plate and the backing plates or the tension stiffener.
void print_tstub_plates(const TStub *t, FILE *file, int level, int four, int dissertation)
{
    const char *P = OLI_Line_Prefix;
    int kind = t->kind;
    // The flange length is listed only for the extended end plate and the dissertation method; the
    // other cases show thickness and material.
    int flange_bits = kind == TSTUB_END_PLATE_EXTENDED || dissertation ? PLATE_SEL_T_L_MATERIAL : PLATE_SEL_T_MATERIAL;

    Print_OLI_Text(file, "%s╬HT-Stummelflansch╬r mit ", P);
    Print_Plate(&t->flange, file, flange_bits, level, "f");
    // Backing plates appear only for a column flange with two bolts per row. With four bolts the
    // tension stiffener takes this place, even if backing_plate is set.
    if (!four && kind == TSTUB_COLUMN_FLANGE && t->backing_plate) {
        Indent(0.3);
        Print_OLI_Text(file, "%sVerstärkungsblech mit ", P);
        Print_OLI_Text(file, "Dicke t╬\\p╬r = %.1lf mm\n", t->t_bp);
        Indent(-0.3);
    } else if (four) {
        Print_OLI_Text(file, "%s╬HZugsteife╬r mit ", P);
        Print_Plate(&t->stiffener, file, kind == TSTUB_COLUMN_FLANGE ? PLATE_SEL_T_MATERIAL : PLATE_SEL_T_L_MATERIAL,
                    level, "st");
    }
}

void print_tstub_fasteners(const TStub *t, FILE *file, int level)
{
    const char *P = OLI_Line_Prefix;
    Print_OLI_Text(file, "%s╬HVerbindungsmittel\n", P);
    Indent(0.3);
    Print_Fastener(&t->bolt, -1, 6, file, level);
    // A thickness up to 0.1 mm counts as not given and gets no line.
    if (t->t_2 > 0.1)
        Print_OLI_Text(file, "%sDicke des Anschlussblechs t╬\\2╬r = %.1lf mm\n", P, t->t_2);
    Indent(-0.3);
}

// The design tension per bolt of each row.
void print_tstub_loads(const TStub *t, FILE *file)
{
    const char *P = OLI_Line_Prefix;
    Print_OLI_Text(file, "%s╬HBelastung\n", P);
    Indent(0.3);
    // The clamp keeps the index inside F_t_Ed and still prints one load when rows is 0.
    int rows = std::clamp(t->rows, 1, TSTUB_MAX_ROWS);
    for (int i = 0; i < rows; ++i) {
        Print_OLI_Text(file, "%sBemessungswert der Zugkraft je Schraube ", P);
        if (rows > 1)
            Print_OLI_Text(file, "in Reihe %d ", i + 1);
        // Loads are held in N and printed in kN: 125000 becomes 125.0.
        Print_OLI_Text(file, "F╬\\t,Ed╬r = %.1lf kN\n", t->F_t_Ed[i] * 0.001);
    }
    Indent(-0.3);
}

// What is checked, the bolts per row and the method.
void print_tstub_method(const TStub *t, FILE *file, int four, int dissertation)
{
    const char *P = OLI_Line_Prefix;
    int kind = t->kind;
    // With given effective lengths the kind no longer selects a length table, so the line naming
    // the checked part is dropped.
    if (!t->leff_given) {
        if (kind == TSTUB_COLUMN_FLANGE)
            Print_OLI_Text(file, "%sNachweis des Stützenflanschs\n", P);
        else if (kind == TSTUB_END_PLATE)
            Print_OLI_Text(file, "%sNachweis des Anschlussblechs (Stirnblech) zwischen den Trägerflanschen\n", P);
        else
            Print_OLI_Text(file, "%sNachweis des überstehenden Teils des Anschlussblechs (Stirnblech)\n", P);
    }
    if (four) {
        Print_OLI_Text(file, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d", P, 4);
        // The connection name is added only for an inner row next to the stiffener or beam flange.
        if (t->inner_row && t->next_to_stiffener)
            Print_OLI_Text(file, " (%s-Anschluss)", t->ih2_connection ? "IH2" : "IH4");
        Print_OLI_Text(file, "\n");
        Print_OLI_Text(file, "%sBerechnungsmethode nach %s\n", P, Get_TStub_Four_Bolt_Source(t->four_bolt_method));
    } else {
        Print_OLI_Text(file, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d\n", P, 2);
    }
    // alternative_method counts from 0, so 0 prints as method 1. For four bolts the line appears
    // only with the dissertation method.
    if (!four || dissertation)
        Print_OLI_Text(file, "%sAnwendung von Verfahren %d\n", P, t->alternative_method + 1);
}

// Like the other distance formats, this takes the line prefix first and one length second. It
// serves both given and computed lengths, which keeps the wording the same.
const char M2_LINE[] = "%sAbstand der Schraubenachse zum Flanschanschnitt des Trägers m╬\\2╬r = %.1lf mm\n";
const char W_LINE[] = "%sAbstand der Schraubenachsen voneinander w = %.1lf mm\n";

// The distances and lengths of a T-stub with given effective lengths.
void print_tstub_given_lengths(const TStub *t, FILE *file, int four, int dissertation)
{
    const char *P = OLI_Line_Prefix;
    // The dissertation method shares the two-bolt wording; the other four-bolt methods also show w
    // and, next to a flange, m_2.
    if (!four || dissertation) {
        Print_OLI_Text(file, "%sAbstand der Schraubenachse zum Flanschrand e = %.1lf mm\n", P, t->e);
        Print_OLI_Text(file, "%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm\n", P, t->m);
    } else {
        Print_OLI_Text(file, W_LINE, P, t->w);
        Print_OLI_Text(file, "%sAbstand der Schraubenachse zum seitlichen Rand des Stirnblechs e = %.1lf mm\n", P, t->e);
        Print_OLI_Text(file, "%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf mm\n", P, t->m);
        if (t->next_to_stiffener)
            Print_OLI_Text(file, M2_LINE, P, t->m_2);
    }
    Print_OLI_Text(file, "%sWirksame Länge des T-Stummels für Modus 1 ▓l╬\\eff,1╬r = %.1lf mm\n", P, t->sum_leff_1);
    Print_OLI_Text(file, "%sWirksame Länge des T-Stummels für Modus 2 ▓l╬\\eff,2╬r = %.1lf mm\n", P, t->sum_leff_2);
}

const char E_LINE[] = "%sAbstand der Schraubenachse zum seitlichen Rand des Anschlussblechs e = %.1lf mm\n";

// The lines of the distances e, e1, m, m2 and t_w of a plate between the
// flanges: of an end plate or of a column flange.
struct DistanceLines {
    // Each is a format for exactly one prefix and one length, passed straight to the print call.
    const char *e, *e_1, *m, *m_2, *t_w;
    bool e_1_when_given; // e1 only when above 0.1 (an end row)
};

// The initialisers are matched by position with e, e_1, m, m_2, t_w and the flag. Two swapped
// texts would still compile and label the wrong distance.
const DistanceLines END_PLATE_LINES = {
    E_LINE,
    "%sAbstand der Schraubenachse zum freien Ende des Anschlussblechs (Endreihe) e╬\\1╬r = %.1lf mm\n",
    "%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf mm\n",
    M2_LINE,
    "%sDicke des T-Stummelstegs t╬\\w╬r = %.1lf mm\n",
    true,
};

// With the flag false, e_1 is printed for a column flange even when it is 0.
const DistanceLines COLUMN_FLANGE_LINES = {
    "%sAbstand der Schraubenachse zum Flanschrand der Stütze e = %.1lf mm\n",
    "%sAbstand der Schraubenachse zum freien Ende des Stützenflanschs (Endreihe) e╬\\1╬r = %.1lf mm\n",
    "%sAbstand der Schraubenachse zum Steganschnitt der Stütze m = %.1lf mm\n",
    "%sAbstand der Schraubenachse zum Anschnitt der nächsten Stegsteife m╬\\2╬r = %.1lf mm\n",
    "%sStegdicke der Stütze t╬\\w╬r = %.1lf mm\n",
    false,
};

void print_plate_distances(const TStub *t, FILE *file, int four, const DistanceLines &lines)
{
    const char *P = OLI_Line_Prefix;
    Print_OLI_Text(file, lines.e, P, t->e);
    if (!lines.e_1_when_given || t->e_1 > 0.1)
        Print_OLI_Text(file, lines.e_1, P, t->e_1);
    Print_OLI_Text(file, lines.m, P, t->m);
    if (t->next_to_stiffener)
        Print_OLI_Text(file, lines.m_2, P, t->m_2);
    if (four)
        Print_OLI_Text(file, lines.t_w, P, t->t_w);
}

// The row alone or the group of rows.
void print_tstub_rows(const TStub *t, FILE *file)
{
    const char *P = OLI_Line_Prefix;
    int col = t->kind == TSTUB_COLUMN_FLANGE;
    // Anything up to one row is printed as a single row; the spacing p and the group wording make
    // sense only from two rows on.
    if (t->rows <= 1) {
        Print_OLI_Text(file, "%sSchraubenreihe (2 Schrauben je Reihe) einzeln betrachtet (n╬\\b╬r = 1)\n", P);
        Print_OLI_Text(file, t->inner_row ? "%sinnere Schraubenreihe" : "%säußere Schraubenreihe", P);
        if (t->next_to_stiffener)
            Print_OLI_Text(file, col ? " neben einer Steife" : " neben dem Trägerzugflansch");
        Print_OLI_Text(file, "\n");
        return;
    }
    if (col)
        Print_OLI_Text(file, "%sAnzahl Schraubenreihen (%d Schrauben je Reihe) n╬\\b╬r = %d\n", P, t->bolts_per_row,
                       t->rows);
    else
        Print_OLI_Text(file, "%sAnzahl Schraubenreihen (2 Schrauben je Reihe) n╬\\b╬r = %d\n", P, t->rows);
    Print_OLI_Text(file, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", P, t->p);
    // Both formats take the prefix as their only argument, so the choice between them can be made
    // inside the call.
    Print_OLI_Text(file, t->single_row ? "%sSchraubenreihe einzeln betrachtet\n"
                                       : "%sSchraubenreihe als Teil einer Gruppe von Schraubenreihen "
                                         "betrachtet\n",
                   P);
    if (t->next_to_stiffener)
        Print_OLI_Text(file, col ? "%sEine (innere) Schraubenreihe befindet sich neben einer Steife\n"
                                 : "%sEine (innere) Schraubenreihe befindet sich neben dem "
                                   "Trägerzugflansch\n",
                       P);
}

// The distances of a T-stub whose lengths are computed.
void print_tstub_distances(const TStub *t, FILE *file, int four)
{
    const char *P = OLI_Line_Prefix;
    int kind = t->kind;
    if (four) {
        if (kind == TSTUB_END_PLATE_EXTENDED)
            Print_OLI_Text(file, "%sSchweißnahtdicke am Trägerzugflansch a╬\\st╬r = %.1lf mm\n", P, t->a_st);
        Print_OLI_Text(file, W_LINE, P, t->w);
    }
    // The extended part has its own edge distances, e_1 to the tension edge and m_x to the beam
    // flange. It returns before the web distance m and the row group lines, which belong to the
    // other two kinds.
    if (kind == TSTUB_END_PLATE_EXTENDED) {
        Print_OLI_Text(file, E_LINE, P, t->e);
        Print_OLI_Text(file, "%sAbstand der Schraubenachse zum Zugrand des Anschlussblechs e╬\\1╬r = %.1lf mm\n", P,
                       t->e_1);
        Print_OLI_Text(file, "%sAbstand der Schraubenachse zum Anschnitt des Trägerzugflanschs m╬\\1╬r = %.1lf mm\n", P,
                       t->m_x);
        return;
    }
    print_plate_distances(t, file, four, kind == TSTUB_END_PLATE ? END_PLATE_LINES : COLUMN_FLANGE_LINES);
    print_tstub_rows(t, file);
}

} // namespace

// Prints plates, fasteners, loads and then the check parameters. The method comes before the
// distances, which are taken either as given lengths or as the geometry they are computed from.
void Print_TStub_Input(const TStub *t, FILE *file, int level)
{
    if (!t || !file)
        return;
    const char *P = OLI_Line_Prefix;
    int four = t->bolts_per_row == 4, dissertation = four && t->four_bolt_method == TSTUB_FOUR_BOLT_DISSERTATION;

    print_tstub_plates(t, file, level, four, dissertation);
    print_tstub_fasteners(t, file, level);
    // For an embedded T-stub this switch is the owner's, as Link_TStub_Owner last copied it.
    if (t->loads_given)
        print_tstub_loads(t, file);

    Print_OLI_Text(file, "%s╬HNachweisparameter\n", P);
    Indent(0.3);
    print_tstub_method(t, file, four, dissertation);
    if (t->leff_given)
        print_tstub_given_lengths(t, file, four, dissertation);
    else
        print_tstub_distances(t, file, four);
    if (t->l_stub) {
        if (Is_TStub_Halved(t)) {
            Print_OLI_Text(file, "%sBerechnung als L-Stummelflansch (reduzierter T-Stummelflansch)\n", P);
        } else {
            // Reached with l_stub set but no halving, hence never for the extended end plate. The
            // line on a single bolt in the extension needs that kind, so returning early drops no
            // output; only the blank line and the indent have to be settled here.
            Print_OLI_Text(file, "\n");
            Indent(-0.3);
            return;
        }
    }
    if (t->kind == TSTUB_END_PLATE_EXTENDED && !four && t->one_bolt_in_extension && t->loads_given)
        Print_OLI_Text(file, "%sNachweis für nur eine Schraube im Überstand\n", P);
    Print_OLI_Text(file, "\n");
    Indent(-0.3);
}

// A connection value other than IH2 or IH4 prints the note without a name, which lets a caller use
// it for the method alone.
void Print_TStub_Four_Bolt_Note(int method, int connection, FILE *file, int level)
{
    if (!file)
        return;
    const char *P = OLI_Line_Prefix;
    const double tab = 12.0;
    // The tab stop must be set before the texts below, which jump to it with their tab marks.
    Set_OLI_Tab_Stops(2, nullptr, &tab, 1);
    int named = connection == TSTUB_CONNECTION_IH2 || connection == TSTUB_CONNECTION_IH4;
    if (named) {
        Print_OLI_Text(file, connection == TSTUB_CONNECTION_IH2 ? "%sIH2-Anschluss: " : "%sIH4-Anschluss: ", P);
        // The description of the connection appears only above level 1; at lower levels the note
        // follows the name directly on the same line.
        if (level > 1) {
            Print_OLI_Text(file, connection == TSTUB_CONNECTION_IH2
                                     ? "╬tStirnblechverbindung ohne Überstand mit vier Schrauben in einer "
                                       "Schraubenreihe mit Zugbelastung"
                                     : "╬tStirnblechverbindung mit Überstand mit je vier Schrauben in zwei "
                                       "Schraubenreihen mit Zugbelastung");
            Print_OLI_Text(file, "\n");
        }
    }
    // After a connection name the note goes on at the tab stop.
    Print_OLI_Text(file, named ? "%s╬t" : "%s", P);
    Print_OLI_Text(file, "Verbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r behandelt.\n");
    Print_OLI_Text(file, "%sDie Bemessung erfolgt nach ", P);
    Print_OLI_Text(file, "%s", Get_TStub_Four_Bolt_Source(method));
    Print_OLI_Text(file, ".\n");
    Add_OLI_Space_Before(0.3);
}
