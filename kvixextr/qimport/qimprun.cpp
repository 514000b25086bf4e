// Section import from the sibling cross-section program.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "kvixextr/qimport/qimprun.h"

#include "host/hostenv.h"
#include "host/hostfile.h"
#include "host/hostmsg.h"
#include "host/hostproc.h"
#include "kvixextr/qimport/qimport.h"
#include "vyrlib/vyrmem.h"
#include "vyrlib/vyrstdio.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

// Runs the sibling cross-section program over an exchange file and turns its answer into a section
// record, and also writes such files itself from callbacks or a ready model. Import_VANO_Section
// clears the old file, sends the section if it fits the mask, waits, then reads the answer. The
// writers finish by reading their own file into a new section, so both ways pass the checks in
// read_exchange. The exchange name is shared by both, while run_status tells only how the last
// import went.
static const char SRC[] = "qimprun";
static char caller_name[100] = "7K-TARV";
static char exchange_name[100] = "XPRT.TMP";
// Holds the name last returned by Get_Qimport_Exchange_File_Name. Each call composes it anew in
// place, so a caller who needs it longer must copy it.
static char exchange_file[1100];
static int run_status = QIMPORT_RUN_OK;

enum { NAME_LENGTH = 24 };

void Set_Qimport_Caller_Name(const char *text)
{
    // Null keeps the old name, and a text over 99 characters is cut. The program receives the name
    // as an argument right after the file's path.
    if (text)
        std::snprintf(caller_name, sizeof caller_name, "%s", text);
}

void Set_Qimport_Exchange_Name(const char *text)
{
    if (text)
        std::snprintf(exchange_name, sizeof exchange_name, "%s", text);
}

const char *Get_Qimport_Exchange_File_Name(void)
{
    return Compose_Qimport_File_Name(exchange_name, exchange_file, (int)sizeof exchange_file) ? exchange_file
                                                                                                : nullptr;
}

int Get_Qimport_Run_Status(void)
{
    return run_status;
}

// The exchange file as the file system names it; 0 when it cannot be formed.
static int exchange_path(char *path, size_t size)
{
    const char *name = Get_Qimport_Exchange_File_Name();
    return name && Stdio_Resolve_Path(name, path, size) >= 0;
}

static void empty_section(QimportSection *s)
{
    // Clears only the content: the record keeps its mark and its place in the list.
    Free_Block(SRC, __LINE__, "QimportSection text", s->text);
    s->text = nullptr;
    s->kind = 0;
    s->size = 0;
    s->name[0] = '\0';
}

// The file's head (OBJECT, kind, name) and its whole text into the record's
// fields; 1, or 0 with the fields untouched.
static int read_exchange(FILE *f, int *kind, char *name, char **text, int *size)
{
    int k = 0, a = 0, b = 0;
    char quoted[100];
    if (!Find_Keyword_Line(f, "OBJECT", 1) || std::fscanf(f, "%d%d%d", &k, &a, &b) != 3 || (k != 1 && k != 2))
        return 0;
    // The name must have exactly 24 characters, which with the terminator makes the 25 bytes
    // copied below.
    const int n = Read_Quoted_String(f, quoted);
    if (n != NAME_LENGTH || !Check_Qimport_Name_Bytes(quoted, n))
        return 0;
    if (std::fseek(f, 0, SEEK_END) != 0)
        return 0;
    const long length = std::ftell(f);
    if (length < 0 || length > QIMPORT_TEXT_MAX)
        return 0;
    std::rewind(f);
    char *t = static_cast<char *>(Alloc_Block(SRC, __LINE__, "QimportSection text", (size_t)length + 1));
    if (!t)
        return 0;
    // The size follows the bytes really read, plus the terminator: 500 bytes give 501. The rewind
    // is needed because the length was found by moving to the file's end.
    const size_t got = std::fread(t, 1, (size_t)length, f);
    t[got] = '\0';
    *kind = k;
    std::memcpy(name, quoted, NAME_LENGTH + 1);
    *text = t;
    *size = (int)got + 1;
    return 1;
}

int Read_Qimport_Exchange_File(QimportSection *section)
{
    if (!section)
        return 0;
    // Emptied before reading, so a failure leaves an empty record and not the old section.
    // Import_VANO_Section instead empties its target only once the answer is good.
    empty_section(section);
    const char *name = Get_Qimport_Exchange_File_Name();
    FILE *f = name ? Stdio_Fopen(name, "rb") : nullptr;
    if (!f)
        return 0;
    const int ok = read_exchange(f, &section->kind, section->name, &section->text, &section->size);
    std::fclose(f);
    return ok;
}

static void remove_exchange_file(void)
{
    char path[1100];
    if (exchange_path(path, sizeof path))
        (void)_unlink(path); // checked by the callers where it matters
}

