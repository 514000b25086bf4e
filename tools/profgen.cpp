// Generator of the profile library: writes the profile table PROFIL and the
// profile database ProfilData.bin from the section tables in data/.
//
//     profgen <output folder> <table.csv> [<table.csv> ...]
//
// Columns of a table: series, size, h, b, tw, tf, r1, r2 (mm), A (cm²),
// Iy, Iz (cm⁴), Wel_y, Wel_z, Wpl_y, Wpl_z (cm³), It (cm⁴), Iw (cm⁶), mass
// (kg/m); an empty field is a value the table does not give. Series: IPE,
// IPEA, IPEO, HEA, HEAA, HEB, HEM, IPN, UPN, L, T, CHS, RHS, SHS.
//
// The published values of a row are taken as they stand; the other values of
// the 35 (see kvixextr/profil/profil.h) are computed from the dimensions:
//   - I and H sections: centroid at h/2, b/2; principal axes = y, z;
//     W at both fibres = Wel; I_w = t_f b³ (h - t_f)² / 24 (IPN with its
//     mean flange thickness).
//   - UPN: centroid e_y = b - I_z / W_el,z from the back of the web (W_el,z
//     belongs to the flange tips); I_z / e_y at the web's back;
//     I_w = t_f b'³ h'² / 12 (3 b' t_f + 2 h' t_w) / (6 b' t_f + h' t_w),
//     b' = b - t_w/2, h' = h - t_f.
//   - Angles: centroid, I_yz, plastic moduli, I_T and I_w from the dimensions
//     with fillets and toe roundings (Calc_Profil_Geo_Values); principal
//     moments from I_y, I_z (published where given) and I_yz:
//         tan 2a = -2 I_yz / (I_y - I_z),  I_xi,eta = (I_y + I_z)/2 ± sqrt(((I_y - I_z)/2)² + I_yz²);
//     the principal moduli divide by the farthest outline point on each side.
//     Angles without published values take every value from the dimensions;
//     mass = 0.785 A (7850 kg/m³).
//   - Tees (T, EN 10055) from their dimensions with parallel faces (the
//     standard's 2 % tapers are left out, which puts I_y a few per cent
//     high); W at the flange's top I_y / (h - e), at the stem's tip I_y / e.
//   - Tees cut from I and H sections at the middle of the web (1/2IPE300,
//     1/2I300 of IPN, 1/2IPBL, 1/2IPB, 1/2IPBV of HEA, HEB, HEM): A, I_z,
//     W_el,z, W_pl,z, I_T and mass are half the section's, the rest from the
//     tee's dimensions.
//   - Hollow sections: centroid at the middle; rectangular ones have the
//     corner radii of EN 10210-2, outer 1.5 t and inner 1.0 t; I_w = 0.
//     Tubes and hollow sections without published values (every tube of the
//     tube catalogue and every hollow section of profile series 8 that the
//     tables lack) take all values from the dimensions: I_T = 2 I for tubes,
//     the closed form of EN 10210-2 for rectangular ones (Calc_Profil_Geo_Values).
//   - Radii of gyration i = sqrt(I / A).
// Names: IPE300, IPEA300, IPEO300, HE300A, HE300AA, HE300B, HE300M, IPN300
// and I300, U300 and UPN300, L100X10 and L100X50X8, T100, 1/2IPE300,
// R168.3X8.0, MSH100X60X8.0. The database holds one record per profile,
// named as the profile manager shows it ("IPE 300", "HE 300 A",
// "L 150 X 100 X 10") with the table's name as alias.
#include "kvixextr/profil/profil.h"
#include "kvixextr/profil/profildb.h"
#include "kvixextr/profil/profilgeo.h"
#include "kvixextr/profil/profilkat.h"

