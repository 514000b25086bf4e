// Equivalent T-stub in compression.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "material/comp/tstubcomp.h"

#include "host/consts.h"
#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/ioliwrtpic.h"
#include "itools/ioli/verdict.h"
#include "material/comp/compbase.h"
#include "material/inputchk.h"
#include "material/matfile.h"
#include "nad/nadec2.h"
#include "nad/nadset.h"

#include <cmath>

namespace {

const char LABEL[] = "Äquivalenter T-Stummel (Druck): ";
const char GEOMETRY_ERROR[] = "Fehler in den Geometriedaten";
// Selection bits of the plate: thickness, width, length and material for the
// base plate; thickness, width and material for the flange.
const int BASE_PLATE_BITS = (int)PLATE_SEL_T | (int)PLATE_SEL_B | (int)PLATE_SEL_L | (int)MATERIAL_SEL_MATERIAL;   // 113
const int FLANGE_BITS = (int)PLATE_SEL_T | (int)PLATE_SEL_B | (int)MATERIAL_SEL_MATERIAL;                     // 97

bool is_base_plate(const TStubCompression *t)
{
    return t->c_2 < 0.1;
}

double gamma_M0_of(const TStubCompression *t)
{
    return t->partial_factors ? t->partial_factors->gamma_M0 : 0.0;
}

void geometry_fault(FILE *file, int boxes, const char *line)
{
    if (file)
        Print_OLI_Text(file, line, OLI_Line_Prefix);
    Show_Component_Message(boxes, "%s", GEOMETRY_ERROR);
}

// The input check of the calculation and of the record check; 1 on a fault,
// after every fault was reported.
CheckResult check_input(TStubCompression *t, FILE *file, int boxes, const char *label)
{
    const int plate_boxes = Get_Component_Interactive(boxes);
    CheckResult r = CHECK_PASSED;
    if (is_base_plate(t)) {
        if (Check_Plate(&t->plate, file, plate_boxes, BASE_PLATE_BITS, label))
            r = CHECK_FAILED;
        if (t->c_1 < 1.0 || t->t_s < 1.0 || t->b_s < 1.0) {
            geometry_fault(file, boxes, "%sFehler in den Geometriedaten\n");
            r = CHECK_FAILED;
        }
        if (t->b_s > t->plate.b + 0.001) {
            geometry_fault(file, boxes, "%sBreite des Stützenblechs > Breite der Fußplatte\n");
            r = CHECK_FAILED;
        }
    } else {
        if (Check_Plate(&t->plate, file, plate_boxes, FLANGE_BITS, label))
            r = CHECK_FAILED;
        if (t->c_1 < 1.0 || t->c_2 < 1.0 || t->t_s < 1.0) {
            geometry_fault(file, boxes, "%sFehler in den Geometriedaten\n");
            r = CHECK_FAILED;
        }
    }
    if (t->f_ck < 5.0) {
        if (file)
            Print_OLI_Text(file, "%sBetonfestigkeit f╬\\ck╬r < 5 N/mm²\n", OLI_Line_Prefix);
        Show_Component_Message(boxes, "Betonfestigkeit fck < 5 N/mm²");
        r = CHECK_FAILED;
    }
    // Numbers the formulas cannot take, with a line each; a joint coefficient
    // or area ratio of 0 leaves no bearing strength (the closing line below
    // says that the input is faulty).
    const double any = -INFINITY;
    const CheckedInput v[] = {
        {"╗╬\\j╬r", "beta_j", t->beta_j, 0.0},    {"A╬\\c1╬r/A╬\\c0╬r", "Ac1/Ac0", t->A_ratio, 0.0},
        {"f╬\\ck╬r", "fck", t->f_ck, any},        {"c╬\\1╬r", "c1", t->c_1, any},
        {"c╬\\2╬r", "c2", t->c_2, any},           {"t╬\\s╬r", "ts", t->t_s, any},
        {"b╬\\s╬r", "bs", t->b_s, any},           {"F╬\\C,Ed╬r", "FC,Ed", t->F_C_Ed, any},
    };
    if (Check_Input_Values(v, (int)(sizeof v / sizeof v[0]), file, Get_Component_Interactive(boxes), "") ||
        !(t->beta_j > 0.0) || !(t->A_ratio > 0.0))
        r = CHECK_FAILED;
    Refresh_Partial_Factors(t->partial_factors);
    if (Check_Component_Gamma(file, boxes, "M0", gamma_M0_of(t)))
        r = CHECK_FAILED;
    double gamma_c, alpha_cc;
    Get_TStub_Concrete_Factors(&gamma_c, &alpha_cc);
    if (Check_Component_Gamma(file, boxes, "c", gamma_c) || !std::isfinite(alpha_cc) || !(alpha_cc > 0.0))
        r = CHECK_FAILED;
    if (r && file)
        Print_OLI_Text(file, "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden %s\n",
                       OLI_Line_Prefix, Get_OLI_Alert());
    return r;
}

// A projection against c_max, limited to it, with its line: the symbol's
// index, the label behind it and the value.
double limit_projection(FILE *file, int level, const char *index, const char *label, double value, double c_max)
{
    const bool limited = value > c_max + 0.001;
    if (file && level > 0) {
        Print_OLI_Text(file, "%sc╬\\%s╬r%s = %.1lf mm  %s  c╬\\max╬r", OLI_Line_Prefix, index, label, value,
                       Get_Sign_Le_Plain((float)value, (float)c_max));
        if (limited)
            Print_OLI_Text(file, "  ê  c╬\\%s╬r = %.1lf mm", index, c_max);
        else
            Print_OLI_Text(file, "  %s", Get_OLI_Ok());
        Print_OLI_Text(file, "\n");
    }
    return limited ? c_max : value;
}

void print_summary(const TStubCompression *t, FILE *file, int level, bool failed)
{
    const char *P = OLI_Line_Prefix;
    if (level > 0 && t->U > 0.001 && t->U < 999.999) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(file, "%s", P);
        Print_OLI_Text(file, level > 1 ? "╬Hmaximale Ausnutzung U╬\\max╬r╬H" : "maximale Ausnutzung U╬\\max╬r");
        Print_OLI_Text(file, " = %s  %s\n", Get_OLI_Relation_To_One(t->U).c_str(),
                       t->U > 1.0 ? Get_OLI_Not_Ok() : Get_OLI_Ok());
    }
    if (t->U < -0.001 || t->U > 1.0 || failed) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(file, "%s╬B%s\n", P, Get_OLI_Capacity_Failed());
    } else if (level > 0) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(file, "%s╬B%s\n", P, Get_OLI_Proof_Done());
    }
    Print_OLI_EC3_Condition_Note(file);
}

