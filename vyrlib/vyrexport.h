// Export blocks of the host framework: export objects with their data class,
// section markers, the header and terminator objects, result keys ("<VXP")
// with their value-name tables, and typed accessors.
//
// Answers: 1 done or found, 0 failed, missing or not found; creators and
// readers give a new record or null. A missing argument never crashes.
#pragma once
#include "vyrlib/ptrarr.h"
#include "vyrlib/vyrparam.h"

#include <cstdio>

struct VYRExportObject;

struct VYRExportClass {
    int flags; // written as the data kind; nonzero: the object ends with "#VXP_OBJECT_EOD"
    void *(*create)(VYRExportObject *obj);
    void (*free)(void *data, const VYRExportClass *cls);
    void *(*read)(FILE *fp, VYRExportObject *obj);
    int (*write)(FILE *fp, const void *data, const VYRExportClass *cls);
};

struct VYRExportObject {
    int type;
    int id;
    int value;
    char *name;    // at most 199 characters survive reading
    char *comment; // TXB text or null
    VYRParamList params;
    const VYRExportClass *cls;
    void *class_data;
    char *text;
    // The data kind without the text bit: 1 the registered class, 0 none;
    // a kind read for a class this program does not know is kept (its data
    // is passed over) and written back.
    int kind;
};

struct VXPClassData {
    int flags; // bit 0: a parameter list follows in the file
    VYRParamList params;
};

struct VXPKey {
    int k[7]; // -1: any value in a pattern; k0 type, k2 ID, k6 result kind
    VYRParamList params;
};

struct VXPValueName {
    const char *name;
    const char *unit;
    int id;
};

struct VXPValueNameTable {
    int flags;
    int count;
    const VXPValueName *rows;
};

struct VXPResultKey {
    VXPKey key;
    int extra[3];
    const VXPValueNameTable *table; // null: chosen by k6
};

struct VXPObjectFrame {
    double origin[3];
    double m[3][3];
};

struct VXPPointData {
    int ints[5];
    double doubles[8];
    const char *text; // not owned
};

enum {
    VXP_TYPE_END = 1,
    VXP_TYPE_HEADER = 2,
    VXP_KIND_CLASS = 1,
    VXP_KIND_TEXT = 0x10000000,
    VXP_MARKER_COUNT = 5,
    VXP_NAME_SIZE = 200,
};

const char *Get_VXP_Marker_Name(int index);
[[nodiscard]] WriteResult Write_VXP_Marker(FILE *fp, int index);
[[nodiscard]] int Find_VXP_Marker(FILE *fp, int index, int from_start);

VYRExportObject *Create_Export_Object(int type, int id, int value, const char *name, int kind, void *class_data);
void Free_Export_Object(VYRExportObject *obj);
[[nodiscard]] WriteResult Write_Export_Object(FILE *fp, const VYRExportObject *obj);
// A new object, or none when the header line (Read_Export_Object_Header:
// also a field the object cannot hold, said in a message), the data kind or
// the parameter list cannot be read. A data kind or a class flag word
// beyond an int, and a kind with the text bit (0x10000000) whose text is
// missing, are refused with the same message, naming the object: every
// object read is written back as it was read.
[[nodiscard]] VYRExportObject *Read_Export_Object(FILE *fp);
[[nodiscard]] int Set_Export_Object_Text(VYRExportObject *obj, const char *text);
const char *Get_Export_Object_Text(const VYRExportObject *obj);
VYRExportObject *Create_VXP_Header_Object(void);
[[nodiscard]] WriteResult Write_VXP_Header_Object(FILE *fp, const VYRExportObject *obj);
[[nodiscard]] VYRExportObject *Read_VXP_Header_Object(FILE *fp);
[[nodiscard]] WriteResult Write_VXP_End_Object(FILE *fp, int id);
// The terminator object kept for the run is released (module reset).
void Reset_VXP_Export(void);

void Init_VXP_Key(VXPKey *key);
[[nodiscard]] int Resize_VXP_Key_Params(VXPKey *key, int ni, int nd, int ns);
void Free_VXP_Key_Params(VXPKey *key);
[[nodiscard]] WriteResult Write_VXP_Key_Marker(FILE *fp);
[[nodiscard]] WriteResult Write_VXP_Key_Values(FILE *fp, const int values[7]);
[[nodiscard]] WriteResult Write_VXP_Key(FILE *fp, const VXPKey *key);
[[nodiscard]] int Find_VXP_Key_Marker(FILE *fp, int from_start);
[[nodiscard]] ReadResult Read_VXP_Key_Values(FILE *fp, int values[7]);
// The key owns its list afterwards; free it with Free_VXP_Key_Params before the next read.
[[nodiscard]] ReadResult Read_VXP_Key(FILE *fp, const VXPKey *pattern, VXPKey *key);
int Match_VXP_Key(const VXPKey *candidate, const VXPKey *pattern);
int Get_VXP_Key_Value(const int values[7], int index);
int Get_VXP_Key_Int(const VXPKey *key, int i);
double Get_VXP_Key_Double(const VXPKey *key, int i);
const char *Get_VXP_Key_String(const VXPKey *key, int i);

VXPResultKey *Create_VXP_Result_Key(void);
void Init_VXP_Result_Key(VXPResultKey *key);
[[nodiscard]] int Resize_VXP_Result_Key_Params(VXPResultKey *key, int ni, int nd, int ns);
void Free_VXP_Result_Key_Params(VXPResultKey *key);
void Free_VXP_Result_Key(VXPResultKey *key);

const VXPValueNameTable *Get_VXP_Value_Names(int kind);
const VXPValueNameTable *Get_VXP_Key_Value_Names(const VXPKey *key);
int Find_VXP_Value_Name_Index(const VXPValueNameTable *table, int id);
const VXPValueName *Find_VXP_Value_Name(const VXPValueNameTable *table, int id);
int Get_VXP_Key_Values_By_Id(const VXPResultKey *key, const int *ids, int n, double *out);
double Get_VXP_Key_Kmod(const VXPKey *key);
int Get_VXP_Key_First_Int(const VXPKey *key);
// pair: ID first, type second; the container holds VXPKey pointers.
VXPKey *Find_VYRExportParam_Obj(const int pair[2], const PtrArr *container);
VXPKey *Find_VXP_Key_By_Type_ID(int type, int id, const PtrArr *container);

int Get_Export_Object_Int(const VYRExportObject *obj, int type, int i);
double Get_Export_Object_Double(const VYRExportObject *obj, int type, int i);
const char *Get_Export_Object_String(const VYRExportObject *obj, int type, int i);
int Get_Export_Object_Third_Int(const VYRExportObject *obj);
int Get_Export_Object_Frame(const VYRExportObject *obj, VXPObjectFrame *frame, int mode, int transpose);
int Get_Export_Object_Point_Data(const VYRExportObject *obj, VXPPointData *point);
[[nodiscard]] int Set_Export_Object_Point_Data(VYRExportObject *obj, const VXPPointData *point);
