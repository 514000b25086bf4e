// Section plot A-A of a hinged connection, and what the section plots share.
#include "stahl_ec3/gelenkanschl/gelsketch/gelplot.h"
#include "stahl_ec3/gelenkanschl/gelsketch/gelplotint.h"

#include "host/consts.h"
#include "host/hostoli.h"
#include "itools/ioli/iolipldim.h"
#include "itools/ioli/ioliplnum.h"
#include "itools/ioli/ioliplot.h"
#include "itools/ioli/ioliplspf.h"
#include "itools/ioli/iolipltext.h"
#include "material/ctools.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelsketch/gelsketch.h"
#include "stahl_ec3/sketch/plotbolt.h"
#include "stahl_ec3/sketch/plotcol.h"
#include "stahl_ec3/sketch/plotshape.h"
#include "stahl_ec3/sketch/profsketch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gelplot {
bool is_hollow(const GelenkanschlSide &s)
{
    return Is_Side_Hollow_Section(&s) != 0;
}

int black()
{
    return Plot_Colour_Table.black;
}

// An open plot file is the test for plotting; the pen and line type calls for that file are made
// only while this holds, and the drawing for the print list goes on either way.
bool plotting()
{
    return Get_SPF_File() != nullptr;
}

void spf_pen(int pen)
{
    if (plotting())
        Set_SPF_Pen(pen);
}

void dash(bool on)
{
    Set_Plot_Dash_Pattern(on ? 1u : 0u);
}