// The check of F_C,Ed against F_C,Rd; true when it failed.
bool check_load(TStubCompression *t, FILE *file, int level)
{
    const char *P = OLI_Line_Prefix;
    const bool headed = file && level > 0;
    if (headed) {
        Print_OLI_Text(file, "%s╬HNachweis\n", P);
        Shift_OLI_Indent(0.3);
    }
    bool failed = false;
    const double F = t->F_C_Rd;
    if (F < -0.001) {
        if (file)
            Print_OLI_Text(file, "%s╬HFehler╬r: F╬\\C,Rd╬r < 0 %s\n", P, Get_OLI_Alert());
        failed = true;
    } else if (F < 0.001) {
        // A load on no resistance cannot be carried: the check fails, with
        // the red mark of a failure (never the blue one of a skipped check).
        if (file)
            Print_OLI_Text(file, "%sF╬\\C,Rd╬r = 0  ê  Widerstand = 0, Nachweis nicht möglich %s\n", P,
                           Get_OLI_Alert());
        failed = true;
    } else {
        const double U = Round_Utilisation(t->F_C_Ed / F);
        if (file) {
            Print_OLI_Text(file, "%sF╬\\C,Ed╬r = %.1lf kN  %s  F╬\\C,Rd╬r = %.2lf kN  ê  Ausnutzung U = %s", P,
                           t->F_C_Ed * 0.001, Get_OLI_Printed_Sign_Le(t->F_C_Ed * 0.001, 1, F * 0.001, 2), F * 0.001,
                           Get_OLI_Relation_To_One(U).c_str());
            Print_OLI_Text(file, "  %s\n", U > 1.0 ? Get_OLI_Not_Ok() : Get_OLI_Ok());
        }
        if (U > t->U)
            t->U = U;
        if (U > 1.0)
            failed = true;
    }
    if (headed)
        Shift_OLI_Indent(-0.3);
    return failed;
}

} // namespace

