// Effective lengths of a T-stub from its rows.
#include "material/comp/tstubleff.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/comp/tstub4b.h"

#include <algorithm>

void Fill_TStub_Row(const TStub *t, int kind, TStubRowLeff *r)
{
    *r = TStubRowLeff{};
    int four = t->bolts_per_row == 4;
    r->single_row = t->single_row;
    r->next_to_stiffener = t->next_to_stiffener;
    r->inner_row = t->inner_row;
    r->extension_stiffened = kind != TSTUB_COLUMN_FLANGE ? t->extension_stiffened : 0;
    r->m = t->m;
    r->e = t->e;
    r->e_1 = t->e_1;
    r->m_2 = t->m_2;
    r->p = t->p;
    if (kind != TSTUB_COLUMN_FLANGE || four) {
        r->m_x = t->m_x;
        r->b_p = t->b_p;
    }
    if (kind != TSTUB_COLUMN_FLANGE)
        r->w_x = t->w_x;
    if (four) {
        r->w = t->w;
        r->b_st = t->b_st;
        r->a_st = t->a_st;
    }
}

namespace {

void Calc_Row(TStubRowLeff *r, const TStub *t, int kind, FILE *file, int level)
{
    if (t->bolts_per_row == 4)
        Calc_TStub_Leff_Four_Bolts(r, t->four_bolt_method, file, level);
    else if (kind == TSTUB_COLUMN_FLANGE)
        Calc_TStub_Leff_Column_Flange(r, file, level);
    else
        Calc_TStub_Leff_End_Plate(r, file, level);
}

// The sum line of one pattern of a group: l_eff,a with the si term and the
// count of inner rows, si before the inner rows on a column flange.
void Print_Group_Sum(FILE *file, const char *kind, int si, int inner, int si_first, double value)
{
    const char *P = OLI_Line_Prefix;
    Print_OLI_Text(file, "%s ê  ▓l╬\\eff,%s╬r = l╬\\eff,%s,a╬r", P, kind, kind);
    if (si && si_first)
        Print_OLI_Text(file, " + l╬\\eff,%s,si╬r", kind);
    if (inner == 1)
        Print_OLI_Text(file, " + l╬\\eff,%s,i╬r", kind);
    else if (inner > 1)
        Print_OLI_Text(file, " + %d%sl╬\\eff,%s,i╬r", inner, OLI_Mult_Dot, kind);
    if (si && !si_first)
        Print_OLI_Text(file, " + l╬\\eff,%s,si╬r", kind);
    Print_OLI_Text(file, " = %.1lf mm\n", value);
}

} // namespace

