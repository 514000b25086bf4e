// The display options of the national-annex pages and tables: all rules, or
// the rules of one program of the application registry.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "nad/nadapp.h"

#include <cstdio>

// Centre of the dialog, kept between calls; the screen centre the first time.
static int opt_cx = -1, opt_cy = -1;

void Reset_Display_Options_Position(void)
{
    opt_cx = opt_cy = -1;
}

// Codes of the dialog's elements: the two options, the registry entries from
// OPT_CODE_ENTRY on, the buttons, and the break key.
enum {
    OPT_CODE_ALL = 100,
    OPT_CODE_OPTIMISE = 101,
    OPT_CODE_ENTRY = 200,
    OPT_CODE_CANCEL = 11,
    OPT_CODE_OK = 12,
    OPT_CODE_BREAK = 9,
};

// Marks the chosen options: a chosen option is drawn pressed.
static void show_choice(int all_button, int optimise_button, const int *entry_buttons, int count, int has_entry,
                        int index)
{
    Change_Action_State_PS(all_button, !has_entry);
    Change_Action_State_PS(optimise_button, has_entry);
    for (int i = 0; i < count; i++) {
        Change_Activity_PS(entry_buttons[i], has_entry ? 1 : 0);
        Change_Action_State_PS(entry_buttons[i], has_entry && i == index);
    }
}

int Edit_Display_Options(void)
{
    Read_App_Registry();
    int count = Get_App_Registry_Count();
    if (count > APP_REGISTRY_SIZE)
        count = APP_REGISTRY_SIZE;
    int has_entry = Get_App_Number() != 0 && count > 0;
    int index = 0;
    for (int i = 0; i < count && has_entry; i++)
        if (Get_App_Registry_Entry(i)->app_number == Get_App_Number()) {
            index = i;
            break;
        }
    if (count == 0)
        has_entry = 0;

    if (opt_cx < 0) {
        opt_cx = NPIXEL_X / 2;
        opt_cy = NPIXEL_Y / 2;
    }
    int height = 18 * count + 130 < NPIXEL_Y - 59 ? 18 * count + 130 : NPIXEL_Y;
    int x1 = opt_cx - 160, x2 = opt_cx + 159, y1 = opt_cy - height / 2, y2 = y1 + height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Darstellungsoptionen", 12, 1);
    Set_Windows_Break_Button(OPT_CODE_BREAK);

    // The options stand in the upper area, the buttons along the bottom.
    int ox = x1 + 10, oy = y1 + 39;
    int all_button = Add_Single_Button_to_PS(ox + 10, oy + 6, 0, OPT_CODE_ALL, "", nullptr, 0);
    int optimise_button = Add_Single_Button_to_PS(ox + 10, oy + 24, 0, OPT_CODE_OPTIMISE, "", nullptr, 0);
    static int entry_buttons[APP_REGISTRY_SIZE];
    for (int i = 0; i < count; i++)
        entry_buttons[i] = Add_Single_Button_to_PS(ox + 30, oy + 44 + 18 * i, 0, OPT_CODE_ENTRY + i, "", nullptr, 0);
    int bx = x1 + 10, by = y2 - 28;
    int cancel = Add_Single_Button_to_PS(bx + 240, by + 1, 0, OPT_CODE_CANCEL, "X", nullptr, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    int ok = Add_Single_Button_to_PS(bx + 262, by + 1, 0, OPT_CODE_OK, "OK", nullptr, 0);
    Set_Comment_to_Button_PS(ok, "ok");
    Activate_Prop_Sheet();
    Draw_Funny_Text_to_PS(ox + 30, oy + 20, "alle Regeln darstellen", 0x41003, 0);
    Draw_Funny_Text_to_PS(ox + 30, oy + 38, "Darstellung optimieren für", 0x41003, 0);
    int grey = Nearest_RGB_Color(150, 150, 150);
    for (int i = 0; i < count; i++) {
        const AppRegistryEntry *e = Get_App_Registry_Entry(i);
        Draw_Funny_Text_to_PS(ox + 50, oy + 58 + 18 * i, e->name ? e->name : "", 0x11000, 0);
        char service[80];
        std::snprintf(service, sizeof service, "(%s)", e->service ? e->service : "");
        pxFgc(grey);
        Draw_Funny_Text_to_PS(ox + 120, oy + 58 + 18 * i, service, 0x41003, 0);
    }

    int taken = 0;
    for (;;) {
        show_choice(all_button, optimise_button, entry_buttons, count, has_entry, index);
        int code = Edit_Prop_Sheet();
        if (code == OPT_CODE_ALL) {
            has_entry = 0;
        } else if (code == OPT_CODE_OPTIMISE) {
            has_entry = count > 0;
        } else if (code >= OPT_CODE_ENTRY && code < OPT_CODE_ENTRY + count) {
            index = code - OPT_CODE_ENTRY;
        } else if (code == OPT_CODE_OK) {
            taken = 1;
            break;
        } else if (code == OPT_CODE_CANCEL || code == OPT_CODE_BREAK || code == 0) {
            break;
        }
        // The options are in force for the rule tests as soon as they are chosen.
        Set_App_Display_Choice(has_entry, index, 0);
    }
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    opt_cx = (x1 + x2) / 2 + dx;
    opt_cy = (y1 + y2) / 2 + dy;
    Undefine_Prop_Sheet();
    Set_App_Display_Choice(has_entry, index, taken);
    return taken;
}
