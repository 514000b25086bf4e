// The warning sheet shown when a set named by the input file is not in the
// list of sets and another set has been brought into force.
#pragma once

// Layout of the sheet, relative to its top left: 280 x 255 pixels (wide
// enough for its first line in the window's font); the
// texts stand in the content area from (10, 40) down to y 203; below them
// the button "NAD" (opens the selection dialog) at the left and "OK" at the
// right, both at y 222.
enum {
    NAD_WARN_WIDTH = 280,
    NAD_WARN_HEIGHT = 255,
    NAD_WARN_TEXT_BOTTOM = 40 + 163 + 4,
    NAD_WARN_BUTTON_Y = 222,
    NAD_WARN_SELECT_X = 20,
    NAD_WARN_OK_X = 220,
};

// Shows the modal sheet "Warnung" naming the requested set and the set now in
// force; 1 when its button "NAD" asked for the selection dialog, 0 when it
// was closed with OK, Enter or Esc (the set named stays in force). In refresh mode no sheet is shown: a box that does not
// wait names both sets (logged and echoed on stderr), result 0.
int Show_NAD_Name_Warning(const char *requested, const char *in_force);
// The sheet shows centred on the screen at its next showing.
void Reset_NAD_Warning_Position(void);