#include <algorithm>
#include <set>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Row {
    std::string file;
    int line;
    std::string series, size;
    double v[16];   // h b tw tf r1 r2 A Iy Iz Wel_y Wel_z Wpl_y Wpl_z It Iw mass; NAN when empty
};
enum { H, B, TW, TF, R1, R2, AREA, IY, IZ, WELY, WELZ, WPLY, WPLZ, IT, IW, MASS };

struct TableRecord {
    std::string name;
    float values[PROFIL_VALUE_COUNT];
    char code[5];
};

struct DbRecord {
    std::string name, alias;
    int letter, series;
    float stored[PROFILDATA_VALUE_COUNT];
};

[[noreturn]] void Fail(const Row *row, const char *what)
{
    if (row)
        std::fprintf(stderr, "profgen: %s:%d: %s %s: %s\n", row->file.c_str(), row->line, row->series.c_str(),
                     row->size.c_str(), what);
    else
        std::fprintf(stderr, "profgen: %s\n", what);
    std::exit(1);
}

std::vector<std::string> Split(const std::string &line)
{
    std::vector<std::string> f;
    size_t start = 0;
    for (;;) {
        size_t comma = line.find(',', start);
        f.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            return f;
        start = comma + 1;
    }
}

void Read_Table(const char *path, std::vector<Row> *rows)
{
    FILE *file = std::fopen(path, "r");
    if (!file) {
        std::fprintf(stderr, "profgen: cannot open %s\n", path);
        std::exit(1);
    }
    char buf[1024];
    int line = 0;
    while (std::fgets(buf, sizeof buf, file)) {
        line++;
        std::string s(buf);
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
            s.pop_back();
        if (s.empty() || s[0] == '#' || s.compare(0, 7, "series,") == 0)
            continue;
        std::vector<std::string> f = Split(s);
        Row row;
        row.file = path;
        row.line = line;
        if (f.size() != 18) {
            row.series = "?";
            Fail(&row, "expected 18 fields");
        }
        row.series = f[0];
        row.size = f[1];
        for (int i = 0; i < 16; i++) {
            const std::string &t = f[i + 2];
            if (t.empty()) {
                row.v[i] = NAN;
                continue;
            }
            char *end;
            row.v[i] = std::strtod(t.c_str(), &end);
            if (*end != 0 || !std::isfinite(row.v[i]))
                Fail(&row, "bad number");
        }
        rows->push_back(row);
    }
    std::fclose(file);
}

double Need(const Row &row, int i)
{
    if (std::isnan(row.v[i]))
        Fail(&row, "missing value");
    return row.v[i];
}

double Given_Or(const Row &row, int i, double computed)
{
    return std::isnan(row.v[i]) ? computed : row.v[i];
}

std::string Upper(std::string s)
{
    for (char &c : s)
        if (c >= 'a' && c <= 'z')
            c = (char)(c - 'a' + 'A');
    return s;
}

// "100x50x8" -> {"100", "50", "8"}
std::vector<std::string> Size_Parts(const Row &row)
{
    std::vector<std::string> p;
    std::string s = row.size;
    size_t start = 0;
    for (;;) {
        size_t x = s.find('x', start);
        p.push_back(s.substr(start, x == std::string::npos ? std::string::npos : x - start));
        if (x == std::string::npos)
            break;
        start = x + 1;
    }
    return p;
}

std::string Fmt(const char *format, double a, double b = 0)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

std::string Tube_Name(double d, double t)
{
    return Fmt("R%.1fX%.1f", d, t);
}

std::string Hollow_Name(const std::string &h, const std::string &b, double t)
{
    return "MSH" + h + "X" + b + Fmt("X%.1f", t);
}

Row Dimension_Row(const char *source, int line, const char *series, const std::string &size, double h, double b,
                  double t)
{
    Row row;
    row.file = source;
    row.line = line;
    row.series = series;
    row.size = size;
    for (double &v : row.v)
        v = NAN;
    row.v[H] = h;
    row.v[B] = b;
    row.v[TW] = row.v[TF] = t;
    return row;
}

