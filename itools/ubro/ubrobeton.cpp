// Tools library: concrete and reinforcing-steel grades.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ubro/ubrobeton.h"

#include "itools/ubro/ubrodata.h"
#include "itools/ubro/ubrosort.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

struct Din1045ConcreteRow {
    const char *name;
    double beta_WN, beta_R, tau011_1, tau011_2, tau02, bond_1, bond_2, E_b;
};

const Din1045ConcreteRow DIN1045_CONCRETE[DIN1045_CONCRETE_COUNT] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400, 700, 26000000},
    {"B25", 25000, 17500, 350, 500, 1800, 1800, 900, 30000000},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 34000000},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 37000000},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39000000},
};

struct Din1045RebarRow {
    const char *name;
    double beta_S, strain_limit, factor, E_s;
};

const Din1045RebarRow DIN1045_REBAR[DIN1045_REBAR_COUNT] = {
    {"BSt 220/340", 220000, 0.005, 1.01, 210000000},
    {"BSt 420 S", 420000, 0.005, 1.3, 210000000},
    {"BSt 500 S", 500000, 0.005, 1.4, 210000000},
};
// Tensile strengths of the old steels in the current form.
const double DIN1045_REBAR_F_TK[DIN1045_REBAR_COUNT] = {340000, 420000, 500000};

// Strains in plain numbers (compression negative), strengths in kN/m². The
// EN grades C12/15 to C90/105 carry the values of EN 1992-1-1 Table 3.1
// (eps_c1 and eps_cu1 of the nonlinear law, eps_c2, eps_cu2 and n of the
// parabola-rectangle, eps_c3 and eps_cu3 of the bilinear law) and the cube
// strengths of their names; the lightweight cube strengths are those of the
// LC names (EN 1992-1-1 Table 11.3.1). C100/115 is a grade of DIN 1045-1
// only and keeps its values there; its bilinear law ends at its parabola's
// end (eps_c3 = eps_cu3 = eps_c2 = eps_cu2).
struct ConcreteRow {
    const char *name;
    const char *lightweight_name;
    double f_ck, f_ck_cube, f_lck_cube, n, eps_c2, eps_c2u, eps_c1, eps_c1u, eps_c3, eps_cu3;
};

const ConcreteRow CONCRETE[CONCRETE_GRADE_COUNT] = {
    {"C12/15", "LC12/13", 12000, 15000, 13000, 2.0, -0.002, -0.0035, -0.0018, -0.0035, -0.00175, -0.0035},
    {"C16/20", "LC16/18", 16000, 20000, 18000, 2.0, -0.002, -0.0035, -0.0019, -0.0035, -0.00175, -0.0035},
    {"C20/25", "LC20/22", 20000, 25000, 22000, 2.0, -0.002, -0.0035, -0.0020, -0.0035, -0.00175, -0.0035},
    {"C25/30", "LC25/28", 25000, 30000, 28000, 2.0, -0.002, -0.0035, -0.0021, -0.0035, -0.00175, -0.0035},
    {"C30/37", "LC30/33", 30000, 37000, 33000, 2.0, -0.002, -0.0035, -0.0022, -0.0035, -0.00175, -0.0035},
    {"C35/45", "LC35/38", 35000, 45000, 38000, 2.0, -0.002, -0.0035, -0.00225, -0.0035, -0.00175, -0.0035},
    {"C40/50", "LC40/44", 40000, 50000, 44000, 2.0, -0.002, -0.0035, -0.0023, -0.0035, -0.00175, -0.0035},
    {"C45/55", "LC45/50", 45000, 55000, 50000, 2.0, -0.002, -0.0035, -0.0024, -0.0035, -0.00175, -0.0035},
    {"C50/60", "LC50/55", 50000, 60000, 55000, 2.0, -0.002, -0.0035, -0.00245, -0.0035, -0.00175, -0.0035},
    {"C55/67", "LC55/60", 55000, 67000, 60000, 1.75, -0.0022, -0.0031, -0.0025, -0.0032, -0.0018, -0.0031},
    {"C60/75", "LC60/66", 60000, 75000, 66000, 1.6, -0.0023, -0.0029, -0.0026, -0.0030, -0.0019, -0.0029},
    {"C70/85", "", 70000, 85000, 0, 1.45, -0.0024, -0.0027, -0.0027, -0.0028, -0.0020, -0.0027},
    {"C80/95", "", 80000, 95000, 0, 1.4, -0.0025, -0.0026, -0.0028, -0.0028, -0.0022, -0.0026},
    {"C90/105", "", 90000, 105000, 0, 1.4, -0.0026, -0.0026, -0.0028, -0.0028, -0.0023, -0.0026},
    {"C100/115", "", 100000, 115000, 0, 1.55, -0.0022, -0.0022, -0.003, -0.003, -0.0022, -0.0022},
};

