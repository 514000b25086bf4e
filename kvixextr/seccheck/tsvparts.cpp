// The plate model of a section for the partial-internal-forces method and
// the plastic shape factors of the section.
#include "kvixextr/seccheck/tsvparts.h"

#include "kvixextr/dwqb/dwqb.h"
#include "kvixextr/profil/profil.h"
#include "kvixextr/seccheck/secchkset.h"
#include "kvixextr/seccheck/secparts.h"
#include "kvixextr/seccheck/secvals.h"
#include "kvixextr/stguete.h"
#include "kvixextr/seccheck/tsvplas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// A plate: centre y, z and its two dimensions (flange: width and
// thickness; web: height and thickness).
struct Plate {
    double y = 0.0, z = 0.0, a = 0.0, b = 0.0;
};

struct PlateModel {
    int code = 0;
    Plate top, bottom, web;
};

constexpr int KIND_IMPORTED = 99;
constexpr int OPT_ALTERNATIVE = 0x1;
constexpr int OPT_EQUIVALENT = 0x2;

} // namespace

static Plate plate(double a, double b, double y = 0.0, double z = 0.0)
{
    Plate p;
    p.y = y, p.z = z, p.a = a, p.b = b;
    return p;
}

// Flanges b x t at z = -(h - t)/2 and (h - t)/2.
static void two_flanges(PlateModel *m, double b, double t, double h)
{
    // The origin is at half height and z grows towards the bottom flange: h = 30 and t = 2 put the
    // centres at -14 and 14.
    m->top = plate(b, t, 0.0, -(h - t) / 2.0);
    m->bottom = plate(b, t, 0.0, (h - t) / 2.0);
}

// Tee: top flange b x t, web h - t by s below it.
static void tee(PlateModel *m, double h, double b, double s, double t)
{
    m->code = TSV_CODE_ONE_FLANGE;
    // With h = 20 and t = 2 the flange centre is at -9, and the web, 18 high and centred at 1,
    // spans -8 to 10. Flange and web meet without overlap.
    m->top = plate(b, t, 0.0, (t - h) / 2.0);
    m->web = plate(h - t, s, 0.0, t / 2.0);
}

// Angle: bottom flange b x t, web h - t by s at its edge.
static void angle(PlateModel *m, double h, double b, double s, double t)
{
    m->code = TSV_CODE_ONE_FLANGE;
    m->bottom = plate(b, t, 0.0, (h - t) / 2.0);
    // The web's outer face is flush with the flange end: b = 10 and s = 1 give y = 4.5. Its centre
    // moves up by t / 2 because the flange takes the lowest t of the height.
    m->web = plate(h - t, s, (b - s) / 2.0, -t / 2.0);
}

// Flanges b x t and a web of the clear height h - 2t, web_t thick, at y.
static void clear_web(PlateModel *m, double h, double b, double web_t, double t, double y = 0.0)
{
    m->code = TSV_CODE_TWO_FLANGES;
    two_flanges(m, b, t, h);
    m->web = plate(h - 2.0 * t, web_t, y);
}

// The profile name behind the four leading characters of the section name.
static const char *profile_name(const char *name)
{
    // Stops at the terminator, so a name shorter than four characters yields an empty string and
    // not a pointer beyond its end.
    for (int i = 0; i < 4; ++i)
        if (!name[i])
            return name + i;
    return name + 4;
}

