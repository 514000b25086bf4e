// Section forces from the host's selection tool.
#include "vyrlib/vyrcut.h"

#include "host/hostenv.h"
#include "host/hostfile.h"
#include "host/hostmsg.h"
#include "host/hostproc.h"
#include "vyrlib/vyrmem.h"
#include "vyrlib/vyrstdio.h"
#include "vyrlib/vyrtext.h"

#include <cstring>

// Runs an external program for a chosen component and parses the file it leaves in TEMP into one
// module-wide table. The public import functions end in import_cut_results, which settles the
// component, prepares the data file and command line, waits for the program and hands the opened
// result to one of two parsers. A parser fills state and sets its valid flag once the rows are
// complete; the row getters answer from state while that flag is set. Texts and objects handed out
// belong to state and live until the next import or free.
static const char CUT_SRC[] = "vyrlib/vyrcut";
// The literal is split after \xDF because the following "e" is a hex digit and would otherwise be
// taken into the escape.
static const char TOOL_TITLE[] = "VYR - Schnittgr\xF6\xDF" "enauswahl"; // Windows-1252 bytes
// The title length counts Windows-1252 bytes: 6 for "VYR - " and 20 for the word, so it must
// change together with TOOL_TITLE.
enum { TOOL_TITLE_LEN = 26, PATH_SIZE = 260, NUMBER_TEXT = 16 };

struct CutImportState {
    // A borrowed pointer, not a copy, so the component must stay alive while it is remembered
    // here. Free_Cut_Import leaves it set, which lets a later import offer the same component
    // again.
    HostComponentInfo *last_component;
    int cut_count;
    // Owned by this module; an entry within cut_count is null when its object could not be read.
    VYRExportObject *cut_objects[CUT_MAX_CUTS];
    // Rows belonging to each cut; after a multi-cut import they add up to row_count.
    int cut_rows[CUT_MAX_CUTS];
    CutResultRow *rows;
    // Set when all rows were read. The row getters treat the table as empty while it is 0, even if
    // rows are allocated.
    int valid;
    int values_per_row;
    int row_count;
};

static CutImportState state;

int Check_Force_Selection_Tool(void)
{
    const char *exec = VYRGetEnv("EXEC");
    if (!exec)
        return 0;
    char program[PATH_SIZE];
    // snprintf answers the length the full text needs, so a result of PATH_SIZE or more means a
    // cut-off path, which is refused instead of tested.
    int n = snprintf(program, sizeof program, "%s\\Kelvrin.exe", exec);
    return n > 0 && n < (int)sizeof program && _access(program, 1) == 0;
}

static char *copy_or_none(const char *text)
{
    // An empty text is stored as null, so the text getters answer null for it and not "".
    return (text && *text) ? Strdup_Block(CUT_SRC, __LINE__, "text", text) : nullptr;
}

void Free_Cut_Results(void)
{
    if (state.rows) {
        // Walks all allocated rows, including those a failed import never reached; their pointers
        // are still null from the zeroed allocation.
        for (int r = 0; r < state.row_count; r++) {
            CutResultRow &row = state.rows[r];
            Free_Block(CUT_SRC, __LINE__, "values", row.values);
            Free_Block(CUT_SRC, __LINE__, "text", row.text1);
            Free_Block(CUT_SRC, __LINE__, "text", row.text2);
            for (char *t : row.info)
                Free_Block(CUT_SRC, __LINE__, "text", t);
        }
        Free_Block(CUT_SRC, __LINE__, "rows", state.rows);
    }
    state.rows = nullptr;
    state.row_count = 0;
    state.values_per_row = 0;
    state.valid = 0;
}

void Free_Cut_Import(void)
{
    Free_Cut_Results();
    // Goes over the whole table and not just cut_count entries, so nothing depends on how far a
    // parser got before it failed.
    for (VYRExportObject *&obj : state.cut_objects) {
        Free_Export_Object(obj);
        obj = nullptr;
    }
    for (int &n : state.cut_rows)
        n = 0;
    state.cut_count = 0;
}

void Reset_Cut_Import(void)
{
    Free_Cut_Import();
    state.last_component = nullptr;
}

// A quoted text of a row (at most HOST_TOOL_TEXT_MAX characters; the rest of
// a longer one is skipped): its copy in *out (none for an empty text), 0
// without an opening quote.
static int read_row_text(FILE *fp, char **out)
{
    char text[HOST_TOOL_TEXT_MAX + 1];
    int n = Read_Long_Quoted_String(fp, text);
    if (n < 0)
        return 0;
    if (n == HOST_TOOL_TEXT_MAX) {
        int c;
        // The end of the file also ends the skip, otherwise a text without its closing quote would
        // loop forever.
        do
            c = fgetc(fp);
        while (c != EOF && c != Quote_Close_Char);
    }
    *out = copy_or_none(text);
    return 1;
}

