// Effective lengths of a T-stub from its rows.
#include "material/comp/tstubleff.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/comp/tstub4b.h"

#include <algorithm>
#include <cstdio>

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

TStubLeffRow Calc_Row(const TStubRowLeff &r, const TStub *t, int kind)
{
    TStubLeffRow x;
    x.four = t->bolts_per_row == 4;
    if (x.four)
        x.bolts4 = Calc_TStub_Leff_Four_Bolts(r, t->four_bolt_method);
    else if (kind == TSTUB_COLUMN_FLANGE)
        x.plain = Calc_TStub_Leff_Column_Flange(r);
    else
        x.plain = Calc_TStub_Leff_End_Plate(r);
    return x;
}

void Print_Row(FILE *file, int level, const TStubLeffRow &x)
{
    if (x.four)
        Print_TStub_Four_Bolt_Row(file, level, x.bolts4);
    else
        Print_TStub_Row(file, level, x.plain);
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

TStubLeffCheck Calc_TStub_Leff(TStub *t, int kind, double d_p, int pattern)
{
    TStubLeffCheck x;
    if (!t || t->leff_given)
        return x;
    t->sum_leff_1 = t->sum_leff_2 = -1.0;
    x.sum_leff_1 = x.sum_leff_2 = -1.0;
    Normalise_TStub_Rows(t, kind);
    int four = t->bolts_per_row == 4;
    if (four && t->four_bolt_method != 2) {
        t->rows = 1;
        if ((kind == TSTUB_END_PLATE && !t->inner_row) || !t->next_to_stiffener)
            return x;
    }
    if (t->position_check != TSTUB_POSITION_NONE && Check_TStub_Distances_Quiet(t, kind, d_p) &&
        t->position_check != TSTUB_POSITION_REPORT)
        return x;

    x.formed = true;
    x.kind = kind;
    x.pattern = pattern != 0;
    x.single = t->rows < 2;
    x.four = four != 0;
    // The flange named as the part it is: a cleat's leg is no end plate.
    const char *part = t->flange_name && *t->flange_name ? t->flange_name
                       : kind == TSTUB_COLUMN_FLANGE      ? "Stützenflansch"
                                                          : "Stirnblech";
    std::snprintf(x.part, sizeof x.part, "%s", part);

    TStubRowLeff r;
    Fill_TStub_Row(t, kind, &r);
    if (x.single) {
        double cp, nc;
        x.row = Calc_Row(r, t, kind);
        Get_TStub_Row_Pair(&x.row.result(), &cp, &nc);
        x.cp = cp;
        x.nc = nc;
        if (pattern) {
            t->sum_leff_1 = cp;
            t->sum_leff_2 = nc;
        } else {
            t->sum_leff_1 = std::min(nc, cp);
            t->sum_leff_2 = nc;
        }
    } else if (four) {
        t->sum_leff_1 = t->sum_leff_2 = 0.0;
    } else {
        int n = t->rows, next = t->next_to_stiffener;
        x.rows = n;
        x.next = next != 0;
        x.of_single_rows = t->single_row != 0;
        // The end row, then an inner row with the record's flag, and plain
        // inner rows where a group next to a stiffener needs them as well.
        TStubRowLeff end = r, in = r, plain = r;
        end.inner_row = 0;
        end.next_to_stiffener = 0;
        x.end = Calc_Row(end, t, kind);
        in.inner_row = 1;
        in.next_to_stiffener = next;
        x.in = Calc_Row(in, t, kind);
        int inner = next ? n - 2 : n - 1;
        x.inner = inner;
        const TStubRowLeff &e = x.end.result(), &i = x.in.result();
        double cp_i = i.leff_cp_i, nc_i = i.leff_nc_i;
        if (next && inner > 0) {
            plain.inner_row = 1;
            plain.next_to_stiffener = 0;
            x.plain_used = true;
            x.plain = Calc_Row(plain, t, kind);
            cp_i = x.plain.result().leff_cp_i;
            nc_i = x.plain.result().leff_nc_i;
        }
        x.cp = e.leff_cp_a + inner * cp_i + (next ? i.leff_cp_si : 0.0);
        x.nc = e.leff_nc_a + inner * nc_i + (next ? i.leff_nc_si : 0.0);
        t->sum_leff_1 = std::min(x.nc, x.cp);
        t->sum_leff_2 = x.nc;
    }
    x.sum_leff_1 = t->sum_leff_1;
    x.sum_leff_2 = t->sum_leff_2;
    return x;
}

void Print_TStub_Leff(FILE *file, int level, const TStubLeffCheck &x)
{
    if (!x.formed || !file)
        return;
    const char *P = OLI_Line_Prefix;
    int pr = level > 0;
    int row_level = level > 1 ? level : 0;
    double indent = Get_OLI_Indent();
    int heading = pr && !(x.pattern && x.single);
    if (heading) {
        if (level == 1)
            Print_OLI_Text(file, "%swirksame Länge des T-Stummelflanschs (%s):\n", P, x.part);
        else
            Print_OLI_Text(file, "%s╬HWirksame Länge des T-Stummelflanschs (%s)\n", P, x.part);
        Set_OLI_Indent(indent + 0.3);
    }
    if (x.single) {
        Print_Row(file, row_level, x.row);
        if (!x.pattern && pr) {
            Print_OLI_Text(file, "%sfür Modus 1:  ▓l╬\\eff,1╬r = l╬\\eff,1╬r = min(l╬\\eff,nc╬r, l╬\\eff,cp╬r) = %.1lf mm",
                           P, x.sum_leff_1);
            if (level == 1)
                Print_OLI_Text(file, ",  l╬\\eff,cp╬r = %.1lf mm", x.cp);
            Print_OLI_Text(file, "\n");
            Print_OLI_Text(file, "%sfür Modus 2:  ▓l╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = %.1lf mm\n", P,
                           x.sum_leff_2);
        }
    } else if (!x.four) {
        if (pr && level > 1) {
            Print_OLI_Text(file, "%sGruppe von %d Schraubenreihen:\n", P, x.rows);
            if (x.of_single_rows)
                Print_OLI_Text(file,
                               "%s╬SDie wirksame Länge einer Gruppe von Schraubenreihen wird mit den Werten für die "
                               "einzelnen Schraubenreihen ermittelt.\n",
                               P);
        }
        Print_Row(file, row_level, x.end);
        Print_Row(file, row_level, x.in);
        if (x.plain_used)
            Print_Row(file, row_level, x.plain);
        if (pr && level > 1) {
            int si_first = x.kind == TSTUB_COLUMN_FLANGE;
            if (x.next)
                Print_OLI_Text(file, si_first ? "%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben einer Steife\n"
                                              : "%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben dem "
                                                "Trägerzugflansch\n",
                               P);
            Print_Group_Sum(file, "cp", x.next, x.inner, si_first, x.cp);
            Print_Group_Sum(file, "nc", x.next, x.inner, si_first, x.nc);
        }
        if (pr) {
            Print_OLI_Text(file, "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm", P,
                           x.sum_leff_1);
            if (level == 1)
                Print_OLI_Text(file, ",  ▓l╬\\eff,cp╬r = %.1lf mm", x.cp);
            Print_OLI_Text(file, "\n");
            Print_OLI_Text(file, "%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n", P, x.sum_leff_2);
        }
    }
    if (heading)
        Set_OLI_Indent(indent);
}
