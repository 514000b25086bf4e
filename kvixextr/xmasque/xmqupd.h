// General cross-section: bringing the derived data of a section up to date
// (nodes in the working axes, limit strains, law tables, the check of the
// groups' initial strains), the axes operations and the transformation of
// initial-strain planes.
#pragma once
#include "kvixextr/xmasque/xmasque.h"

// Clears the flags in mask & 0x10007, then brings up to date what is stale:
// the nodes' working coordinates (when flag 0x1 is clear or the axes differ
// bit for bit from the applied ones), the limit strains (0x2), the law tables
// (0x4; the hull flag 0x800 is cleared with them) and the initial-strain
// check (0x10000). 1 when every step succeeded; 0 when a law table could not
// be built (its parameters fail Check_Xmasque_Law_Params), and flag 0x4 then
// stays clear so that no analysis takes the stale tables for valid ones.
[[nodiscard]] int Update_Xmasque_Section(XmasqueSection *section, unsigned mask);
// Clears the flags in mask & 0x10007 (only 0x1, 0x2, 0x4 and 0x10000 can be reset).
int Reset_Xmasque_Section_Flags(XmasqueSection *section, unsigned mask);

// Stores the axes; with flags bit 0 their inverse. The section's flags are
// not changed (the update compares with the applied copy). 0 for non-finite
// values (nothing stored).
int Set_Xmasque_Section_Axes(XmasqueSection *section, double y0, double z0, double alpha, int flags);
// The same from a record, which may be the section's own axes record.
int Set_Xmasque_Section_Axes_From_Record(XmasqueSection *section, const XmasqueAxes *axes, int flags);
// Copies source to target (they may be one record); with flags bit 0 the
// target becomes the inverse {-(y0 cos a + z0 sin a), y0 sin a - z0 cos a, -a}
// (only the angle changes sign when y0 = z0 = 0).
int Invert_Xmasque_Axes(const XmasqueAxes *source, XmasqueAxes *target, int flags);
// Every node's y', z' in the section's axes; sets flag 0x1 and copies the axes
// to the applied axes.
int Apply_Xmasque_Section_Axes(XmasqueSection *section);

// target = source moved by (dy, dz) and turned by alpha: eps0 + ky dy + kz dz,
// ky cos a + kz sin a, kz cos a - ky sin a; flags copied. A null source gives
// a zero target and 0.
int Transform_Xmasque_Prestrain(const XmasquePrestrain *source, double dy, double dz, double alpha,
                                XmasquePrestrain *target);

// The four limit strains from the section's laws; sets flag 0x2. Without a
// concrete-like law both concrete values take the steel's compression limit
// (the smallest -|epsu|), so that the limit planes run from uniform
// compression (domain 0) to uniform tension (33); without a steel-like law
// the steel values take the concrete ones; without either all four are 0.
int Update_Xmasque_Limit_Strains(XmasqueSection *section);
// Builds every law's table with the section's options; sets flag 0x4 when all
// could be built, else answers 0 and leaves it clear. The hull flag stays.
[[nodiscard]] int Update_Xmasque_Laws(XmasqueSection *section);
// As Update_Xmasque_Laws; then mode 1 blanks the leading segments whose upper
// bound is <= 0 (no compression), mode 2 the trailing ones whose upper bound
// is > 0 (no tension; the segment over zero strain goes with them). A blank
// segment has kind -1 and upper bound 0.
[[nodiscard]] int Update_Xmasque_Laws_One_Sided(XmasqueSection *section, int mode);
// Judges every group's initial strain as if the module mode were exactly
// 0x10000; sets 0x20000 when one is active and 0x10000 in every case. The
// module's mode word is not touched.
int Update_Xmasque_Initial_Strains(XmasqueSection *section);
