// Section import from the sibling cross-section program 7K-VANO: the program
// is started on the exchange file (the first four characters of the file
// prefix followed by "XPRT.TMP") and, when it ends, the file is read back
// into an imported section (qimport.h). The module can also write an
// exchange file itself from a node-and-line model and read it the same way.
//
// Exchange file: a line break, "OBJECT", a line "<kind> <a> <b>", the name of
// exactly 24 characters between « and », then blocks opened by a line that
// begins with their keyword: NODES <n> (n lines "number y z", cm), LINES <m>
// (m lines "number nodeA nodeB t"), NEWLINES (one row per line, closed by
// " -1"), POLYS, PICTURE, VALUES (lines ".KEY value"), FEMVALUES.
#pragma once

struct QimportSection;

// A node-and-line model handed to the plain writer through functions.
struct QimportSource {
    const char *name;  // none: the component's basic name, else "QImport"
    int object_number; // 0 or less: none (1001)
    int node_count, line_count;
    int (*node)(int index, int *number, double *y, double *z, void *user);                 // nonzero: done
    int (*line)(int index, int *number, int *node_a, int *node_b, double *t, void *user); // nonzero: done
    void *user;
};

struct QimportNode {
    int number;
    double y, z;
};

struct QimportLine {
    int number, node_a, node_b, type;
    double t_a, t_b, arc;    // thicknesses at A and B, arc value (signed sagitta)
    double angle_a, angle_b; // end angles in degrees
    double shape[4];         // the four shape values (face radii)
};

struct QimportValues {
    int count; // at most 10 are written; negative: the count alone
    double values[10];
};

// The extended writer's source.
struct QimportSourceEx {
    const char *name;
    int object_number;
    int node_count, line_count;
    int (*node)(int index, QimportNode *node, void *user);
    int (*line)(int index, QimportLine *line, void *user);
    int (*values)(int *count, double values[10], void *user); // optional
    void *user;
};

// The same as arrays.
struct QimportModel {
    const char *name;
    int object_number;
    int node_count, line_count;
    const QimportNode *nodes;
    const QimportLine *lines;
    const QimportValues *values; // none: no values line
};

// Settings (each at most 99 characters; none leaves them unchanged).
void Set_Qimport_Caller_Name(const char *text);   // "7K-TARV"
void Set_Qimport_Exchange_Name(const char *text); // "XPRT.TMP"
// The exchange file's name (a static buffer); none when it does not fit.
const char *Get_Qimport_Exchange_File_Name(void);

// How the last Import_VANO_Section ended.
enum {
    QIMPORT_RUN_OK = 0,
    QIMPORT_RUN_NO_PROGRAM = 1,  // EXEC or the program missing (the box "INSTALLATIONSFEHLER ?")
    QIMPORT_RUN_REFRESH = 2,     // refresh mode: the program waits for a person and is not started
    QIMPORT_RUN_NO_EXCHANGE = 3, // the exchange file could not be removed or written
    QIMPORT_RUN_NOT_STARTED = 4, // the program could not be started
    QIMPORT_RUN_TIMED_OUT = 5,   // the program outlasted the wait for its user and was stopped
    QIMPORT_RUN_NO_RESULT = 6,   // the program ended without writing the exchange file
    QIMPORT_RUN_BAD_RESULT = 7,  // the exchange file it wrote cannot be read
};
int Get_Qimport_Run_Status(void);

// Runs the sibling program with the section (written into the exchange file
// first when it has text and its kind is in the mask) and waits for it, at
// most the host's wait limit for a person (refresh mode never starts it).
// The exchange file is removed before the start. Returns the section that
// received the result: the given one, or a new one at the end of the list.
// A failed import (see Get_Qimport_Run_Status) returns none and leaves the
// given section and the list unchanged.
QimportSection *Import_VANO_Section(int mask, QimportSection *section);

// Reads the exchange file into the section: kind, name and the whole text.
// A missing file, or one without the OBJECT line, a kind of 1 or 2 and a
// name of exactly 24 characters that can be read back, leaves the section
// empty (kind 0, size 0, name empty, no text). 1 when read, else 0.
int Read_Qimport_Exchange_File(QimportSection *section);

// Write an exchange file (kind 1, the name, NODES, LINES; the extended
// writer also NEWLINES with its " -1" and the values line) and read it into a
// new section at the end of the list, which is returned. None when the
// source has no nodes or lines, a function is missing or fails, a number is
// not finite or the name cannot be read back, or the file cannot be written
// or read.
QimportSection *Write_Qimport_Exchange_File(const QimportSource *source);
QimportSection *Write_Qimport_Exchange_File_Ex(const QimportSourceEx *source);
QimportSection *Write_Qimport_Exchange_File_From_Model(const QimportModel *model);

// The start of a run: the settings' first values, no import made.
void Reset_Qimport_Run_State(void);
