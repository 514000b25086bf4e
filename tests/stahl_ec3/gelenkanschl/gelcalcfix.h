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

// An end plate 200 x 150 x 12 mm on side 0 with three bolt rows (the second
// pitch 60 mm) at e_x,0 = 35 mm; the kind is left as it is.
inline void Set_Test_Default_End_Plate(GelenkanschlModel *m)
{
    GelenkanschlSide &s = m->side[0];
    s.end_plate.t = 12.0;
    s.end_plate.b = 150.0;
    s.end_plate.l = 200.0;
    s.ht_n_z = 3;
    s.ht_p_z[1] = 60.0;
    s.ht_e_x0 = 35.0;
}
