// Editing a national-annex set: the working copy, saving and the editor sheet.
#include "nad/nadedit.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "host/hostmsg.h"
#include "host/hostsheet.h"
#include "kvixextr/widgets/vaedit.h"
#include "kvixextr/widgets/viewarea.h"
#include "nad/nadfile.h"
#include "nad/nadpg2.h"
#include "nad/nadpg3.h"

int Build_NAD_Edit_EC2_Page(int area, NadParamSet *set, int editable)
{
    return set ? Build_NAD_EC2_Page(area, &set->ec2, editable) : 0;
}

int Build_NAD_Edit_EC3_Page(int area, NadParamSet *set, int editable)
{
    return set ? Build_NAD_EC3_Page(area, &set->ec3, editable) : 0;
}

// The list entry of the name, or -1.
static int list_index(const char *name)
{
    for (int i = 0; i < Get_NAD_Set_Count(); i++)
        if (std::strcmp(Get_NAD_Set_Name(i), name) == 0)
            return i;
    return -1;
}

ReadResult Begin_NAD_Edit(NadEditor *e, const char *name)
{
    if (!e || !name)
        return READ_FAILED;
    End_NAD_Edit(e); // a copy still being edited is dropped
    *e = NadEditor{};
    (void)Read_NAD_Set_List(); // the chosen name is of no interest here
    const int index = list_index(name);
    if (index < 0)
        return READ_FAILED;
    const int file_number = Get_NAD_Set_File_Number(index);
    Reset_NAD_Set(&e->set);
    if (file_number > 0) {
        if (!Read_NAD_Set_File(file_number, nullptr, &e->set)) {
            Free_NAD_EC1_Tables(&e->set.ec1);
            return READ_FAILED;
        }
    } else {
        const int german = std::strcmp(name, NAD_NAME_GERMAN) == 0;
        if (!Read_NAD_Set_File(0, german ? "Deutschland" : "Standard", &e->set)) {
            // The program's own values of the built-in set.
            Reset_NAD_Set(&e->set);
            if (german)
                Init_NAD_Set_DE(&e->set);
        }
        e->set.flag_index = Get_NAD_Set_Flag_Index(index);
    }
    e->file_number = file_number;
    std::snprintf(e->name, sizeof e->name, "%s", name);
    e->active = 1;
    return READ_OK;
}

void End_NAD_Edit(NadEditor *e)
{
    if (!e || !e->active)
        return;
    Free_NAD_EC1_Tables(&e->set.ec1);
    e->active = 0;
}

const char *NAD_Save_Text(int result)
{
    switch (result) {
    case NAD_SAVE_OK:
        return "Der Parametersatz wurde gespeichert.";
    case NAD_SAVE_BAD_NAME:
        return "Bitte einen Namen für den Parametersatz eingeben (ohne « und »).";
    case NAD_SAVE_BUILT_IN_NAME:
        return "Die vordefinierten Parametersätze können nicht überschrieben werden.\nBitte einen anderen Namen wählen.";
    case NAD_SAVE_NAME_TAKEN:
        return "Ein anderer Parametersatz hat schon diesen Namen.\nBitte einen anderen Namen wählen.";
    case NAD_SAVE_BAD_VALUE:
        return "Der Parametersatz enthält einen unzulässigen Wert und wurde nicht gespeichert.";
    case NAD_SAVE_WRITE_FAILED:
        return "Der Parametersatz konnte nicht gespeichert werden.";
    case NAD_SAVE_READ_BACK_FAILED:
        return "Der gespeicherte Parametersatz lässt sich nicht wieder einlesen.";
    default:
        return "Es wird kein Parametersatz bearbeitet.";
    }
}

struct NamedValue {
    const char *name;
    double value;
};

// The first value that is not a finite positive number, or none.
static const NamedValue *first_refused(const NamedValue *v, int n)
{
    for (int i = 0; i < n; i++)
        if (!std::isfinite(v[i].value) || v[i].value <= 0.0)
            return &v[i];
    return nullptr;
}

