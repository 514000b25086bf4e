// General cross-section: section update, axes, limit strains, law tables and
// the initial-strain check.
#include "kvixextr/xmasque/xmqupd.h"

#include <cmath>
#include <cstring>

namespace {

const double FMAX = XMASQUE_FLT_MAX;

bool axes_finite(const XmasqueAxes &a)
{
    return std::isfinite(a.y0) && std::isfinite(a.z0) && std::isfinite(a.alpha);
}

// Sets just the kind and the upper bound; the segment's other fields keep their old values.
void blank_segment(XmasqueLawSegment &s)
{
    s.kind = -1;
    s.upper = 0.0;
}

// Mode 1: no compression stresses; mode 2: no tension stresses.
void make_one_sided(XmasqueLawBlock &block, int mode)
{
    const int n = block.segment_count;
    // Both loops stop at the first segment that fails their test, so they rely on upper bounds
    // that rise with the index. With upper bounds -0.002, 0 and 0.01, mode 1 blanks the first two
    // and mode 2 blanks the last. Another mode leaves the tables whole.
    if (mode == 1) {
        for (int i = 0; i < n && block.segments[i].upper <= 0.0; i++)
            blank_segment(block.segments[i]);
    } else if (mode == 2) {
        for (int i = n - 1; i >= 0 && block.segments[i].upper > 0.0; i--)
            blank_segment(block.segments[i]);
    }
}

} // namespace

int Reset_Xmasque_Section_Flags(XmasqueSection *section, unsigned mask)
{
    if (!section)
        return 0;
    section->flags &= ~(mask & XMASQUE_SF_RESETTABLE);
    return 1;
}

int Update_Xmasque_Section(XmasqueSection *section, unsigned mask)
{
    if (!section)
        return 0;
    section->flags &= ~(mask & XMASQUE_SF_RESETTABLE);
    int ok = 1;
    // The axes setters leave the flags alone, so a change of axes is found by comparing with the
    // copy taken at the last application. The comparison is by bits: 0.0 against -0.0 counts as a
    // change and costs one more pass over the nodes.
    if (!(section->flags & XMASQUE_SF_LOCAL) ||
        std::memcmp(&section->axes, &section->applied_axes, sizeof(XmasqueAxes)) != 0)
        Apply_Xmasque_Section_Axes(section);
    if (!(section->flags & XMASQUE_SF_LIMITS))
        Update_Xmasque_Limit_Strains(section);
    if (!(section->flags & XMASQUE_SF_LAWS)) {
        // The hull flag falls before the rebuild, so it is down even when a law fails. Such a
        // failure does not end the update: the initial strains are still checked, and the answer
        // is 0.
        section->flags &= ~XMASQUE_SF_HULL;
        if (!Update_Xmasque_Laws(section))
            ok = 0;
    }
    if (!(section->flags & XMASQUE_SF_INITIAL_CHECKED))
        Update_Xmasque_Initial_Strains(section);
    return ok;
}

int Invert_Xmasque_Axes(const XmasqueAxes *source, XmasqueAxes *target, int flags)
{
    if (!source || !target)
        return 0;
    const XmasqueAxes a = *source;
    if (!(flags & 1)) {
        *target = a;
        return 1;
    }
    // Without a shift the general formula could turn 0.0 into -0.0, which the bitwise comparison
    // in the section update would take for different axes.
    if (a.y0 == 0.0 && a.z0 == 0.0) {
        *target = XmasqueAxes{a.y0, a.z0, -a.alpha};
        return 1;
    }
    // Example: {2, 0, 90°} becomes {0, 2, -90°}. The first axes take the point (2, 3) to (3, 0),
    // and the inverse takes (3, 0) back to (2, 3).
    const double c = std::cos(a.alpha), s = std::sin(a.alpha);
    *target = XmasqueAxes{-(a.y0 * c + a.z0 * s), a.y0 * s - a.z0 * c, -a.alpha};
    return 1;
}

int Set_Xmasque_Section_Axes_From_Record(XmasqueSection *section, const XmasqueAxes *axes, int flags)
{
    if (!section || !axes || !axes_finite(*axes))
        return 0;
    return Invert_Xmasque_Axes(axes, &section->axes, flags);
}

int Set_Xmasque_Section_Axes(XmasqueSection *section, double y0, double z0, double alpha, int flags)
{
    const XmasqueAxes a = {y0, z0, alpha};
    return Set_Xmasque_Section_Axes_From_Record(section, &a, flags);
}

int Apply_Xmasque_Section_Axes(XmasqueSection *section)
{
    if (!section)
        return 0;
    const XmasqueAxes a = section->axes;
    const double c = std::cos(a.alpha), s = std::sin(a.alpha);
    const int n = Get_Xmasque_Node_Count(section);
    for (int i = 0; i < n; i++) {
        XmasqueNode *node = Get_Xmasque_Node(section, i);
        if (!node)
            continue;
        // The shift comes before the turn, so y0 and z0 are measured in the unturned axes.
        const double dy = node->y - a.y0, dz = node->z - a.z0;
        node->yl = dy * c + dz * s;
        node->zl = dz * c - dy * s;
    }
    section->flags |= XMASQUE_SF_LOCAL;
    section->applied_axes = a;
    return 1;
}