namespace {

// ---------------------------------------------------------------------------
// Section A-A

// One side of A-A drawn in the coordinates of side 1 and mirrored for side 2:
// an offset d from the main member's axis lies at xc + sg d; the outer end of
// the drawing is E (W for side 1, 0 for side 2).
struct SideAA {
    const GelenkanschlRecord *rec;
    const GelenkanschlSide *s;
    int index;   // 0 side 1 (right), 1 side 2 (left)
    // Has to agree with index: the one caller pairs index 0 with +1 and index 1 with -1.
    double sg;   // +1 or -1
    // xc and yc are the main member's axis and the beams' centre line, m the distance from the
    // axis to the member's connected face, E the drawing coordinate of the outer end (not an
    // offset), and x the drawing units per cm of paper, so 0.2 * x is 2 mm on paper at any scale.
    double xc, yc, m, E, x;
    // With xc = 150, an offset of 40 lies at 190 for side 1 and at 110 for side 2.
    double X(double d) const { return xc + sg * d; }
    // Text alignment has to be swapped along with the offsets, or a name right-aligned at the
    // beam's end would run out of the view on side 2; H_CENTRE and other codes pass unchanged.
    int h(int code) const
    {
        if (sg > 0.0)
            return code;
        return code == H_LEFT ? H_RIGHT : code == H_RIGHT ? H_LEFT : code;
    }
    // Direction codes form mirrored pairs, 0 with 1 and 2 with 3, so flipping the lowest bit
    // mirrors left and right. Callers give the code that is right for side 1.
    int dir(int k) const { return sg > 0.0 ? k : k ^ 1; }
};

void aa_weld(const SideAA &a, double d, double y, double throat, int k)
{
    Plot_Gelenkanschl_Weld_Pair(a.X(d), y, throat, a.dir(k), a.x);
}

// Takes offsets, not drawing coordinates. For side 2 the mirroring reverses the order of the two x
// values, so the first corner may lie to the right of the second.
void aa_rect(const SideAA &a, double d1, double y1, double d2, double y2, int fill, int index, int kind, int line)
{
    Plot_Rectangle_Shape(a.X(d1), y1, a.X(d2), y2, fill, index, kind, line);
}

void aa_line(const SideAA &a, double d1, double y1, double d2, double y2, int slot, int kind)
{
    Plot_Coloured_Line(a.X(d1), y1, a.X(d2), y2, slot, kind);
}

// Offset of the outer end from the axis.
double aa_end(const SideAA &a)
{
    // Positive on both sides: with L = 150 and W = 350 side 1 gives 350 - 150 = 200 and side 2
    // gives (0 - 150) * -1 = 150.
    return (a.E - a.xc) * a.sg;
}

// Draws a beam with flanges as seen from above the cut: the lower flange first, then the cut web
// over it, then the dashed fillet lines. The order matters, since the web's filled rectangle lies
// within the flange's area.
void aa_open_nt(const SideAA &a)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const GelenkanschlSide &s = *a.s;
    const SteelProfile &nt = s.nt_profile;
    // The web ends at de, the gap s.s away from the main member's face; the flange starts at df,
    // which a bottom notch moves outwards by its length. With m = 5, s.s = 10 and a_u = 50 the web
    // starts at 15 and the flange at 65.
    double yc = a.yc, de = a.m + s.s, df = de, E = aa_end(a);
    if (s.notch_bottom_print && s.e_u > 0.01 && s.a_u > 0.01)
        df = de + s.a_u;
    double px[4] = {a.X(df), a.X(df), a.X(E), a.X(E)};
    double py[4] = {yc - nt.b_fu / 2.0, yc + nt.b_fu / 2.0, yc + nt.b_fu / 2.0, yc - nt.b_fu / 2.0};
    Plot_Polygon_Shape(4, px, py, st.web_slot, st.web_fill_index, 0, black());
    // right-aligned 0.2 cm inside the beam's end; a name longer than the
    // beam's visible length starts at the beam's end at the main member instead
    double name_at = E - 0.2 * a.x;
    int name_h = H_RIGHT;
    const GelenkanschlModel &md = a.rec->model;
    // Innermost offset at which a name stands clear: past the start of the flange and past the end
    // of the connecting part.
    double start = std::max(df, a.m + Get_Connector_Length_X(md.kind, &s));
    if (md.ht_support == GELENKANSCHL_HT_WEB && !md.connection_plate)
        start = std::max(start, md.ht_profile.b_fu / 2.0); // clear of the main beam's flange edge
    // The text's width is estimated as 0.9 of the text height per character and scaled from paper
    // to drawing units; it is compared with the length left between start and the right-aligned
    // position. Only library profiles are tested, others keep the right-aligned place.
    if (nt.source == PROFILE_SOURCE_LIBRARY &&
        0.9 * GELENKANSCHL_TEXT_HEIGHT * (double)strlen(nt.name) * a.x > E - 0.2 * a.x - start) {
        name_at = start + 0.1 * a.x;
        name_h = H_LEFT;
    }
    // an end plate's weld mark takes the place above the flange (its label
    // would stand on the flange's hatching): the name goes below the beam
    if (md.kind == GELENKANSCHL_END_PLATE)
        Plot_Gelenkanschl_Profile_Name(&nt, a.X(name_at), yc + nt.b_fu / 2.0 + 0.1 * a.x, V_TOP, a.h(name_h));
    else
        Plot_Gelenkanschl_Profile_Name(&nt, a.X(name_at), yc - nt.b_fu / 2.0 - 0.1 * a.x, V_BOTTOM, a.h(name_h));
    double w = nt.t_w / 2.0;
    // Starts at de rather than df, because the web runs on through the notch where the flange is
    // cut away. Lines follow for both faces and the inner end, none for E, where the beam is
    // broken off.
    aa_rect(a, de, yc - w, E, yc + w, st.flange_slot, st.flange_fill_index, 0, black());
    aa_line(a, de, yc - w, E, yc - w, black(), 2);
    aa_line(a, de, yc + w, E, yc + w, black(), 2);
    aa_line(a, de, yc - w, de, yc + w, black(), 2);
    // Distance of the fillet's edge from the web's face: the root radius of a rolled section, or
    // the leg of a welded one, throat times root 2, so a throat of 4 gives 5.66. Without a fillet
    // the lines are left out.
    double f = nt.rolled ? nt.r : nt.a_u * SQRT2;
    if (f > 0.01) {
        if (plotting()) {
            Set_SPF_Linetype(3);
            Set_SPF_Pen(0);
        }
        dash(true);
        aa_line(a, df, yc - w - f, E, yc - w - f, Plot_Colour_Table.grey, 1);
        aa_line(a, df, yc + w + f, E, yc + w + f, Plot_Colour_Table.grey, 1);
        dash(false);
        // Puts the plot file back to line type 0 and pen 1, whatever pen was set before; without
        // it all later lines would keep the fillet's style. A caller that needs pen 0 sets it
        // again.
        if (plotting()) {
            Set_SPF_Linetype(0);
            Set_SPF_Pen(1);
        }
    }
}