CheckResult Check_NAD_Edit_Values(const NadParamSet *set, char *buf, size_t size)
{
    if (!set) {
        if (buf && size)
            std::snprintf(buf, size, "Kein Parametersatz.");
        return CHECK_FAILED;
    }
    const NadEC3_1Params &a = set->ec3.ec3_1;
    const NadEC3_8Params &b = set->ec3.ec3_8;
    const NadEC2Params &c = set->ec2;
    const NamedValue values[] = {
        {"EN 1993-1-1: gamma M0", a.gamma_M0},
        {"EN 1993-1-1: gamma M1", a.gamma_M1},
        {"EN 1993-1-1: gamma M2", a.gamma_M2},
        {"EN 1993-1-1: gamma M0 (außergewöhnlich)", a.gamma_M0_acc},
        {"EN 1993-1-1: gamma M1 (außergewöhnlich)", a.gamma_M1_acc},
        {"EN 1993-1-1: gamma M2 (außergewöhnlich)", a.gamma_M2_acc},
        {"EN 1993-1-2: gamma M,fi", a.gamma_M_fi},
        {"EN 1993-1-8: gamma M3", b.gamma_M3},
        {"EN 1993-1-8: gamma M3,ser", b.gamma_M3_ser},
        {"EN 1993-1-8: gamma M4", b.gamma_M4},
        {"EN 1993-1-8: gamma M5", b.gamma_M5},
        {"EN 1993-1-8: gamma M6,ser", b.gamma_M6_ser},
        {"EN 1993-1-8: gamma M7", b.gamma_M7},
        {"EN 1993-1-9: gamma Mf (Schadenstoleranz, niedrig)", b.gamma_Mf_dt_low},
        {"EN 1993-1-9: gamma Mf (Versagen ohne Vorankündigung, niedrig)", b.gamma_Mf_sl_low},
        {"EN 1993-1-9: gamma Mf (Schadenstoleranz, hoch)", b.gamma_Mf_dt_high},
        {"EN 1993-1-9: gamma Mf (Versagen ohne Vorankündigung, hoch)", b.gamma_Mf_sl_high},
        {"EN 1993-6: gamma M,ser", b.gamma_M_ser},
        {"EN 1992-1-1: gamma c (ständig/vorübergehend)", c.gamma_c[0]},
        {"EN 1992-1-1: gamma c (Ermüdung)", c.gamma_c[1]},
        {"EN 1992-1-1: gamma c (Erdbeben)", c.gamma_c[2]},
        {"EN 1992-1-1: gamma c (außergewöhnlich)", c.gamma_c[3]},
        {"EN 1992-1-1: gamma s (ständig/vorübergehend)", c.gamma_s[0]},
        {"EN 1992-1-1: gamma s (Ermüdung)", c.gamma_s[1]},
        {"EN 1992-1-1: gamma s (Erdbeben)", c.gamma_s[2]},
        {"EN 1992-1-1: gamma s (außergewöhnlich)", c.gamma_s[3]},
        {"EN 1992-1-1: gamma c (GZG)", c.gamma_c_sls},
        {"EN 1992-1-1: gamma s (GZG)", c.gamma_s_sls},
        {"EN 1992-2: gamma c (ständig/vorübergehend)", c.gamma_c_bridge[0]},
        {"EN 1992-2: gamma c (Ermüdung)", c.gamma_c_bridge[1]},
        {"EN 1992-2: gamma c (Erdbeben)", c.gamma_c_bridge[2]},
        {"EN 1992-2: gamma c (außergewöhnlich)", c.gamma_c_bridge[3]},
        {"EN 1992-2: gamma s (ständig/vorübergehend)", c.gamma_s_bridge[0]},
        {"EN 1992-2: gamma s (Ermüdung)", c.gamma_s_bridge[1]},
        {"EN 1992-2: gamma s (Erdbeben)", c.gamma_s_bridge[2]},
        {"EN 1992-2: gamma s (außergewöhnlich)", c.gamma_s_bridge[3]},
        {"EN 1992-1-1: gamma cE", c.gamma_cE},
        {"EN 1992-1-1: gamma F,fat", c.gamma_F_fat},
    };
    const NamedValue *bad = first_refused(values, (int)(sizeof values / sizeof values[0]));
    if (!bad)
        return CHECK_PASSED;
    if (buf && size)
        std::snprintf(buf, size, "%s = %g: der Wert muss eine Zahl größer als 0 sein.", bad->name, bad->value);
    return CHECK_FAILED;
}

// The name without blanks around it, cut to the header's 27 characters;
// 0 when it is empty or holds a quote byte of the set files or a control
// character.
static int clean_name(const char *name, char out[28])
{
    while (*name == ' ' || *name == '\t')
        name++;
    size_t n = std::strlen(name);
    while (n > 0 && (name[n - 1] == ' ' || name[n - 1] == '\t'))
        n--;
    if (n > 27)
        n = 27;
    for (size_t i = 0; i < n; i++) {
        const unsigned char ch = (unsigned char)name[i];
        if (ch < 0x20 || ch == 0x7f || ch == 0xAE || ch == 0xAF) // « and » quote the name in the file
            return 0;
    }
    std::memcpy(out, name, n);
    out[n] = '\0';
    while (n > 0 && out[n - 1] == ' ') // a cut may end in a blank
        out[--n] = '\0';
    return n > 0;
}

// Names that the set list reserves: the built-in sets and the name under
// which old input files stored a set of their own (it chooses the German set).
static int reserved_name(const char *name)
{
    return strcasecmp(name, NAD_NAME_RECOMMENDED) == 0 || strcasecmp(name, NAD_NAME_GERMAN) == 0 ||
           strcasecmp(name, "lokale Definitionen") == 0;
}

// 1 when another user set of the list has the name.
static int name_taken(const char *name, int own_file_number)
{
    for (int i = 0; i < Get_NAD_Set_Count(); i++) {
        const int n = Get_NAD_Set_File_Number(i);
        if (n > 0 && n != own_file_number && strcasecmp(Get_NAD_Set_Name(i), name) == 0)
            return 1;
    }
    return 0;
}

