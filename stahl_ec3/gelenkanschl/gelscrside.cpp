// Side views of a hinged connection on the screen: looking along one
// secondary beam towards the main beam, at the scale the front view kept.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "host/consts.h"
#include "host/px/hostpx.h"
#include "itools/screen/scrpal.h"
#include "itools/screen/scrprim.h"
#include "stahl_ec3/gelenkanschl/gelscreen.h"
#include "stahl_ec3/sketch/scrbolt.h"
#include "stahl_ec3/sketch/scrshape.h"

#include <algorithm>

namespace {

// The scale is only read here, never fitted, so Draw_Gelenkanschl_View or
// Fit_Gelenkanschl_View_Scale must have run for the same model beforehand.
int R(double mm)
{
    return Gelenkanschl_View_Length(mm);
}

// The main member behind the secondary beam.
void main_member(const GelenkanschlModel &m, int view, int x_left, int y_top, int x_right, int y_bottom, int y0,
                 int xc)
{
    const ScreenPalette &pal = Screen_Palette;
    const SteelProfile &ht = m.ht_profile;
    // A main member connected at its flange stands upright in this view: it fills the box from top
    // to bottom, so y0 plays no part. Side 1 shows the width b_fu and side 2 the width b_fo.
    if (m.ht_support == GELENKANSCHL_HT_FLANGE) {
        int b = R((view == 0 ? ht.b_fu : ht.b_fo) / 2.0);
        Draw_Screen_Box(xc - b, y_top, xc + b, y_bottom, pal.pale_lavender, -1, -1);
        Draw_Screen_Thick_Line(xc - b, y_top, xc - b, y_bottom, pal.black, 1);
        Draw_Screen_Thick_Line(xc + b, y_top, xc + b, y_bottom, pal.black, 1);
        return;
    }
    // Every other support lies across the view over the full box width. The bottom flange is
    // measured back from y0 + h, so its lower edge meets the web fill exactly despite the separate
    // rounding.
    int h = R(ht.h), tfo = R(ht.t_fo), tfu = R(ht.t_fu);
    // The web fill covers the whole height and must come first, as the flanges are painted over
    // it.
    Draw_Screen_Box(x_left, y0, x_right, y0 + h, pal.pale_lavender, -1, -1);
    const int flange[2][2] = {{y0, y0 + tfo}, {y0 + h - tfu, y0 + h}};
    for (const auto &e : flange) {
        Draw_Screen_Box(x_left, e[0], x_right, e[1], pal.lavender, -1, -1);
        Draw_Screen_Thick_Line(x_left, e[0], x_right, e[0], pal.black, 1);
        Draw_Screen_Thick_Line(x_left, e[1], x_right, e[1], pal.black, 1);
    }
    double ko = Get_Gelenkanschl_Root_Line(&ht, 1), ku = Get_Gelenkanschl_Root_Line(&ht, 0);
    // Without a root of more than 0.1 mm the dashed line would fall on the flange's inner edge, so
    // it is left out.
    if (ko > 0.1)
        Draw_Gelenkanschl_Dashed_Line(x_left, y0 + tfo + R(ko), x_right, y0 + tfo + R(ko));
    if (ku > 0.1)
        Draw_Gelenkanschl_Dashed_Line(x_left, y0 + h - tfu - R(ku), x_right, y0 + h - tfu - R(ku));
}

// A grey weld band of the width outward from x (to the right for sign +1).
void weld_band(int x, int sign, int width, int y, int length)
{
    // With sign -1 the second x is smaller than the first, so the box gets its corners from right
    // to left.
    int grey = Screen_Palette.dark_grey;
    Draw_Screen_Box(x, y, x + sign * width, y + length, grey, 1, grey);
}

} // namespace