// Draws a hollow beam whose end is slotted for the connecting plate, with the welds along the
// slot. For cleats it also draws the T-shaped profile, which aa_connector therefore leaves out; a
// fin plate is left to aa_connector.
void aa_hollow_nt(const SideAA &a, int kind)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const GelenkanschlSide &s = *a.s;
    const SteelProfile &nt = s.nt_profile;
    double yc = a.yc, de = a.m + s.s, E = aa_end(a), h2 = nt.h / 2.0;
    // Width of the slot, equal to the thickness of the plate in it. For an end plate it stays 0
    // and the slot closes to nothing.
    double tc = 0.0;
    if (kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED)
        tc = s.cleat_profile.t_w;
    else if (kind == GELENKANSCHL_FIN_PLATE)
        tc = s.fin_plate.t;
    double dc = a.m + Get_Connector_Length_X(kind, &s);
    // Outline from the inner upper corner: down to the slot, along it to its end at dc, back to
    // the beam's end at de, then round the lower side to E. Points 6 and 7 are the two corners at
    // the outer end.
    double d[8] = {de, de, dc, dc, de, de, E, E};
    double py[8] = {yc - h2, yc - tc / 2.0, yc - tc / 2.0, yc + tc / 2.0, yc + tc / 2.0, yc + h2, yc + h2, yc - h2};
    double px[8];
    for (int i = 0; i < 8; ++i)
        px[i] = a.X(d[i]);
    Plot_Polygon_Shape(8, px, py, st.web_slot, st.web_fill_index, 0, black());
    Plot_Gelenkanschl_Profile_Name(&nt, a.X(E - 0.2 * a.x), yc - h2, V_TOP, a.h(H_RIGHT));
    dash(true);
    aa_line(a, de, yc - h2 + nt.t_w, E, yc - h2 + nt.t_w, black(), 1);
    aa_line(a, de, yc + h2 - nt.t_w, E, yc + h2 - nt.t_w, black(), 1);
    dash(false);
    // The upper edge joins point 7 to point 0 and the loop draws the segments from 0 to 6. Segment
    // 6 to 7 is missing on purpose of the view: the beam goes on beyond E.
    Plot_Coloured_Line(px[0], py[0], px[7], py[7], black(), 2);
    for (int i = 0; i < 6; ++i)
        Plot_Coloured_Line(px[i], py[i], px[i + 1], py[i + 1], black(), 2);
    if (s.a_w_h > 0.1) {
        // The weld's leg on the drawing, throat times root 2. Strips of this width follow both
        // faces of the plate from de to dc and close across its end.
        double g = s.a_w_h * SQRT2;
        aa_rect(a, de, yc - tc / 2.0, dc, yc - tc / 2.0 - g, st.weld_slot, st.weld_fill_index, 1, st.weld_slot);
        aa_rect(a, de, yc + tc / 2.0, dc, yc + tc / 2.0 + g, st.weld_slot, st.weld_fill_index, 1, st.weld_slot);
        aa_rect(a, dc, yc - tc / 2.0, dc + g, yc + tc / 2.0, st.weld_slot, st.weld_fill_index, 1, st.weld_slot);
        Plot_Fillet_Weld_Symbol(a.X(dc), yc - tc / 2.0 - g, s.a_w_h, a.dir(0), a.x, -1, 1, black());
    }
    if (kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED) {
        Plot_Gelenkanschl_Profile_Section(&s.cleat_profile, a.X(a.m), yc, a.x, st.plate_slot, 90.0 * a.sg, 0, 0, 0);
        Plot_Gelenkanschl_Profile_Name(&s.cleat_profile, a.X(a.m + s.cleat_profile.h), yc - s.cleat_profile.t_w / 2.0,
                                       V_TOP, a.h(H_LEFT));
    }
}

// The web end of a kind-0 NT welded to the main member (front weld a_w_h).
void aa_web_end_weld(const SideAA &a)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const GelenkanschlSide &s = *a.s;
    double w = s.nt_profile.t_w / 2.0, de = a.m + s.s, yc = a.yc;
    // When a leg reaches half the web's thickness the two triangles would meet, so one filled
    // block stands for both. For a web of 8 (w = 4) a throat of 3 gives a leg of 4.24 and the
    // block; a throat of 2.5 gives 3.54 and two separate triangles.
    if (s.a_w_h * SQRT2 >= w + 0.001) {
        aa_rect(a, de, yc - w, de - s.a_w_h, yc + w, st.weld_slot, st.weld_fill_index, 1, black());
    } else {
        Plot_Arrow_Head(a.X(de), yc - w, s.a_w_h * SQRT2, a.dir(2), st.weld_slot, 1, black());
        Plot_Arrow_Head(a.X(de), yc + w, s.a_w_h * SQRT2, a.dir(1), st.weld_slot, 1, black());
    }
    Plot_Fillet_Weld_Symbol(a.X(de), yc - w, s.a_w_h, a.dir(0), a.x, -1, 1, black());
    Plot_Fillet_Weld_Symbol(a.X(de), yc + w, s.a_w_h, a.dir(3), a.x, -1, 1, black());
}

