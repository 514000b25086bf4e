// Host tools started from the programs folder (EXEC): the component picker,
// the plan tool, the photo viewer and the archive extractor, and the wait box
// shown while a tool's window is open.
//
// Every tool gets an argument vector, never a command line: a name or path is
// one argument, whatever characters it holds. A tool's result file is removed
// before the tool starts, so that an earlier run's file is never taken for a
// new one.
#pragma once

enum { HOST_COMPONENT_TEXT = 40, HOST_COMPONENT_PATH = 260, HOST_TOOL_TEXT_MAX = 255 };

struct HostComponentInfo {
    int first_number;
    int second_number;
    int packed; // nonzero: the component's files lie in an archive
    char name[HOST_COMPONENT_TEXT];
    char second_text[HOST_COMPONENT_TEXT];
    char last_action[HOST_COMPONENT_TEXT];
    char base_path[HOST_COMPONENT_PATH]; // the component's files without extension
    char fifth_text[HOST_COMPONENT_TEXT];
    char sixth_text[HOST_COMPONENT_TEXT];
    char archive_path[HOST_COMPONENT_PATH]; // valid when packed is nonzero
};

// Results of Extract_Archive_File.
enum ExtractResult : int {
    EXTRACT_OK = 0,
    EXTRACT_NO_ARCHIVE = 1,   // the archive cannot be read
    EXTRACT_NO_TARGET = 2,    // the target folder cannot be written
    EXTRACT_NO_EXEC = 3,      // EXEC is not set
    EXTRACT_NO_TEMP = 4,      // TEMP is not set
    EXTRACT_TOOL_FAILED = 5,  // the extractor did not start or ended with a nonzero status
};

// The wait box while the window titled with the first title_len bytes of
// title exists: at most 30 tries of 100 ms for it to appear, then while it
// exists. A tool process (pid >= 0) that has ended stops the wait at once.
// x is the left edge of the text relative to the screen centre (-110, the
// plan tool -130); a text that would come closer than 10 pixels to the
// box's frame there is centred, and the box (260 pixels wide) is widened for
// a text longer than it takes. The wait lasts at most the host's wait limit for a person
// (none in refresh mode): a tool still running then is stopped, a message
// says so and the result is 0; otherwise 1.
int Show_Tool_Wait_Box(const char *text, int count, const char *title, int title_len, int pid, int x);

// The picker's selection (mode handed over as decimal text; callers pass 3),
// or null when the picker is already open, EXEC or TEMP is not set, the
// picker did not start or left no result file. Each selection starts from an
// empty record: nothing of an earlier selection is kept.
HostComponentInfo *Select_Host_Component(int mode);
// Reads a picker result file into info (cleared first): 1 read, 0 no file.
[[nodiscard]] int Read_Host_Component_File(const char *path, HostComponentInfo *info);
// The box "Das VYR-Werkzeug", "- <tool> -", "ist nicht installiert!" and
// where the program looked for it ("Gesucht als: <program>").
void Show_Tool_Missing(const char *tool, const char *program);
// 1 when the plan tool was started and its window has gone; 0 when it was
// already open, EXEC is not set, the tool did not start (a box says that it
// is missing and where it was looked for) or it was stopped at the wait
// limit.
int Run_Plan_Editor_Args(const char *first, const char *second);
int Run_Plan_Editor(const char *prefix);
// The viewer's process number, or -1 when a viewer still runs, a message was
// shown or it did not start.
int Show_Photo_Viewer(const char *file);
// Takes file out of archive into target with the extractor EXEC/7za, started
// with an argument vector (e, archive, file, -o<target>, -y) and waited for.
[[nodiscard]] ExtractResult Extract_Archive_File(const char *archive, const char *file, const char *target);
// Module reset: the last viewer process and the picker record.
void Reset_Host_Tools(void);
