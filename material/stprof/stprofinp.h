// Input block of a steel profile on a sheet page: the choice between a
// library profile picked with the profile manager and a parametrised
// profile, the type out of the caller's allowed types, the dimension rows of
// that type, the fabrication (rolled or welded), hollow sections hot-finished
// or cold-formed, and optionally the material rows. The block is laid out
// into a view area each time its page is rebuilt and reacts then to what the
// user did since the last layout (a press of the profile-manager button, a
// type outside the allowed set, a library name of the wrong family).
//
// Ten blocks (index 0 to 9) keep their own storage for the whole run: the
// entries of the type list, the manager request and the library lookup. A
// page gives each of its blocks its own index.
#pragma once
#include "host/results.h"
#include "material/stprof/stprof.h"

enum {
    PROFILE_INPUT_BLOCKS = 10,
    // Allowed-type entries read before the terminator.
    PROFILE_INPUT_MAX_TYPES = 18,
    // Letters line of the type message: room for 18 entries of 0, each of
    // which lists every family (86 characters), and the terminator.
    PROFILE_TYPE_LETTERS_SIZE = 18 * 86 + 1,
};

// Flags of Add_Profile_Input_Block.
enum {
    PROFILE_INPUT_MATERIAL = 0x01,       // add the material rows
    PROFILE_INPUT_CORRELATION = 0x02,    // with them the correlation factor row
    PROFILE_INPUT_ELASTICITY = 0x04,     // with them the modulus of elasticity row
};

// Lays the block of the profile out in the area from (x, *y) on and hands
// the next free row position back in *y; recomputes the profile's section
// values. allowed: ProfileType codes ended by a negative value (at most 18
// are read; the entry 0 allows every type); the list is only read, also when
// an entry 0 takes the type of a library name. flags: PROFILE_INPUT_*.
// separate != 0 asks for top and bottom parts separately; name_length 1 to 39
// limits the name field (26 also narrows layout 1); layout 1 puts the
// profile-manager picture beside the source options; title heads the type
// message (none: no title line). pass_through is not read (the material rows
// take no such argument).
// CHECK_FAILED, with nothing laid out and *y, the profile and the block's
// storage untouched, for a null profile, y or list, a block index outside 0
// to 9, a list without entries (negative first value) or with an entry above
// 17; CHECK_FAILED also when the section values could not be computed (the
// block is laid out then). Else CHECK_PASSED.
// Dimension fields refuse a negative value: the field keeps its last value
// and a message names the row (Refuse_Negative_Value, matrows.h).
[[nodiscard]] CheckResult Add_Profile_Input_Block(SteelProfile *profile, int area, int x, int *y, int row_step,
                                                  int option_step, int pass_through, int editable,
                                                  const int *allowed, unsigned flags, int block, int separate,
                                                  int name_length, int layout, const char *title);

// The message that a profile does not fit the allowed types: the title
// line (when given and not empty), the reason ("nicht vorhanden" for a
// library profile, not_in_library != 0; "kann nicht berechnet werden"
// otherwise), the request, and the line of the families of the first count
// entries of the list (count is bounded to 0 to 18).
void Show_Profile_Type_Message(int count, const int *allowed, int not_in_library, const char *title);

// The family letters handed to the profile manager as its filter for the
// first count entries of the list, each letter once, into out (at least 8
// bytes): empty for count 0, "ZKULTDR" when an entry is 0.
void Build_Profile_Manager_Filter(int count, const int *allowed, char *out);

// 1 after the type message was shown and not yet cleared by a manager
// request or a corrected parametrised type.
[[nodiscard]] int Profile_Type_Message_Shown(void);

// The start of a run: no block laid out yet, no request, no message shown.
void Reset_Profile_Input_State(void);