// Draws the part between beam and main member with its welds, starting from the member's face F.
// It runs after the beam, so the part lies on top; bolts follow in other functions.
void aa_connector(const SideAA &a, int kind, bool hollow)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const GelenkanschlSide &s = *a.s;
    const SteelProfile &nt = s.nt_profile;
    const SteelProfile &cl = s.cleat_profile;
    double yc = a.yc, w = nt.t_w / 2.0, F = a.m;
    // With a connection plate the fin plate of side 1 is drawn as one piece through the joint;
    // side 2 still takes the ordinary branch.
    bool through_plate = a.index == 0 && a.rec->model.connection_plate;
    switch (kind) {
    case GELENKANSCHL_END_PLATE: {
        const PlateRecord &ep = s.end_plate;
        aa_rect(a, F, yc - ep.b / 2.0, F + ep.t, yc + ep.b / 2.0, st.plate_slot, st.plate_fill_index, 2, black());
        // the welds on both faces of the web carry one mark, a double fillet
        // weld's, whose label stays clear of the bolts above and below
        Plot_Arrow_Head(a.X(F + ep.t), yc - w, s.a_w * SQRT2, a.dir(0), st.weld_slot, 1, black());
        Plot_Arrow_Head(a.X(F + ep.t), yc + w, s.a_w * SQRT2, a.dir(3), st.weld_slot, 1, black());
        // its label beyond the bolts' heads and the main beam's flange edge,
        // and above the web's fillet line
        const GelenkanschlModel &md = a.rec->model;
        const FastenerRecord &f = s.ht_fastener;
        // Distance measured outwards from the end plate's face. The head's thickness counts, plus
        // a washer when there are two; without bolts it starts at 0. The main beam's half flange,
        // less F and the plate, may then exceed it: 200 / 2 - 4 - 10 = 86.
        double reach = s.ht_n_z > 0 ? f.tk + (f.washers == 2 ? f.tp : 0.0) : 0.0;
        if (md.ht_support == GELENKANSCHL_HT_WEB && !md.connection_plate)
            reach = std::max(reach, md.ht_profile.b_fu / 2.0 - F - ep.t);
        // above the web's fillet line and, on an open beam, above the flange's
        // edge, where the beam's name stood (the name goes below the beam)
        double fillet = nt.rolled ? nt.r : nt.a_u * SQRT2;
        // Measured from the web's face, as the symbol starts at yc - w; hence half the flange
        // width is reduced by w below. With b_fu = 150 and w = 3.5 the flange's edge alone asks
        // for 71.5 before the clearance on paper.
        double lift = fillet + 0.25 * a.x;
        if (!hollow)
            lift = std::max(lift, nt.b_fu / 2.0 - w + 0.225 * a.x);
        Plot_Double_Fillet_Weld_Symbol_Clear(a.X(F + ep.t), yc - w, s.a_w, a.dir(0), a.x, reach, lift, -1, 1,
                                             black());
        break;
    }
    case GELENKANSCHL_FIN_PLATE: {
        const PlateRecord &fp = s.fin_plate;
        // On a hollow beam the plate sits on the axis, inside the slot; on an open beam it lies
        // against the web's lower face, from yc + w to yc + w + t.
        double y1 = hollow ? yc - fp.t / 2.0 : yc + w, y2 = hollow ? yc + fp.t / 2.0 : yc + w + fp.t;
        if (through_plate) {
            y1 = yc + w;
            y2 = y1 + fp.t;
            // The plate reaches back from F by the main member's full height and out by its own
            // length. It is lined on three edges, not at the inner end, and the branch ends before
            // the weld marks at F.
            double from = F - a.rec->model.ht_profile.h, to = F + fp.l;
            aa_rect(a, from, y1, to, y2, st.plate_slot, st.plate_fill_index, 0, black());
            aa_line(a, from, y1, to, y1, black(), 2);
            aa_line(a, to, y1, to, y2, black(), 2);
            aa_line(a, to, y2, from, y2, black(), 2);
            break;
        }
        aa_rect(a, F, y1, F + fp.l, y2, st.plate_slot, st.plate_fill_index, 2, black());
        // both faces welded: one double fillet weld's mark, clear of the bolts
        Plot_Arrow_Head(a.X(F), y1, s.a_w * SQRT2, a.dir(0), st.weld_slot, 1, black());
        Plot_Arrow_Head(a.X(F), y2, s.a_w * SQRT2, a.dir(3), st.weld_slot, 1, black());
        Plot_Double_Fillet_Weld_Symbol(a.X(F), y1, s.a_w, a.dir(0), a.x, -1, 1, black());
        break;
    }
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED: {
        if (hollow) {
            // the T was drawn with the NT; side 2 also welds a kind-0 cleat's ends
            if (a.index == 1 && kind == GELENKANSCHL_CLEATS_WELDED) {
                // These welds sit at the cleat's outer end, cl.h away from the face, one on each
                // face of the web.
                aa_weld(a, F + cl.h, yc - w, s.a_w, 0);
                aa_weld(a, F + cl.h, yc + w, s.a_w, 3);
                if (s.web_reinforcement)
                    aa_web_end_weld(a);
            }
            break;
        }
        // One cleat on each face of the web; the flag flips the section for the lower one, and the
        // side's index goes along for the mirrored side.
        for (int positive = 0; positive < 2; ++positive) {
            Plot_Gelenkanschl_Profile_Section(&cl, a.X(F), positive ? yc + w : yc - w, a.x, st.plate_slot, 0.0,
                                              positive, a.index, 0);
        }
        // the name below the secondary beam and the cleats, right-aligned
        // at the beam's end as the beam's name above it: clear of the parts,
        // the welds' marks and the dimensions beside the view
        double below = std::max({nt.b_fu / 2.0, w + cl.b_fo, w + cl.t_w}) + 0.1 * a.x;
        Plot_Gelenkanschl_Profile_Name(&cl, a.X(aa_end(a) - 0.2 * a.x), yc + below, V_TOP, a.h(H_RIGHT));
        if (kind == GELENKANSCHL_CLEATS_WELDED) {
            aa_weld(a, F + cl.h, yc - w, s.a_w, 0);
            aa_weld(a, F + cl.h, yc + w, s.a_w, 3);
            if (s.web_reinforcement)
                aa_web_end_weld(a);
        }
        break;
    }
    default: break;
    }
}