// The sizes the catalogues offer that the tables lack, from their dimensions:
// every tube of the tube catalogue and every hollow section of profile series 8.
void Add_Catalogue_Rows(std::vector<Row> *rows)
{
    std::set<std::string> have;
    for (const Row &row : *rows) {
        std::vector<std::string> parts = Size_Parts(row);
        if (row.series == "CHS")
            have.insert(Tube_Name(row.v[H], row.v[TW]));
        else if ((row.series == "RHS" || row.series == "SHS") && parts.size() == 3)
            have.insert(Hollow_Name(parts[0], parts[1], row.v[TW]));
    }
    for (int d = 0; d < TUBE_DIAMETER_COUNT; d++)
        for (int k = TUBE_DIAMETERS[d].first; k <= TUBE_DIAMETERS[d].last; k++) {
            double D = std::atof(TUBE_DIAMETERS[d].text), t = std::atof(TUBE_THICKNESS_TEXT[k]);
            if (have.insert(Tube_Name(D, t)).second)
                rows->push_back(Dimension_Row("tube catalogue", d, "CHS", Fmt("%gx%g", D, t), D, D, t));
        }
    for (int i = 0; i < Get_Profile_Series_Count(8); i++) {
        std::string name = Get_Profile_Series_Name(8, i);
        size_t x1 = name.find('X'), x2 = name.rfind('X');
        if (name.compare(0, 3, "MSH") != 0 || x1 == std::string::npos || x2 == x1) {
            std::fprintf(stderr, "profgen: series 8 name %s is no hollow section\n", name.c_str());
            std::exit(1);
        }
        std::string h = name.substr(3, x1 - 3), b = name.substr(x1 + 1, x2 - x1 - 1), t = name.substr(x2 + 1);
        double hv = std::atof(h.c_str()), bv = std::atof(b.c_str()), tv = std::atof(t.c_str());
        if (have.insert(Hollow_Name(h, b, tv)).second)
            rows->push_back(Dimension_Row("profile series 8", i, hv == bv ? "SHS" : "RHS", h + "x" + b + "x" + t, hv,
                                          bv, tv));
    }
}

// The 35 values of a row (in cm units) and its letter, series code and names.
struct Profile {
    float v[PROFIL_VALUE_COUNT];
    int letter, series_code;
    float flange_slope;
    std::vector<std::string> names;     // table names; the first is the database alias
    std::string db_name;
};

void Fill_Common(Profile *p, double h, double b, double tw, double tf, double A, double mass)
{
    p->v[PV_H] = (float)(h / 10);
    p->v[PV_B] = (float)(b / 10);
    p->v[PV_TW] = (float)(tw / 10);
    p->v[PV_TF] = (float)(tf / 10);
    p->v[PV_A] = (float)A;
    p->v[PV_MASS] = (float)mass;
}

void Fill_Axes(Profile *p, double A, double Iy, double Iz, double Wy1, double Wy2, double Wz1, double Wz2,
               double Wply, double Wplz, double It, double Iw)
{
    p->v[PV_I_Y] = (float)Iy;
    p->v[PV_I_Z] = (float)Iz;
    p->v[PV_I_RAD_Y] = (float)std::sqrt(Iy / A);
    p->v[PV_I_RAD_Z] = (float)std::sqrt(Iz / A);
    p->v[PV_I_XI] = (float)Iy;
    p->v[PV_W_XI_MIN] = (float)Wy1;
    p->v[PV_W_XI_MAX] = (float)Wy2;
    p->v[PV_I_ETA] = (float)Iz;
    p->v[PV_W_ETA_MIN] = (float)Wz1;
    p->v[PV_W_ETA_MAX] = (float)Wz2;
    p->v[PV_W_PL_Y] = p->v[PV_W_PL_Y2] = (float)Wply;
    p->v[PV_W_PL_Z] = p->v[PV_W_PL_Z2] = (float)Wplz;
    p->v[PV_I_T] = (float)It;
    p->v[PV_I_W] = (float)Iw;
}

