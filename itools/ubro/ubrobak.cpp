// Tools library: backup files.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ubro/ubrobak.h"

#include "host/hostfile.h"
#include "host/hostmsg.h"
#include "host/sheet/hostsheet.h"
#include "itools/ubro/ubromsg.h"
#include "vyrlib/vyrfile.h"
#include "vyrlib/vyrstdio.h"

#include <cstring>

namespace {

// One instance holds the whole backup setup, so a second Init call replaces the first. An empty
// name means "no such file": File_Exists gives 0 for it and write_state refuses it.
struct BackupState {
    int enabled;
    // Both callbacks get an open stream and return 0 for success; the code here opens and closes
    // the file around them.
    BackupIoFct reader;
    BackupIoFct writer;
    char backup[BACKUP_NAME_SIZE];
    char calc_backup[BACKUP_NAME_SIZE];
    char compare[BACKUP_NAME_SIZE];
    char current[BACKUP_NAME_SIZE];
    // Only tested for existence, in Differs_From_Calc_Backup; its contents are not compared.
    char second[BACKUP_NAME_SIZE];
};

BackupState g_backup = {1, nullptr, nullptr, "", "", "", "", ""};

} // namespace

// "%s%s%s" into buf; false (buf empty) when it does not fit.
static bool compose(char *buf, const char *a, const char *b, const char *c)
{
    // The return value is the full length without the terminating zero, so n == BACKUP_NAME_SIZE
    // is already one character too long. A cut name could denote a different file, hence the
    // buffer is emptied instead.
    int n = std::snprintf(buf, BACKUP_NAME_SIZE, "%s%s%s", a ? a : "", b ? b : "", c ? c : "");
    if (n < 0 || n >= BACKUP_NAME_SIZE) {
        buf[0] = '\0';
        return false;
    }
    return true;
}

// The parts are joined without a separator, so dir must bring its own: "x/" and "a" give
// "x/a.bak", "x/a.clcbak" and "x/a.cmp". The enabled flag is not touched, so backups switched off
// stay off.
static IoResult init_backup(BackupIoFct reader, BackupIoFct writer, const char *dir, const char *name,
                            const char *current, const char *second, const char *file_dir)
{
    g_backup.reader = reader;
    g_backup.writer = writer;
    // Cleared first because the two names are composed only when given; otherwise those of an
    // earlier setup would survive.
    g_backup.current[0] = g_backup.second[0] = '\0';
    bool ok = compose(g_backup.backup, dir, name, ".bak") && compose(g_backup.calc_backup, dir, name, ".clcbak") &&
              compose(g_backup.compare, dir, name, ".cmp");
    if (ok && current)
        ok = compose(g_backup.current, file_dir, current, nullptr);
    if (ok && second)
        ok = compose(g_backup.second, file_dir, second, nullptr);
    // All or nothing: one name that is too long empties all five, so no later call works with half
    // a setup. Reader and writer stay set.
    if (!ok) {
        g_backup.backup[0] = g_backup.calc_backup[0] = g_backup.compare[0] = '\0';
        g_backup.current[0] = g_backup.second[0] = '\0';
    }
    return Io_Fail_If(!ok);
}

IoResult Init_Backup(BackupIoFct reader, BackupIoFct writer, const char *dir, const char *name, const char *current,
                     const char *second)
{
    return init_backup(reader, writer, dir, name, current, second, nullptr);
}

IoResult Init_Backup_In_Dir(BackupIoFct reader, BackupIoFct writer, const char *dir, const char *name,
                            const char *current, const char *second)
{
    return init_backup(reader, writer, dir, name, current, second, dir);
}

// The pointer leads into the shared state: its text changes with the next Init or Reset call.
const char *Get_Backup_File_Name(int which)
{
    switch (which) {
    case BACKUP_FILE:
        return g_backup.backup;
    case BACKUP_CALC_FILE:
        return g_backup.calc_backup;
    case BACKUP_COMPARE_FILE:
        return g_backup.compare;
    default:
        return "";
    }
}

// Lasts until Reset_Backup_State. From then on writes and reads of the backups fail, comparisons
// report a difference and the Remove functions leave the files alone.
void Disable_Backups(void)
{
    g_backup.enabled = 0;
}