// Draws the bolts that join the connecting part to the beam's web. The caller leaves hollow beams
// out, so the web with its two faces can be taken as the reference.
void aa_nt_bolts(const SideAA &a, int kind)
{
    const GelenkanschlSide &s = *a.s;
    const SteelProfile &nt = s.nt_profile;
    const FastenerRecord &f = s.nt_fastener;
    bool cleats = kind == GELENKANSCHL_CLEATS_BOLTED;
    double w = nt.t_w / 2.0, yc = a.yc;
    // The first bolt is set back from the connector's outer end by its edge distance, and the loop
    // steps from there towards the main member. With m = 5, l = 160, an edge distance of 40 and a
    // pitch of 60 the bolts lie at 125 and 65.
    double db = a.m + (cleats ? s.cleat_profile.h : s.fin_plate.l) - s.nt_e_x0;
    // Cleats clamp the web from both faces, a fin plate only from the lower one, so only y_hi
    // grows in that case.
    double y_lo = yc - w - (cleats ? s.cleat_profile.t_w : 0.0);
    double y_hi = yc + w + (cleats ? s.cleat_profile.t_w : s.fin_plate.t);
    // A slot is shown in the connecting parts, not in the web. It is drawn ahead of the bolts so
    // that they lie over it.
    if (f.hole_type == HOLE_SHORT_SLOT_PERP || f.hole_type == HOLE_LONG_SLOT_PERP) {
        double L2 = (f.d + f.dd + f.hole_extra) / 2.0;
        aa_rect(a, db - L2, yc + w, db + L2, y_hi, Plot_Colour_Table.white, 0, 2, black());
        if (cleats)
            aa_rect(a, db - L2, yc - w, db + L2, yc - w - s.cleat_profile.t_w, Plot_Colour_Table.white, 0, 2, black());
    }
    // n bolts have n - 1 pitches, so this limit keeps the last index read at
    // GELENKANSCHL_MAX_PITCHES - 1. A count of zero or less draws nothing.
    int n = std::clamp(s.nt_n_x, 0, GELENKANSCHL_MAX_PITCHES + 1);
    for (int k = 0; k < n; ++k) {
        if (k > 0)
            db -= s.nt_p_x[k - 1];
        Plot_Gelenkanschl_Bolt_Side(&f, a.X(db), y_lo, a.X(db), y_hi, 3);
    }
}