const double NORMAL_DENSITY = 2200.0;
const double INV_NORMAL_DENSITY_SQ = 2.0661157024793388e-7; // 1 / 2200²
const char LEGACY_SUFFIX_FORMAT[] = "%s (nicht mehr genormt!)";

} // namespace

static int clamp_index(int index, int count)
{
    return index < 0 ? 0 : index >= count ? count - 1 : index;
}

static void copy_name(char *dst, int size, const char *src)
{
    std::snprintf(dst, (size_t)size, "%s", src);
}

// --- DIN 1045 (7.88) ---

void Init_Din1045_Concrete(Din1045Concrete *r, int index)
{
    if (!r)
        return;
    const Din1045ConcreteRow &row = DIN1045_CONCRETE[clamp_index(index, DIN1045_CONCRETE_COUNT)];
    copy_name(r->name, sizeof r->name, row.name);
    r->beta_WN = row.beta_WN;
    r->beta_R = row.beta_R;
    r->tau011_1 = row.tau011_1;
    r->tau011_2 = row.tau011_2;
    r->tau02 = row.tau02;
    r->bond_1 = row.bond_1;
    r->bond_2 = row.bond_2;
    r->E_b = row.E_b;
}

void Init_Din1045_Rebar(Din1045Rebar *r, int index)
{
    if (!r)
        return;
    const Din1045RebarRow &row = DIN1045_REBAR[clamp_index(index, DIN1045_REBAR_COUNT)];
    copy_name(r->name, sizeof r->name, row.name);
    r->beta_S = row.beta_S;
    r->strain_limit = row.strain_limit;
    r->factor = row.factor;
    r->E_s = row.E_s;
}

int Define_Free_Din1045_Concrete(Din1045Concrete *r)
{
    std::printf("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s.", "DIN 1045 (7.88)", "B25");
    std::fflush(stdout);
    Init_Din1045_Concrete(r, 1);
    return 1;
}

int Define_Free_Din1045_Rebar(Din1045Rebar *r)
{
    std::printf("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s.", "DIN 1045 (7.88)", "BSt 500 S");
    std::fflush(stdout);
    Init_Din1045_Rebar(r, 2);
    return 1;
}

int Edit_Din1045_Concrete(Din1045Concrete *)
{
    return 1;
}

int Edit_Din1045_Rebar(Din1045Rebar *)
{
    return 1;
}

// --- limit-state form ---

double Calc_Concrete_Ec0m(double f_ck)
{
    return 9500000.0 * std::cbrt(f_ck / 1000.0 + 8.0);
}

double Calc_Concrete_Ecm(double f_ck)
{
    // EN 1992-1-1 Table 3.1: 22 (f_cm / 10)^0.3 GPa with f_cm = f_ck + 8 MPa.
    return 22000000.0 * std::pow((f_ck / 1000.0 + 8.0) / 10.0, 0.3);
}