void Disable_Backups_Twin(void)
{
    Disable_Backups();
}

int File_Exists(const char *name)
{
    // Mode 0 asks for existence only, not for read or write permission.
    return name && *name && _access(name, 0) == 0 ? 1 : 0;
}

int Backup_Exists(void)
{
    return File_Exists(g_backup.backup);
}

// The state written by the writer into the file, through a temporary file.
static IoResult write_state(const char *name)
{
    if (!g_backup.writer || !name || !*name)
        return IO_FAILED;
    FileReplace replace;
    FILE *f = Replace_File_Open(&replace, name);
    if (!f)
        return IO_FAILED;
    // A failed writer does not return early: the commit is told of it through written and still
    // concludes the replacement that was opened.
    const int written = g_backup.writer(f) == 0;
    return Io_Fail_If(Replace_File_Commit(&replace, written) != WRITE_OK);
}

// The enabled test sits here and not in write_state, whose other callers make it themselves before
// writing the comparison file.
IoResult Write_Backup_To(const char *name)
{
    if (!g_backup.enabled)
        return IO_FAILED;
    return write_state(name);
}

IoResult Write_Backup(void)
{
    return Write_Backup_To(g_backup.backup);
}

IoResult Write_Calc_Backup(void)
{
    return Write_Backup_To(g_backup.calc_backup);
}

// The caller owns the stream and has to close it.
FILE *Open_Backup(void)
{
    if (!g_backup.enabled || !Backup_Exists())
        return nullptr;
    return Stdio_Fopen(g_backup.backup, "r");
}

// Works without regard to the enabled flag. A failing reader may already have changed the
// program's state; nothing is rolled back here, only Check_Backup_Restore does that.
IoResult Read_File_With(BackupIoFct reader, const char *name)
{
    if (!reader || !File_Exists(name))
        return IO_FAILED;
    FILE *f = Stdio_Fopen(name, "r");
    if (!f)
        return IO_FAILED;
    const int r = reader(f);
    std::fclose(f);
    return Io_Fail_If(r != 0);
}

IoResult Read_Backup_With(BackupIoFct reader)
{
    return g_backup.enabled ? Read_File_With(reader, g_backup.backup) : IO_FAILED;
}

IoResult Read_Calc_Backup_With(BackupIoFct reader)
{
    return g_backup.enabled ? Read_File_With(reader, g_backup.calc_backup) : IO_FAILED;
}

// Whatever prevents the comparison counts as a difference, so DIFF_NONE means both files were read
// to the end and matched.
DiffResult Files_Differ(const char *a, const char *b)
{
    if (!g_backup.enabled || !a || !b)
        return DIFF_FOUND;
    FILE *fa = Stdio_Fopen(a, "r");
    if (!fa)
        return DIFF_FOUND;
    FILE *fb = Stdio_Fopen(b, "r");
    if (!fb) {
        std::fclose(fa);
        return DIFF_FOUND;
    }
    bool same = true;
    char ba[8192], bb[8192];
    for (;;) {
        const size_t na = std::fread(ba, 1, sizeof ba, fa);
        const size_t nb = std::fread(bb, 1, sizeof bb, fb);
        // The counts are compared first, so memcmp looks only at bytes that both reads delivered.
        if (na != nb || std::memcmp(ba, bb, na) != 0) {
            same = false;
            break;
        }
        // A short block is the end: 10000 equal bytes take rounds of 8192 and 1808. With exactly
        // 8192 a second round reads 0 from both and stops.
        if (na < sizeof ba)
            break;
    }
    // A read error also gives a short block and would otherwise pass for the end of equal files.
    if (std::ferror(fa) || std::ferror(fb))
        same = false;
    std::fclose(fa);
    std::fclose(fb);
    return Diff_If(!same);
}

// Compares the live state by writing it to the comparison file first, overwriting that file and
// leaving it on disk. A name equal to the comparison file would therefore be compared with itself.
DiffResult Differs_From_File(const char *name)
{
    if (!g_backup.enabled || write_state(g_backup.compare) != IO_OK)
        return DIFF_FOUND;
    return Files_Differ(name, g_backup.compare);
}