static int fail(int status)
{
    // The result is always 0, so a caller can set the status and fail in one statement.
    run_status = status;
    return 0;
}

// Removes the old exchange file and writes the section's text into a new
// one when it is to go along (its bytes kept in *sent); 1, or 0 (status set).
static int prepare_exchange(const char *path, int mask, const QimportSection *section, std::string *sent)
{
    (void)_unlink(path);
    if (_access(path, 0) == 0)
        return fail(QIMPORT_RUN_NO_EXCHANGE); // an old result must never count as this one
    // The mask is tested as a set of kind bits: 3 admits both kinds, while 2 holds back a section
    // of kind 1. Having nothing to send is no failure; the program then starts without a file and
    // *sent stays empty.
    if (!section || !(mask & section->kind) || !section->text || section->size < 1)
        return 1;
    FILE *f = std::fopen(path, "wb");
    if (!f)
        return fail(QIMPORT_RUN_NO_EXCHANGE);
    const size_t n = std::strlen(section->text) < (size_t)section->size - 1 ? std::strlen(section->text)
                                                                            : (size_t)section->size - 1;
    int ok = std::fwrite(section->text, 1, n, f) == n;
    sent->assign(section->text, n);
    // fclose stands first so that the file is closed even after a failed write; its own result
    // counts because buffered bytes may fail to be written only here.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
        (void)_unlink(path);
        return fail(QIMPORT_RUN_NO_EXCHANGE);
    }
    return 1;
}

// Starts the program and waits for its user: 1 when it ended, else 0
// (status set).
static int run_program(const char *program, const char *const argv[])
{
    Init_Message();
    Fill_Message("    Warte auf");
    Fill_Message("    7K-VANO");
    Fill_Message(" ");
    Set_Message_Symbol(4, 1, 10, 10);
    Show_Message();
    // Started without waiting, so that the wait can be limited by Host_Wait_Tool. The message is
    // taken down before the result is looked at, which removes it on every path.
    const int pid = VYRSpawnv(VYR_SPAWN_NOWAIT, program, argv);
    int status = 0;
    const int waited = pid < 0 ? HOST_WAIT_FAILED : Host_Wait_Tool(pid, Host_Get_Person_Wait_Limit(), &status);
    Quit_Message();
    if (pid < 0 || waited == HOST_WAIT_FAILED)
        return fail(QIMPORT_RUN_NOT_STARTED);
    if (waited == HOST_WAIT_TIMED_OUT) {
        PrintMessage("7K-VANO hat nach %d min nicht geantwortet und wurde beendet.",
                     Host_Get_Person_Wait_Limit() / 60000);
        return fail(QIMPORT_RUN_TIMED_OUT);
    }
    return 1;
}

QimportSection *Import_VANO_Section(int mask, QimportSection *section)
{
    // Every null return below goes with a status other than OK, and the given section is changed
    // only after a complete answer has been read.
    run_status = QIMPORT_RUN_OK;
    const char *exec = VYRGetEnv("EXEC");
    char program[1100], path[1100];
    // A path that does not fit the buffer counts as a missing program, since a cut one would name
    // something else.
    const int n = exec ? std::snprintf(program, sizeof program, "%s\\7K-VANO\\V.EXE", exec) : -1;
    if (n < 0 || n >= (int)sizeof program || _access(program, 0) != 0) {
        Init_Message();
        Fill_Message("INSTALLATIONSFEHLER ?");
        Fill_Message("▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀");
        Fill_Message("Das Programm 7K-VANO");
        Fill_Message("ist nicht verfügbar.");
        (void)Draw_Message(); // the box has only its OK
        run_status = QIMPORT_RUN_NO_PROGRAM;
        return nullptr;
    }
    // The program waits for its user: refresh mode never starts it.
    if (Host_Get_Person_Wait_Limit() <= 0) {
        run_status = QIMPORT_RUN_REFRESH;
        return nullptr;
    }
    if (!exchange_path(path, sizeof path)) {
        run_status = QIMPORT_RUN_NO_EXCHANGE;
        return nullptr;
    }
    // Stays empty when no section goes along; later the answer is compared with it to tell a new
    // section from the returned one.
    std::string sent;
    if (!prepare_exchange(path, mask, section, &sent))
        return nullptr;
    char mask_text[16];
    std::snprintf(mask_text, sizeof mask_text, "%d", mask);
    const char *argv[] = {program, path, caller_name, mask_text, Get_Orvanel_Available() ? "1" : "0", nullptr};
    if (!run_program(program, argv)) {
        // After a failed start or a timeout the file may still hold the section that was sent,
        // which a later Read_Qimport_Exchange_File would take for a result.
        remove_exchange_file();
        return nullptr;
    }
    FILE *f = Stdio_Fopen(path, "rb");
    if (!f) {
        run_status = QIMPORT_RUN_NO_RESULT;
        return nullptr;
    }
    int kind = 0, size = 0;
    char name[NAME_LENGTH + 1];
    char *text = nullptr;
    const int ok = read_exchange(f, &kind, name, &text, &size);
    std::fclose(f);
    if (!ok) {
        run_status = QIMPORT_RUN_BAD_RESULT;
        return nullptr;
    }
    // The section that went along, come back as it was sent, is no answer:
    // the program wrote nothing.
    if (!sent.empty() && (size_t)size - 1 == sent.size() && std::memcmp(text, sent.data(), sent.size()) == 0) {
        Free_Block(SRC, __LINE__, "QimportSection text", text);
        run_status = QIMPORT_RUN_NO_RESULT;
        return nullptr;
    }
    // A given section is refilled in place, so pointers to it stay valid; otherwise a new record
    // is made. The old text is freed before the new block is handed over, and from then on the
    // record owns that block.
    QimportSection *target = section ? section : New_Qimport_Section();
    if (!target) {
        Free_Block(SRC, __LINE__, "QimportSection text", text);
        run_status = QIMPORT_RUN_BAD_RESULT;
        return nullptr;
    }
    empty_section(target);
    target->kind = kind;
    target->size = size;
    std::memcpy(target->name, name, NAME_LENGTH + 1);
    target->text = text;
    return target;
}