// Values of a tee from its geometry; the given values (NAN: none) replace the
// computed ones. A tee is symmetric about its stem: principal axes = y, z.
void Fill_Tee(Profile *p, const Row &row, const ProfilShape &shape, double A, double Iz, double Wz, double Wplz,
              double It, double mass)
{
    ProfilGeoValues g;
    if (Calc_Profil_Geo_Values(&shape, &g) != 0)
        Fail(&row, "dimensions do not describe a tee");
    auto given = [](double v, double computed) { return std::isnan(v) ? computed : v; };
    A = given(A, g.A / 100);
    Iz = given(Iz, g.I_z / 1e4);
    double Iy = g.I_y / 1e4, e = g.e_z / 10, h = shape.h / 10;
    Fill_Common(p, shape.h, shape.b, shape.tw, shape.tf, A, given(mass, 0.785 * A));
    p->v[PV_E_Z] = (float)e;
    p->v[PV_E_Y] = (float)(shape.b / 20);
    // The flange's top lies at eta = -(h - e), the stem's tip at eta = e.
    Fill_Axes(p, A, Iy, Iz, Iy / (h - e), Iy / e, given(Wz, Iz / (shape.b / 20)), given(Wz, Iz / (shape.b / 20)),
              g.W_pl_y / 1e3, given(Wplz, g.W_pl_z / 1e3), given(It, g.I_T / 1e4), g.I_w / 1e6);
    p->v[PV_R] = (float)(shape.r1 / 10);
    p->v[PV_R2] = (float)(shape.r2 / 10);
    p->letter = 'T';
}

// Rolled I and H sections: every value from the table.
void i_beam_profile(Profile *p, const Row &row, double h, double b, double tw, double tf)
{
    const std::string &s = row.series;
    double A = Need(row, AREA), Iy = Need(row, IY), Iz = Need(row, IZ);
    Fill_Common(p, h, b, tw, tf, A, Given_Or(row, MASS, 0.785 * A));
    p->v[PV_E_Z] = (float)(h / 20);
    p->v[PV_E_Y] = (float)(b / 20);
    double Wy = Need(row, WELY), Wz = Need(row, WELZ);
    Fill_Axes(p, A, Iy, Iz, Wy, Wy, Wz, Wz, Need(row, WPLY), Need(row, WPLZ), Need(row, IT),
              Given_Or(row, IW, Calc_I_Section_Warping(h, b, tf) / 1e6));
    p->v[PV_R] = (float)(Need(row, R1) / 10);
    p->v[PV_R2] = (float)(Given_Or(row, R2, 0) / 10);
    p->letter = 'D';
    const char *const kinds[] = {"IPE", "IPEA", "IPEO", "HEA", "HEAA", "HEB", "HEM", "IPN"};
    for (int i = 0; i < 8; i++)
        if (s == kinds[i])
            p->series_code = i + 1;
    if (s.compare(0, 2, "HE") == 0) {
        std::string suffix = s.substr(2);
        p->names.push_back("HE" + row.size + suffix);
        p->db_name = "HE " + row.size + " " + suffix;
    } else {
        p->names.push_back(s + row.size);
        p->db_name = s + " " + row.size;
    }
    if (s == "IPN") {
        p->names.push_back("I" + row.size);
        p->flange_slope = 14;
    }
}

