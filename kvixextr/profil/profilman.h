// Profile manager of the host framework: whether its newer generation and
// the profile database are in use, starting it for a choice, and the profile
// name the user chose.
//
// Programs in EXEC: the newer manager "Palvenor" (installed when
// EXEC\Palvenor.exe exists), the older "PROFILE". While it runs a manager
// shows a top-level window titled "VYR - Profilmanager 2.0" (newer) or
// "VYR - Profilmanager" (older); it leaves the chosen name as the first line
// of TEMP\PROFIL.
#pragma once

// Switches the use of the profile database on (and the solver's outline mode).
void Enable_Profile_Manager(void);
// 0 when the database switch is off, else whether the newer manager is installed.
[[nodiscard]] int Check_Profile_Manager_Active(void);
// Tests EXEC\Palvenor.exe and keeps the answer.
[[nodiscard]] int Check_Palvenor_Installed(void);
// Whether the sibling modelling program EXEC\7K-Vano\Orvanel.exe is installed (kept).
[[nodiscard]] int Check_Orvanel_Installed(void);
// The profile preselected in the newer manager (blanks sent as '~'); none clears it.
void Set_Profile_Manager_Default(const char *name);
// The filter of family letters handed to the newer manager; none clears it.
void Set_Profile_Manager_Filter(const char *text);
// wait != 0: starts the manager, waits for the choice and returns the chosen
// name (valid until the next call), or none. wait == 0: starts the older
// manager for browsing and returns none.
const char *Select_Profile_With_Manager(int wait);

// Returns the module to its start state (switch off, nothing tested, no
// default or filter); for tests.
void Reset_Profile_Manager_State(void);
