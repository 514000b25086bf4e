// The toolbar's actions: print options, preview, print, plot, help, end
// (with saving), national annex and the online switch.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/hostenv.h"
#include "host/hostfile.h"
#include "host/hostmsg.h"
#include "host/hostoli.h"
#include "host/pdf/hostpdf.h"
#include "itools/screen/scrpal.h"
#include "kvixextr/widgets/viewarea.h"
#include "nad/nadset.h"
#include "stahl_ec3/olihead.h"
#include "stahl_ec3/oliprdlg.h"
#include "stahl_ec3/shelldlg.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typcalc.h"
#include "stahl_ec3/typverb/typcat.h"
#include "stahl_ec3/typverb/typnotes.h"
#include "stahl_ec3/typverb/typpage.h"
#include "stahl_ec3/typverb/typsel.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "vyrlib/vyrfile.h"
#include "vyrlib/vyrtool.h"

namespace {

// A file as the run found it.
struct KeptFile {
    std::string path; // native
    bool existed;
    std::string bytes;
};

std::vector<KeptFile> kept_files;
bool files_kept = false;

void keep_file(const char *name)
{
    char native[FILE_NAME_MAX + 1];
    if (!name || !*name)
        return;
    (void)Host_Resolve_Path(name, native, (int)sizeof native); // 0: not there yet, its name all the same
    KeptFile k{native, false, std::string()};
    std::ifstream in(native, std::ios::binary);
    if (in) {
        std::ostringstream bytes;
        bytes << in.rdbuf();
        k.existed = true;
        k.bytes = bytes.str();
    }
    kept_files.push_back(std::move(k));
}

// The print list of a suffix and its PDF.
void keep_list_and_pdf(const char *suffix)
{
    char name[FILE_NAME_MAX + 1];
    if (!Copy_Prefixed_File_Name(name, suffix, (int)sizeof name))
        return;
    keep_file(name);
    char pdf[FILE_NAME_MAX + 1];
    if (Host_OLI_PDF_Name(name, pdf, (int)sizeof pdf))
        keep_file(pdf);
}

} // namespace

void Keep_Sheet_Output_Files(void)
{
    if (files_kept)
        return;
    files_kept = true;
    keep_list_and_pdf(Get_File_Suffix(1));
    char quick[32];
    std::snprintf(quick, sizeof quick, TYPVERB_QUICK_VIEW_SUFFIX, Get_OLI_File_Number());
    keep_list_and_pdf(quick);
    for (int i = 0; i < 4; ++i)
        keep_file(Get_Plot_File_Name(i));
}

void Restore_Sheet_Output_Files(void)
{
    for (const KeptFile &k : kept_files) {
        if (!k.existed) {
            (void)std::remove(k.path.c_str());
            continue;
        }
        std::ifstream in(k.path, std::ios::binary);
        std::ostringstream now;
        if (in)
            now << in.rdbuf();
        if (in && now.str() == k.bytes)
            continue;
        in.close();
        std::ofstream out(k.path, std::ios::binary | std::ios::trunc);
        out.write(k.bytes.data(), (std::streamsize)k.bytes.size());
    }
    // A print list made with a set that changed meanwhile is made anew.
    Refresh_Print_List_For_Changed_Set();
}

namespace {

// A chosen dimension of the input file that the page replaced without the
// user's yes: the file's value and the page's.
struct KeptDimension {
    bool pending;
    double from_file, replaced_by;
};
KeptDimension kept_dimension{};

} // namespace

namespace {

// An input file whose entry the batch refuses: the batch's reason and the
// running number of the file.
struct EntryReport {
    bool pending;
    int number_read;
    char batch[300];
};
EntryReport entry_report{};

// The bolt size as the input file spells it ("m24", which reads as the
// catalogue's M24) and the entry it belongs to: the same size of the same
// entry is saved as the file had it, so that a file opened and saved
// untouched stays as it was.
struct FileBoltSize {
    int number;
    char text[sizeof TypverbEntry::bolt_size];
};
FileBoltSize file_bolt{};

// An entry in words: "IS HEA320, Schrauben M24 4.6" (an IK without bolts).
std::string entry_words(const TypverbEntry &e)
{
    std::string words = std::string(e.type_code) + " " + e.profile;
    if (e.bolt_size[0])
        words += std::string(", Schrauben ") + e.bolt_size + " " + e.bolt_grade;
    return words;
}

} // namespace