// Equivalent plates of a rolled I from its area, plastic moduli and root
// radius: 1 when they apply.
static int equivalent_i_plates(const float *P, PlateModel *m)
{
    const double h = P[PV_H], b = P[PV_B], s = P[PV_TW], t = P[PV_TF];
    const double A = P[PV_A], Wy = P[PV_W_PL_Y2], Wz = P[PV_W_PL_Z2], r = P[PV_R];
    if (!(A > 0.0 && Wy > 0.0 && Wz > 0.0 && r >= 0.0))
        return 0;
    const double A_f = b * t;
    const double a = (2.0 * r + s) * t;
    const double A_w = A - 2.0 * A_f + a;
    const double S_w = Wy - A_f * (h - t) + (h - 1.5 * t) * a / 2.0;
    // A_w < A also means A_F > 0, and S_w < Wy makes the flange distance positive, so the
    // divisions below are defined. The model is untouched up to here, and on 0 the caller goes on
    // with the nominal plates.
    if (!(A_w > 0.0 && A_w < A && S_w > 0.0 && S_w < Wy))
        return 0;
    // A rectangle of area A_w and height h_w has the plastic modulus A_w * h_w / 4; solved for the
    // height. The flange width b_f follows in the same way from Wz.
    const double h_w = 4.0 * S_w / A_w;
    const double A_F = 2.0 * A_f - a;
    const double b_f = 4.0 * Wz / A_F;
    const double t_f = (A_F / 2.0) / b_f;
    // Two flanges of A_F / 2 each at -z and z contribute A_F * z to the plastic modulus, which has
    // to make up what the web leaves of Wy.
    const double z = (Wy - S_w) / A_F;
    m->code = TSV_CODE_TWO_FLANGES;
    m->top = plate(b_f, t_f, 0.0, -z);
    m->bottom = plate(b_f, t_f, 0.0, z);
    m->web = plate(h_w, A_w / h_w);
    return 1;
}

// A rolled profile of the library by its class: 1 when it has a model.
static int rolled_model(int cls, const float *P, bool turned, int options, PlateModel *m)
{
    const double h = P[PV_H], b = P[PV_B], s = P[PV_TW], t = P[PV_TF];
    const bool alt = options & OPT_ALTERNATIVE;
    switch (cls) {
    case 1:
        // Lying on its side, the profile has its two flanges upright: they merge into one web of
        // double thickness. The former web becomes a horizontal plate at mid-height, stored as the
        // bottom flange. It lies inside the web height, which limit_moments treats separately.
        if (turned && alt) {
            m->code = TSV_CODE_ONE_FLANGE;
            m->web = plate(b, 2.0 * t);
            m->bottom = plate(h - t, s);
            return 1;
        }
        if ((options & OPT_EQUIVALENT) && equivalent_i_plates(P, m))
            return 1;
        m->code = TSV_CODE_TWO_FLANGES;
        two_flanges(m, b, t, h);
        // The web reaches from one flange centre line to the other: h = 20 and t = 1 give 19, not
        // the clear height 18 used by clear_web.
        m->web = plate(h - t, s);
        return 1;
    case 2:
        if (turned && alt)
            return 0;
        tee(m, h, b, s, t);
        return 1;
    case 3:
        if (alt && !turned)
            return 0;
        if (alt) {
            m->code = TSV_CODE_ONE_FLANGE;
            m->web = plate(b, 2.0 * t);
            // The horizontal plate sits at the lower edge of the merged web, h - 2t wide because
            // the outer strips already belong to that web.
            m->bottom = plate(h - 2.0 * t, s, 0.0, (b - s) / 2.0);
            return 1;
        }
        clear_web(m, h, b, s, t, (b - s) / 2.0);
        return 1;
    case 4:
        if (!alt)
            return 0;
        // Two parallel walls are merged into one web of double thickness. Turning exchanges height
        // with width and also the two wall thicknesses.
        if (turned)
            clear_web(m, b, h, 2.0 * t, s);
        else
            clear_web(m, h, b, 2.0 * s, t);
        return 1;
    case 5:
        if (alt)
            return 0;
        angle(m, h, b, s, t);
        return 1;
    case 6: {
        if (alt)
            return 0;
        const double w = (b + s) / 2.0, y = (b - s / 2.0) / 2.0;
        m->code = TSV_CODE_TWO_FLANGES;
        m->top = plate(w, t, y, -(h - t) / 2.0);
        m->bottom = plate(w, t, -y, (h - t) / 2.0);
        m->web = plate(h - 2.0 * t, s);
        return 1;
    }
    case 7:
        m->code = TSV_CODE_TUBE;
        // A tube uses the web slots for its diameter and wall thickness; check_tube reads them
        // back as D and t.
        m->web = plate(P[0], P[2]);
        return 1;
    case 11:
        m->code = TSV_CODE_RECT;
        m->web = turned ? plate(P[1], P[0]) : plate(P[0], P[1]);
        return 1;
    case 12:
        m->code = TSV_CODE_BAR;
        // A solid bar is a tube whose wall is half the diameter: 10 and 5 make the inner radius in
        // check_tube zero.
        m->web = plate(P[0], P[0] / 2.0);
        return 1;
    default:
        return 0;
    }
}