void aa_dimensions(const SideAA &a, int kind, bool hollow, bool first_column_only)
{
    const GelenkanschlSide &s = *a.s;
    const SteelProfile &nt = s.nt_profile;
    // Dimension columns stand 0.6 cm of paper apart beyond the outer end. A further column needs a
    // larger k in Plot_Section_AA_Of_Record, which reserves the frame's margin for them.
    double yc = a.yc, w = nt.t_w / 2.0, xd = a.X(aa_end(a) + 0.6 * a.x), xd2 = a.X(aa_end(a) + 1.2 * a.x);
    Set_Plot_Colour_Slot(black());
    switch (kind) {
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED: {
        const SteelProfile &cl = s.cleat_profile;
        // Offset of the outermost bolts from the centre line. A hollow beam's T is centred, while
        // on an open beam each cleat starts at the web's face: w = 3.5, b_fo = 90 and an edge
        // distance of 35 give 58.5.
        double g = (hollow ? cl.b_fo / 2.0 : w + cl.b_fo) - s.ht_e_x0;
        double yb = yc - g, yt = yc + g, y1 = yb;
        // More than two bolts across means a second row on each half, so the chain first takes the
        // pitch and then goes on from the inner row.
        if (s.ht_n_x > 2) {
            (void)Plot_Length_Dimension(xd, yb, xd, yb + s.ht_p_x, 0.1, 0);
            y1 = yb + s.ht_p_x;
        }
        if (hollow && !first_column_only) {
            (void)Plot_Length_Dimension(xd, y1, xd, yt, 0.1, 0);
        } else if (!hollow) {
            (void)Plot_Length_Dimension(xd, y1, xd, yc - w, 0.1, 0);
            (void)Plot_Length_Dimension(xd, yc + w, xd, yt, 0.1, 0);
            // the web between the cleats: its value has no room inside the
            // chain, so it stands in a column of its own beyond the gauge's,
            // before the gap
            double xd3 = a.X(aa_end(a) + 1.8 * a.x);
            (void)Plot_Length_Dimension(xd3, yc - w, xd3, yc + w, 0.1, -1);
        }
        // the bolts' gauge w_t as one length: halves of it would print
        // rounded (54.3 + 54.3 for 108.5)
        if (!first_column_only)
            (void)Plot_Length_Dimension(xd2, yb, xd2, yt, 0.1, 0);
        break;
    }
    case GELENKANSCHL_END_PLATE:
        (void)Plot_Length_Dimension(xd, yc - s.end_plate.b / 2.0, xd, yc + s.end_plate.b / 2.0, 0.1, -2);
        break;
    case GELENKANSCHL_FIN_PLATE: {
        double t = s.fin_plate.t;
        // The three lengths add up to the beam's height: h = 100 and t = 10 give 45, 10 and 45.
        if (hollow) {
            (void)Plot_Length_Dimension(xd, yc - nt.h / 2.0, xd, yc - t / 2.0, 0.1, -2);
            (void)Plot_Length_Dimension(xd, yc - t / 2.0, xd, yc + t / 2.0, 0.1, 0);
            (void)Plot_Length_Dimension(xd, yc + t / 2.0, xd, yc + nt.h / 2.0, 0.1, 2);
        } else {
            (void)Plot_Length_Dimension(xd, yc - w, xd, yc + w, 0.1, -2);
            (void)Plot_Length_Dimension(xd, yc + w, xd, yc + w + t, 0.1, 2);
        }
        break;
    }
    default: break;
    }
}

// Fixes the order for one side: beam, connecting part, bolts in the web, dimensions, each over
// what came before. It leaves the plot file at pen 0, which is why the caller sets pen 1 again
// before side 2.
void aa_side(const SideAA &a)
{
    int kind = a.rec->model.kind;
    bool hollow = is_hollow(*a.s);
    if (hollow)
        aa_hollow_nt(a, kind);
    else
        aa_open_nt(a);
    aa_connector(a, kind, hollow);
    spf_pen(0);
    if (!hollow && (kind == GELENKANSCHL_CLEATS_BOLTED || kind == GELENKANSCHL_FIN_PLATE))
        aa_nt_bolts(a, kind);
    bool cleats = kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED;
    // Cleats on side 2 are dimensioned only when side 1 is absent, and then without the overall
    // gauge.
    if (a.index == 1 && cleats) {
        if (!a.rec->model.side[0].present)
            aa_dimensions(a, kind, hollow, true);
    } else {
        aa_dimensions(a, kind, hollow, false);
    }
}

// The rows of bolts through the main member of one side: y of each bolt.
int ht_bolt_rows(const GelenkanschlSide &s, double g, double yc, double y[4])
{
    // Gives two or four values, so y[4] is just large enough. With yc = 100, g = 60 and a pitch of
    // 40 the rows are 40, 80, 160 and 120: outer before inner on each half.
    int n = 0;
    y[n++] = yc - g;
    if (s.ht_n_x > 2)
        y[n++] = yc - g + s.ht_p_x;
    y[n++] = yc + g;
    if (s.ht_n_x > 2)
        y[n++] = yc + g - s.ht_p_x;
    return n;
}

// Draws the bolts through the main member, after both sides are in place, because at a web one
// bolt may clamp the parts of both.
void aa_ht_bolts(const GelenkanschlRecord *rec, double xc, double yc, double m)
{
    const GelenkanschlModel &md = rec->model;
    const GelenkanschlSide &s1 = md.side[0], &s2 = md.side[1];
    double F1 = xc + m, F2 = xc - m;
    // An absent side counts with thickness 0, so a bolt from the other side then ends at the
    // member's bare face.
    double t1 = s1.present ? Get_HT_Connector_Thickness(md.kind, &s1) : 0.0;
    double t2 = s2.present ? Get_HT_Connector_Thickness(md.kind, &s2) : 0.0;
    spf_pen(1);
    spf_pen(0);
    double y[4];
    if (s1.present) {
        double g = Get_Connector_Half_Width_Y(md.kind, &s1) - s1.ht_e_x0;
        // At a flange the bolt passes that flange alone; otherwise it goes through to the far face
        // of side 2's part. With xc = 100, m = 5 and both parts 8 thick it runs from 113 to 87.
        double x2 = md.ht_support == GELENKANSCHL_HT_FLANGE ? F1 - md.ht_profile.t_fu : F2 - t2;
        int n = ht_bolt_rows(s1, g, yc, y);
        for (int i = 0; i < n; ++i)
            Plot_Gelenkanschl_Bolt_Side(&s1.ht_fastener, F1 + t1, y[i], x2, y[i], 0);
    }
    // Side 2 has bolts of its own at a flange, or when side 1 is absent; in other cases side 1's
    // bolts already cover it and would be drawn twice.
    if (s2.present && (md.ht_support == GELENKANSCHL_HT_FLANGE || !s1.present)) {
        double g = Get_Connector_Half_Width_Y(md.kind, &s2) - s2.ht_e_x0;
        double x1 = md.ht_support == GELENKANSCHL_HT_FLANGE ? F2 + md.ht_profile.t_fo : F1;
        int n = ht_bolt_rows(s2, g, yc, y);
        for (int i = 0; i < n; ++i)
            Plot_Gelenkanschl_Bolt_Side(&s2.ht_fastener, x1, y[i], F2 - t2, y[i], 2);
    }
}