// --- writers ---

// The name line's 24 characters: the given name, else the component's basic
// name, else "QImport"; 0 when it could not be read back exactly.
static int object_name(const char *given, char out[NAME_LENGTH + 1])
{
    const char *name = given ? given : CurOb_Basicname();
    // Pads with blanks or cuts to exactly 24 bytes, the length read_exchange insists on: a name of
    // 6 gets 18 blanks.
    std::snprintf(out, NAME_LENGTH + 1, "%-24.24s", name ? name : "QImport");
    return Check_Qimport_Name_Bytes(out, NAME_LENGTH);
}

static int finite_all(const double *v, int n)
{
    // NaN and infinity are refused because fprintf would write them as words instead of numbers.
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(v[i]))
            return 0;
    return 1;
}

// OBJECT, the numbers, the name.
static int write_head(FILE *f, int object_number, const char *name)
{
    const int n = object_number > 0 ? object_number : 1001;
    return std::fprintf(f, "\nOBJECT\n%d %d %d\n«%s»\n", 1, n - 1, n, name) > 0;
}

// Reads the written file into a new section at the end of the list.
static QimportSection *read_written(void)
{
    QimportSection *s = New_Qimport_Section();
    // The new record exists before the file is read, so on failure it is freed, or an empty
    // section would stay behind.
    if (s && !Read_Qimport_Exchange_File(s)) {
        Free_Qimport_Section(s);
        return nullptr;
    }
    return s;
}

// Opens the exchange file for writing; none when it cannot be.
static FILE *open_exchange(void)
{
    char path[1100];
    return exchange_path(path, sizeof path) ? std::fopen(path, "wb") : nullptr;
}

// Closes the written file; with ok the file is read into a new section, else
// it is removed.
static QimportSection *finish_exchange(FILE *f, int ok)
{
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
        remove_exchange_file();
        return nullptr;
    }
    return read_written();
}

// The plain source's functions seen through the extended source.
static int plain_node(int index, QimportNode *node, void *user)
{
    // user is the plain source itself; its own user pointer is passed on to its callback.
    const QimportSource *s = static_cast<const QimportSource *>(user);
    return s->node(index, &node->number, &node->y, &node->z, s->user);
}

static int plain_line(int index, QimportLine *line, void *user)
{
    const QimportSource *s = static_cast<const QimportSource *>(user);
    double t = 0.0;
    const int ok = s->line(index, &line->number, &line->node_a, &line->node_b, &t, s->user);
    line->t_a = line->t_b = t;
    return ok;
}

