// Plate in tension, compression or shear.
#include "material/comp/compplate.h"

#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "material/comp/compbase.h"
#include "material/inputchk.h"
#include "material/matfile.h"
#include "material/plate.h"

#include <cmath>

const char Plate_Section_Class_Texts[4][101] = {
    "plastische Momententragfähigkeit, plastische Rotationskapazität",
    "plastische Momententragfähigkeit, begrenzte Rotationskapazität",
    "elastische Spannungsverteilung mit Erreichen der Streckgrenze",
    "örtliches Beulen vor Erreichen der Streckgrenze"};

namespace {

// Numbers no formula can take (NaN, infinities) are refused, with a line
// each, never computed with.
CheckResult check_numbers(const PlateAxialShearComponent *c, FILE *file, int message)
{
    const double any = -INFINITY;
    const CheckedInput v[] = {
        {"t", "t", c->t, any}, {"b", "b", c->b, any}, {"l", "l", c->length, any},
        {"b╬\\net╬r", "bnet", c->b_net, any}, {"b╬\\eff╬r", "beff", c->b_eff, any},
    };
    return Check_Input_Values(v, (int)(sizeof v / sizeof v[0]), file, message, "");
}

// The title of one resistance and the indent of its block (none at level 0
// or below).
void open_block(FILE *file, int level, const char *title)
{
    if (!file || level <= 0)
        return;
    if (level == 1) {
        Print_OLI_Text(file, "%s", OLI_Line_Prefix);
        Print_OLI_Text(file, "%s", title);
        Print_OLI_Text(file, ":\n");
    } else {
        Print_OLI_Text(file, "%s", OLI_Line_Prefix);
        Print_OLI_Text(file, "╬H");
        Print_OLI_Text(file, "%s", title);
        Print_OLI_Text(file, "\n");
    }
    Shift_OLI_Indent(0.3);
}

void close_block(FILE *file, int level)
{
    if (file && level > 0)
        Shift_OLI_Indent(-0.3);
}

// Both factors of a resistance with a gross and a net part; failed when one
// is missing (both are reported).
CheckResult check_both_gammas(const PlateAxialShearComponent *c, FILE *file, int interactive)
{
    CheckResult r = Check_Component_Gamma(file, interactive, "M0", c->gamma_M0);
    r |= Check_Component_Gamma(file, interactive, "M2", c->gamma_M2);
    return r;
}

CheckResult calc_compression(PlateAxialShearComponent *c, FILE *file, int level)
{
    if (Check_Component_Gamma(file, 0, "M0", c->gamma_M0))
        return CHECK_FAILED;
    const bool class4 = c->section_class > 3;
    if (class4 && !(c->b_eff > 0.01)) {
        if (file && level > 0)
            Print_OLI_Text(file, "%sDruckbeanspruchbarkeit für Querschnittsklasse %d nicht ermittelbar\n",
                           OLI_Line_Prefix, c->section_class);
        return Check_Component_Resistance(file, c->N_c_Rd);
    }
    const double A = (class4 ? c->b_eff : c->b) * c->t;
    c->N_c_Rd = A * c->mat.fy / c->gamma_M0;
    if (file) {
        const char *P = OLI_Line_Prefix, *D = OLI_Mult_Dot;
        if (level > 0) {
            Print_OLI_Text(file, "%s", P);
            Print_OLI_Text(file, "Druckbeanspruchbarkeit für Querschnittsklasse %d: ", c->section_class);
        } else {
            Print_OLI_Text(file, "%sDrucktragfähigkeit ", P);
        }
        if (class4)
            Print_OLI_Text(file, "N╬\\c,Rd╬r = (A╬\\eff╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN", D, c->N_c_Rd * 0.001);
        else
            Print_OLI_Text(file, "N╬\\c,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN", D, c->N_c_Rd * 0.001);
        if (level > 0) {
            if (class4)
                Print_OLI_Text(file, "  mit A╬\\eff╬r = b╬\\eff╬r%st = %.2lf cm²", D, A * 0.01);
            else
                Print_OLI_Text(file, "  mit A = b%st = %.2lf cm²", D, A * 0.01);
        }
        Print_OLI_Text(file, "\n");
    }
    return Check_Component_Resistance(file, c->N_c_Rd);
}

} // namespace