int Transform_Xmasque_Prestrain(const XmasquePrestrain *source, double dy, double dz, double alpha,
                                XmasquePrestrain *target)
{
    if (!target)
        return 0;
    if (!source) {
        *target = XmasquePrestrain{};
        return 0;
    }
    // Source and target may be one record; target ky is written before kz is formed, and kz still
    // needs the old ky.
    const XmasquePrestrain p = *source;
    const double c = std::cos(alpha), s = std::sin(alpha);
    // dy and dz are taken in the axes before the turn, so they go with the old ky and kz. With
    // eps0 = 0.001, ky = 0.002 and dy = 0.5 the strain at the new origin is 0.002.
    target->eps0 = p.eps0 + p.ky * dy + p.kz * dz;
    target->ky = p.ky * c + p.kz * s;
    target->kz = p.kz * c - p.ky * s;
    target->flags = p.flags;
    return 1;
}

int Update_Xmasque_Limit_Strains(XmasqueSection *section)
{
    if (!section)
        return 0;
    // Each range starts inverted, so the first law of a class replaces both ends. A class without
    // laws keeps lowest > highest, which is how the tests after the loop recognise it.
    XmasqueSectionLimits l = {FMAX, -FMAX, FMAX, -FMAX};
    const int n = Get_Xmasque_Law_Count(section);
    for (int i = 0; i < n; i++) {
        const XmasqueLaw *law = Get_Xmasque_Law(section, i);
        if (!law)
            continue;
        const double eu = std::fabs(law->params.v[XMASQUE_P_EPS_U]);
        if (Get_Xmasque_Law_Class(law) == XMASQUE_LAW_CONCRETE) {
            if (-eu < l.concrete_lowest)
                l.concrete_lowest = -eu;
            // The peak strain enters with its own sign, unlike the ultimate strain above; the
            // largest one wins, so -0.002 beats -0.0022.
            if (law->params.v[XMASQUE_P_EPS_D] > l.concrete_peak)
                l.concrete_peak = law->params.v[XMASQUE_P_EPS_D];
        } else {
            if (-eu < l.steel_lowest)
                l.steel_lowest = -eu;
            if (eu > l.steel_highest)
                l.steel_highest = eu;
        }
    }
    const bool concrete = l.concrete_lowest <= l.concrete_peak;
    const bool steel = l.steel_lowest <= l.steel_highest;
    if (concrete && !steel) {
        l.steel_lowest = l.concrete_lowest;
        l.steel_highest = l.concrete_peak;
    } else if (!concrete && steel) {
        // The family of limit planes starts in uniform compression: the
        // steel's compression limit stands in for the concrete peak too.
        l.concrete_lowest = l.steel_lowest;
        l.concrete_peak = l.steel_lowest;
    } else if (!concrete && !steel) {
        l = XmasqueSectionLimits{0.0, 0.0, 0.0, 0.0};
    }
    section->limits = l;
    section->flags |= XMASQUE_SF_LIMITS;
    return 1;
}

int Update_Xmasque_Laws(XmasqueSection *section)
{
    if (!section)
        return 0;
    int ok = 1;
    const int n = Get_Xmasque_Law_Count(section);
    for (int i = 0; i < n; i++) {
        XmasqueLaw *law = Get_Xmasque_Law(section, i);
        // A failed law does not end the loop, so the laws after it still get their tables.
        if (law && !Update_Xmasque_Law_Segments(law, &section->law_options))
            ok = 0;
    }
    if (ok)
        section->flags |= XMASQUE_SF_LAWS;
    else
        section->flags &= ~XMASQUE_SF_LAWS;
    return ok;
}

int Update_Xmasque_Laws_One_Sided(XmasqueSection *section, int mode)
{
    // The law flag stays set after the blanking, so a later section update keeps the one-sided
    // tables until flag 0x4 is reset.
    if (!Update_Xmasque_Laws(section))
        return 0;
    const int n = Get_Xmasque_Law_Count(section);
    for (int i = 0; i < n; i++) {
        XmasqueLaw *law = Get_Xmasque_Law(section, i);
        if (law)
            make_one_sided(law->block, mode);
    }
    return 1;
}

int Update_Xmasque_Initial_Strains(XmasqueSection *section)
{
    if (!section)
        return 0;
    section->flags &= ~XMASQUE_SF_INITIAL_ACTIVE;
    const int n = Get_Xmasque_Group_Count(section);
    for (int i = 0; i < n; i++) {
        const XmasqueGroup *g = Get_Xmasque_Group(section, i);
        if (g && Is_Xmasque_Initial_Strain_Active_In_Mode(&g->prestrain, XMASQUE_MODE_INITIAL_STRAINS)) {
            section->flags |= XMASQUE_SF_INITIAL_ACTIVE;
            break;
        }
    }
    section->flags |= XMASQUE_SF_INITIAL_CHECKED;
    return 1;
}
