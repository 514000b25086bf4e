// The plates of the calculation tests and benchmark on the default
// connection (Set_Gelenkanschl_Defaults).
#pragma once
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

// A fin plate 150 x 130 x 10 mm with two bolt columns at 30 + 60 mm from its
// outer end, welded with a_w = 5 mm.
inline void Set_Test_Fin_Plate(GelenkanschlModel *m)
{
    m->kind = GELENKANSCHL_FIN_PLATE;
    GelenkanschlSide &s = m->side[0];
    s.fin_plate.t = 10.0;
    s.fin_plate.b = 150.0;
    s.fin_plate.l = 130.0;
    s.nt_n_x = 2;
    s.nt_e_x0 = 30.0;
    s.nt_p_x[0] = 60.0;
    s.a_w = 5.0;
}

// The kind of connection on side 0 of the default connection with its parts
// as the calculation and block tests take them: welded cleats with a_w =
// 5 mm; an end plate 200 x 150 x 12 mm with three bolt rows (the second
// pitch 60 mm) at e_x,0 = 35 mm; a seat on a column flange. A fin plate is
// the caller's.
inline void Set_Test_Connection_Kind(GelenkanschlModel *m, int kind)
{
    m->kind = kind;
    GelenkanschlSide &s = m->side[0];
    switch (kind) {
    case GELENKANSCHL_CLEATS_WELDED:
        s.a_w = 5.0;
        break;
    case GELENKANSCHL_END_PLATE:
        s.end_plate.t = 12.0;
        s.end_plate.b = 150.0;
        s.end_plate.l = 200.0;
        s.ht_n_z = 3;
        s.ht_p_z[1] = 60.0;
        s.ht_e_x0 = 35.0;
        break;
    case GELENKANSCHL_SEATED:
        m->ht_support = GELENKANSCHL_HT_FLANGE;
        break;
    default: break;
    }
}

// The kind of connection of Set_Test_Connection_Kind, a fin plate that of
// Set_Test_Fin_Plate, on side 0 and, with two_sides, the same on side 1.
inline void Set_Test_Connection(GelenkanschlModel *m, int kind, bool two_sides)
{
    Set_Test_Connection_Kind(m, kind);
    if (kind == GELENKANSCHL_FIN_PLATE)
        Set_Test_Fin_Plate(m);
    if (two_sides) {
        Copy_Gelenkanschl_Side(&m->side[0], &m->side[1]);
        m->side[1].present = 1;
    }
}
