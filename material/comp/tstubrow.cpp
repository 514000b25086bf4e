// Effective lengths of one bolt row of an equivalent T-stub.
#include "material/comp/tstubrow.h"

#include "host/consts.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/comp/tstubalpha.h"

#include <algorithm>

namespace {

// Heading of a row; above level 1 the formula lines below it are indented.
void Print_Row_Heading(FILE *file, int level, const char *heading, double indent)
{
    // The heading is printed at the old indent and only what follows moves in. The new indent is
    // absolute, built from the caller's saved value, and Print_TStub_Row restores that value at
    // the end.
    Print_OLI_Text(file, "%s%s\n", OLI_Line_Prefix, heading);
    if (level > 1)
        Set_OLI_Indent(indent + 0.3);
}

// The wording for a row beside a stiffener depends on the part: for an end plate the neighbour is
// the beam's tension flange, for a column flange a stiffener.
const char *Row_Heading(const TStubRowLeff *row, int end_plate)
{
    if (row->next_to_stiffener) {
        if (end_plate)
            return row->inner_row ? "innere Schraubenreihe neben dem Trägerzugflansch"
                                  : "äußere Schraubenreihe neben dem Trägerzugflansch";
        return row->inner_row ? "innere Schraubenreihe neben einer Steife" : "äußere Schraubenreihe neben einer Steife";
    }
    return row->inner_row ? "(andere) innere Schraubenreihe" : "(andere) äußere Schraubenreihe";
}

// The rows that column flanges and end plates share: plain inner and end
// rows and the inner row next to a stiffener (alpha given).
void Common_Row(TStubRowCheck &c)
{
    // Fills only the pair that belongs to the row's position (si, i or a); the others stay at the
    // 0 set by Clear_TStub_Row_Results. Get_TStub_Row_Pair must select by the same flags.
    TStubRowLeff *row = &c.row;
    double m = row->m, e = row->e, e1 = row->e_1, p = row->p, a = row->alpha;
    // An end distance up to 0.1 mm means no free end nearby, so the patterns running to the edge
    // drop out. The flag is kept for the print, which must show the formula used.
    c.has_e1 = e1 > 0.1;
    if (row->inner_row && row->next_to_stiffener) {
        if (row->single_row) {
            row->leff_cp_si = 2.0 * PI * m;
            row->leff_nc_si = a * m;
        } else {
            row->leff_cp_si = PI * m + p;
            // The group row gives up the half pattern 2m + 0.625e on its inner side and gets half
            // the spacing instead. With m = 40, e = 50, p = 80 and alpha = 6 this is 40 + 240 -
            // 111.25 = 168.75.
            row->leff_nc_si = 0.5 * p + a * m - (2.0 * m + 0.625 * e);
        }
        return;
    }
    if (row->inner_row) {
        if (row->single_row) {
            row->leff_cp_i = 2.0 * PI * m;
            row->leff_nc_i = 4.0 * m + 1.25 * e;
        } else {
            // An inner row between two others contributes just its share of the spacing, so m and
            // e do not enter.
            row->leff_cp_i = 2.0 * p;
            row->leff_nc_i = p;
        }
        return;
    }
    // End row.
    if (row->single_row) {
        if (c.has_e1) {
            // The free end can shorten both patterns. With m = 40, e = 50 and e1 = 30, cp is
            // min(251.3, 185.7) = 185.7 and nc is min(222.5, 141.25) = 141.25.
            row->leff_cp_a = std::min(2.0 * PI * m, PI * m + 2.0 * e1);
            row->leff_nc_a = std::min(4.0 * m + 1.25 * e, 2.0 * m + 0.625 * e + e1);
        } else {
            row->leff_cp_a = 2.0 * PI * m;
            row->leff_nc_a = 4.0 * m + 1.25 * e;
        }
    } else {
        if (c.has_e1) {
            // As part of a group the end row reaches half a spacing towards its neighbour in the
            // nc pattern and a full one in cp. With m = 40, e = 50, e1 = 30 and p = 80, cp is
            // min(205.7, 140) = 140 and nc is min(151.25, 70) = 70.
            row->leff_cp_a = std::min(PI * m + p, 2.0 * e1 + p);
            row->leff_nc_a = std::min(2.0 * m + 0.625 * e + 0.5 * p, e1 + 0.5 * p);
        } else {
            row->leff_cp_a = PI * m + p;
            row->leff_nc_a = 2.0 * m + 0.625 * e + 0.5 * p;
        }
    }
}

// The lines of a common row.
void Print_Common_Row(FILE *file, const TStubRowCheck &c, int end_plate)
{
    // The branches repeat those of Common_Row, since each line shows the formula behind the stored
    // value; a changed case has to be changed in both.
    const char *D = OLI_Mult_Dot, *P = OLI_Line_Prefix;
    const TStubRowLeff *row = &c.row;
    if (row->inner_row && row->next_to_stiffener) {
        if (row->single_row) {
            Print_OLI_Text(file, "%sl╬\\eff,cp,si╬r = 2%s╔%sm = %.1lf mm\n", P, D, D, row->leff_cp_si);
            Print_OLI_Text(file, "%sl╬\\eff,nc,si╬r = ║%sm = %.1lf mm\n", P, D, row->leff_nc_si);
        } else {
            Print_OLI_Text(file, "%sl╬\\eff,cp,si╬r = ╔%sm+p = %.1lf mm\n", P, D, row->leff_cp_si);
            Print_OLI_Text(file, "%sl╬\\eff,nc,si╬r = 0.5%sp+║%sm-(2%sm+0.625%se) = %.1lf mm\n", P, D, D, D, D,
                           row->leff_nc_si);
        }
        return;
    }
    // Reached only for plain inner rows, because the case beside a stiffener has returned above.
    if (row->inner_row) {
        if (row->single_row) {
            Print_OLI_Text(file, "%sl╬\\eff,cp,i╬r = 2%s╔%sm = %.1lf mm\n", P, D, D, row->leff_cp_i);
            Print_OLI_Text(file, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%se = %.1lf mm\n", P, D, D, row->leff_nc_i);
        } else {
            Print_OLI_Text(file, "%sl╬\\eff,cp,i╬r = 2%sp = %.1lf mm\n", P, D, row->leff_cp_i);
            Print_OLI_Text(file, "%sl╬\\eff,nc,i╬r = p = %.1lf mm\n", P, row->leff_nc_i);
        }
        return;
    }
    // End row.
    const char *inf = end_plate ? "" : "  (e╬\\1╬r = ý)";
    if (row->single_row) {
        if (c.has_e1) {
            Print_OLI_Text(file, "%sl╬\\eff,cp,a╬r = min(2%s╔%sm, ╔%sm+2%se╬\\1╬r) = %.1lf mm\n", P, D, D, D, D,
                           row->leff_cp_a);
            Print_OLI_Text(file, "%sl╬\\eff,nc,a╬r = min(4%sm+1.25%se, 2%sm+0.625%se+e╬\\1╬r) = %.1lf mm\n", P, D, D,
                           D, D, row->leff_nc_a);
        } else {
            Print_OLI_Text(file, "%sl╬\\eff,cp,a╬r = 2%s╔%sm = %.1lf mm%s\n", P, D, D, row->leff_cp_a, inf);
            if (end_plate)
                Print_OLI_Text(file, "%sl╬\\eff,nc,a╬r = 4%sm + 1.25%se = %.1lf mm\n", P, D, D, row->leff_nc_a);
            else
                Print_OLI_Text(file, "%sl╬\\eff,nc,a╬r = 4%sm+1.25%se = %.1lf mm%s\n", P, D, D, row->leff_nc_a, inf);
        }
    } else {
        if (c.has_e1) {
            Print_OLI_Text(file, "%sl╬\\eff,cp,a╬r = min(╔%sm+p, 2%se╬\\1╬r+p) = %.1lf mm\n", P, D, D, row->leff_cp_a);
            Print_OLI_Text(file, "%sl╬\\eff,nc,a╬r = min(2%sm+0.625%se+0.5%sp, e╬\\1╬r+0.5%sp) = %.1lf mm\n", P, D,
                           D, D, D, row->leff_nc_a);
        } else {
            Print_OLI_Text(file, "%sl╬\\eff,cp,a╬r = ╔%sm+p = %.1lf mm%s\n", P, D, row->leff_cp_a, inf);
            Print_OLI_Text(file, "%sl╬\\eff,nc,a╬r = 2%sm+0.625%se+0.5%sp = %.1lf mm%s\n", P, D, D, D, row->leff_nc_a,
                           inf);
        }
    }
}

// The row's alpha where it needs one; false when it cannot be found.
bool Row_Alpha(TStubRowCheck &c)
{
    // Marks the request before the outcome is known, so Print_TStub_Row prints the alpha lines
    // even when the search fails.
    c.alpha_asked = true;
    c.alpha = Calc_TStub_Alpha(c.row.m, c.row.e, c.row.m_2);
    c.row.alpha = c.alpha.alpha;
    // An alpha below 0.001 counts as not found. The caller then returns with the row's lengths
    // still at 0.
    c.stopped = c.row.alpha < 0.001;
    return !c.stopped;
}

} // namespace

// Sets all result fields to 0, so a length that does not apply to the row reads as 0 and not as a
// leftover of an earlier calculation. The geometry inputs are left alone.
void Clear_TStub_Row_Results(TStubRowLeff *row)
{
    row->alpha = 0.0;
    row->leff_nc_i = row->leff_cp_i = 0.0;
    row->leff_nc_si = row->leff_cp_si = 0.0;
    row->leff_nc_a = row->leff_cp_a = 0.0;
    row->leff_nc_sa = row->leff_cp_sa = 0.0;
}

// Works on a copy of the input and returns it with the lengths filled in, together with the flags
// Print_TStub_Row needs. Nothing is printed here.
TStubRowCheck Calc_TStub_Leff_Column_Flange(const TStubRowLeff &input)
{
    TStubRowCheck c;
    c.row = input;
    c.end_plate = false;
    TStubRowLeff *row = &c.row;
    Clear_TStub_Row_Results(row);
    double m = row->m, e = row->e, e1 = row->e_1;
    // Here alpha is needed for inner and outer rows alike, unlike the end plate, where only the
    // inner row uses it.
    if (row->next_to_stiffener && !Row_Alpha(c))
        return c;
    if (row->next_to_stiffener && !row->inner_row) {
        c.has_e1 = e1 > 0.1;
        // With m = 40, e = 50, e1 = 30 and alpha = 6, cp is min(251.3, 185.7) = 185.7 and nc is 30
        // + 240 - 111.25 = 158.75. An end row beside a stiffener within a group matches neither
        // branch and keeps 0.
        if (row->single_row && c.has_e1) {
            row->leff_cp_sa = std::min(2.0 * PI * m, PI * m + 2.0 * e1);
            row->leff_nc_sa = e1 + row->alpha * m - (2.0 * m + 0.625 * e);
        } else if (row->single_row) {
            // Without a free end nc does not govern, so it is set equal to cp and the smaller of
            // the two is still the circular pattern.
            row->leff_cp_sa = row->leff_nc_sa = 2.0 * PI * m;
        }
    } else {
        Common_Row(c);
    }
    return c;
}

// Separates three cases: the extended part beyond the beam flange, an outer row beside the flange
// within a group, which has no lengths and stays at 0, and the rows shared with the column flange.
TStubRowCheck Calc_TStub_Leff_End_Plate(const TStubRowLeff &input)
{
    TStubRowCheck c;
    c.row = input;
    c.end_plate = true;
    TStubRowLeff *row = &c.row;
    Clear_TStub_Row_Results(row);
    if (row->next_to_stiffener && row->inner_row && !Row_Alpha(c))
        return c;
    if (row->next_to_stiffener && !row->inner_row && row->single_row) {
        // The extended part: e_x is e_1; w between the bolts as given, else
        // from the plate width.
        double mx = row->m_x, ex = row->e_1, e = row->e, bp = row->b_p;
        c.w_given = row->w_x > 0.1;
        // With b_p = 180 and e = 50 and no given w_x, w is 80. It is stored in the check so that
        // the print shows the value used.
        double w = c.w_given ? row->w_x : bp - 2.0 * e;
        c.w = w;
        // A stiffened extension drops the patterns that depend on w or on half the plate width.
        // With m_x = 35, e_x = 40 and e = 50, cp is min(219.9, 210.0) = 210.0 and nc is min(190,
        // 145) = 145.
        if (row->extension_stiffened) {
            row->leff_cp_sa = std::min(2.0 * PI * mx, PI * mx + 2.0 * e);
            row->leff_nc_sa = std::min(4.0 * mx + 1.25 * ex, e + 2.0 * mx + 0.625 * ex);
        } else {
            // The same distances unstiffened, with b_p = 180 and w = 80, give cp = min(219.9,
            // 190.0, 210.0) = 190.0 and nc = min(190, 145, 90, 135) = 90, where half the plate
            // width governs.
            row->leff_cp_sa = std::min({2.0 * PI * mx, PI * mx + w, PI * mx + 2.0 * e});
            row->leff_nc_sa = std::min({4.0 * mx + 1.25 * ex, e + 2.0 * mx + 0.625 * ex, 0.5 * bp,
                                        0.5 * w + 2.0 * mx + 0.625 * ex});
        }
    } else if (!(row->next_to_stiffener && !row->inner_row)) {
        Common_Row(c);
    }
    return c;
}

// Prints from the finished check and calculates nothing, so the figures are those the resistance
// uses.
void Print_TStub_Row(FILE *file, int level, const TStubRowCheck &c)
{
    if (!file)
        return;
    // Stands before the level test because the error line of alpha must appear at every level.
    if (c.alpha_asked)
        Print_TStub_Alpha(file, level, c.alpha);
    if (c.stopped || level <= 0)
        return;
    const char *D = OLI_Mult_Dot, *P = OLI_Line_Prefix;
    const TStubRowLeff *row = &c.row;
    // Saved because the heading moves the indent above level 1; the last step puts it back.
    double indent = Get_OLI_Indent();
    if (!c.end_plate) {
        Print_Row_Heading(file, level, Row_Heading(row, 0), indent);
        if (row->next_to_stiffener && !row->inner_row) {
            if (!row->single_row) {
                Print_OLI_Text(file, "%sl╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant\n", P);
            } else if (c.has_e1) {
                Print_OLI_Text(file, "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm, ╔%sm+2%se╬\\1╬r) = %.1lf mm\n", P, D, D, D, D,
                               row->leff_cp_sa);
                Print_OLI_Text(file, "%sl╬\\eff,nc,sa╬r = e╬\\1╬r+║%sm - (2%sm+0.625%se) = %.1lf mm\n", P, D, D, D,
                               row->leff_nc_sa);
            } else {
                Print_OLI_Text(file, "%sl╬\\eff,cp,sa╬r = 2%s╔%sm = %.1lf mm  (e╬\\1╬r = ý)\n", P, D, D,
                               row->leff_cp_sa);
                // Gives nc only in relation to cp, since no value of its own was computed for it.
                Print_OLI_Text(file, "%sl╬\\eff,nc,sa╬r ‗ l╬\\eff,cp,sa╬r  (e╬\\1╬r = ý)\n", P);
            }
        } else {
            Print_Common_Row(file, c, 0);
        }
    } else if (row->next_to_stiffener && !row->inner_row && row->single_row) {
        double mx = row->m_x, ex = row->e_1, e = row->e, bp = row->b_p;
        // The line linking e_x and m_x to the e1 and m1 of the input, and showing where w came
        // from, appears only above level 1.
        if (level > 1) {
            Print_OLI_Text(file, "%s╬Se╬\\x╬r╬S = e╬\\1╬r╬S = %.1lf mm,  m╬\\x╬r╬S = m╬\\1╬r╬S = %.1lf mm", P, ex, mx);
            if (row->extension_stiffened) {
                Print_OLI_Text(file, ",  ausgesteift");
            } else {
                if (c.w_given)
                    Print_OLI_Text(file, ",  w = %.1lf mm,  ", c.w);
                else
                    Print_OLI_Text(file, ",  w = b╬\\p╬r╬S-2%s╬Se = %.1lf mm  mit  ", D, c.w);
                Print_OLI_Text(file, "b╬\\p╬r╬S = %.1lf mm,  e = %.1lf mm", bp, e);
            }
            Print_OLI_Text(file, "\n");
        }
        Print_Row_Heading(file, level, Row_Heading(row, 1), indent);
        if (row->extension_stiffened) {
            Print_OLI_Text(file, "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm╬\\x╬r, ╔%sm╬\\x╬r+2%se) = %.1lf mm\n", P, D, D, D, D,
                           row->leff_cp_sa);
            Print_OLI_Text(file,
                           "%sl╬\\eff,nc,sa╬r = min(4%sm╬\\x╬r+1.25%se╬\\x╬r, e+2%sm╬\\x╬r+0.625%se╬\\x╬r) = "
                           "%.1lf mm\n",
                           P, D, D, D, D, row->leff_nc_sa);
        } else {
            Print_OLI_Text(file, "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm╬\\x╬r, ╔%sm╬\\x╬r+w, ╔%sm╬\\x╬r+2%se) = %.1lf mm\n",
                           P, D, D, D, D, D, row->leff_cp_sa);
            Print_OLI_Text(file,
                           "%sl╬\\eff,nc,sa╬r = min(4%sm╬\\x╬r+1.25%se╬\\x╬r, e+2%sm╬\\x╬r+0.625%se╬\\x╬r, "
                           "0.5%sb╬\\p╬r, 0.5%sw+2%sm╬\\x╬r+0.625%se╬\\x╬r) = %.1lf mm\n",
                           P, D, D, D, D, D, D, D, D, row->leff_nc_sa);
        }
    } else {
        Print_Row_Heading(file, level, Row_Heading(row, 1), indent);
        // Within a group this row has no lengths, so the print says they are not relevant instead
        // of showing the stored zeros.
        if (row->next_to_stiffener && !row->inner_row)
            Print_OLI_Text(file, "%sl╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant\n", P);
        else
            Print_Common_Row(file, c, 1);
    }
    if (level > 1)
        Set_OLI_Indent(indent);
}

// Picks the pair the calculation filled for the row's position. Both values are 0 when alpha was
// not found, and for an outer row beside a stiffener or beam flange within a group.
void Get_TStub_Row_Pair(const TStubRowLeff *row, double *leff_cp, double *leff_nc)
{
    if (!row->inner_row && row->next_to_stiffener) {
        *leff_cp = row->leff_cp_sa;
        *leff_nc = row->leff_nc_sa;
    } else if (!row->inner_row) {
        *leff_cp = row->leff_cp_a;
        *leff_nc = row->leff_nc_a;
    } else if (row->next_to_stiffener) {
        *leff_cp = row->leff_cp_si;
        *leff_nc = row->leff_nc_si;
    } else {
        *leff_cp = row->leff_cp_i;
        *leff_nc = row->leff_nc_i;
    }
}