// A section by its kind and the dimensions d1..d8: 1 when it has a model.
static int user_model(int kind, const float *dim, int options, PlateModel *m)
{
    const double d1 = dim[0], d2 = dim[1], d3 = dim[2], d4 = dim[3];
    const double d5 = dim[4], d6 = dim[5], d7 = dim[6], d8 = dim[7];
    const bool alt = options & OPT_ALTERNATIVE;
    switch (kind) {
    case 1:
        clear_web(m, d1, d2, d3, d4);
        return 1;
    case 2:
        tee(m, d1, d2, d3, d4);
        return 1;
    case 3:
        clear_web(m, d1, d2, d3, d4, (d2 - d3) / 2.0);
        return 1;
    case 4:
        if (!alt)
            return 0;
        clear_web(m, d1, d2, 2.0 * d3, d4);
        return 1;
    case 5:
        if (alt)
            return 0;
        angle(m, d1, d2, d3, d4);
        return 1;
    case 6: {
        if (alt)
            return 0;
        const double w = (2.0 * d2 - d4) / 2.0, y = (2.0 * d2 - d4) / 4.0;
        m->code = TSV_CODE_TWO_FLANGES;
        m->top = plate(w, d4, y, -(d1 - d4) / 2.0);
        m->bottom = plate(w, d4, -y, (d1 - d4) / 2.0);
        m->web = plate(d1 - 2.0 * d4, d3);
        return 1;
    }
    case 7:
        m->code = TSV_CODE_TUBE;
        m->web = plate(d1, d3);
        return 1;
    case 8:
    case 9:
        if (!alt)
            return 0;
        m->code = TSV_CODE_TWO_FLANGES;
        m->top = plate(d5, d6, 0.0, (d6 - d8) / 2.0);
        m->bottom = plate(kind == 9 ? 2.0 * d1 : d1, d2, 0.0, (d8 - d2) / 2.0);
        // The web fills the gap between unequal flanges. With d8 = 30, d2 = 2 and d6 = 1 it is 27
        // high and centred at -0.5, so it spans -14 to 13 and touches both flanges.
        m->web = plate(d8 - d2 - d6, d7, 0.0, (d6 - d2) / 2.0);
        return 1;
    case 10:
        if (!alt)
            return 0;
        m->code = TSV_CODE_TWO_FLANGES;
        m->top = plate(d5, d6, 0.0, (d6 - d8) / 2.0);
        // The lower plate is centred d4 above the lower end of the section, while the web runs on
        // to that end, so the plate can lie within the web height.
        m->bottom = plate(d5 - 2.0 * d3 - d7 / 2.0, d2, 0.0, d8 / 2.0 - d4);
        m->web = plate(d8 - d6, d7, 0.0, d6 / 2.0);
        return 1;
    case 11:
        m->code = TSV_CODE_RECT;
        m->web = plate(d1, d2);
        return 1;
    case 12:
        m->code = TSV_CODE_BAR;
        // d3 acts as the inner diameter: d1 = 10 and d3 = 6 give a wall of 2, and d3 = 0 gives a
        // solid bar.
        m->web = plate(d1, (d1 - d3) / 2.0);
        return 1;
    case 13:
        m->code = TSV_CODE_TWO_FLANGES;
        m->top = plate(d5, d2, 0.0, (d2 - d1) / 2.0);
        m->bottom = plate(d6, d3, 0.0, (d1 - d3) / 2.0);
        m->web = plate(d1 - d3 - d2, d4, 0.0, (d2 - d3) / 2.0);
        return 1;
    case 14:
        if (!alt)
            return 0;
        m->code = TSV_CODE_ONE_FLANGE;
        // The two upright walls become one web of double thickness, and the plate between them is
        // stored as a flange at mid-height.
        m->web = plate(d2, 2.0 * d4);
        m->bottom = plate(d1 - 2.0 * d4, d3);
        return 1;
    case 15: // box girder: each flange its whole width, both webs as one plate
        if (!alt)
            return 0;
        m->code = TSV_CODE_TWO_FLANGES;
        m->top = plate(d2, d5, 0.0, (d5 - d1) / 2.0);
        m->bottom = plate(d3, d6, 0.0, (d1 - d6) / 2.0);
        m->web = plate(d1 - d5 - d6, 2.0 * d4, 0.0, (d5 - d6) / 2.0);
        return 1;
    default: // the trapezoid (16) has none
        return 0;
    }
}