// Allocates the empty rows and reads them; 1 when every row was read.
static int read_rows(FILE *fp, int rows, int values)
{
    state.rows = static_cast<CutResultRow *>(Alloc_Zeroed_Block(CUT_SRC, __LINE__, "rows", (size_t)rows,
                                                                 sizeof(CutResultRow)));
    if (!state.rows)
        return 0;
    // The count is stored before any row is read, so that Free_Cut_Results can release a table
    // that is only partly filled.
    state.row_count = rows;
    state.values_per_row = values;
    for (int r = 0; r < rows; r++) {
        CutResultRow &row = state.rows[r];
        row.values = static_cast<float *>(Alloc_Zeroed_Block(CUT_SRC, __LINE__, "values", (size_t)values,
                                                             sizeof(float)));
        if (!row.values)
            return 0;
        for (int v = 0; v < values; v++)
            if (fscanf(fp, "%f", &row.values[v]) != 1)
                return 0; // a malformed number ends the import
        if (fscanf(fp, "%d%f", &row.int_value, &row.float_value) != 2)
            return 0;
        if (!read_row_text(fp, &row.text1) || !read_row_text(fp, &row.text2))
            return 0;
    }
    return 1;
}

static int read_cut_multi_results(FILE *fp, int n)
{
    // The upper limit protects cut_objects and cut_rows, which hold CUT_MAX_CUTS entries.
    if (!fp || n < 1 || n > CUT_MAX_CUTS)
        return 0;
    int unused = 0;
    if (!Find_Keyword_and_Int("MULTICUT", fp, &unused))
        return 0;
    int count = 0;
    // The number of cuts in the file must be the one asked for; a file with 2 cuts is refused when
    // n is 3.
    if (fscanf(fp, "%d", &count) != 1 || count != n)
        return 0;
    state.cut_count = n;
    for (int k = 0; k < n; k++)
        state.cut_objects[k] = Read_Export_Object(fp); // an unreadable object stays none
    // The search for the results starts again at the top, wherever reading the objects has left
    // the file position.
    rewind(fp);
    if (!Find_Keyword_and_Int("RESULTS", fp, &unused))
        return 0;
    long rows = 0;
    for (int k = 0; k < n; k++) {
        if (fscanf(fp, "%d", &state.cut_rows[k]) != 1 || state.cut_rows[k] < 0)
            return 0;
        rows += state.cut_rows[k];
    }
    // A row holds the values of all cuts side by side: 3 cuts give 18 floats. CUT_MAX_VALUES
    // limits the one-cut format alone.
    int values = CUT_VALUES_PER_CUT * n;
    if (rows <= 0 || rows > CUT_MAX_ROWS)
        return 0;
    if (!read_rows(fp, (int)rows, values))
        return 0;
    state.valid = 1;
    return state.row_count;
}

int Read_Cut_Multi_Results(FILE *fp, int n)
{
    // Both public parsers empty the module first, so cuts of an earlier multi-cut import cannot
    // remain beside one-cut rows.
    Free_Cut_Import();
    const int rows = read_cut_multi_results(fp, n);
    if (!state.valid)
        Free_Cut_Import();   // a refused file leaves no cuts, rows or counts behind
    return rows;
}

static int read_cut_results(FILE *fp)
{
    if (!fp)
        return 0;
    int unused = 0, rows = 0, values = 0;
    // The number after "V:" must be present but is not evaluated.
    if (fscanf(fp, "V:%d", &unused) != 1)
        return 0;
    if (fscanf(fp, "%d%d", &rows, &values) != 2 || rows <= 0 || values <= 0 || rows > CUT_MAX_ROWS ||
        values > CUT_MAX_VALUES)
        return 0;
    if (!read_rows(fp, rows, values))
        return 0;
    // The rows count as valid before the info block is looked at: a file without info texts, or
    // with a broken info block, is still accepted.
    state.valid = 1;
    int info_rows = 0;
    if (fscanf(fp, "%d Info", &info_rows) != 1 || info_rows != rows)
        return state.row_count;
    for (int r = 0; r < rows; r++)
        for (char *&info : state.rows[r].info)
            if (!read_row_text(fp, &info))
                return state.row_count; // keeps what was read
    return state.row_count;
}

int Read_Cut_Results(FILE *fp)
{
    Free_Cut_Import();
    const int rows = read_cut_results(fp);
    if (!state.valid)
        Free_Cut_Import();
    return rows;
}

static void show_lines(const char *const *lines, int n)
{
    Init_Message();
    for (int k = 0; k < n; k++)
        Fill_Message(lines[k]);
    (void)Draw_Message(); // an information only: no answer is asked for
}