void Init_Concrete_Grade(ConcreteGrade *r, int index, int lightweight, double density)
{
    if (!r)
        return;
    r->lightweight = lightweight;
    r->density = lightweight ? density : NORMAL_DENSITY;
    if (index < 0 || index >= CONCRETE_GRADE_COUNT)
        return;
    const ConcreteRow &row = CONCRETE[index];
    copy_name(r->name, sizeof r->name, lightweight ? row.lightweight_name : row.name);
    r->f_ck = row.f_ck;
    r->f_ck_cube = lightweight ? row.f_lck_cube : row.f_ck_cube;
    r->alpha = lightweight ? 0.80 : 0.85;
    if (!lightweight) {
        r->eps_c1 = row.eps_c1;
        r->eps_c1u = row.eps_c1u;
    }
    r->auto_E = 1;
    r->eps_c2 = row.eps_c2;
    r->eps_c2u = row.eps_c2u;
    r->eps_c3 = row.eps_c3;
    r->eps_cu3 = row.eps_cu3;
    r->n = row.n;
    r->E_cm = Calc_Concrete_Ecm(row.f_ck);
    if (lightweight) {
        r->eps_c1 = r->eps_c1u = Calc_Peak_Strain(1.2, row.f_ck + 8000.0, Calc_Concrete_Ec0m(row.f_ck));
        r->E_cm = r->E_cm * r->density * r->density * INV_NORMAL_DENSITY_SQ;
        // EN 1992-1-1 Table 11.3.1: eps_lcu2 = eta_1 eps_cu2 >= eps_lc2, the
        // same for eps_lcu3.
        const double eta_1 = Calc_Lightweight_Eta1(r->density);
        r->eps_c2u = std::fmin(eta_1 * row.eps_c2u, row.eps_c2);
        r->eps_cu3 = std::fmin(eta_1 * row.eps_cu3, row.eps_c3);
    }
}

void Copy_Concrete_Grade(ConcreteGrade *dst, const ConcreteGrade *src)
{
    if (!dst || !src || dst == src)
        return;
    char name[GRADE_NAME_SIZE];
    std::snprintf(name, sizeof name, "%.49s", src->name);
    *dst = *src;
    std::memcpy(dst->name, name, sizeof name);
}

void Interpolate_Concrete_Peak_Strains(double *eps_c1, double *eps_c1u, double f_ck)
{
    double e1 = 0.0, e1u = 0.0;
    if (!(f_ck > CONCRETE[0].f_ck)) {
        e1 = CONCRETE[0].eps_c1;
        e1u = CONCRETE[0].eps_c1u;
    } else if (f_ck > CONCRETE[CONCRETE_GRADE_COUNT - 1].f_ck) {
        e1 = e1u = -0.003;
    } else {
        int i = 1;
        while (i < CONCRETE_GRADE_COUNT - 1 && CONCRETE[i].f_ck < f_ck)
            ++i;
        const ConcreteRow &a = CONCRETE[i - 1], &b = CONCRETE[i];
        double t = (f_ck - a.f_ck) / (b.f_ck - a.f_ck);
        e1 = a.eps_c1 + t * (b.eps_c1 - a.eps_c1);
        e1u = a.eps_c1u + t * (b.eps_c1u - a.eps_c1u);
    }
    if (eps_c1)
        *eps_c1 = e1;
    if (eps_c1u)
        *eps_c1u = e1u;
}

void Init_Legacy_Concrete_Grade(ConcreteGrade *r, int index)
{
    if (!r)
        return;
    const Din1045ConcreteRow &old = DIN1045_CONCRETE[clamp_index(index, DIN1045_CONCRETE_COUNT)];
    std::snprintf(r->name, sizeof r->name, LEGACY_SUFFIX_FORMAT, old.name);
    r->f_ck = 0.78125 * old.beta_WN;
    r->f_ck_cube = old.beta_WN;
    r->alpha = 0.85;
    Interpolate_Concrete_Peak_Strains(&r->eps_c1, &r->eps_c1u, r->f_ck);
    r->lightweight = 0;
    r->auto_E = 1;
    r->eps_c2 = -0.002;
    r->eps_c2u = -0.0035;
    r->eps_c3 = -0.00175;
    r->eps_cu3 = -0.0035;
    r->n = 2.0;
    r->density = NORMAL_DENSITY;
    r->E_cm = old.E_b;
}

double Calc_Peak_Strain(double k, double f, double E)
{
    return std::fabs(E) < 1e-5 ? 0.0 : -k * f / E;
}

double Calc_Lightweight_Eta1(double density)
{
    return 0.4 + 0.000272727272727272727 * density;
}