// Draws the main member across the view by the kind of support: a column's section turned by 90
// degrees, a plain strip for a plate, or a beam seen from above with its cut web.
void aa_main_member(const GelenkanschlRecord *rec, double xc, double yc, double H, double x)
{
    const GelenkanschlPlotStyle &st = Gelenkanschl_Plot_Style;
    const SteelProfile &ht = rec->model.ht_profile;
    double w = ht.t_w / 2.0;
    switch (rec->model.ht_support) {
    case GELENKANSCHL_HT_FLANGE: {
        Plot_Gelenkanschl_Profile_Section(&ht, xc - ht.h / 2.0, yc, x, st.flange_slot, 90.0, 0, 0, 0);
        Plot_Gelenkanschl_Profile_Name(&ht, xc, yc - w, V_TOP, H_CENTRE);
        break;
    }
    case GELENKANSCHL_HT_PLATE: {
        double px[4] = {xc + w, xc + w, xc - w, xc - w}, py[4] = {0.0, H, H, 0.0};
        Plot_Polygon_Shape(4, px, py, st.web_slot, st.column_fill_index, 0, black());
        Plot_Coloured_Line(xc + w, 0.0, xc + w, H, black(), 2);
        Plot_Coloured_Line(xc - w, H, xc - w, 0.0, black(), 2);
        break;
    }
    default: {
        double b = ht.b_fu / 2.0;
        // The flange's width goes down first and the web's strip over it, both over the full
        // height H of the view.
        double px[4] = {xc + b, xc + b, xc - b, xc - b}, py[4] = {0.0, H, H, 0.0};
        Plot_Polygon_Shape(4, px, py, st.web_slot, st.column_fill_index, 0, black());
        Plot_Rectangle_Shape(xc + w, 0.0, xc - w, H, st.flange_slot, st.flange_fill_index, 0, black());
        Plot_Coloured_Line(xc + w, 0.0, xc + w, H, black(), 2);
        Plot_Coloured_Line(xc - w, H, xc - w, 0.0, black(), 2);
        // Stands above the view's upper edge at y = 0, within the 0.6 cm margin that the frame
        // keeps there.
        Plot_Gelenkanschl_Profile_Name(&ht, xc + w + 0.2 * x, -0.1 * x, V_BOTTOM, H_LEFT);
        break;
    }
    }
}

} // namespace
} // namespace gelplot

using namespace gelplot;

