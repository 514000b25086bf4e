// The fin plate of the calculation tests and benchmark on the default
// connection (Set_Gelenkanschl_Defaults): a plate 150 x 130 x 10 mm with two
// bolt columns at 30 + 60 mm from its outer end, welded with a_w = 5 mm.
#pragma once
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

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