// Settles the component in three steps: the one passed in, then the remembered one if the user
// agrees, then the picker. A cancelled picker answers null and leaves the remembered component as
// it was.
static HostComponentInfo *choose_component(HostComponentInfo *component)
{
    if (component)
        return state.last_component = component;
    if (state.last_component) {
        char line[HOST_COMPONENT_TEXT + 4];
        snprintf(line, sizeof line, "(%s)", state.last_component->name);
        Init_Message();
        Fill_Message("Gleiches Bauteil");
        Fill_Message(line);
        Fill_Message("wie zuvor?");
        if (Answer_is_Yes(1))
            return state.last_component;
    }
    HostComponentInfo *chosen = Select_Host_Component(3);
    if (chosen)
        state.last_component = chosen;
    return chosen;
}

// Both variants; n < 0 is the one-cut tool.
static int import_cut_results(HostComponentInfo *component, int a, int b, int c, int d, int n,
                              const char *const *labels)
{
    // Old rows go before the first check, so an import that stops early cannot show them as its
    // own.
    Free_Cut_Results();
    if (n > CUT_MAX_CUTS) {
        printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
        return 0; // the per-cut tables hold CUT_MAX_CUTS entries
    }
    const char *temp = VYRGetEnv("TEMP");
    if (!temp)
        return 0;
    HostComponentInfo *info = choose_component(component);
    if (!info)
        return 0;
    char ex2[PATH_SIZE], result[PATH_SIZE], program[PATH_SIZE];
    int extracted = 0;
    int len;
    if (info->packed) {
        if (Extract_Archive_File(info->archive_path, "AAAA.EX2", temp) != EXTRACT_OK)
            return 0; // no data file for the tool: the import stops
        extracted = 1;
        len = snprintf(ex2, sizeof ex2, "%s\\AAAA.EX2", temp);
    } else {
        len = snprintf(ex2, sizeof ex2, "%s.EX2", info->base_path);
    }
    // Deletes the data file just when it was unpacked into TEMP; for an unpacked component ex2
    // names the component's own file, which must stay. Each exit after this point has to call it.
    auto drop_ex2 = [&]() {
        if (extracted)
            (void)DeleteFileA(ex2); // a left-over copy only
    };
    if (len < 0 || len >= (int)sizeof ex2) {
        drop_ex2();
        return 0;
    }
    char numbers[5][NUMBER_TEXT];
    snprintf(numbers[0], NUMBER_TEXT, "%d", a);
    snprintf(numbers[1], NUMBER_TEXT, "%d", b);
    snprintf(numbers[2], NUMBER_TEXT, "%d", c);
    snprintf(numbers[3], NUMBER_TEXT, "%d", d);
    snprintf(numbers[4], NUMBER_TEXT, "%d", n);
    if (FindVYRWindow(TOOL_TITLE, TOOL_TITLE_LEN)) {
        static const char *const lines[] = {"Das VYR-Werkzeug zur Auswahl von Schnittgrößen-",
                                            "sätzen ist bereits aktiv. Bitte schließen Sie",
                                            "das Fenster und versuchen es erneut."};
        show_lines(lines, 3);
        drop_ex2();
        return 0;
    }
    const char *exec = VYRGetEnv("EXEC");
    // The result path is not among the arguments, so this name has to be the one the tool writes
    // by itself.
    if (!exec || snprintf(program, sizeof program, "%s\\Kelvrin.exe", exec) >= (int)sizeof program ||
        snprintf(result, sizeof result, "%s\\Kelvrin.res", temp) >= (int)sizeof result) {
        drop_ex2();
        return 0;
    }
    // Room for 6 fixed arguments, the cut count, CUT_MAX_CUTS labels and the closing null: 6 + 1 +
    // 10 + 1 = 18.
    const char *argv[8 + CUT_MAX_CUTS] = {program, ex2, numbers[0], numbers[1], numbers[2], numbers[3]};
    int argc = 6;
    // The one-cut tool gets neither count nor labels. With n = 3 the list grows to 6 + 1 + 3 = 10
    // entries and the null goes to argv[10].
    if (n > 0) {
        argv[argc++] = numbers[4];
        // A missing label becomes an empty argument, because a null would end the list there and
        // drop the labels after it.
        for (int k = 0; k < n; k++)
            argv[argc++] = (labels && labels[k]) ? labels[k] : "";
    }
    argv[argc] = nullptr;
    (void)DeleteFileA(result); // an earlier run's file must never be read as this one's
    // Writes out buffered output before the new process starts, so that it finds complete files on
    // disk.
    _flushall();
    int pid = VYRSpawnv(VYR_SPAWN_NOWAIT, program, argv);
    if (pid < 0) {
        static const char *const lines[] = {"Das VYR-Werkzeug zur Auswahl von Schnittgrößen",
                                            "konnte nicht gestartet werden."};
        show_lines(lines, 2);
        drop_ex2();
        return 0;
    }
    const int answered = Show_Tool_Wait_Box("Bitte wählen Sie Schnittgrößen aus", 34, TOOL_TITLE, TOOL_TITLE_LEN, pid, -110);
    // The unpacked copy may go only now, since the tool can read it for as long as the box waits.
    drop_ex2();
    if (!answered) {
        // A stopped tool's result is no choice.
        (void)DeleteFileA(result);
        return 0;
    }
    FILE *fp = Stdio_Fopen(result, "r");
    if (!fp) {
        static const char *const lines[] = {"Das VYR-Werkzeug zur Auswahl von Schnittgrößen",
                                            "hat keine Schnittgrößen geliefert."};
        show_lines(lines, 2);
        return 0;
    }
    int rows = n >= 0 ? Read_Cut_Multi_Results(fp, n) : Read_Cut_Results(fp);
    fclose(fp);
    // The valid flag decides, not the file's existence: a refused file gives 0.
    return state.valid ? rows : 0;
}