void Get_TStub_Concrete_Factors(double *gamma_c, double *alpha_cc)
{
    const NadEC2Params *ec2 = Get_NAD_EC2_Params();
    if (gamma_c)
        *gamma_c = ec2 ? ec2->gamma_c[0] : 0.0;
    if (alpha_cc)
        *alpha_cc = ec2 ? ec2->alpha_cc : 0.0;
}

void Init_TStub_Compression(TStubCompression *t)
{
    if (!t)
        return;
    Init_Plate(&t->plate);
    t->beta_j = 0.6666666666666666;
    t->A_ratio = 1.0;
    t->f_ck = 20.0;
    t->c_1 = t->c_2 = t->t_s = t->b_s = 0.0;
    t->F_C_Ed = 0.0;
    t->owner_setting = 0;
    t->check = 0;
    t->summary = 0;
    t->partial_factors = nullptr;
    t->l_eff = t->b_eff = 0.0;
}

CheckResult Check_TStub_Compression(TStubCompression *t, FILE *file, int interactive, int label)
{
    if (!t)
        return CHECK_PASSED;
    return check_input(t, file, interactive, label ? LABEL : "");
}

void Copy_TStub_Compression(const TStubCompression *src, TStubCompression *dst)
{
    if (!dst)
        return;
    Init_TStub_Compression(dst);
    if (!src)
        return;
    Copy_Plate(&src->plate, &dst->plate);
    dst->beta_j = src->beta_j;
    dst->A_ratio = src->A_ratio;
    dst->f_ck = src->f_ck;
    dst->F_C_Ed = src->F_C_Ed;
    dst->c_1 = src->c_1;
    dst->c_2 = src->c_2;
    dst->t_s = src->t_s;
    dst->b_s = src->b_s;
}

IoResult Write_TStub_Compression(FILE *f, const TStubCompression *t)
{
    if (!f || !t)
        return IO_FAILED;
    if (std::fprintf(f, " %d\n", TSTUB_COMPRESSION_BLOCK_VERSION) < 0 || Write_Plate(f, &t->plate) ||
        std::fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf\n", t->beta_j, t->A_ratio, t->f_ck, t->F_C_Ed, t->c_1, t->c_2,
                     t->t_s, t->b_s) < 0)
        return IO_FAILED;
    return IO_OK;
}

IoResult Read_TStub_Compression(FILE *f, TStubCompression *t)
{
    if (!f || !t)
        return IO_FAILED;
    TStubCompression s = *t;   // committed only when the block was read whole
    int v;
    if (!Read_Block_Version(f, TSTUB_COMPRESSION_BLOCK_VERSION, &v) || Read_Plate(f, &s.plate) ||
        !Read_Double(f, &s.beta_j) || !Read_Double(f, &s.A_ratio) || !Read_Double(f, &s.f_ck) ||
        !Read_Double(f, &s.F_C_Ed) || !Read_Double(f, &s.c_1) || !Read_Double(f, &s.c_2) || !Read_Double(f, &s.t_s))
        return IO_FAILED;
    if (v >= 1) {
        if (!Read_Double(f, &s.b_s))
            return IO_FAILED;
    } else {
        s.b_s = s.plate.b;
        s.plate.l = s.t_s + s.c_1 + s.c_2;
    }
    *t = s;
    return IO_OK;
}

void Link_TStub_Compression(TStubCompressionOwner *owner)
{
    if (!owner)
        return;
    TStubCompression *t = &owner->tstub;
    t->summary = 1;
    t->partial_factors = &owner->partial_factors;
    t->owner_setting = owner->owner_setting;
    t->check = owner->check;
    if (t->c_2 > 0.1) {
        t->l_eff = t->plate.b;
        t->b_eff = t->c_1 + t->t_s + t->c_2;
    } else {
        t->l_eff = t->b_eff = 0.0;
    }
}