// Channels: the centroid from I_z and W_z, the rest from the table.
void channel_profile(Profile *p, const Row &row, double h, double b, double tw, double tf)
{
    double A = Need(row, AREA), Iy = Need(row, IY), Iz = Need(row, IZ);
    double Wy = Need(row, WELY), Wz = Need(row, WELZ);
    double ey = b / 10 - Iz / Wz;
    if (!(ey > 0 && ey < b / 20))
        Fail(&row, "centroid outside the web half");
    Fill_Common(p, h, b, tw, tf, A, Given_Or(row, MASS, 0.785 * A));
    p->v[PV_E_Z] = (float)(h / 20);
    p->v[PV_E_Y] = (float)ey;
    Fill_Axes(p, A, Iy, Iz, Wy, Wy, Wz, Iz / ey, Need(row, WPLY), Need(row, WPLZ), Need(row, IT),
              Given_Or(row, IW, Calc_Channel_Warping(h, b, tw, tf) / 1e6));
    p->v[PV_R] = (float)(Need(row, R1) / 10);
    p->v[PV_R2] = (float)(Given_Or(row, R2, 0) / 10);
    p->letter = 'U';
    p->series_code = 15;
    p->flange_slope = 8;
    p->names.push_back("U" + row.size);
    p->names.push_back("UPN" + row.size);
    p->db_name = "UPN " + row.size;
}

// Angles: principal axes and extreme fibres from the outline, the given
// values where the table has them.
void angle_profile(Profile *p, const Row &row, const std::vector<std::string> &parts, double h, double b, double tw,
                   double tf)
{
    if (parts.size() != 3 || tw != tf || h < b)
        Fail(&row, "angle size must read AxBxT with A >= B and tw = tf");
    ProfilShape shape = {PROFIL_SHAPE_L, h, b, tw, tf, Need(row, R1), Need(row, R2), 0};
    ProfilGeoValues g;
    if (Calc_Profil_Geo_Values(&shape, &g) != 0)
        Fail(&row, "dimensions do not describe an angle");
    double A = Given_Or(row, AREA, g.A / 100);
    double Iy = Given_Or(row, IY, g.I_y / 1e4), Iz = Given_Or(row, IZ, g.I_z / 1e4), Iyz = g.I_yz / 1e4;
    double alpha = 0.5 * std::atan2(-2 * Iyz, Iy - Iz);
    double mean = (Iy + Iz) / 2, rad = std::sqrt((Iy - Iz) * (Iy - Iz) / 4 + Iyz * Iyz);
    double Ixi = mean + rad, Ieta = mean - rad;
    // Extreme fibres of the computed outline, turned to the principal axes
    // of the published moments (they differ from the computed ones by the
    // table's rounding only).
    double exi = g.xi_max, exi_min = g.xi_min, eeta = g.eta_max, eeta_min = g.eta_min;
    if (std::fabs(alpha - g.alpha) > 0.01)
        Fail(&row, "published moments disagree with the dimensions");
    Fill_Common(p, h, b, tw, tf, A, Given_Or(row, MASS, 0.785 * A));
    p->v[PV_E_Z] = (float)(g.e_z / 10);
    p->v[PV_E_Y] = (float)(g.e_y / 10);
    p->v[PV_TAN_ALPHA] = (float)std::tan(alpha);
    Fill_Axes(p, A, Iy, Iz, 0, 0, 0, 0, Given_Or(row, WPLY, g.W_pl_y / 1e3), Given_Or(row, WPLZ, g.W_pl_z / 1e3),
              Given_Or(row, IT, g.I_T / 1e4), Given_Or(row, IW, g.I_w / 1e6));
    p->v[PV_I_XI] = (float)Ixi;
    p->v[PV_W_XI_MIN] = (float)(Ixi / (-eeta_min / 10));
    p->v[PV_W_XI_MAX] = (float)(Ixi / (eeta / 10));
    p->v[PV_I_ETA] = (float)Ieta;
    p->v[PV_W_ETA_MIN] = (float)(Ieta / (-exi_min / 10));
    p->v[PV_W_ETA_MAX] = (float)(Ieta / (exi / 10));
    p->v[PV_R] = (float)(shape.r1 / 10);
    p->v[PV_R2] = (float)(shape.r2 / 10);
    p->letter = 'L';
    if (h == b) {
        p->series_code = 32;
        p->names.push_back("L" + parts[0] + "X" + parts[2]);
        p->db_name = "L " + parts[0] + " X " + parts[2];
    } else {
        p->series_code = 33;
        p->names.push_back("L" + parts[0] + "X" + parts[1] + "X" + parts[2]);
        p->db_name = "L " + parts[0] + " X " + parts[1] + " X " + parts[2];
    }
}

