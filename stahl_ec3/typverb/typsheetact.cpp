// The toolbar's actions: print options, preview, print, plot, help, end
// (with saving), national annex and the online switch.
#include <cstdio>

#include "host/hostenv.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "itools/screen/scrpal.h"
#include "kvixextr/widgets/viewarea.h"
#include "nad/nadset.h"
#include "stahl_ec3/oliprdlg.h"
#include "stahl_ec3/shelldlg.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "stahl_ec3/typverb/typpage.h"
#include "vyrlib/vyrfile.h"
#include "vyrlib/vyrtool.h"

void Recompute_Typverb_Sheet(void)
{
    TypverbRecord *rec = Get_Typverb_Record();
    Copy_Sheet_To_Typverb(rec);
    Calc_Typverb(rec, nullptr);
    Copy_Typverb_To_Sheet(rec);
}

void Draw_Many_Combinations_Hint(int area, int x, int *y, void *)
{
    const ScreenPalette &p = Screen_Palette;
    const int bold = p.font_normal | VA_FONT_BOLD;
    (void)Add_Text_to_View_Area(area, x, *y, "Es sind mehr als 10 Lastkollektive zu berechnen.", p.font_normal, p.brown, 0);
    *y += 22;
    (void)Add_Text_to_View_Area(area, x, *y, "Sollen wirklich alle Lastkollektive ausgedruckt werden ?", bold, p.brown, 0);
    *y += 22;
    (void)Add_Text_to_View_Area(area, x, *y, "Wenn nicht, brechen Sie hier bitte ab und aktivieren in der",
                                p.font_normal, p.brown, 0);
    *y += 18;
    (void)Add_Text_to_View_Area(area, x, *y, "'Ausdrucksteuerung' den Button für die tabellarische Ausgabe.",
                                p.font_normal, p.brown, 0);
    *y += 22;
    (void)Add_Text_to_View_Area(area, x, *y, "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.",
                                p.font_small, p.dark_grey, 0);
}

// A box about a file that could not be written.
static void report_unwritten(const char *what, const char *name, const char *note)
{
    Init_Message();
    Set_Message_Title("Schreibfehler");
    Fill_Message(what);
    Fill_Message(name ? name : "");
    if (note)
        Fill_Message(note);
    (void)Draw_Message();
}

// Before a preview or a print: asks once in the run whether more than 10
// load combinations are all to be printed; 0 when the user cancelled.
static int many_combinations_accepted(TypverbRecord *rec)
{
    if (!Get_Many_Combinations_Flag())
        return 1;
    Copy_Sheet_To_Typverb(rec);
    const int mode = rec->props.results_mode;
    if (mode == OLI_RESULTS_TABULAR || mode == OLI_RESULTS_GOVERNING || rec->loads.mode == GELENKLASTEN_MODE_NO_LOADS ||
        rec->loads.count <= 10) {
        Copy_Typverb_To_Sheet(rec);
        return 1;
    }
    const int ok = Show_Question_Box(0, TYPSHEET_MANY_BOX_W, TYPSHEET_MANY_BOX_H, nullptr, nullptr,
                                      Draw_Many_Combinations_Hint);
    Clear_Many_Combinations_Flag();
    Copy_Typverb_To_Sheet(rec);
    return ok == 1;
}

// The full name of the print list into name (FILE_NAME_MAX + 1 bytes).
static const char *print_list_name(char *name)
{
    if (!Copy_Prefixed_File_Name(name, Get_File_Suffix(1), FILE_NAME_MAX + 1))
        name[0] = '\0';
    return name;
}

// Computes and writes the print list; 1 when it was written, else a box
// says so and 0.
static int write_print_list_reported(void)
{
    if (Write_Print_List() == 0)
        return 1;
    char name[FILE_NAME_MAX + 1];
    report_unwritten("Die Ausgabeliste kann nicht geschrieben werden:", print_list_name(name),
                     "Sie wird daher nicht angezeigt, gedruckt oder geplottet.");
    return 0;
}

// Preview (2), print (3) and plot (4).
static void show_print_list(int action)
{
    TypverbRecord *rec = Get_Typverb_Record();
    if (action != TYPSHEET_PLOT && !many_combinations_accepted(rec))
        return;
    if (!write_print_list_reported())
        return; // no viewer, printer or plan tool on an old list
    char name[FILE_NAME_MAX + 1];
    if (action == TYPSHEET_PREVIEW)
        (void)Quick_OLI_View(Get_Component_Code(), print_list_name(name)); // the viewer reports its own failures
    else if (action == TYPSHEET_PRINT)
        (void)Quick_OLI_Print(Get_Component_Code(), print_list_name(name)); // likewise the printer
    else
        (void)Run_Plan_Editor(Get_Component_Code()); // the tool's wait box tells the user what happened
}

// Writes the input file through a temporary file renamed over the old one;
// 1 when it was written whole.
static int save_input_file(TypverbRecord *rec)
{
    const char *path = Get_Prefixed_File_Name(Get_File_Suffix(0));
    FileReplace replace{};
    FILE *f = path ? Replace_File_Open(&replace, path) : nullptr;
    Copy_Sheet_To_Typverb(rec);
    int saved = 0;
    if (f) {
        int ok = Write_Typverb(f, rec) == IO_OK;
        if (ok)
            Write_NAD_Selection(f); // its writes are checked when the file is committed
        saved = Replace_File_Commit(&replace, ok) == WRITE_OK;
    }
    Copy_Typverb_To_Sheet(rec);
    if (!saved)
        report_unwritten("Die Eingabedaten können nicht gespeichert werden:", path,
                         "Die bisherige Eingabedatei bleibt unverändert.");
    return saved;
}

// "Ende": the end dialog, and saving when the user asked for it.
static int end_work(void)
{
    const int choice = Show_End_Dialog();
    if (choice == 1) {
        (void)write_print_list_reported(); // the input is saved whether or not its print list could be written
        if (!save_input_file(Get_Typverb_Record()))
            return TYPSHEET_GO_ON; // nothing lost: the user may try again or end without saving
        Leave_Typverb_Sheet();
        return TYPSHEET_LEAVE_SAVED;
    }
    if (choice == 0) {
        Leave_Typverb_Sheet();
        return TYPSHEET_LEAVE_NOT_SAVED;
    }
    return TYPSHEET_GO_ON;
}

int Do_Typverb_Sheet_Action(int action)
{
    TypverbRecord *rec = Get_Typverb_Record();
    switch (action) {
    case TYPSHEET_PRINT_OPTIONS:
        (void)Edit_Oliprops(&rec->props); // always 0
        break;
    case TYPSHEET_PREVIEW:
    case TYPSHEET_PRINT:
    case TYPSHEET_PLOT:
        show_print_list(action);
        break;
    case TYPSHEET_HELP:
        Helpview(Get_Typverb_Sheet_Page() == 4 ? "mv415_register2" : "mv415_register1");
        break;
    case TYPSHEET_END:
        return end_work();
    case TYPSHEET_NAD:
        (void)Edit_NAD_Selection(); // the set in force is what the next calculation takes
        if (rec->online)
            Recompute_Typverb_Sheet();
        break;
    case TYPSHEET_ONLINE:
        if (rec->online) {
            rec->online = 0;
            Set_Online_Button(0);
        } else {
            rec->online = 1;
            Set_Online_Button(1);
            Recompute_Typverb_Sheet();
        }
        break;
    default:
        break;
    }
    return TYPSHEET_GO_ON;
}