CheckResult Calc_Plate_Axial_Shear(PlateAxialShearComponent *c, FILE *file, int level)
{
    if (!c)
        return CHECK_FAILED;
    Clear_Plate_Axial_Shear_Results(c);
    if (check_numbers(c, file, 0))
        return CHECK_FAILED;
    CheckResult r = CHECK_PASSED;
    if (c->tension) {
        open_block(file, level, "Tragfähigkeit eines Blechs mit Zugbeanspruchung");
        if (check_both_gammas(c, file, 0)) {
            r = CHECK_FAILED;
        } else {
            c->N_t_Rd = Calc_Plate_Tension_Resistance(c->mat.fy, c->mat.fu, c->t, c->b, c->b_net, c->gamma_M0,
                                                      c->gamma_M2, file, level);
            if (Check_Component_Resistance(file, c->N_t_Rd))
                r = CHECK_FAILED;
        }
        close_block(file, level);
    }
    if (c->compression) {
        open_block(file, level, "Tragfähigkeit eines Blechs mit Druckbeanspruchung");
        if (calc_compression(c, file, level))
            r = CHECK_FAILED;
        close_block(file, level);
    }
    if (c->shear) {
        open_block(file, level, "Tragfähigkeit eines Blechs mit Schubbeanspruchung");
        if (check_both_gammas(c, file, 0)) {
            r = CHECK_FAILED;
        } else {
            c->V_Rd = Calc_Plate_Shear_Resistance(c->mat.fy, c->mat.fu, c->t, c->b, c->b_net, c->gamma_M0, c->gamma_M2,
                                                  file, level, "b");
            if (Check_Component_Resistance(file, c->V_Rd))
                r = CHECK_FAILED;
        }
        close_block(file, level);
    }
    return r;
}

PlateAxialShearComponent *Clear_Plate_Axial_Shear_Results(PlateAxialShearComponent *c)
{
    if (c)
        c->N_t_Rd = c->N_c_Rd = c->V_Rd = 0.0;
    return c;
}

void Init_Plate_Axial_Shear(PlateAxialShearComponent *c)
{
    if (!c)
        return;
    c->standardised = 1;
    c->gamma_M0 = c->gamma_M2 = 0.0;
    c->t = c->b = c->length = 0.0;
    Init_Material(&c->mat);
    c->tension = c->compression = c->shear = 0;
    c->b_net = 0.0;
    c->section_class = 0;
    c->b_eff = 0.0;
    Clear_Plate_Axial_Shear_Results(c);
}

void Set_Plate_Axial_Shear_NAD_Gammas(PlateAxialShearComponent *c)
{
    if (!c || !c->standardised)
        return;
    c->gamma_M0 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M0);
    c->gamma_M2 = Get_Component_NAD_Gamma(COMPONENT_GAMMA_M2);
}

void Init_Plate_Axial_Shear_Example(PlateAxialShearComponent *c)
{
    if (!c)
        return;
    Init_Plate_Axial_Shear(c);
    Init_Material_Defaults(&c->mat);
    c->tension = 1;
    c->compression = 0;
    c->shear = 1;
    c->section_class = 1;
    c->t = 8.0;
    c->b = 280.0;
    c->length = 560.0;
    c->b_net = 236.0;
    Set_Plate_Axial_Shear_NAD_Gammas(c);
}

CheckResult Check_Plate_Axial_Shear(PlateAxialShearComponent *c, FILE *file, int level, int interactive)
{
    (void)level;
    if (!c)
        return CHECK_FAILED; // nothing to judge
    const char *P = OLI_Line_Prefix;
    CheckResult r = CHECK_PASSED;
    if (check_numbers(c, file, Get_Component_Interactive(interactive)) || c->t < 0.01 || c->b < 0.01)
        r = CHECK_FAILED;
    if (c->length < 0.01)
        c->length = 2.0 * c->b;
    if (c->compression && (c->section_class < 1 || c->section_class > 4)) {
        if (file)
            Print_OLI_Text(file, "%sQuerschnittsklasse %d nicht zulässig !\n", P, c->section_class);
        Show_Component_Message(interactive, "Querschnittsklasse %d nicht zulässig!", c->section_class);
        r = CHECK_FAILED;
    }
    if (c->tension && c->b_net - 0.01 > c->b) {
        if (file)
            Print_OLI_Text(file, "%sNetto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n", P);
        Show_Component_Message(interactive, "Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite!");
        r = CHECK_FAILED;
    }
    if (Check_Material(&c->mat, c->t, file, Get_Component_Interactive(interactive), ""))
        r = CHECK_FAILED;
    if (c->tension || c->shear) {
        if (check_both_gammas(c, file, interactive))
            r = CHECK_FAILED;
    } else if (c->compression && Check_Component_Gamma(file, interactive, "M0", c->gamma_M0)) {
        r = CHECK_FAILED;
    }
    return r;
}