int Draw_Gelenkanschl_Side_View(int x_left, int y_top, int x_right, int y_bottom, const GelenkanschlModel *model,
                                int side)
{
    Fill_Gelenkanschl_View_Box(x_left, y_top, x_right, y_bottom);
    // Must precede the next test, which indexes side[] with this value.
    if (side != 0 && side != 1)
        return 0;
    // The check also catches a null model, so it has to stand before the access to side[]; it
    // bounds the bolt counts for the pitch loops below as well.
    if (Check_Gelenkanschl_View_Model(model) != CHECK_PASSED || !model->side[side].present)
        return 0;
    const GelenkanschlModel &m = *model;
    const GelenkanschlSide &s = m.side[side];
    const SteelProfile &nt = s.nt_profile;
    const ScreenPalette &pal = Screen_Palette;
    // Read after the early returns, so that every path that changes the drawing colour reaches the
    // restore at the end.
    int saved = pxQFgc();
    // The lift is zero or negative, so subtracting it moves the HT top down until the highest NT
    // fits. With h_o = -20 mm at 0.5 px/mm, y0 is y_top + 10 and yT comes back to y_top.
    int y0 = y_top - R(Get_Gelenkanschl_Top_Lift(&m));
    int xc = (x_left + x_right) / 2;
    if (side == 0)
        Draw_Screen_Text(xc - 45, y0 - 6, "Ansicht rechts", 0, pal.black, 0);
    else
        Draw_Screen_Text(xc - 40, y0 - 6, "Ansicht links", 0, pal.black, 0);
    int yT = y0 + R(s.h_o), yC = yT + R(s.ue_o), w = R(nt.t_w / 2.0);
    int plate_sign = side == 0 ? -1 : 1; // the fin plate's face: left in the view of side 1
    // The leg of a fillet weld from its throat: a_w = 4 mm gives about 5.7 mm.
    int aw = R(SQRT2 * s.a_w);

    // Painted from back to front: main member, connecting element, NT profile, then welds and
    // bolts. A changed order would hide parts.
    main_member(m, side, x_left, y_top, x_right, y_bottom, y0, xc);

    // connecting element and the thicknesses beside the web (right, left)
    int t_right = 0, t_left = 0;
    switch (m.kind) {
    case GELENKANSCHL_CLEATS_WELDED:
    case GELENKANSCHL_CLEATS_BOLTED: {
        int bc = R(s.cleat_profile.b_fo), tc = R(s.cleat_profile.t_w), lc = R(s.b_a);
        // The wide leg is drawn first and the strip of thickness tc next to the web over it.
        for (int sign : {1, -1}) {
            Draw_Screen_Box(xc + sign * w, yC, xc + sign * (w + bc), yC + lc, pal.blue_grey, 1, pal.black);
            Draw_Screen_Box(xc + sign * w, yC, xc + sign * (w + tc), yC + lc, pal.lavender, 1, pal.black);
        }
        t_right = t_left = tc;
        break;
    }
    case GELENKANSCHL_END_PLATE: {
        int b = R(s.end_plate.b / 2.0);
        Draw_Screen_Box(xc - b, yC, xc + b, yC + R(s.end_plate.l), pal.blue_grey, 1, pal.black);
        break;
    }
    case GELENKANSCHL_FIN_PLATE: {
        int tf = R(s.fin_plate.t), bf = R(s.fin_plate.b);
        weld_band(xc + plate_sign * (w + tf), plate_sign, aw, yC, bf);
        Draw_Screen_Box(xc + plate_sign * w, yC, xc + plate_sign * (w + tf), yC + bf, pal.blue_grey, 1, pal.black);
        (plate_sign > 0 ? t_right : t_left) = tf;
        break;
    }
    default: break;
    }

    Draw_Gelenkanschl_View_Profile(&nt, xc, yT, pal.lavender, 0);

    // welds at the NT web
    switch (m.kind) {
    case GELENKANSCHL_CLEATS_WELDED: {
        int lz = R(Get_Connector_Length_Z(m.kind, &s));
        Draw_Screen_Corner_Triangle(xc + w, yC, aw, 0, pal.dark_grey, 1, pal.black);
        Draw_Screen_Corner_Triangle(xc + w, yC + lz, aw, 3, pal.dark_grey, 1, pal.black);
        Draw_Screen_Corner_Triangle(xc - w, yC, aw, 1, pal.dark_grey, 1, pal.black);
        Draw_Screen_Corner_Triangle(xc - w, yC + lz, aw, 2, pal.dark_grey, 1, pal.black);
        break;
    }
    case GELENKANSCHL_END_PLATE: {
        double top = Get_Gelenkanschl_Root_Line(&nt, 1) + nt.t_fo;
        double bottom = Get_Gelenkanschl_Root_Line(&nt, 0) + nt.t_fu;
        // The weld runs only along the straight part of the web, so the plate loses whatever
        // reaches into a flange and its root. With l = 200, top = 25, ue_o = 15 and bottom below
        // ue_u, l becomes 190 and the band starts 25 mm below the NT top. The max with 0 keeps a
        // plate ending short of the root from gaining length.
        double l = s.end_plate.l - std::max(0.0, top - s.ue_o) - std::max(0.0, bottom - s.ue_u);
        int y = yT + R(std::max(top, s.ue_o));
        weld_band(xc + w, 1, aw, y, R(l));
        weld_band(xc - w, -1, aw, y, R(l));
        break;
    }
    case GELENKANSCHL_FIN_PLATE:
        weld_band(xc + plate_sign * (w + R(s.fin_plate.t)), plate_sign, aw, yT + R(std::max(nt.t_fo, s.ue_o)),
                  R(s.fin_plate.b));
        break;
    default: break;
    }

    // NT bolts across the web, the columns one behind the other
    if (m.kind == GELENKANSCHL_CLEATS_BOLTED || m.kind == GELENKANSCHL_FIN_PLATE) {
        const FastenerRecord &b = s.nt_fastener;
        int tp = R(b.tp), y = yC + R(s.nt_e_z0);
        // The exit test sits between drawing and stepping, so n rows read n - 1 pitches: for 3
        // rows, nt_p_z[0] and nt_p_z[1]. A count of 0 or 1 draws one bolt and reads none.
        for (int i = 0;; ++i) {
            // The bolt spans the web plus the thickness on each side; for a fin plate one of the
            // two is 0. One end gets a washer thickness only when there are two washers, the other
            // gets tp regardless.
            Draw_Screen_Bolt_Side_View(xc + w + t_right, y, xc - w - t_left, y, R(b.d / 2.0), R(b.e / 2.0), R(b.tk),
                                       R(b.tm), b.washers == 2 ? tp : 0, tp, R(b.dp / 2.0), side == 0 ? 2 : 0,
                                       pal.mint_grey, 1, pal.black);
            if (i > s.nt_n_z - 2)
                break;
            y += R(s.nt_p_z[i]);
        }
    }

    // HT bolts end-on, two columns
    if (m.kind == GELENKANSCHL_CLEATS_WELDED || m.kind == GELENKANSCHL_CLEATS_BOLTED ||
        m.kind == GELENKANSCHL_END_PLATE) {
        const FastenerRecord &b = s.ht_fastener;
        // The edge distance is taken inward from the connector's outer edge: q = 30 and ex = 10
        // pixels put the columns at xc + 20 and xc - 20.
        int q = R(Get_Connector_Half_Width_Y(m.kind, &s)), ex = R(s.ht_e_x0);
        int y = yC + R(s.ht_e_z0);
        for (int row = 0; row < s.ht_n_z; ++row) {
            for (int x : {xc + q - ex, xc - q + ex})
                Draw_Screen_Bolt_Top_View(x, y, R(b.d / 2.0), R(b.e / 2.0), R(b.dp / 2.0), pal.mint_grey, pal.black);
            // Unlike the loop above, this also reads the pitch after the last row, though that y
            // is not used. The array therefore needs as many entries as there are rows, which the
            // model check ensures.
            y += R(s.ht_p_z[row]);
        }
    }
    pxFgc(saved);
    return 1;
}

int Draw_Gelenkanschl_Right_View(int x_left, int y_top, int x_right, int y_bottom, const GelenkanschlModel *model)
{
    return Draw_Gelenkanschl_Side_View(x_left, y_top, x_right, y_bottom, model, 0);
}

int Draw_Gelenkanschl_Left_View(int x_left, int y_top, int x_right, int y_bottom, const GelenkanschlModel *model)
{
    return Draw_Gelenkanschl_Side_View(x_left, y_top, x_right, y_bottom, model, 1);
}