int Calc_TStub_Compression(TStubCompression *t, FILE *file, int level)
{
    if (!t)
        return TSTUB_COMPRESSION_FAILED;
    t->flags = 0;
    t->F_C_Rd = t->c = t->U = 0.0;
    bool failed = false;
    if (check_input(t, file, 1, LABEL)) {
        failed = true;
        t->U = -1.0;
    } else {
        const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
        const bool base = is_base_plate(t);
        const bool out = file && level > 0, values = file && level > 1;
        if (out) {
            Print_OLI_Text(file, "%s╬HGrenzdruckkraft des T-Stummelflanschs\n", P);
            Shift_OLI_Indent(0.3);
        }
        // Concrete.
        double gamma_c, alpha_cc;
        Get_TStub_Concrete_Factors(&gamma_c, &alpha_cc);
        const double f_cd = alpha_cc * t->f_ck / gamma_c;
        if (values) {
            Print_OLI_Text(file, "%sBemessungswert der zul. Betondruckfestigkeit f╬\\cd╬r = ║╬\\c╬r%sf╬\\ck╬r/└╬\\c╬r = %.2lf N/mm²",
                           P, D, f_cd);
            Print_OLI_Text(file, ",  ║╬\\c╬r = %.2lf,  └╬\\c╬r = %.1lf", alpha_cc, gamma_c);
            Print_OLI_Text(file, "\n");
        }
        // Bearing strength and additional bearing width.
        const double root = std::sqrt(t->A_ratio);
        const double alpha = t->A_ratio > 9.0 ? 3.0 : root;
        const double f_jd = t->beta_j * alpha * f_cd;
        const double f_y = t->plate.mat.fy;
        const double gamma_M0 = gamma_M0_of(t);
        const double c_max = t->plate.t * std::sqrt(f_y / (3.0 * f_jd * gamma_M0));
        t->c = c_max;
        const char *index = base ? "p" : "f";
        if (out) {
            Print_OLI_Text(file,
                           "%sBemessungswert der Grenzpressung des Betons f╬\\jd╬r = ╗╬\\j╬r%sf╬\\cd╬r%s(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r "
                           "= %.2lf kN/cm²",
                           P, D, D, f_jd * 0.1);
            if (level == 1) {
                Print_OLI_Text(file, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf", alpha);
                Print_OLI_Text(file, "\n");
            } else if (t->A_ratio <= 9.0) {
                Print_OLI_Text(file, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf < 3", alpha);
                Print_OLI_Text(file, "\n");
            } else {
                Print_OLI_Text(file, "\n");
                Print_OLI_Text(file, "%s  mit (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf %s 3  ê  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.0lf", P,
                               root, Get_Sign_Le_Plain((float)root, 3.0f), alpha);
                Print_OLI_Text(file, "\n");
            }
            Print_OLI_Text(file,
                           "%szul. Ausbreitungsmaß c╬\\max╬r = t╬\\%s╬r%s(f╬\\y╬r/(3%sf╬\\jd╬r%s└╬\\M0╬r)╬/1/2╬r = %.1lf mm", P,
                           index, D, D, D, c_max);
            if (level > 1)
                Print_OLI_Text(file, ",  f╬\\y╬r = %.1lf N/mm²", f_y);
            Print_OLI_Text(file, "\n");
        }
        // Projections, each limited to c_max.
        const double c_1 = limit_projection(file, level, "1", "", t->c_1, c_max);
        const double c_2_in = base ? t->plate.l - t->t_s - t->c_1 : t->c_2;
        const double c_2 = limit_projection(file, level, "2", base ? " = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r" : "", c_2_in, c_max);
        double c_3 = (t->plate.b - t->b_s) / 2.0;
        char leff_label[64] = "";
        if (c_3 > 0.1) {
            char formula[64];
            std::snprintf(formula, sizeof formula, " = 0.5 %s (b╬\\p╬r - b╬\\s╬r)", D);
            c_3 = limit_projection(file, level, "3", formula, c_3, c_max);
            std::snprintf(leff_label, sizeof leff_label, " = b╬\\s╬r+2%sc╬\\3╬r", D);
        }
        t->l_eff = t->b_s + 2.0 * c_3;
        t->b_eff = c_1 + t->t_s + c_2;
        if (file && level == 1)
            Print_OLI_Text(file, "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r = %.1lf mm,  b╬\\eff╬r = %.1lf mm\n",
                           P, t->l_eff, t->b_eff);
        if (values) {
            Print_OLI_Text(file,
                           "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r%s = %.1lf mm,  b╬\\eff╬r = "
                           "c╬\\1╬r+t╬\\s╬r+c╬\\2╬r = %.1lf mm\n",
                           P, leff_label, t->l_eff, t->b_eff);
            const double A_c0 = t->l_eff * t->b_eff;
            Print_OLI_Text(file,
                           "%sZur Info: aufnehmbare Teilflächenlast F╬\\Rd,u╬r = A╬\\c0╬r%sf╬\\cd╬r%s(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = "
                           "%.2lf kN",
                           P, D, D, A_c0 * f_cd * alpha * 0.001);
            Print_OLI_Text(file, "  mit  A╬\\c0╬r = l╬\\eff╬r%sb╬\\eff╬r = %.1lf cm²", D, A_c0 * 0.01);
            Print_OLI_Text(file, "\n");
        }
        // Resistance.
        const double F = f_jd * t->b_eff * t->l_eff;
        t->F_C_Rd = F;
        if (!std::isfinite(F)) {
            (void)Check_Component_Resistance(file, F);
            failed = true;
        } else if (F > -0.001) {
            if (file) {
                Print_OLI_Text(file, "%sDrucktragfähigkeit des T-Stummelflanschs F╬\\C,Rd╬r", P);
                if (level > 0)
                    Print_OLI_Text(file, " = f╬\\jd╬r%sb╬\\eff╬r%sl╬\\eff╬r", D, D);
                Print_OLI_Text(file, " = %.2lf kN\n", F * 0.001);
            }
        } else {
            failed = true;
        }
        if (out)
            Shift_OLI_Indent(-0.3);
        if (t->check && t->F_C_Ed > 0.001 && check_load(t, file, level))
            failed = true;
    }
    if (t->check && t->summary && file)
        print_summary(t, file, level, failed);
    if (failed)
        t->flags |= TSTUB_COMPRESSION_FAILED;
    return t->flags & TSTUB_COMPRESSION_FAILED;
}

void Print_TStub_Compression_Input(const TStubCompression *t, FILE *file, int level)
{
    if (!t || !file)
        return;
    const char *P = OLI_Line_Prefix;
    const bool base = is_base_plate(t);
    if (base) {
        Print_OLI_Text(file, "%s╬HFußplatte╬r mit ", P);
        Print_Plate(&t->plate, file, BASE_PLATE_BITS, level, "p");
    } else {
        Print_OLI_Text(file, "%s╬HT-Stummelflansch╬r mit ", P);
        Print_Plate(&t->plate, file, FLANGE_BITS, level, "f");
    }
    if (t->check) {
        Print_OLI_Text(file, "%s╬HBelastung\n", P);
        Shift_OLI_Indent(0.3);
        Print_OLI_Text(file, "%sBemessungswert der Druckkraft F╬\\C,Ed╬r = %.1lf kN\n", P, t->F_C_Ed * 0.001);
        Shift_OLI_Indent(-0.3);
    }
    Print_OLI_Text(file, "%s╬HNachweisparameter\n", P);
    Shift_OLI_Indent(0.3);
    Print_OLI_Text(file, "%sAnschlussbeiwert ╗╬\\j╬r = %.4lf\n", P, t->beta_j);
    Print_OLI_Text(file, "%sLastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = %.2lf\n", P, t->A_ratio);
    Print_OLI_Text(file, "%sBeton-/Mörteldruckfestigkeit f╬\\ck╬r = %.1lf N/mm²\n", P, t->f_ck);
    if (base) {
        Print_OLI_Text(file, "%sAusbreitungsmaß c╬\\1╬r = %.1lf mm", P, t->c_1);
        Print_OLI_Text(file, ",  Dicke, Breite des Stützenblechs t╬\\s╬r = %.1lf mm,  b╬\\s╬r = %.1lf mm\n", t->t_s, t->b_s);
    } else {
        Print_OLI_Text(file, "%sAusbreitungsmaße c╬\\1╬r = %.1lf mm,  c╬\\2╬r = %.1lf mm", P, t->c_1, t->c_2);
        Print_OLI_Text(file, ",  Stegdicke t╬\\s╬r = %.1lf mm\n", t->t_s);
    }
    Shift_OLI_Indent(-0.3);
}