// The text of the set as its file holds it (malloc'ed), or none.
static char *set_text(const NadParamSet *set)
{
    char *text = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&text, &size);
    if (!f)
        return nullptr;
    const WriteResult ok = Write_NAD_File(f, set);
    std::fclose(f);
    if (!ok) {
        std::free(text);
        return nullptr;
    }
    return text;
}

// 1 when user file n reads back as the set.
static int reads_back_as(int n, const NadParamSet *set)
{
    NadParamSet back{};
    Reset_NAD_Set(&back);
    int same = 0;
    if (Read_NAD_Set_File(n, nullptr, &back)) {
        char *a = set_text(set);
        char *b = set_text(&back);
        same = a && b && std::strcmp(a, b) == 0;
        std::free(a);
        std::free(b);
    }
    Free_NAD_EC1_Tables(&back.ec1);
    return same;
}

NadSaveResult Save_NAD_Edit(NadEditor *e, const char *name)
{
    if (!e || !e->active)
        return NAD_SAVE_NOT_EDITING;
    char clean[28];
    if (!clean_name(name ? name : e->name, clean))
        return NAD_SAVE_BAD_NAME;
    if (reserved_name(clean))
        return NAD_SAVE_BUILT_IN_NAME;
    (void)Read_NAD_Set_List(); // the chosen name is of no interest here
    if (name_taken(clean, e->file_number))
        return NAD_SAVE_NAME_TAKEN;
    if (Check_NAD_Edit_Values(&e->set, nullptr, 0))
        return NAD_SAVE_BAD_VALUE;
    const int n = e->file_number > 0 ? e->file_number : Next_NAD_User_File_Number();
    if (n <= 0)
        return NAD_SAVE_WRITE_FAILED;
    std::snprintf(e->set.name, sizeof e->set.name, "%s", clean);
    e->set.user_set = 1;
    if (!Write_NAD_User_File(n, &e->set))
        return NAD_SAVE_WRITE_FAILED;
    e->file_number = n;
    std::snprintf(e->name, sizeof e->name, "%s", clean);
    if (!reads_back_as(n, &e->set))
        return NAD_SAVE_READ_BACK_FAILED;
    (void)Set_NAD_By_Name(clean); // the name is in the list now: no warning, no dialog
    if (std::strcmp(Get_NAD_Name(), clean) != 0 || Get_NAD_Read_Failure())
        return NAD_SAVE_READ_BACK_FAILED;
    return NAD_SAVE_OK;
}

// Codes of the editor sheet.
enum { CODE_PAGE = 100, CODE_SAVE = 2, CODE_CANCEL = 3, CODE_NAME = 4 };

int Run_NAD_Editor(NadEditor *e, NadEditPageFct page)
{
    if (!e || !e->active || !page)
        return NAD_EDIT_CANCELLED;
    char name[28];
    std::snprintf(name, sizeof name, "%s", e->name);
    if (Define_Prop_Sheet(10, 10, 629, 709, 1, 0, "Nationaler Anhang bearbeiten", 10, 1) < 0)
        return NAD_EDIT_CANCELLED;
    Set_Windows_Break_Button(CODE_CANCEL);
    Add_Text_to_PS(20, 30, name, (int)sizeof name, 27, CODE_NAME);
    Add_Escape_Area_to_PS(20, 60, 470, 690, 1, CODE_PAGE);
    const int area = Add_View_Area_to_PS(20, 60, 470, 690, 0, 1);
    Add_Single_Button_to_PS(490, 60, 0, CODE_SAVE, "Speichern", nullptr, 0);
    Add_Single_Button_to_PS(490, 100, 0, CODE_CANCEL, "Abbrechen", nullptr, 0);
    Activate_Prop_Sheet();
    int result = NAD_EDIT_CANCELLED;
    if (area >= 0) {
        Set_View_Area_Activity(area, 1);
        (void)page(area, &e->set, 1);
        for (;;) {
            const int code = Edit_Prop_Sheet();
            if (code == CODE_PAGE) {
                if (Edit_View_Area(area))
                    (void)page(area, &e->set, 1);
                continue;
            }
            if (code == CODE_NAME)
                continue;
            if (code != CODE_SAVE)
                break; // cancelled, or nobody left to click
            const NadSaveResult saved = Save_NAD_Edit(e, name);
            if (saved == NAD_SAVE_OK) {
                result = NAD_EDIT_SAVED;
                break;
            }
            char why[300] = "";
            if (saved == NAD_SAVE_BAD_VALUE)
                (void)Check_NAD_Edit_Values(&e->set, why, sizeof why); // it failed: the text says why
            PrintMessage("%s%s%s", NAD_Save_Text(saved), why[0] ? "\n" : "", why);
        }
        Delete_View_Area(area);
    }
    Undefine_Prop_Sheet();
    return result;
}
