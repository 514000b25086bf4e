// The demands on the engineer that the final result repeats.
#include "stahl_ec3/gelenkanschl/geldemand.h"

#include "itools/ioli/iolicmp.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"
#include "stahl_ec3/gelenkanschl/gelbasic.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/gelenkanschl/gelnotch.h"
#include "stahl_ec3/gelenkanschl/modelsafe.h"

#include <algorithm>
#include <cmath>

std::string Format_Required_Web_Thickness(double t)
{
    char text[160];
    int d = 1;
    const double shown = Get_OLI_Requirement(t, 1, 2, &d); // rounded up
    std::snprintf(text, sizeof text,
                  "erforderliche Stegdicke des Hauptträgers erf t╬\\w,HT╬r = %.*lf mm (nachzuweisen)", d, shown);
    return text;
}

namespace {

// The smaller of a and a capacity b that is formed (NaN wins: it is said).
void take_smaller(double &a, double b)
{
    if (std::isnan(b) || std::isnan(a))
        a = NAN;
    else if (b >= 0.0 && (a < 0.0 || b < a))
        a = b;
}

// φ_vorh of the part at the main beam, as the model-safety check prints it:
// -1 without a lever ü_u - e_u.
double main_beam_rotation(const GelenkanschlModel *m, const GelenkanschlSide *s)
{
    const int kind = m->kind;
    if (kind != GELENKANSCHL_CLEATS_WELDED && kind != GELENKANSCHL_CLEATS_BOLTED && kind != GELENKANSCHL_END_PLATE)
        return -1.0;
    if (!(s->ue_u > s->e_u + 0.001))
        return -1.0;
    const double phi = Get_HT_Connector_Thickness(kind, s) / (s->ue_u - s->e_u);
    return std::isfinite(phi) ? phi : NAN;
}

// φ_vorh of a fin plate or the cleat legs at the secondary beam: -1 when not
// limited.
double secondary_beam_rotation(const GelenkanschlModel *m, const GelenkanschlSide *s)
{
    const int kind = m->kind;
    if (kind != GELENKANSCHL_CLEATS_BOLTED && kind != GELENKANSCHL_FIN_PLATE)
        return -1.0;
    if (kind == GELENKANSCHL_FIN_PLATE && !m->fin_hinge_at_face)
        return -1.0;
    const int n_x = std::min(s->nt_n_x, GELENKANSCHL_MAX_PITCHES + 1);
    const double z = Calc_Fin_Plate_Lever_Arm(Get_Connector_Length_X(kind, s), s->nt_e_x0, n_x, s->nt_p_x);
    const double phi = Calc_Fin_Plate_Rotation(z, s->s, Get_Connector_Length_Z(kind, s), s->ue_u, s->e_u, nullptr);
    return std::isnan(phi) ? NAN : phi >= 1e19 ? -1.0 : phi;
}

} // namespace

double Get_Gelenkanschl_Rotation_Capacity(const GelenkanschlModel *m)
{
    if (!m || !m->eccs_design)
        return -1.0;
    double phi = -1.0;
    for (const GelenkanschlSide &s : m->side) {
        if (!s.present)
            continue;
        take_smaller(phi, main_beam_rotation(m, &s));
        take_smaller(phi, secondary_beam_rotation(m, &s));
    }
    return phi;
}

int Gelenkanschl_Fasteners_Unchecked(const GelenkanschlRecord *record)
{
    return record && !record->check_connection ? 1 : 0;
}

double Gelenkanschl_Required_Web(const GelenkanschlRecord *record)
{
    if (!record || !record->model.required_thickness_mode || record->model.connection_plate || !record->results)
        return 0.0;
    const GelenkanschlModel &m = record->model;
    // the web the connection's capacity needs where its caller searched it,
    // else the most any combination needs; none where no combination could
    // be calculated (failed, refused or unchecked: its t_req is no more than
    // the least web, and a capacity beside it is not what the list was asked
    // to show)
    auto calculated = [&](int i) {
        const int flags = record->results[i].result_flags;
        return (flags & GELENKANSCHL_RESULT_CHECKED) &&
               !(flags & (GELENKANSCHL_RESULT_FAILED | GELENKANSCHL_RESULT_REFUSED));
    };
    bool any_calculated = false;
    for (int i = 0; i < record->loads.count; ++i)
        any_calculated = any_calculated || calculated(i);
    double t = m.capacity_searched && m.capacity_t_req > 0.0 && any_calculated ? m.capacity_t_req : 0.0;
    for (int i = 0; t <= 0.0 && i < record->loads.count; ++i) {
        if (!calculated(i))
            continue;
        for (int s = 0; s < 2; ++s)
            if (m.side[s].present && std::isfinite(record->results[i].t_req[s]))
                t = std::max(t, record->results[i].t_req[s]);
    }
    return t > 0.001 ? t : 0.0;
}

std::vector<GelenkanschlDemand> Gelenkanschl_Demand_Lines(const GelenkanschlRecord *record, bool with_web)
{
    std::vector<GelenkanschlDemand> lines;
    if (!record)
        return lines;
    const GelenkanschlModel &m = record->model;
    if (Gelenkanschl_Fasteners_Unchecked(record))
        lines.push_back({GELENKANSCHL_UNCHECKED_FASTENERS_NOTE, nullptr});
    if (with_web && m.required_thickness_mode && !m.connection_plate && record->results) {
        const double t = Gelenkanschl_Required_Web(record);
        if (t > 0.001)
            lines.push_back({Format_Required_Web_Thickness(t), nullptr});
        // The web above which neither plate nor web is ductile; where the
        // web needed lies above it the check of the model safety fails.
        const double bound = Get_Model_Safety_Web_Bound(&m);
        if (bound >= 0.0 && bound >= m.ht_profile.t_w)
            lines.push_back({std::string("zulässige Stegdicke des Hauptträgers (Duktilität) max t╬\\w,HT╬r = ") +
                                 Format_Web_Bound(bound),
                             nullptr});
    }
    const double phi = Get_Gelenkanschl_Rotation_Capacity(&m);
    if (std::isnan(phi)) {
        lines.push_back({"Eine ausreichende Rotationskapazität ist zu gewährleisten: Þ╬\\vorh╬r", " nicht ermittelbar"});
    } else if (phi >= 0.0) {
        char text[200];
        std::snprintf(text, sizeof text,
                      "Eine ausreichende Rotationskapazität ist zu gewährleisten: Þ╬\\vorh╬r = %.3lf ‗ Þ╬\\erf╬r "
                      "(erforderliche Gelenkverdrehung)",
                      phi);
        lines.push_back({text, nullptr});
    }
    if (Check_Notch_Restraint_Needed(&m))
        lines.push_back({NOTCH_RESTRAINT_NOTE, nullptr});
    return lines;
}

void Print_Gelenkanschl_Demands(const GelenkanschlRecord *record, FILE *file, bool with_web)
{
    if (!file)
        return;
    const char *P = OLI_Line_Prefix;
    for (const GelenkanschlDemand &d : Gelenkanschl_Demand_Lines(record, with_web)) {
        if (d.red_note) {
            Print_OLI_Text(file, "%s%s", P, d.text.c_str());
            (void)Print_OLI_Red_Note(file, d.red_note);
        } else {
            Print_OLI_Text(file, "%s%s  %s\n", P, d.text.c_str(), Get_OLI_Alert_Violet());
        }
    }
}