static void write_block(const PlateModel &m, float *block)
{
    // The order must follow enum TsvSectionParts up to TSV_PART_ALPHA_1. The web centre is written
    // twice, first as the reference point, so the web's own offset from it is zero in the check.
    // The shape factors behind these entries are left alone.
    const double v[TSV_PART_ALPHA_1] = {m.web.y,    m.web.z, m.top.y, m.top.z, m.web.y, m.web.z,    m.bottom.y,
                                        m.bottom.z, m.top.a, m.top.b, m.web.a, m.web.b, m.bottom.a, m.bottom.b};
    for (int i = 0; i < TSV_PART_ALPHA_1; ++i)
        block[i] = static_cast<float>(v[i]);
}

// The plastic shape factor for the moment that first yields the section
// about one principal axis: 1/U of that moment, 0 when it has none.
static double shape_factor(double M, double f_y, const SectionRequest *request, SectionCheckData *data,
                           const char *name, bool second_axis)
{
    // Runs the full check with a single moment. It goes through the part code and the block, so
    // both must be written before this is called. A first-yield moment with the utilisation 0.8
    // gives the shape factor 1.25.
    TsvForces forces{};
    if (second_axis)
        forces.m_z = M;
    else
        forces.m_y = M;
    const TsvStrength strength{f_y, f_y};
    TsvResult result;
    (void)Calc_TSV_Section(&forces, &strength, request, data, name, &result);
    if ((result.state & TSV_STATE_DISTRIBUTED) && result.u > 0.0)
        return 1.0 / result.u;
    return 0.0;
}

