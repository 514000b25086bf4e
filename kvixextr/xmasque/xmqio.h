// General cross-section: text records of a section and its elements, and a
// readable dump for diagnostics.
//
// Every record starts with the header line "<code> <number> <internal number>";
// records refer to earlier elements by internal number, so a section is
// written and read in the order nodes, edges, laws, groups. Law names stand
// between the bytes 174 and 175 (« »). Numbers are written with six
// significant digits ("%.6g"; the reference value of a law with six
// decimals) and read and written in the C locale whatever the process's
// locale. Axes, law options, weights, initial strains, limit strains, tables
// and extension bytes are not written; they start at their creation values.
//
// Readers are bounded: a header code longer than 20 characters, a name longer
// than 111 characters or without its closing byte, a number that is not
// finite or does not fit, a count below 0 or above XMASQUE_MAX_RECORD_COUNT,
// an unknown kind, a reference that is not found, an internal number that the
// list holds already, and law parameters that Check_Xmasque_Law_Params
// refuses all make the read fail. A failed read frees what it built, leaves
// the caller's section as it was and the stream at the point of the error;
// readers never write messages.
#pragma once
#include <cstdio>

#include "host/results.h"
#include "kvixextr/xmasque/xmasque.h"

enum { XMASQUE_MAX_RECORD_COUNT = 1 << 24 };

// Reads "<code> <number> <internal number>"; 1 when the three fields were read
// and the code equals the type's code (header out: type, numbers, use count 0).
ReadResult Read_Xmasque_Element_Header(FILE *stream, const XmasqueElementType *type, XmasqueElement *header);
WriteResult Write_Xmasque_Element_Header(FILE *stream, const XmasqueElement *element);
// " <long name> <number> (<internal number>, R<use count>)"
void Print_Xmasque_Element_Header(FILE *stream, const XmasqueElement *element);

// A node is added to the section when one is given, else returned unattached.
[[nodiscard]] XmasqueNode *Read_Xmasque_Node(FILE *stream, XmasqueSection *section);
WriteResult Write_Xmasque_Node(FILE *stream, const XmasqueNode *node);
void Print_Xmasque_Node(FILE *stream, const XmasqueNode *node);

// Needs the section: the nodes are found by internal number. The kind read is
// ignored; it follows from the sagitta.
[[nodiscard]] XmasqueEdge *Read_Xmasque_Edge(FILE *stream, XmasqueSection *section);
WriteResult Write_Xmasque_Edge(FILE *stream, const XmasqueEdge *edge);
void Print_Xmasque_Edge(FILE *stream, const XmasqueEdge *edge);

// The section may be null (the law is returned unattached) unless the law has
// a reference. A law with the built-in bit takes the parameters of the
// built-in law of its name.
[[nodiscard]] XmasqueLaw *Read_Xmasque_Law(FILE *stream, XmasqueSection *section);
// A built-in law whose parameters are those of the built-in law of its name is
// written without parameters. One whose parameters were changed (or whose
// name is no built-in name) is written without the built-in bit and with its
// parameters, so that nothing is lost on reading it back. 0 for a name that
// could not be read back (byte 175, more than 111 characters) or a value that
// is not finite (nothing written).
WriteResult Write_Xmasque_Law(FILE *stream, const XmasqueLaw *law);
void Print_Xmasque_Law(FILE *stream, const XmasqueLaw *law);

// Needs the section: the law and the members are found by internal number.
[[nodiscard]] XmasqueGroup *Read_Xmasque_Group(FILE *stream, XmasqueSection *section);
WriteResult Write_Xmasque_Group(FILE *stream, const XmasqueGroup *group);
void Print_Xmasque_Group(FILE *stream, const XmasqueGroup *group);

// A new section (no extension bytes); null on any error.
[[nodiscard]] XmasqueSection *Read_Xmasque_Section(FILE *stream);
// 1, or 0 at the first failed write, missing element or value that is not
// finite. Before anything is written the section is checked so that its
// record can be read back: every element of a list has an internal number > 0
// unique in that list, and every node, edge and law that an element refers to
// stands in the section's list (a referenced law before the law that refers
// to it); a section that fails is not written at all (0).
WriteResult Write_Xmasque_Section(FILE *stream, const XmasqueSection *section);
void Print_Xmasque_Section(FILE *stream, const XmasqueSection *section);