// Circular hollow sections.
void tube_profile(Profile *p, const Row &row, double h, double b, double tw, double tf)
{
    if (h != b || tw != tf)
        Fail(&row, "tube must have h = b and tw = tf");
    ProfilShape shape = {PROFIL_SHAPE_CHS, h, b, tw, tf, 0, 0, 0};
    ProfilGeoValues g;
    if (Calc_Profil_Geo_Values(&shape, &g) != 0)
        Fail(&row, "dimensions do not describe a tube");
    double A = Given_Or(row, AREA, g.A / 100), I = Given_Or(row, IY, g.I_y / 1e4);
    double W = Given_Or(row, WELY, I / (h / 20)), Wpl = Given_Or(row, WPLY, g.W_pl_y / 1e3);
    Fill_Common(p, h, b, tw, tf, A, Given_Or(row, MASS, 0.785 * A));
    p->v[PV_E_Z] = p->v[PV_E_Y] = (float)(h / 20);
    Fill_Axes(p, A, I, Given_Or(row, IZ, I), W, W, Given_Or(row, WELZ, W), Given_Or(row, WELZ, W), Wpl,
              Given_Or(row, WPLZ, Wpl), Given_Or(row, IT, g.I_T / 1e4), Given_Or(row, IW, 0));
    p->letter = 'K';
    p->series_code = 24;
    p->names.push_back(Tube_Name(h, tw));
    p->db_name = Fmt("CHS %.1f X %.1f", h, tw);
}

// Rectangular and square hollow sections (r_o = 1.5 t, r_i = t).
void hollow_profile(Profile *p, const Row &row, const std::vector<std::string> &parts, double h, double b, double tw,
                    double tf)
{
    const std::string &s = row.series;
    if (parts.size() != 3 || tw != tf)
        Fail(&row, "hollow section size must read HxBxT with tw = tf");
    ProfilShape shape = {PROFIL_SHAPE_RHS, h, b, tw, tf, 1.5 * tw, tw, 0};
    ProfilGeoValues g;
    if (Calc_Profil_Geo_Values(&shape, &g) != 0)
        Fail(&row, "dimensions do not describe a hollow section");
    double A = Given_Or(row, AREA, g.A / 100);
    double Iy = Given_Or(row, IY, g.I_y / 1e4), Iz = Given_Or(row, IZ, g.I_z / 1e4);
    double Wy = Given_Or(row, WELY, Iy / (h / 20)), Wz = Given_Or(row, WELZ, Iz / (b / 20));
    Fill_Common(p, h, b, tw, tf, A, Given_Or(row, MASS, 0.785 * A));
    p->v[PV_E_Z] = (float)(h / 20);
    p->v[PV_E_Y] = (float)(b / 20);
    Fill_Axes(p, A, Iy, Iz, Wy, Wy, Wz, Wz, Given_Or(row, WPLY, g.W_pl_y / 1e3), Given_Or(row, WPLZ, g.W_pl_z / 1e3),
              Given_Or(row, IT, g.I_T / 1e4), Given_Or(row, IW, 0));
    p->v[PV_R] = (float)(shape.r1 / 10);
    p->v[PV_R2] = (float)(shape.r2 / 10);
    p->letter = 'R';
    p->series_code = s == "RHS" ? 26 : 27;
    p->names.push_back(Hollow_Name(parts[0], parts[1], tw));
    p->db_name = s + " " + parts[0] + " X " + parts[1] + Fmt(" X %.1f", tw);
}