int Set_TSV_Section_Parts(int mode, const SectionRequest *request, SectionCheckData *data, const char *name,
                          int options)
{
    if (!request || !data || !name)
        return TSV_PARTS_NONE;
    // Code and block are cleared before any refusal below, so a section without a model does not
    // keep the plates of an earlier one.
    Set_TSV_Part_Code(request, data, 0);
    float *block = Get_TSV_Part_Block(request, data);
    std::fill(block, block + TSV_PART_COUNT, 0.0f);
    if (request->kind == KIND_IMPORTED)
        return TSV_PARTS_NONE;
    PlateModel m;
    int built = 0;
    if (request->record_number > 0) {
        const char *pname = profile_name(name);
        float P[PROFIL_VALUE_COUNT] = {};
        char code[PROFIL_CODE_SIZE + 1] = {};
        const int cls = Get_Profil_Class(pname);
        // The record found under the name must be the one the request refers to; otherwise the
        // dimensions would belong to another profile.
        if (Get_Profil_Values(pname, P, code) != request->record_number)
            return TSV_PARTS_NONE;
        built = rolled_model(cls, P, name[0] == '-', options, &m);
    } else {
        built = user_model(request->kind, data->dims.k, options, &m);
    }
    if (!built)
        return TSV_PARTS_NONE;
    write_block(m, block);
    // Calc_TSV_Section splits this word again into type and mode. It has to be stored before the
    // shape factors are calculated, since they are found through that function.
    Set_TSV_Part_Code(request, data, m.code | ((mode * 16) & PART_CODE_OPTION_MASK) | PART_CODE_GIVEN);

    // Plastic shape factors about the principal axes.
    const int values_mode = Resolve_Section_Values_Mode(request->kind, 1);
    // Without section values the plates still stand, and both shape factors stay 0 from the
    // clearing above.
    if (Calc_Section_Values(nullptr, request, name, &data->dims, values_mode, nullptr, nullptr) > 0)
        return TSV_PARTS_BUILT;
    // The values are shared global state. Calc_TSV_Section takes the axis angle and the reference
    // coordinates from the same array, so this section's values must still be there during both
    // shape_factor calls.
    const double *sv = DWQB_Values.v;
    const int grade = Make_Check_Grade_Id(nullptr, request->grade_id);
    const double f_y = Get_Stguete_Fy(grade, 10.0 * sv[SV_TMAX]) * 0.1;
    // The fibre with the smaller modulus yields first. The two moduli can differ in sign, hence
    // the absolute values: 100 and -80 give 80.
    const double W1 = std::min(std::fabs(sv[SV_W1MAX]), std::fabs(sv[SV_W1MIN]));
    const double W2 = std::min(std::fabs(sv[SV_W2MAX]), std::fabs(sv[SV_W2MIN]));
    const double a1 = shape_factor(f_y * W1, f_y, request, data, name, false);
    const double a2 = shape_factor(f_y * W2, f_y, request, data, name, true);
    block[TSV_PART_ALPHA_1] = static_cast<float>(a1);
    block[TSV_PART_ALPHA_2] = static_cast<float>(a2);
    return TSV_PARTS_BUILT;
}

int Set_TSV_Section_Parts_Flags(int mode, const SectionRequest *request, SectionCheckData *data, const char *name,
                                int options)
{
    if (!request || !data || !name)
        return TSV_PARTS_NONE;
    return Set_TSV_Section_Parts(mode, request, data, name, options);
}

int Set_TSV_Section_Parts_Checked(int mode, const SectionRequest *request, SectionCheckData *data, const char *name)
{
    return Set_TSV_Section_Parts_Flags(mode, request, data, name, 0);
}

int Check_TSV_Section_Parts(const SectionRequest *request, int enabled, const char *name, int options)
{
    if (!enabled || !request || !name)
        return 0;
    if (request->kind == KIND_IMPORTED)
        return 0;
    const bool alt = options & OPT_ALTERNATIVE;
    if (request->record_number > 0) {
        const bool turned = name[0] == '-';
        // The rolled classes answer as rolled_model does for the same turned and alternative
        // flags, so a change there has to be repeated here.
        switch (Get_Profil_Class(profile_name(name))) {
        case 1:
        case 7:
        case 11:
        case 12:
            return 1;
        case 2:
            return !(turned && alt);
        case 3:
            return !(!turned && alt);
        case 4:
            return alt;
        case 5:
        case 6:
            return !alt;
        default:
            return 0;
        }
    }
    switch (request->kind) {
    case 1:
    case 3:
    case 6:
    case 7:
    case 11:
    case 12:
    case 13:
        return 1;
    case 4:
    case 8:
    case 9:
    case 10:
    case 14:
    case 15:
        return alt;
    case 2:
    case 5:
        return !alt;
    default:
        return 0;
    }
}

// The lists hold the classes and kinds that rolled_model and user_model build with options 0. The
// leading '-' is not looked at, because without the alternative option no class is refused for
// being turned.
int Check_TSV_Section_Parts_Unturned(const SectionRequest *request, int enabled, const char *name)
{
    if (!enabled || !request || !name)
        return 0;
    if (request->kind == KIND_IMPORTED)
        return 0;
    if (request->record_number > 0) {
        switch (Get_Profil_Class(profile_name(name))) {
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
        case 7:
        case 11:
        case 12:
            return 1;
        default:
            return 0;
        }
    }
    switch (request->kind) {
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 11:
    case 12:
    case 13:
        return 1;
    default:
        return 0;
    }
}
