// The warning sheet shown when a set named by the input file is not in the
// list of sets and another set has been brought into force.
#pragma once

// Shows the modal sheet "Warnung" naming the requested set and the set now in
// force; 1 when its button asked for the selection dialog, 0 when it was
// closed with OK. In refresh mode no sheet is shown: a box that does not
// wait names both sets (logged and echoed on stderr), result 0.
int Show_NAD_Name_Warning(const char *requested, const char *in_force);
// The sheet shows centred on the screen at its next showing.
void Reset_NAD_Warning_Position(void);