void Copy_Plate_Axial_Shear(const PlateAxialShearComponent *src, PlateAxialShearComponent *dst)
{
    Copy_Component(src, dst, Init_Plate_Axial_Shear, Clear_Plate_Axial_Shear_Results);
}

IoResult Write_Plate_Axial_Shear(FILE *f, const PlateAxialShearComponent *c)
{
    if (!f || !c)
        return IO_FAILED;
    if (std::fprintf(f, " %d\n", PLATE_AXIAL_SHEAR_BLOCK_VERSION) < 0 ||
        std::fprintf(f, " %d %d %d %d\n", c->tension, c->compression, c->shear, c->section_class) < 0 ||
        std::fprintf(f, " %lf %lf %lf %lf %lf %lf\n", c->b_net, c->b, c->t, c->length, c->gamma_M0, c->gamma_M2) < 0 ||
        Write_Material(f, &c->mat) || std::fprintf(f, " %d %lf\n", c->standardised, c->b_eff) < 0)
        return IO_FAILED;
    return IO_OK;
}

IoResult Read_Plate_Axial_Shear(FILE *f, PlateAxialShearComponent *c)
{
    if (!f || !c)
        return IO_FAILED;
    int v;
    if (!Read_Block_Version(f, PLATE_AXIAL_SHEAR_BLOCK_VERSION, &v))
        return IO_FAILED;
    if (v <= 0)
        return IO_OK;
    PlateAxialShearComponent s = *c;   // committed only when the block was read whole
    if (!Read_Int(f, &s.tension) || !Read_Int(f, &s.compression) || !Read_Int(f, &s.shear) ||
        !Read_Int(f, &s.section_class) || !Read_Double(f, &s.b_net) || !Read_Double(f, &s.b) || !Read_Double(f, &s.t) ||
        !Read_Double(f, &s.length) || !Read_Double(f, &s.gamma_M0) || (v >= 2 && !Read_Double(f, &s.gamma_M2)) ||
        Read_Material(f, &s.mat) || (v >= 3 && !Read_Int(f, &s.standardised)) || (v >= 4 && !Read_Double(f, &s.b_eff)))
        return IO_FAILED;
    if (s.length < 0.01)
        s.length = 2.0 * s.b;
    (void)Check_Material(&s.mat, s.t, nullptr, 0, nullptr);
    *c = s;
    return IO_OK;
}

void Print_Plate_Axial_Shear_Input(const PlateAxialShearComponent *c, FILE *file, int level)
{
    if (!c || !file)
        return;
    const char *P = OLI_Line_Prefix;
    Print_OLI_Text(file, "%sBlechdicke t = %.1lf mm", P, c->t);
    if (c->compression || c->tension) {
        Print_OLI_Text(file, ",  Blechbreite b = %.1lf mm", c->b);
        if (c->tension)
            Print_OLI_Text(file, ",  Netto-Breite b╬\\net╬r = %.1lf mm", c->b_net);
        if (c->compression && c->section_class == 4)
            Print_OLI_Text(file, ",  wirksame Breite b╬\\eff╬r = %.1lf mm", c->b_eff);
    } else if (c->shear) {
        Print_OLI_Text(file, ",  Blechhöhe h = %.1lf mm", c->b);
        Print_OLI_Text(file, ",  Blechhöhe unter Lochabzug h╬\\net╬r = %.1lf mm", c->b_net);
    }
    if (c->tension || c->compression || c->shear) {
        Print_OLI_Text(file, "\n");
        if (c->compression) {
            const int k = c->section_class >= 1 && c->section_class <= 4 ? c->section_class - 1 : -1;
            Print_OLI_Text(file, "%sQuerschnittsklasse %d ╬S(%s)", P, c->section_class,
                           k >= 0 ? Plate_Section_Class_Texts[k] : "");
        }
    }
    Print_OLI_Text(file, "\n");
    Print_Material(&c->mat, file, 0, level, "");
    Print_OLI_Text(file, "\n");
    if (c->tension || c->shear)
        Print_OLI_Text(file, "%sMaterialsicherheitsbeiwerte:  └╬\\M0╬r = %.2lf,  └╬\\M2╬r = %.2lf", P, c->gamma_M0,
                       c->gamma_M2);
    else
        Print_OLI_Text(file, "%sMaterialsicherheitsbeiwert:  └╬\\M0╬r = %.2lf", P, c->gamma_M0);
    Print_Component_Gamma_Tag(file, c->standardised);
}