// The exchange file of the source; with extended the NEWLINES block and the
// values line too.
static QimportSection *write_exchange(const QimportSourceEx *source, int extended)
{
    char name[NAME_LENGTH + 1];
    if (!source || source->node_count < 1 || source->line_count < 1 || !source->node || !source->line ||
        !object_name(source->name, name))
        return nullptr;
    // Source and name are tested before the file is opened, so a refused source leaves an existing
    // exchange file as it is.
    FILE *f = open_exchange();
    if (!f)
        return nullptr;
    // ok carries the first failure through: every later step is skipped, and finish_exchange
    // closes and removes the file.
    int ok = write_head(f, source->object_number, name) && std::fprintf(f, "\nNODES %d\n", source->node_count) > 0;
    for (int i = 0; ok && i < source->node_count; ++i) {
        QimportNode nd{};
        ok = source->node(i, &nd, source->user);
        const double v[2] = {nd.y, nd.z};
        ok = ok && finite_all(v, 2) && std::fprintf(f, "%d %.6lg %.6lg\n", nd.number, nd.y, nd.z) > 0;
    }
    ok = ok && std::fprintf(f, "\nLINES %d\n", source->line_count) > 0;
    for (int i = 0; ok && i < source->line_count; ++i) {
        QimportLine ln{};
        ok = source->line(i, &ln, source->user);
        // LINES has room for one thickness, so ends of 1 and 2 give 1.5; NEWLINES carries both.
        const double t = (ln.t_a + ln.t_b) / 2;
        ok = ok && std::isfinite(t) && std::fprintf(f, "%d %d %d %.6lg\n", ln.number, ln.node_a, ln.node_b, t) > 0;
    }
    if (!extended)
        return finish_exchange(f, ok);
    // This block has no count and ends with the -1 line. Each line is asked for a second time, so
    // the source's callback must give the same answer again.
    ok = ok && std::fprintf(f, "\nNEWLINES\n") > 0;
    for (int i = 0; ok && i < source->line_count; ++i) {
        QimportLine ln{};
        ok = source->line(i, &ln, source->user);
        // Gathered only for the finite test; the printed order differs, with the integer type
        // between arc and shape.
        const double v[9] = {ln.t_a, ln.t_b, ln.arc, ln.shape[0], ln.shape[1], ln.shape[2], ln.shape[3], ln.angle_a,
                             ln.angle_b};
        ok = ok && finite_all(v, 9) &&
             std::fprintf(f, "%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg %.6lg %.6lg 1 %.6lg %.6lg 0\n", ln.number,
                          ln.node_a, ln.node_b, ln.t_a, ln.t_b, ln.arc, ln.type, ln.shape[0], ln.shape[1],
                          ln.shape[2], ln.shape[3], ln.angle_a, ln.angle_b) > 0;
    }
    ok = ok && std::fprintf(f, " -1\n") > 0;
    if (ok && source->values) {
        int count = 0;
        // The callback has room for ten values, and a higher count is written as 10.
        double values[10] = {};
        ok = source->values(&count, values, source->user);
        const int c = count > 10 ? 10 : count;
        ok = ok && std::fprintf(f, "%d", c) > 0;
        for (int i = 0; ok && i < c; ++i)
            ok = std::isfinite(values[i]) && std::fprintf(f, " %.6lg", values[i]) > 0;
        ok = ok && std::fprintf(f, "\n") > 0;
    }
    return finish_exchange(f, ok);
}

QimportSection *Write_Qimport_Exchange_File(const QimportSource *source)
{
    if (!source || !source->node || !source->line)
        return nullptr;
    const QimportSourceEx ex{source->name, source->object_number, source->node_count, source->line_count,
                             plain_node,   plain_line,            nullptr,            const_cast<QimportSource *>(source)};
    return write_exchange(&ex, 0);
}

QimportSection *Write_Qimport_Exchange_File_Ex(const QimportSourceEx *source)
{
    return write_exchange(source, 1);
}

static int model_node(int index, QimportNode *node, void *user)
{
    const QimportModel *m = static_cast<const QimportModel *>(user);
    // Returning 0 stops write_exchange and drops the file, so a count without its array gives no
    // section.
    if (index < 0 || index >= m->node_count || !m->nodes)
        return 0;
    *node = m->nodes[index];
    return 1;
}

static int model_line(int index, QimportLine *line, void *user)
{
    const QimportModel *m = static_cast<const QimportModel *>(user);
    if (index < 0 || index >= m->line_count || !m->lines)
        return 0;
    *line = m->lines[index];
    return 1;
}

static int model_values(int *count, double values[10], void *user)
{
    // Needs no null test: it is set as the callback only when the model has values with a count
    // above 0.
    const QimportValues *v = static_cast<const QimportModel *>(user)->values;
    *count = v->count > 10 ? 10 : v->count;
    for (int i = 0; i < *count; ++i)
        values[i] = v->values[i];
    return 1;
}

QimportSection *Write_Qimport_Exchange_File_From_Model(const QimportModel *model)
{
    if (!model)
        return nullptr;
    QimportSourceEx source{model->name, model->object_number, model->node_count, model->line_count, model_node,
                           model_line,  nullptr,              const_cast<QimportModel *>(model)};
    if (model->values && model->values->count > 0)
        source.values = model_values;
    return Write_Qimport_Exchange_File_Ex(&source);
}

void Reset_Qimport_Run_State(void)
{
    // exchange_file needs no reset, as it is composed anew at each request.
    std::snprintf(caller_name, sizeof caller_name, "%s", "7K-TARV");
    std::snprintf(exchange_name, sizeof exchange_name, "%s", "XPRT.TMP");
    run_status = QIMPORT_RUN_OK;
}