// Finds the extent of both sides, fits the scale to the page and then draws member, sides and
// bolts in that order. The sketch has to run first, since it fills the style whose cut_line_a is
// tested here. Written as !(x >= 0.001), the test also turns away a NaN.
void Plot_Section_AA_Of_Record(const GelenkanschlRecord *record, FILE *file, int plot_files, double x)
{
    if (!record || !file || !(x >= 0.001) || !std::isfinite(x) || !Gelenkanschl_Plot_Style.cut_line_a ||
        !Check_Gelenkanschl_Sketch_Data(record))
        return;
    // Owns the record that is drawn from here on, so it has to live until the end of the function;
    // when it is null the caller's record is drawn.
    const std::unique_ptr<GelenkanschlRecord> shown = Get_Gelenkanschl_Shown_Record(record);
    if (shown)
        record = shown.get();
    Set_Gelenkanschl_Plot_Colours();
    const GelenkanschlModel &md = record->model;
    const SteelProfile &ht = md.ht_profile;
    int kind = md.kind;
    // Half the member's depth when the beams meet its flanges, half its web's thickness otherwise.
    double m = md.ht_support == GELENKANSCHL_HT_FLANGE ? ht.h / 2.0 : ht.t_w / 2.0;
    double ext[2], H = 0.0, across = 0.0;
    for (int i = 0; i < 2; ++i) {
        const GelenkanschlSide &s = md.side[i];
        const SteelProfile &nt = s.nt_profile;
        double c = Get_Connector_Length_X(kind, &s), w = 2.0 * Get_Connector_Half_Width_Y(kind, &s);
        double b = std::max(nt.b_fo, nt.b_fu), B = std::max(nt.h, b);
        switch (md.ht_support) {
        case GELENKANSCHL_HT_FLANGE:
            // The view shows a length of half the beam's larger dimension beyond the connector. A
            // column of height 200, a connector of 100 and a beam 300 high give 100 + 100 + 150 =
            // 350; an absent side ends at m.
            ext[i] = s.present ? std::max(m + c, 0.0) + B / 2.0 : m;
            if (s.present)
                H = std::max({H, w, b});
            break;
        case GELENKANSCHL_HT_PLATE:
            ext[i] = s.present ? B + std::max(ht.t_w / 2.0 + c, 0.0) : ht.t_w / 2.0;
            break;
        default:
            // At a web the beam starts from whichever reaches furthest: the longer notch with the
            // gap, half the beam's own width, or the connector's end.
            ext[i] = s.present ? B / 2.0 + std::max({ht.t_w / 2.0 + std::max(s.a_o, s.a_u) + s.s, b / 2.0,
                                                     ht.t_w / 2.0 + c})
                               : std::max(ht.b_fo, ht.b_fu) / 2.0;
            break;
        }
        // the connecting part across the cut (a wide end plate) lies inside the view
        if (s.present && md.ht_support != GELENKANSCHL_HT_FLANGE)
            across = std::max({across, w, b});
    }
    double R = ext[0], L = ext[1], W = L + R;
    if (md.ht_support == GELENKANSCHL_HT_FLANGE)
        H = std::max({H, ht.b_fo, ht.b_fu});
    else
        H = std::max({L, R, across});
    // The negated comparisons catch NaN as well as extents that are too small.
    if (!(W >= 1.0) || !(H >= 1.0) || !std::isfinite(W) || !std::isfinite(H))
        return;
    // Puts side 2's outer end at 0 and side 1's at W, which are the values of E handed to SideAA
    // below.
    double xc = L, yc = H / 2.0;
    int k[2];
    // Number of 0.6 cm steps reserved beside each end for dimensions: one for an absent side, two
    // for an end plate, three for cleats and fin plates.
    for (int i = 0; i < 2; ++i)
        k[i] = !md.side[i].present ? 1 : kind == GELENKANSCHL_END_PLATE ? 2 : 3;
    // The view takes the sketch's scale, or a smaller one that keeps it whole
    // within the page's width and A_A_MAX_HEIGHT.
    double mx = 1.2 + 0.6 * (k[0] + k[1]);
    double fit = Calc_Drawing_Scale(W, H, 16.0 - mx, A_A_MAX_HEIGHT - 1.2, 1);
    // fit is paper per drawing unit, the inverse of x, so the scale is only ever reduced: x = 100
    // with a fit of 0.008 becomes 125. An unusable fit leaves x alone.
    if (fit > 0.0 && std::isfinite(fit) && fit < 1.0 / x)
        x = 1.0 / fit;
    // y grows downwards, so y1 is the lower edge and y2 the upper. The margins use the x just
    // fitted and have to be worked out after it.
    double x1 = -(0.6 + 0.6 * k[1]) * x, y1 = H + 0.6 * x, x2 = W + (0.6 + 0.6 * k[0]) * x, y2 = -0.6 * x;
    int plot = Begin_Gelenkanschl_View(file, x1, y1, x2, y2, 1.0 / x, plot_files, Position_Plot_File_Names.section_a,
                                       "A-A");
    if (plot)
        spf_pen(1);
    // With a connection plate there is no member to draw; the plate itself passes through as part
    // of side 1.
    if (!md.connection_plate)
        aa_main_member(record, xc, yc, H, x);
    for (int i = 0; i < 2; ++i) {
        if (!md.side[i].present)
            continue;
        if (i == 1)
            spf_pen(1);
        SideAA a{record, &md.side[i], i, i == 0 ? 1.0 : -1.0, xc, yc, m, i == 0 ? W : 0.0, x};
        aa_side(a);
    }
    // Fin plates are left out, as they are joined to the member by welds or pass through it.
    if (kind == GELENKANSCHL_CLEATS_WELDED || kind == GELENKANSCHL_CLEATS_BOLTED || kind == GELENKANSCHL_END_PLATE)
        aa_ht_bolts(record, xc, yc, m);
    // hangs inside the frame, its ascenders too
    Plot_Aligned_Text(x1, y2 + 0.05 * x, V_TOP, H_LEFT, "%s", "Schnitt A-A:");
    End_Gelenkanschl_View();
    OLI_setYPositionCM(file, 1, -0.5f);
}

void Plot_Section_AA(FILE *file, int plot_files, double x)
{
    Plot_Section_AA_Of_Record(Get_Gelenkanschl_Work(), file, plot_files, x);
}