void Note_Typverb_Entry_As_Read(const TypverbRecord *record)
{
    entry_report = EntryReport{};
    file_bolt = FileBoltSize{};
    if (record) {
        file_bolt.number = record->entry.number;
        std::memcpy(file_bolt.text, record->entry.bolt_size, sizeof file_bolt.text);
    }
    if (!record || !Check_Typverb_Entry_Data(record, entry_report.batch, (int)sizeof entry_report.batch))
        return;
    entry_report.pending = true;
    entry_report.number_read = record->entry.number;
}

void Report_Typverb_Entry_Disagreement(void)
{
    if (!entry_report.pending)
        return;
    entry_report.pending = false;
    const TypverbRecord *rec = Get_Typverb_Record();
    char line[400];
    Init_Message();
    Set_Message_Title("Datencheck");
    Fill_Message("Die Eingabedatei passt nicht zu ihrem Katalogeintrag. Die Aktualisierung der");
    Fill_Message("Ausgabeliste (Stapellauf) rechnet sie nicht und meldet:");
    Fill_Message(entry_report.batch);
    const TypverbEntry *file_entry = Get_Typverb_Catalog_Entry(entry_report.number_read);
    if (rec->entry.number == entry_report.number_read) {
        std::snprintf(line, sizeof line, "Die Seite zeigt den Eintrag %d mit den Werten des Katalogs: %s.",
                      rec->entry.number, entry_words(rec->entry).c_str());
        Fill_Message(line);
    } else {
        std::snprintf(line, sizeof line, "Die Seite zeigt den Eintrag %d, den die Texte der Eingabe nennen: %s,",
                      rec->entry.number, entry_words(rec->entry).c_str());
        Fill_Message(line);
        if (file_entry)
            std::snprintf(line, sizeof line, "nicht den Eintrag %d der Eingabe: %s.", entry_report.number_read,
                          entry_words(*file_entry).c_str());
        else
            std::snprintf(line, sizeof line, "nicht den Eintrag %d der Eingabe.", entry_report.number_read);
        Fill_Message(line);
    }
    Fill_Message("Gerechnet wird mit dem gezeigten Eintrag; gespeichert wird er erst, wenn Sie speichern.");
    Fill_Message("Bis dahin bleibt die Eingabedatei, wie sie ist.");
    (void)Draw_Message(); // an information: no answer is asked for
}