// Mean tensile strength in N/mm², to one decimal, as the tables give it.
static double tensile_strength(double f_ck)
{
    const double f = f_ck / 1000.0;
    const double f_ctm =
        Round_To_Decimals(f_ck, 0) < 55000.0 ? 0.3 * std::pow(f, 2.0 / 3.0) : 2.12 * std::log(1.0 + (f + 8.0) / 10.0);
    return Round_To_Decimals(f_ctm, 1);
}

double Calc_Concrete_Fctm(double f_ck, double density)
{
    return tensile_strength(f_ck) * Calc_Lightweight_Eta1(density) * 1000.0;
}

double Calc_Concrete_Fctk005(double f_ck, double density)
{
    return tensile_strength(f_ck) * Calc_Lightweight_Eta1(density) * 700.0;
}

double Calc_Concrete_Age_Factor(double t, int cement_class)
{
    const double s = cement_class == 1 ? 0.38 : cement_class == 2 ? 0.25 : cement_class == 3 ? 0.20 : 0.21;
    if (t <= 1.0)
        return 1.0;
    return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

double Calc_Concrete_Gamma_C(double f_ck, int situation)
{
    const double gamma = situation == 1 ? 1.3 : situation == 4 ? 1.0 : 1.5;
    const double b = 1.0 / (1.1 - 2e-6 * f_ck);
    return gamma * (b > 1.0 ? b : 1.0);
}

double Calc_Rebar_Gamma_S(int situation)
{
    return situation == 1 ? 1.0 : 1.15;
}

void Init_Rebar_Grade(RebarGrade *r, int index)
{
    if (!r || index < 0 || index > 1)
        return;
    copy_name(r->name, sizeof r->name, index == 0 ? "BSt 500 (A)" : "BSt 500 (B)");
    // EN 1992-1-1 Annex C: k = f_t / f_y and eps_uk of ductility class A and B.
    r->f_yk = 500000.0;
    r->f_tk = 500000.0 * (index == 0 ? 1.05 : 1.08);
    r->eps_uk = index == 0 ? 0.025 : 0.05;
    r->E_s = 200000000.0;
}

void Init_Rebar_Grade_B500(RebarGrade *r, int index)
{
    if (!r || index < 0 || index > 1)
        return;
    Init_Rebar_Grade(r, index);
    copy_name(r->name, sizeof r->name, index == 0 ? "B500A" : "B500B");
}

void Init_Legacy_Rebar_Grade(RebarGrade *r, int index)
{
    if (!r)
        return;
    const int i = clamp_index(index, DIN1045_REBAR_COUNT);
    const Din1045RebarRow &old = DIN1045_REBAR[i];
    std::snprintf(r->name, sizeof r->name, LEGACY_SUFFIX_FORMAT, old.name);
    r->f_yk = old.beta_S;
    r->f_tk = DIN1045_REBAR_F_TK[i];
    r->eps_uk = old.strain_limit;
    r->E_s = old.E_s;
}

// --- persistent form ---

static IoResult write_doubles(const double *const values[], int count)
{
    for (int k = 0; k < count; ++k)
        if (Write_Data_Field(values[k], 'd'))
            return IO_FAILED;
    return IO_OK;
}

IoResult Write_Concrete_Grade(const ConcreteGrade *r)
{
    if (!r)
        return IO_FAILED;
    const double reserved = 0.0;
    const double *const head[] = {&r->f_ck, &r->alpha, &r->eps_c2, &r->eps_c2u, &r->n};
    const double *const mid[] = {&r->density, &reserved};
    if (Write_Structure_Version(CONCRETE_GRADE_VERSION) || Write_Data_Field(r->name, 't') || write_doubles(head, 5) ||
        Write_Data_Field(&r->lightweight, 'i') || write_doubles(mid, 2) || Write_Data_Field(&r->auto_E, 'i') ||
        Write_Data_Field(&r->E_cm, 'd') || Write_Data_Newline())
        return IO_FAILED;
    End_Structure_Write();
    return IO_OK;
}

IoResult Write_Rebar_Grade(const RebarGrade *r)
{
    if (!r)
        return IO_FAILED;
    const double reserved = 0.0;
    const double *const values[] = {&r->f_yk, &r->f_tk, &r->eps_uk, &r->E_s, &reserved};
    if (Write_Structure_Version(REBAR_GRADE_VERSION) || Write_Data_Field(r->name, 't') || write_doubles(values, 5) ||
        Write_Data_Newline())
        return IO_FAILED;
    End_Structure_Write();
    return IO_OK;
}

// The head of a grade record: a structure version line, or (in files of the
// first generation) none, the record then counting as version 0; then the
// name. The structure version is pushed; IO_FAILED (nothing pushed) when the
// head cannot be read, the record is newer than the program, or the name does
// not fit into name[size].
static IoResult read_grade_head(double program_version, char *name, int size)
{
    char first[DATA_TEXT_SIZE];
    const long at = Tell_Data_Read();
    const int depth = Get_Data_Version_Depth();
    // Read whatever the record's version: the first token decides what it is.
    if (at < 0 || Read_Data_Text(first, -1e9, nullptr))
        return IO_FAILED;
    if (!std::isdigit((unsigned char)first[0])) {
        if ((int)std::strlen(first) >= size || Push_Known_Data_Version(0.0))
            return IO_FAILED;
        std::memcpy(name, first, std::strlen(first) + 1);
        return IO_OK;
    }
    if (Seek_Data_Read(at) != 0)
        return IO_FAILED;
    if (Push_Data_Version(program_version) == DATA_VERSION_OK &&
        Read_Data_Field_Sized(name, size, 't', 0.0, 0.0) == IO_OK)
        return IO_OK;
    while (Get_Data_Version_Depth() > depth)
        Pop_Data_Version();
    return IO_FAILED;
}

// Reads the doubles in order; every one exists since version 0.
static IoResult read_doubles(double *const values[], int count)
{
    for (int k = 0; k < count; ++k)
        if (Read_Data_Field(values[k], 'd', 0.0, 0.0))
            return IO_FAILED;
    return IO_OK;
}

// The frame of a grade reader: the head, then the fields by read_fields into
// a copy, which becomes the record only when all was read; the structure
// version is popped either way.
template <typename Grade, typename Fields>
static IoResult read_grade(Grade *r, double program_version, Fields read_fields)
{
    if (!r)
        return IO_FAILED;
    Grade g = *r;
    if (read_grade_head(program_version, g.name, sizeof g.name))
        return IO_FAILED;
    const bool ok = read_fields(g);
    Pop_Data_Version();
    if (!ok)
        return IO_FAILED;
    *r = g;
    return IO_OK;
}

IoResult Read_Concrete_Grade(ConcreteGrade *r)
{
    return read_grade(r, CONCRETE_GRADE_VERSION, [](ConcreteGrade &g) {
        double reserved = 0.0;
        double *const head[] = {&g.f_ck, &g.alpha, &g.eps_c2, &g.eps_c2u, &g.n};
        double *const mid[] = {&g.density, &reserved};
        if (read_doubles(head, 5) || Read_Data_Field(&g.lightweight, 'i', 0.0, 0.0) || read_doubles(mid, 2))
            return false;
        if (!g.lightweight)
            g.density = NORMAL_DENSITY;
        if (Read_Data_Field(&g.auto_E, 'i', 1.2, 1.0))
            return false;
        double E_default = Calc_Concrete_Ecm(g.f_ck);
        if (g.lightweight)
            E_default *= g.density * g.density * INV_NORMAL_DENSITY_SQ;
        return Read_Data_Field(&g.E_cm, 'd', 1.1, E_default) == IO_OK && std::isfinite(g.E_cm);
    });
}

IoResult Read_Rebar_Grade(RebarGrade *r)
{
    return read_grade(r, REBAR_GRADE_VERSION, [](RebarGrade &g) {
        double reserved = 0.0;
        double *const values[] = {&g.f_yk, &g.f_tk, &g.eps_uk, &g.E_s, &reserved};
        return read_doubles(values, 5) == IO_OK;
    });
}