Profile Make_Profile(const Row &row)
{
    Profile p;
    std::memset(p.v, 0, sizeof p.v);
    p.flange_slope = 0;
    const std::string &s = row.series;
    double h = Need(row, H), b = Need(row, B), tw = Need(row, TW), tf = Need(row, TF);
    std::vector<std::string> parts = Size_Parts(row);

    if (s == "IPE" || s == "IPEA" || s == "IPEO" || s == "HEA" || s == "HEAA" || s == "HEB" || s == "HEM" ||
        s == "IPN") {
        i_beam_profile(&p, row, h, b, tw, tf);
    } else if (s == "UPN") {
        channel_profile(&p, row, h, b, tw, tf);
    } else if (s == "L") {
        angle_profile(&p, row, parts, h, b, tw, tf);
    } else if (s == "T") {
        // EN 10055 tees: toe radius r2 = r1/2 at the flange, r1/4 at the stem's tip.
        ProfilShape shape = {PROFIL_SHAPE_T, h, b, tw, tf, Need(row, R1), Need(row, R2), Need(row, R2) / 2};
        Fill_Tee(&p, row, shape, row.v[AREA], row.v[IZ], row.v[WELZ], row.v[WPLZ], row.v[IT], row.v[MASS]);
        p.series_code = 19;
        p.names.push_back("T" + row.size);
        p.db_name = "T " + row.size;
    } else if (s == "CHS") {
        tube_profile(&p, row, h, b, tw, tf);
    } else if (s == "RHS" || s == "SHS") {
        hollow_profile(&p, row, parts, h, b, tw, tf);
    } else {
        Fail(&row, "unknown series");
    }
    return p;
}

// Names upper case and at most 15 characters, values finite and not negative.
void Check_Profile(Profile *p)
{
    for (std::string &n : p->names) {
        n = Upper(n);
        if (n.size() > PROFIL_NAME_SIZE - 1) {
            std::fprintf(stderr, "profgen: name %s longer than 15 characters\n", n.c_str());
            std::exit(1);
        }
    }
    for (float f : p->v)
        if (!std::isfinite(f) || f < 0) {
            std::fprintf(stderr, "profgen: %s: value not finite or negative\n", p->names[0].c_str());
            std::exit(1);
        }
}

// The tee cut from an I or H section at the middle of its web (1/2IPE300 ...):
// area, I_z, W_el,z, W_pl,z, I_T and mass are half the section's; the
// rest comes from the tee's geometry (IPN with its mean flange thickness).
bool Make_Half_Profile(const Row &row, Profile *p)
{
    static const struct {
        const char *series, *prefix, *db_prefix;
    } halves[] = {
        {"IPE", "1/2IPE", "1/2 IPE "}, {"IPN", "1/2I", "1/2 IPN "}, {"HEA", "1/2IPBL", "1/2 HE A "},
        {"HEB", "1/2IPB", "1/2 HE B "}, {"HEM", "1/2IPBV", "1/2 HE M "},
    };
    for (const auto &half : halves) {
        if (row.series != half.series)
            continue;
        std::memset(p->v, 0, sizeof p->v);
        p->flange_slope = half.series[2] == 'N' ? 14 : 0;
        ProfilShape shape = {PROFIL_SHAPE_T, Need(row, H) / 2, Need(row, B), Need(row, TW), Need(row, TF),
                             Need(row, R1), Given_Or(row, R2, 0), 0};
        Fill_Tee(p, row, shape, Need(row, AREA) / 2, Need(row, IZ) / 2, Need(row, WELZ) / 2, Need(row, WPLZ) / 2,
                 Need(row, IT) / 2, Given_Or(row, MASS, NAN) / 2);
        p->series_code = 20;
        p->names.assign(1, std::string(half.prefix) + row.size);
        p->db_name = half.db_prefix + row.size;
        return true;
    }
    return false;
}

int Compare_Bytes(const std::string &a, const std::string &b)
{
    return std::strcmp(a.c_str(), b.c_str());
}