void Report_Typverb_Chosen_Dimension(double from_file)
{
    TypverbRecord *rec = Get_Typverb_Record();
    TypverbChosenRange range{};
    if (!Typverb_Chosen_Range(rec->type, &range))
        return;
    const double page_value = rec->entry.chosen;
    if (std::fabs(page_value - from_file) <= 0.1)
        return;
    char line[200];
    Init_Message();
    Set_Message_Title("Maß geändert");
    const bool outside = from_file < range.low || from_file > range.high;
    if (outside)
        std::snprintf(line, sizeof line, "Das Maß %s = %.6g mm der Eingabedatei liegt außerhalb von %.0f bis %.0f mm:",
                      range.symbol, from_file, range.low, range.high);
    else
        std::snprintf(line, sizeof line, "Das Maß %s = %.6g mm der Eingabedatei ist keines der Maße,", range.symbol,
                      from_file);
    Fill_Message(line);
    if (outside) {
        // The batch refresh of such a file cannot calculate it (exit 3): the
        // box says so before the user keeps it.
        Fill_Message("mit ihm kann nicht gerechnet werden.");
        std::snprintf(line, sizeof line, "Die Seite bietet als nächstes %s = %.6g mm an.", range.symbol, page_value);
        Fill_Message(line);
    } else {
        std::snprintf(line, sizeof line, "die die Seite anbietet; sie rechnet mit dem nächsten, %s = %.6g mm,",
                      range.symbol, page_value);
        Fill_Message(line);
        Fill_Message("wenn Sie es übernehmen.");
    }
    std::snprintf(line, sizeof line, "Soll mit %s = %.6g mm gerechnet und gespeichert werden?", range.symbol,
                  page_value);
    Fill_Message(line);
    if (outside) {
        std::snprintf(line, sizeof line, "(Nein: gespeichert wird %s = %.6g mm der Eingabedatei; die Berechnung",
                      range.symbol, from_file);
        Fill_Message(line);
        Fill_Message("und die Ausgabeliste melden dann den Fehler, bis Sie ein Maß wählen.)");
    } else {
        std::snprintf(line, sizeof line, "(Nein: gerechnet und gespeichert wird mit %s = %.6g mm der Eingabedatei,",
                      range.symbol, from_file);
        Fill_Message(line);
        Fill_Message("bis Sie ein Maß wählen.)");
    }
    const bool yes = Answer_is_Yes(0);
    kept_dimension = KeptDimension{!yes, from_file, page_value};
    if (yes)
        return;
    if (outside)
        std::snprintf(line, sizeof line,
                      "Gespeichert wird %s = %.6g mm der Eingabedatei, mit dem nicht gerechnet werden kann, bis Sie ein "
                      "Maß wählen.",
                      range.symbol, from_file);
    else
        std::snprintf(line, sizeof line,
                      "Gerechnet und gespeichert wird %s = %.6g mm der Eingabedatei (nicht angeboten), bis Sie ein "
                      "Maß wählen.",
                      range.symbol, from_file);
    Set_Typverb_Dimension_Note(line);
}

double Chosen_Dimension_To_Save(double page_value)
{
    if (kept_dimension.pending && (std::fabs(page_value - kept_dimension.replaced_by) <= 0.1 ||
                                   std::fabs(page_value - kept_dimension.from_file) <= 0.1))
        return kept_dimension.from_file;
    if (kept_dimension.pending)
        Set_Typverb_Dimension_Note(""); // the user chose a dimension of the page
    kept_dimension.pending = false;
    return page_value;
}

void Take_Chosen_Dimension_Of_Page(void)
{
    if (kept_dimension.pending)
        Set_Typverb_Dimension_Note("");
    kept_dimension.pending = false;
}

double Chosen_Dimension_On_Page(double in_force)
{
    if (kept_dimension.pending && std::fabs(in_force - kept_dimension.from_file) <= 0.1)
        return kept_dimension.replaced_by;
    return in_force;
}