int Import_BeamCutMultiResults0(HostComponentInfo *component, int a, int b, int c, int d, int n,
                                const char *const *labels)
{
    // A negative n selects the one-cut tool inside import_cut_results, so it is turned into 0
    // here, which the multi-cut parser refuses.
    return import_cut_results(component, a, b, c, d, n < 0 ? 0 : n, labels);
}

int Import_BeamCutMultiResults_Ask(int a, int b, int c, int d, int n, const char *const *labels)
{
    return Import_BeamCutMultiResults0(nullptr, a, b, c, d, n, labels);
}

int Import_BeamCutResults0(HostComponentInfo *component, int a, int b, int c, int d)
{
    return import_cut_results(component, a, b, c, d, -1, nullptr);
}

int Import_BeamCutResults_Ask(int a, int b, int c, int d)
{
    return Import_BeamCutResults0(nullptr, a, b, c, d);
}

static const CutResultRow *valid_row(int row)
{
    // The single check behind the row getters: an index out of range or a table that is not valid
    // gives null, and the getter then answers its zero or null.
    return (state.valid && state.rows && row >= 0 && row < state.row_count) ? &state.rows[row] : nullptr;
}

int Get_Cut_Result_Forces(int row, float *floats, int size)
{
    const CutResultRow *r = valid_row(row);
    if (!r || !floats || size <= 0)
        return 0;
    // Copies the smaller of both counts: with 18 values in a row and room for 6, the first 6 are
    // copied and 6 is answered.
    int n = state.values_per_row < size ? state.values_per_row : size;
    memcpy(floats, r->values, sizeof(float) * (size_t)n);
    return n;
}

int Get_Cut_Values_Per_Row(void) { return state.valid ? state.values_per_row : 0; }

int Get_Cut_Result_Int(int row)
{
    const CutResultRow *r = valid_row(row);
    return r ? r->int_value : 0;
}

float Get_Cut_Result_Float(int row)
{
    const CutResultRow *r = valid_row(row);
    return r ? r->float_value : 0.0f;
}

const char *Get_Cut_Result_Text1(int row)
{
    const CutResultRow *r = valid_row(row);
    return r ? r->text1 : nullptr;
}

const char *Get_Cut_Result_Text2(int row)
{
    const CutResultRow *r = valid_row(row);
    return r ? r->text2 : nullptr;
}

static const char *info_of(int row, int k)
{
    const CutResultRow *r = valid_row(row);
    // k is not checked here; the five callers below pass 0 to 4, matching the info array.
    return r ? r->info[k] : nullptr;
}

const char *Get_Cut_Result_Info(int row) { return info_of(row, 0); }
const char *Get_Cut_Result_Info2(int row) { return info_of(row, 1); }
const char *Get_Cut_Result_Info3(int row) { return info_of(row, 2); }
const char *Get_Cut_Result_Info4(int row) { return info_of(row, 3); }
const char *Get_Cut_Result_Info5(int row) { return info_of(row, 4); }

VYRExportObject *Get_Cut_Object(int k)
{
    // Bounded by cut_count, not by CUT_MAX_CUTS; after a one-cut import cut_count is 0 and each
    // index answers null.
    return (k >= 0 && k < state.cut_count) ? state.cut_objects[k] : nullptr;
}

int Get_Cut_Row_Count(int k)
{
    return (k >= 0 && k < state.cut_count) ? state.cut_rows[k] : 0;
}

const char *Get_Cut_Component_Path(void)
{
    return state.last_component ? state.last_component->base_path : nullptr;
}