void Write_File(const std::string &path, const std::vector<unsigned char> &bytes)
{
    std::string tmp = path + ".tmp";
    FILE *file = std::fopen(tmp.c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fclose(file) != 0) {
        std::fprintf(stderr, "profgen: cannot write %s\n", tmp.c_str());
        std::exit(1);
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "profgen: cannot rename %s\n", tmp.c_str());
        std::exit(1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: profgen <output folder> <table.csv> [<table.csv> ...]\n");
        return 2;
    }
    std::vector<Row> rows;
    for (int i = 2; i < argc; i++)
        Read_Table(argv[i], &rows);
    Add_Catalogue_Rows(&rows);

    std::vector<TableRecord> table;
    std::vector<DbRecord> db;
    std::vector<Profile> profiles;
    for (const Row &row : rows) {
        profiles.push_back(Make_Profile(row));
        Profile half;
        if (Make_Half_Profile(row, &half))
            profiles.push_back(half);
    }
    for (Profile &p : profiles) {
        Check_Profile(&p);
        DbRecord d;
        d.letter = p.letter;
        d.series = p.series_code;
        Map_Profil_To_ProfilData_Values(p.v, d.stored);
        d.stored[PDV_FLANGE_SLOPE] = p.flange_slope;
        // The database stores values 11 and 12 tenfold; the table takes what the
        // database gives back, so that both sources answer alike.
        p.v[PV_I_RAD_Y] = d.stored[12] * 0.1f;
        p.v[PV_I_RAD_Z] = d.stored[13] * 0.1f;
        d.name = p.db_name;
        d.alias = p.names[0];
        db.push_back(d);
        for (const std::string &n : p.names) {
            TableRecord t;
            t.name = n;
            std::memcpy(t.values, p.v, sizeof t.values);
            std::snprintf(t.code, sizeof t.code, "000%c", p.letter);
            table.push_back(t);
        }
    }

    std::sort(table.begin(), table.end(),
              [](const TableRecord &a, const TableRecord &b) { return Compare_Bytes(a.name, b.name) < 0; });
    for (size_t i = 1; i < table.size(); i++)
        if (table[i].name == table[i - 1].name) {
            std::fprintf(stderr, "profgen: name %s twice\n", table[i].name.c_str());
            return 1;
        }
    std::sort(db.begin(), db.end(),
              [](const DbRecord &a, const DbRecord &b) { return Stricmp_Ascii(a.name.c_str(), b.name.c_str()) < 0; });
    for (size_t i = 1; i < db.size(); i++)
        if (Stricmp_Ascii(db[i].name.c_str(), db[i - 1].name.c_str()) == 0) {
            std::fprintf(stderr, "profgen: database name %s twice\n", db[i].name.c_str());
            return 1;
        }

    std::vector<unsigned char> bytes(table.size() * PROFIL_RECORD_SIZE);
    for (size_t i = 0; i < table.size(); i++)
        Encode_Profil_Record(table[i].name.c_str(), table[i].values, table[i].code, &bytes[i * PROFIL_RECORD_SIZE]);
    std::string dir = argv[1];
    Write_File(dir + "/PROFIL", bytes);

    bytes.assign(db.size() * PROFILDATA_RECORD_SIZE, 0);
    for (size_t i = 0; i < db.size(); i++) {
        // Rotation counts 0 to 8 in turn.
        if (!Encode_ProfilData_Record(db[i].letter, db[i].series, (int)(i % 9), db[i].name.c_str(),
                                      db[i].alias.c_str(), db[i].stored, &bytes[i * PROFILDATA_RECORD_SIZE])) {
            std::fprintf(stderr, "profgen: database record %s does not fit\n", db[i].name.c_str());
            return 1;
        }
    }
    Write_File(dir + "/ProfilData.bin", bytes);
    std::printf("profgen: %zu table records, %zu database records\n", table.size(), db.size());
    return 0;
}