void Calc_TStub_Leff(TStub *t, int kind, double d_p, FILE *file, int level, int pattern)
{
    if (!t || t->leff_given)
        return;
    t->sum_leff_1 = t->sum_leff_2 = -1.0;
    Normalise_TStub_Rows(t, kind);
    int four = t->bolts_per_row == 4;
    if (four && t->four_bolt_method != 2) {
        t->rows = 1;
        if ((kind == TSTUB_END_PLATE && !t->inner_row) || !t->next_to_stiffener)
            return;
    }
    if (t->position_check != TSTUB_POSITION_NONE && Check_TStub_Distances_Quiet(t, kind, d_p) &&
        t->position_check != TSTUB_POSITION_REPORT)
        return;

    const char *P = OLI_Line_Prefix;
    int single = t->rows < 2;
    int pr = file && level > 0;
    int row_level = level > 1 ? level : 0;
    double indent = Get_OLI_Indent();
    int heading = pr && !(pattern && single);
    if (heading) {
        // The flange named as the part it is: a cleat's leg is no end plate.
        const char *part = t->flange_name && *t->flange_name ? t->flange_name
                           : kind == TSTUB_COLUMN_FLANGE      ? "Stützenflansch"
                                                              : "Stirnblech";
        if (level == 1)
            Print_OLI_Text(file, "%swirksame Länge des T-Stummelflanschs (%s):\n", P, part);
        else
            Print_OLI_Text(file, "%s╬HWirksame Länge des T-Stummelflanschs (%s)\n", P, part);
        Set_OLI_Indent(indent + 0.3);
    }

    TStubRowLeff r;
    Fill_TStub_Row(t, kind, &r);
    if (single) {
        double cp, nc;
        Calc_Row(&r, t, kind, file, row_level);
        Get_TStub_Row_Pair(&r, &cp, &nc);
        if (pattern) {
            t->sum_leff_1 = cp;
            t->sum_leff_2 = nc;
        } else {
            t->sum_leff_1 = std::min(nc, cp);
            t->sum_leff_2 = nc;
            if (pr) {
                Print_OLI_Text(file,
                               "%sfür Modus 1:  ▓l╬\\eff,1╬r = l╬\\eff,1╬r = min(l╬\\eff,nc╬r, l╬\\eff,cp╬r) = %.1lf mm", P,
                               t->sum_leff_1);
                if (level == 1)
                    Print_OLI_Text(file, ",  l╬\\eff,cp╬r = %.1lf mm", cp);
                Print_OLI_Text(file, "\n");
                Print_OLI_Text(file, "%sfür Modus 2:  ▓l╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = %.1lf mm\n", P,
                               t->sum_leff_2);
            }
        }
    } else if (four) {
        t->sum_leff_1 = t->sum_leff_2 = 0.0;
    } else {
        int n = t->rows, next = t->next_to_stiffener;
        if (pr && level > 1) {
            Print_OLI_Text(file, "%sGruppe von %d Schraubenreihen:\n", P, n);
            if (t->single_row)
                Print_OLI_Text(file,
                               "%s╬SDie wirksame Länge einer Gruppe von Schraubenreihen wird mit den Werten für die "
                               "einzelnen Schraubenreihen ermittelt.\n",
                               P);
        }
        // The end row, then an inner row with the record's flag, and plain
        // inner rows where a group next to a stiffener needs them as well.
        TStubRowLeff end = r, in = r, plain = r;
        end.inner_row = 0;
        end.next_to_stiffener = 0;
        Calc_Row(&end, t, kind, file, row_level);
        in.inner_row = 1;
        in.next_to_stiffener = next;
        Calc_Row(&in, t, kind, file, row_level);
        int inner = next ? n - 2 : n - 1;
        double cp_i = in.leff_cp_i, nc_i = in.leff_nc_i;
        if (next && inner > 0) {
            plain.inner_row = 1;
            plain.next_to_stiffener = 0;
            Calc_Row(&plain, t, kind, file, row_level);
            cp_i = plain.leff_cp_i;
            nc_i = plain.leff_nc_i;
        }
        double cp = end.leff_cp_a + inner * cp_i + (next ? in.leff_cp_si : 0.0);
        double nc = end.leff_nc_a + inner * nc_i + (next ? in.leff_nc_si : 0.0);
        t->sum_leff_1 = std::min(nc, cp);
        t->sum_leff_2 = nc;
        if (pr && level > 1) {
            int si_first = kind == TSTUB_COLUMN_FLANGE;
            if (next)
                Print_OLI_Text(file, si_first ? "%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben einer Steife\n"
                                              : "%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben dem "
                                                "Trägerzugflansch\n",
                               P);
            Print_Group_Sum(file, "cp", next, inner, si_first, cp);
            Print_Group_Sum(file, "nc", next, inner, si_first, nc);
        }
        if (pr) {
            Print_OLI_Text(file, "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm", P,
                           t->sum_leff_1);
            if (level == 1)
                Print_OLI_Text(file, ",  ▓l╬\\eff,cp╬r = %.1lf mm", cp);
            Print_OLI_Text(file, "\n");
            Print_OLI_Text(file, "%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n", P, t->sum_leff_2);
        }
    }
    if (heading)
        Set_OLI_Indent(indent);
}