void Reset_Kept_Sheet_Output_Files(void)
{
    std::vector<KeptFile>().swap(kept_files);
    files_kept = false;
    kept_dimension = KeptDimension{};
    entry_report = EntryReport{};
    file_bolt = FileBoltSize{};
}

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
    // The print options' results modes that print less: "minimal", or the
    // governing combination alone (which never asks).
    (void)Add_Text_to_View_Area(area, x, *y, "Wenn nicht, brechen Sie hier bitte ab und wählen in der",
                                p.font_normal, p.brown, 0);
    *y += 18;
    (void)Add_Text_to_View_Area(area, x, *y, "'Ausdrucksteuerung' 'minimal' oder 'maßgebende Lastkombination'.",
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

// Before a preview or a print: asks whether more than 10 load combinations
// with forces (rows without any are not calculated) are all to be printed, until the user has answered it once in the run (a
// box left with Esc is asked again); 0 when the user cancelled, and a box
// says that nothing was shown or printed.
static int many_combinations_accepted(TypverbRecord *rec, int action)
{
    if (!Get_Many_Combinations_Flag())
        return 1;
    Copy_Sheet_To_Typverb(rec);
    const int mode = rec->props.results_mode;
    if (mode == OLI_RESULTS_TABULAR || mode == OLI_RESULTS_GOVERNING || rec->loads.mode == GELENKLASTEN_MODE_NO_LOADS ||
        Count_Loaded_Gelenklasten_Rows(&rec->loads) <= 10) { // the combinations with forces
        Copy_Typverb_To_Sheet(rec);
        return 1;
    }
    const int ok = Show_Question_Box(0, TYPSHEET_MANY_BOX_W, TYPSHEET_MANY_BOX_H, nullptr, nullptr,
                                      Draw_Many_Combinations_Hint);
    if (Question_Box_Answered())
        Clear_Many_Combinations_Flag();
    Copy_Typverb_To_Sheet(rec);
    if (ok != 1) {
        Set_Message_Title(action == TYPSHEET_PRINT ? "Drucken" : "Vorschau");
        PrintMessage("%s", action == TYPSHEET_PRINT ? "Das Drucken wurde abgebrochen, es wurde nichts gedruckt."
                                                    : "Die Vorschau wurde abgebrochen, es wird nichts angezeigt.");
    }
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
// says so and 0. A PDF beside it follows the list (made anew, or removed
// with a box saying so), unless the caller makes it itself (a preview, a
// print).
static int write_print_list_reported(bool pdf_follows = true)
{
    if (Write_Print_List() == 0) {
        char line[400];
        char name[FILE_NAME_MAX + 1];
        if (pdf_follows && Follow_Print_List_With_PDF(line, (int)sizeof line) >= LIST_PDF_REMOVED) {
            Set_Message_Title("Ausgabeliste");
            PrintMessage("Die Ausgabeliste %s wurde neu geschrieben.%s", print_list_name(name), line);
        }
        return 1;
    }
    char name[FILE_NAME_MAX + 1];
    report_unwritten("Die Ausgabeliste kann nicht geschrieben werden:", print_list_name(name),
                     "Sie wird daher nicht angezeigt, gedruckt oder geplottet.");
    return 0;
}

// Preview (2), print (3) and plot (4).
static void show_print_list(int action)
{
    TypverbRecord *rec = Get_Typverb_Record();
    if (action != TYPSHEET_PLOT && !many_combinations_accepted(rec, action))
        return;
    Keep_Sheet_Output_Files();
    // The preview and the print make the PDF from the list themselves.
    if (!write_print_list_reported(action == TYPSHEET_PLOT))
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
    // An input file that could not be read at the start is kept first.
    FILE *f = path && Keep_Unreadable_Input_File() ? Replace_File_Open(&replace, path) : nullptr;
    Copy_Sheet_To_Typverb(rec);
    int saved = 0;
    if (f) {
        // A replaced dimension the user did not confirm is written as the
        // file had it.
        const double page_value = rec->entry.chosen;
        rec->entry.chosen = Chosen_Dimension_To_Save(page_value);
        // and the file's spelling of the entry's bolt size
        char page_bolt[sizeof rec->entry.bolt_size];
        std::memcpy(page_bolt, rec->entry.bolt_size, sizeof page_bolt);
        if (rec->entry.number == file_bolt.number && Same_Typverb_Bolt_Size(file_bolt.text, page_bolt))
            std::memcpy(rec->entry.bolt_size, file_bolt.text, sizeof page_bolt);
        int ok = Write_Typverb(f, rec) == IO_OK;
        rec->entry.chosen = page_value;
        std::memcpy(rec->entry.bolt_size, page_bolt, sizeof page_bolt);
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

// Saved with refused combinations (a compression the ECCS rules do not take):
// the connection was calculated, those combinations were not verified. The
// box names them with their reasons, as the page and the print list do, and
// says that the others were calculated; 0 when the calculation failed for
// another reason (the record's error text says it then).
static int report_refused_combinations(const TypverbRecord *rec)
{
    if (rec->error != TYPVERB_CALC_FAILED)
        return 0;
    const TypverbNotes notes = Get_Typverb_Notes(rec);
    if (notes.refusals == 0)
        return 0;
    std::string lines;
    std::vector<int> refused;
    for (size_t i = notes.lines.size() - notes.refusals; i < notes.lines.size(); ++i) {
        std::string line = notes.lines[i];
        if (line.size() >= 3 && line.compare(line.size() - 3, 3, " !!") == 0)
            line.resize(line.size() - 3);
        lines += line + "\n";
        int number = 0;
        if (std::sscanf(line.c_str(), "Lk %d:", &number) == 1 &&
            std::find(refused.begin(), refused.end(), number) == refused.end())
            refused.push_back(number);
    }
    const int others = Count_Loaded_Gelenklasten_Rows(&rec->loads) - (int)refused.size();
    if (others <= 0) {
        lines.pop_back(); // the last line's end
        Set_Message_Title(TYPSHEET_SAVED_TITLE);
        PrintMessage("Die Eingabe ist gespeichert.\n%s, keine Lastkombination wird nachgewiesen:\n%s",
                     TYPVERB_FAILED_TEXT, lines.c_str());
        return 1;
    }
    char which[80];
    if (refused.size() == 1)
        std::snprintf(which, sizeof which, "eine Lastkombination wird nicht nachgewiesen");
    else
        std::snprintf(which, sizeof which, "%d Lastkombinationen werden nicht nachgewiesen", (int)refused.size());
    char rest[96];
    if (others == 1)
        std::snprintf(rest, sizeof rest, "Die übrige Lastkombination ist berechnet");
    else
        std::snprintf(rest, sizeof rest, "Die übrigen %d Lastkombinationen sind berechnet", others);
    Set_Message_Title(TYPSHEET_SAVED_TITLE);
    PrintMessage("Die Eingabe ist gespeichert.\n%s, %s:\n%s%s (s. Druckliste).", TYPVERB_FAILED_TEXT, which,
                 lines.c_str(), rest);
    return 1;
}

// "Ende": the end dialog, and saving when the user asked for it.
static int end_work(void)
{
    const int choice = Show_End_Dialog();
    if (choice == 1) {
        // Should saving fail and the user end without saving, the files
        // written here are put back.
        Keep_Sheet_Output_Files();
        (void)write_print_list_reported(); // the input is saved whether or not its print list could be written
        if (!save_input_file(Get_Typverb_Record()))
            return TYPSHEET_GO_ON; // nothing lost: the user may try again or end without saving
        // Saved without a force to check, or a connection that cannot be
        // calculated: said in the same box, and ended as its refresh ends.
        const bool no_loads = Typverb_Has_No_Loads(Get_Typverb_Record());
        const bool not_calculated = Get_Typverb_Record()->error != TYPVERB_CALC_OK;
        if (no_loads) {
            Set_Message_Title(TYPSHEET_SAVED_TITLE);
            PrintMessage("Die Eingabe ist gespeichert.\n%s:\ndie Lastfalltabelle enthält keine Lastkombination mit "
                         "Schnittgrößen.",
                         TYPVERB_NO_LOADS_TEXT);
        } else if (not_calculated && !report_refused_combinations(Get_Typverb_Record())) {
            Set_Message_Title(TYPSHEET_SAVED_TITLE);
            PrintMessage("Die Eingabe ist gespeichert.\nDer Anschluss kann nicht berechnet werden:\n%s.",
                         Get_Typverb_Calc_Error()[0] ? Get_Typverb_Calc_Error() : "s. Druckliste");
        }
        Leave_Typverb_Sheet();
        // The outcome of the batch refresh of what was saved.
        return no_loads || not_calculated ? TYPSHEET_LEAVE_SAVED_NOT_CALCULATED : TYPSHEET_LEAVE_SAVED;
    }
    if (choice == 0) {
        Restore_Sheet_Output_Files();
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