DiffResult Differs_From_Backup(void)
{
    return Differs_From_File(g_backup.backup);
}

DiffResult Differs_From_Current_File(void)
{
    return Differs_From_File(g_backup.current);
}

DiffResult Differs_From_Calc_Backup(void)
{
    if (!g_backup.enabled)
        return DIFF_FOUND;
    if (g_backup.second[0] && !File_Exists(g_backup.second))
        return DIFF_FOUND;
    return Differs_From_File(g_backup.calc_backup);
}

static void remove_file(const char *name)
{
    if (File_Exists(name))
        (void)VYRRemoveFile(name, 0); // a file that stays is found again at the next start
}

int Remove_Backup(void)
{
    if (g_backup.enabled)
        remove_file(g_backup.backup);
    return 0;
}

int Remove_Calc_Backup(void)
{
    if (g_backup.enabled)
        remove_file(g_backup.calc_backup);
    return 0;
}

int Remove_All_Backups(void)
{
    if (g_backup.enabled) {
        remove_file(g_backup.backup);
        remove_file(g_backup.calc_backup);
        remove_file(g_backup.compare);
    }
    return 0;
}

static int ask_for_backup(void)
{
    // An empty sheet first, so that the box stands over the program's frame.
    Define_Prop_Sheet(0, 0, 1, 1, 0, 0, nullptr, 20, -2);
    Activate_Prop_Sheet();
    Undefine_Prop_Sheet();
    Init_Message();
    Fill_Message("Es existiert noch eine temporäre Sicherung, die während");
    Fill_Message("der letzten Bearbeitung der Position angelegt wurde.");
    Fill_Message("Dies läßt auf einen irregulären Abbruch schließen.");
    Fill_Message("");
    Fill_Message("Soll die temporäre Sicherung anstelle der");
    Fill_Message("älteren regulären Sicherung geladen werden?");
    Set_Message_Symbol(3, 1, 0, 0);
    return Answer_is_Yes(1);
}

// Returns 1 only when the user wanted the backup and it could not be loaded; no backup, an
// identical one, a refusal and a successful load all give 0.
int Check_Backup_Restore(void)
{
    if (!Backup_Exists())
        return 0;
    // The current state in the comparison file: the test whether to ask, and
    // the copy that puts the live state back when a reader fails half way.
    bool have_state = false;
    // Stays true when the live state cannot be written: without a comparison the user decides.
    bool ask = true;
    if (g_backup.enabled && write_state(g_backup.compare) == IO_OK) {
        have_state = true;
        ask = Files_Differ(g_backup.backup, g_backup.compare) != DIFF_NONE;
    }
    int result = 0;
    bool keep_backup = false;
    if (ask && ask_for_backup()) {
        bool loaded = false;
        if (g_backup.enabled && g_backup.reader && Backup_Exists()) {
            FILE *f = Stdio_Fopen(g_backup.backup, "r");
            if (f) {
                loaded = g_backup.reader(f) == 0;
                std::fclose(f);
                // Must come before the clean-up below, which deletes the comparison file.
                if (!loaded && have_state)
                    (void)Read_File_With(g_backup.reader, g_backup.compare); // as good as it gets
            }
        }
        if (!loaded) {
            (void)Show_Error_Message("Datensatz der temporären Sicherung nicht lesbar"); // shown, not asked
            result = 1;
            keep_backup = true;
        }
    }
    // A refused or loaded backup is deleted, so the question does not come again; an unreadable
    // one is kept. The other two files go in each case.
    if (g_backup.enabled) {
        if (!keep_backup)
            remove_file(g_backup.backup);
        remove_file(g_backup.calc_backup);
        remove_file(g_backup.compare);
    }
    return result;
}

IoResult Copy_Text_File(const char *destination, const char *source)
{
    if (!destination || !source || !File_Exists(source))
        return IO_FAILED;
    // The copy function takes the source first, the reverse of this function's parameters.
    return Io_Fail_If(!VYRCopyFile(source, destination, 0));
}

// Forgets the names without deleting files, so Remove_All_Backups has to run before it if they are
// to go.
void Reset_Backup_State(void)
{
    g_backup = BackupState{1, nullptr, nullptr, "", "", "", "", ""};
}
