// Input data check of a hinged connection ("Datencheck"): normalises the
// model (repairs of impossible combinations, the preconditions of the ECCS
// method, the plates that stand in for angle legs, the derived plate
// distances), tests the geometry of each side and reports every failure, and
// derives the eccentricities of each side for the design forces and the weld
// checks.
#pragma once
#include "host/results.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

#include <cstdio>

// CHECK_PASSED when every test passed; CHECK_FAILED when one failed, no side
// is present or the model is null. Called silently (no file, level 0, not
// interactive) it only normalises the model and derives its values. With a
// file every failure writes a line into the print list (the heading
// "Datencheck", "ok" and the closing space only at a level above 0);
// interactive, each failing side shows a message box. In refresh mode no box
// is shown: a reporting call (with a file or interactive) writes every
// finding to standard error as well. Beyond the original tests it fails for
// geometry values that are not finite or negative and for bolt counts outside
// 0 to 20 (the pitch arrays) or bolt groups of more than 100 bolts.
[[nodiscard]] CheckResult Check_Gelenkanschl_Data(int design_code, GelenkanschlModel *model, FILE *file, int level,
                                                  int interactive);

// The fillet weld of side k (k 0 or 1) that its plates cannot take: its
// throat a_w above a_max = 0.7·t_min of the German rules (Get_Fillet_Throat_
// Limit), as the data check reports it with "!!". a_max and the thinner plate
// t_min into the pointers (either may be null; 0 where no limit applies).
// False for a side without such a weld, or one within the limit.
bool Gelenkanschl_Weld_Over_Limit(const GelenkanschlModel *model, int k, double *a_max, double *t_min);

// The trial mode of a search that varies the loads and the main beam's web
// thickness and reads only the utilisation: the check then gives the main
// beam only the section values that do not need the thin-walled model
// (Calc_Profile_Plain_Values); the others keep their old contents until a
// check outside the trial mode. A calculation without a print list checks
// only its working copy then, not the caller's record (Calc_Gelenkanschl).
// Off at the start and after Reset_Gelenkanschl_Data_State.
void Set_Gelenkanschl_Data_Trial_Mode(int on);
int Get_Gelenkanschl_Data_Trial_Mode(void);
void Reset_Gelenkanschl_Data_State(void);
