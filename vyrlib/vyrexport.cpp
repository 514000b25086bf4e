// Export blocks of the host framework.
#include "vyrlib/vyrexport.h"

#include "host/hostenv.h"
#include "vyrlib/vyrmem.h"
#include "vyrlib/vyrstdio.h"
#include "vyrlib/vyrtxb.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// Writes and reads export objects and seven-number keys as text, and offers typed access to their
// parameters. An object goes out as header, kind, parameter list, optional text and optional class
// data, and the reader takes the parts in that same order, so both sides must change together.
// Class data runs through the function table vxp_class, which creates, frees, reads and writes it.
// A key is a marker line, one line of numbers and a parameter list; its last number picks the
// table that maps value ids to parameter positions. The end object is the one object kept between
// calls, until Reset_VXP_Export.
static const char EXPORT_SRC[] = "vyrlib/vyrexport";

// The order is the marker index. Entry 0 also stands in for an index out of range.
static const char *const marker_names[VXP_MARKER_COUNT] = {
    "#VXP_??????", "#VXP_HEADER", "#VXP_EINWNCHW", "#VXP_OBJECTS", "#VXP_PARAM",
};

const char *Get_VXP_Marker_Name(int index)
{
    return (index >= 0 && index < VXP_MARKER_COUNT) ? marker_names[index] : marker_names[0];
}

// An empty line and the marker line.
static WriteResult write_marker_line(FILE *fp, const char *marker)
{
    if (!fp)
        return WRITE_FAILED;
    // The leading line break puts the marker at the start of a line even if the output before it
    // ended without one.
    return Write_Ok_If(fprintf(fp, "\n%s\n", marker) >= 0);
}

WriteResult Write_VXP_Marker(FILE *fp, int index)
{
    return write_marker_line(fp, Get_VXP_Marker_Name(index));
}

int Find_VXP_Marker(FILE *fp, int index, int from_start)
{
    return Find_Keyword_Line(fp, Get_VXP_Marker_Name(index), from_start);
}

// ---- the registered data class ----

static void *create_class_data(VYRExportObject *)
{
    // Zeroed memory means flags 0, thus no parameter list, so the new data can be written or freed
    // at once.
    auto *data = static_cast<VXPClassData *>(Alloc_Zeroed_Block(EXPORT_SRC, __LINE__, "VXPClassData", 1,
                                                                sizeof(VXPClassData)));
    return data;
}

static void free_class_data(void *data, const VYRExportClass *)
{
    auto *d = static_cast<VXPClassData *>(data);
    if (!d)
        return;
    // The list's contents go before the block that holds the list.
    Free_Param_List(&d->params);
    Free_Block(EXPORT_SRC, __LINE__, "VXPClassData", d);
}

// Refuses the object for the number word read for one of its fields, named
// "<lead> <word><tail>" in the reader's message.
static void refuse_word(const VYRExportObject *obj, const char *lead, const char *word, const char *tail)
{
    char field[96];
    std::snprintf(field, sizeof field, "%s %s%s", lead, word, tail);
    (void)Refuse_Export_Object_Field(obj, field);
}

static void *read_class_data(FILE *fp, VYRExportObject *obj)
{
    auto *d = static_cast<VXPClassData *>(create_class_data(obj));
    if (!d)
        return nullptr;
    char word[32];
    const int got = Read_Export_Int_Word(fp, &d->flags, word);
    // A negative answer brings a word that is no number, and the refusal names it; other failures
    // are passed on without a message from here.
    if (got < 0)
        refuse_word(obj, "Die Kennung", word, " der Objektdaten");
    // The parameter list follows in the file just when bit 0 of the flags is set, the same
    // condition write_class_data uses.
    if (got != 1 || ((d->flags & 1) && Read_Param_List(fp, 0, 0, 0, &d->params, 1) != READ_OK)) {
        free_class_data(d, nullptr);
        return nullptr;
    }
    return d;
}

static int write_class_data(FILE *fp, const void *data, const VYRExportClass *)
{
    auto *d = static_cast<const VXPClassData *>(data);
    // Missing data is written as flags 0, which reads back as class data without parameters.
    if (!d)
        return fprintf(fp, "%d\n", 0) >= 0;
    if (fprintf(fp, "%d\n", d->flags) < 0)
        return 0;
    if ((d->flags & 1) && Write_Param_List(fp, &d->params) != WRITE_OK)
        return 0;
    return 1;
}

// The leading 1 is what Write_Export_Object writes as the data kind, so it must stay the value
// Read_Export_Object recognises as VXP_KIND_CLASS.
static const VYRExportClass vxp_class = {1, create_class_data, free_class_data, read_class_data, write_class_data};

// ---- objects ----

VYRExportObject *Create_Export_Object(int type, int id, int value, const char *name, int kind, void *class_data)
{
    auto *obj = static_cast<VYRExportObject *>(Alloc_Zeroed_Block(EXPORT_SRC, __LINE__, "VYRExportObject", 1,
                                                                   sizeof(VYRExportObject)));
    if (!obj)
        return nullptr;
    // If the header cannot be set, class_data is not yet attached, so it still belongs to the
    // caller after this failure.
    if (!Set_Export_Object_Header(type, id, value, name, obj)) {
        Free_Export_Object(obj);
        return nullptr;
    }
    if (kind == VXP_KIND_CLASS) {
        obj->kind = VXP_KIND_CLASS;
        obj->cls = &vxp_class;
        // Class data passed in becomes the object's own and is released by free_class_data, so it
        // has to be a VXPClassData block from the same allocator. Without it an empty one is made.
        obj->class_data = class_data ? class_data : vxp_class.create(obj);
        if (!obj->class_data) {
            Free_Export_Object(obj);
            return nullptr;
        }
    } else {
        obj->class_data = class_data; // kept, but neither written nor freed
    }
    return obj;
}

void Free_Export_Object(VYRExportObject *obj)
{
    if (!obj)
        return;
    // Class data is released just for objects with a class; a pointer attached to any other object
    // remains the caller's. Works on half-built objects too, since their unset members are zero.
    if (obj->cls && obj->cls->free)
        obj->cls->free(obj->class_data, obj->cls);
    Free_Export_Object_Header(obj);
    Free_Param_List(&obj->params);
    Free_Text(obj->text);
    Free_Block(EXPORT_SRC, __LINE__, "VYRExportObject", obj);
}

WriteResult Write_Export_Object(FILE *fp, const VYRExportObject *obj)
{
    if (!fp || !obj)
        return WRITE_FAILED;
    if (fprintf(fp, "\n") < 0 || Write_Export_Object_Header(fp, obj) != WRITE_OK)
        return WRITE_FAILED;
    // A class decides the kind written; obj->kind counts for objects without one.
    const int data_kind = obj->cls ? obj->cls->flags : obj->kind;
    // an empty text is written as none: a block of length 0 would not read back
    const bool with_text = obj->text && *obj->text;
    // The text bit comes from the text itself, so text set or removed after creation is announced
    // correctly.
    const int kind = with_text ? data_kind | VXP_KIND_TEXT : data_kind;
    if (fprintf(fp, "%d\n", kind) < 0 || Write_Param_List(fp, &obj->params) != WRITE_OK)
        return WRITE_FAILED;
    if (with_text) {
        Write_TXB_Text(fp, obj->text);
        if (fprintf(fp, "%s\n", "#VXP_OBJECT_EOC") < 0)
            return WRITE_FAILED;
    }
    if (obj->cls && obj->cls->write && !obj->cls->write(fp, obj->class_data, obj->cls))
        return WRITE_FAILED;
    // The end mark depends on the data kind without the text bit, just as the reader looks for it;
    // an object with text alone has none.
    if (data_kind != 0 && fprintf(fp, "\n%s\n", "#VXP_OBJECT_EOD") < 0)
        return WRITE_FAILED;
    // The stream's error flag stays set once raised, so this also catches failed writes whose
    // result was not looked at, such as those of the text.
    return Write_Ok_If(!ferror(fp));
}

VYRExportObject *Read_Export_Object(FILE *fp)
{
    if (!fp)
        return nullptr;
    // The zeroed block lets the failure exits below free the object however far reading got.
    auto *obj = static_cast<VYRExportObject *>(Alloc_Zeroed_Block(EXPORT_SRC, __LINE__, "VYRExportObject", 1,
                                                                   sizeof(VYRExportObject)));
    if (!obj)
        return nullptr;
    int kind = 0;
    if (Read_Export_Object_Header(fp, obj) != READ_OK) {
        Free_Export_Object(obj);
        return nullptr;
    }
    char word[32];
    const int got = Read_Export_Int_Word(fp, &kind, word);
    if (got != 1) {
        if (got < 0)
            refuse_word(obj, "Die Datenart", word, "");
        Free_Export_Object(obj);
        return nullptr;
    }
    // The whole kind is kept: the text bit stands for the text, the rest is
    // the data kind, so that the object is written back with the kind read.
    const bool with_text = kind & VXP_KIND_TEXT;
    // The text bit is removed so that the comparisons with the data kind below work whether or not
    // a text came along.
    obj->kind = kind & ~VXP_KIND_TEXT;
    if (Read_Param_List(fp, 0, 0, 0, &obj->params, 1) != READ_OK) {
        Free_Export_Object(obj);
        return nullptr;
    }
    if (with_text) {
        obj->text = Read_TXB_Text(fp);
        // A text block that brings no characters is no text: it would be
        // written back as one of length 0, which no reader takes.
        if (obj->text && !*obj->text) {
            Free_Text(obj->text);
            obj->text = nullptr;
        }
        if (!obj->text) {
            // A kind that announces a text must bring one; accepting the object without it would
            // change its kind when it is written back.
            refuse_word(obj, "Die Datenart", word, " (ein Text ist angekündigt, aber keiner vorhanden)");
            Free_Export_Object(obj);
            return nullptr;
        }
        // Moves past the text's end mark. A missing mark does not refuse the object.
        Find_Keyword_Line(fp, "#VXP_OBJECT_EOC", 0);
    }
    if (obj->kind == VXP_KIND_CLASS) {
        obj->cls = &vxp_class;
        obj->class_data = vxp_class.read(fp, obj);
        // Class data that cannot be read would be written back as none.
        if (!obj->class_data) {
            Free_Export_Object(obj);
            return nullptr;
        }
    }
    // For a data kind other than VXP_KIND_CLASS nothing was read, so this search passes over its
    // data to where the next object can start.
    if (obj->kind != 0)
        Find_Keyword_Line(fp, "#VXP_OBJECT_EOD", 0);
    return obj;
}

int Set_Export_Object_Text(VYRExportObject *obj, const char *text)
{
    if (!obj)
        return 0;
    // The old text is freed before the new one is copied, so text must not point into the object's
    // own text. If the copy fails the object has no text.
    Free_Text(obj->text);
    obj->text = nullptr;
    // Null and "" both remove the text and count as success.
    if (text && *text) {
        obj->text = Alloc_Text_Copy(text, (int)strlen(text));
        if (!obj->text)
            return 0;
    }
    return 1;
}

const char *Get_Export_Object_Text(const VYRExportObject *obj)
{
    return obj ? obj->text : nullptr;
}

VYRExportObject *Create_VXP_Header_Object(void)
{
    VYRExportObject *obj = Create_Export_Object(VXP_TYPE_HEADER, 1, 0, "VYRExportObject_Header", 0, nullptr);
    if (!obj)
        return nullptr;
    const int ints[3] = {1, CurOb_Application_Number(), CurOb_Object_Id()};
    const char *texts[6] = {CurOb_Filername(),   CurOb_Basicname(),     CurOb_Suffixname(),
                            CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
    // The list is given its 3 integers, 0 doubles and 6 texts before the values are set. These
    // sizes are the ones Read_VXP_Header_Object asks for.
    if (!Resize_Param_List(&obj->params, 3, 0, 6) ||
        !Set_Param_Values(&obj->params, ints, nullptr, 3, nullptr, nullptr, nullptr, 0, nullptr, texts, nullptr, 6,
                          nullptr)) {
        Free_Export_Object(obj);
        return nullptr;
    }
    return obj;
}

WriteResult Write_VXP_Header_Object(FILE *fp, const VYRExportObject *obj)
{
    if (!fp)
        return WRITE_FAILED;
    if (obj)
        return Write_Export_Object(fp, obj);
    // Without an object a temporary one describing the current object is built, written and freed.
    VYRExportObject *made = Create_VXP_Header_Object();
    if (!made)
        return WRITE_FAILED;
    WriteResult r = Write_Export_Object(fp, made);
    Free_Export_Object(made);
    return r;
}

VYRExportObject *Read_VXP_Header_Object(FILE *fp)
{
    VYRExportObject *obj = Read_Export_Object(fp);
    if (!obj)
        return nullptr;
    // Resizing makes sure that 3 integers and 6 texts are there, however many the file brought.
    if (obj->type != VXP_TYPE_HEADER || !Resize_Param_List(&obj->params, 3, 0, 6)) {
        Free_Export_Object(obj);
        return nullptr;
    }
    return obj;
}

static VYRExportObject *end_object = nullptr;

WriteResult Write_VXP_End_Object(FILE *fp, int id)
{
    if (!fp)
        return WRITE_FAILED;
    // Created at the first call and kept for later ones; the module owns it.
    if (!end_object)
        end_object = Create_Export_Object(VXP_TYPE_END, id, -1, "End_Of_VYRExportBlock", 0, nullptr);
    if (!end_object)
        return WRITE_FAILED;
    // The kept object may carry the id of an earlier block, so the id is set at each call.
    end_object->id = id;
    return Write_Export_Object(fp, end_object);
}

void Reset_VXP_Export(void)
{
    Free_Export_Object(end_object);
    // Cleared so that the next end object is created afresh and not taken from freed memory.
    end_object = nullptr;
}

// ---- keys ----

void Init_VXP_Key(VXPKey *key)
{
    if (!key)
        return;
    for (int &v : key->k)
        v = -1;
    Init_Param_List(&key->params);
}

int Resize_VXP_Key_Params(VXPKey *key, int ni, int nd, int ns)
{
    return key ? Resize_Param_List(&key->params, ni, nd, ns) : 0;
}

void Free_VXP_Key_Params(VXPKey *key)
{
    if (key)
        Free_Param_List(&key->params);
}

WriteResult Write_VXP_Key_Marker(FILE *fp)
{
    return write_marker_line(fp, "<VXP");
}

WriteResult Write_VXP_Key_Values(FILE *fp, const int values[7])
{
    if (!fp || !values)
        return WRITE_FAILED;
    // The bar stands before each number but the first, giving a line such as "3|1|-1|0|0|0|2".
    for (int j = 0; j < 7; j++)
        if (fprintf(fp, "%s%d", j ? "|" : "", values[j]) < 0)
            return WRITE_FAILED;
    return Write_Ok_If(fprintf(fp, "\n") >= 0);
}

WriteResult Write_VXP_Key(FILE *fp, const VXPKey *key)
{
    if (!fp || !key)
        return WRITE_FAILED;
    // Marker, numbers, parameters: the order in which Read_VXP_Key takes them.
    if (Write_VXP_Key_Marker(fp) != WRITE_OK || Write_VXP_Key_Values(fp, key->k) != WRITE_OK)
        return WRITE_FAILED;
    return Write_Param_List(fp, &key->params);
}

int Find_VXP_Key_Marker(FILE *fp, int from_start)
{
    return Find_Keyword_Line(fp, "<VXP", from_start);
}

ReadResult Read_VXP_Key_Values(FILE *fp, int values[7])
{
    if (!fp || !values)
        return READ_FAILED;
    // A short line leaves the remaining numbers at -1: "4|7" gives 4, 7 and five times -1.
    for (int j = 0; j < 7; j++)
        values[j] = -1;
    for (int j = 0;; j++) {
        int v = 0;
        char c = 0;
        // The character right after the number must be a bar or the line end; a blank there is
        // refused. A last line without a line break fails as well, because no character follows
        // its number.
        if (fscanf(fp, "%d%c", &v, &c) != 2)
            return READ_FAILED;
        if (j < 7)
            values[j] = v;
        if (c == '\n')
            return READ_OK;
        if (c != '|')
            return READ_FAILED;
        if (j == 6) { // surplus ints are skipped with the rest of the line
            Skip_Rest_Of_Line(fp);
            return READ_OK;
        }
    }
}

ReadResult Read_VXP_Key(FILE *fp, const VXPKey *pattern, VXPKey *key)
{
    if (!fp || !key)
        return READ_FAILED;
    for (;;) {
        if (!Find_VXP_Key_Marker(fp, 0))
            return READ_FAILED;
        if (Read_VXP_Key_Values(fp, key->k) != READ_OK)
            return READ_FAILED;
        // A key that does not match is dropped without reading its parameters; the next marker
        // search runs past them. After a failure key->k therefore no longer holds what the caller
        // put in.
        if (pattern && !Match_VXP_Key(key, pattern))
            continue;
        return Read_Param_List(fp, 0, 0, 0, &key->params, 1);
    }
}

int Match_VXP_Key(const VXPKey *candidate, const VXPKey *pattern)
{
    if (!pattern)
        return 1;
    if (!candidate)
        return 0;
    for (int j = 0; j < 7; j++)
        if (pattern->k[j] != -1 && pattern->k[j] != candidate->k[j])
            return 0;
    return 1;
}

int Get_VXP_Key_Value(const int values[7], int index)
{
    return (values && index >= 0 && index < 7) ? values[index] : 0;
}

int Get_VXP_Key_Int(const VXPKey *key, int i)
{
    return key ? Get_Param_Int(&key->params, i) : 0;
}

double Get_VXP_Key_Double(const VXPKey *key, int i)
{
    return key ? Get_Param_Double(&key->params, i) : 0.0;
}

const char *Get_VXP_Key_String(const VXPKey *key, int i)
{
    return key ? Get_Param_String(&key->params, i) : "";
}

VXPResultKey *Create_VXP_Result_Key(void)
{
    auto *key = static_cast<VXPResultKey *>(Alloc_Zeroed_Block(EXPORT_SRC, __LINE__, "VXPResultKey", 1,
                                                              sizeof(VXPResultKey)));
    if (key)
        Init_VXP_Result_Key(key);
    return key;
}

void Init_VXP_Result_Key(VXPResultKey *key)
{
    if (!key)
        return;
    Init_VXP_Key(&key->key);
    key->extra[0] = key->extra[1] = key->extra[2] = 0;
    // No table of its own: Get_VXP_Key_Values_By_Id then chooses one by the key's last number.
    key->table = nullptr;
}

int Resize_VXP_Result_Key_Params(VXPResultKey *key, int ni, int nd, int ns)
{
    return key ? Resize_VXP_Key_Params(&key->key, ni, nd, ns) : 0;
}

void Free_VXP_Result_Key_Params(VXPResultKey *key)
{
    if (key)
        Free_VXP_Key_Params(&key->key);
}

void Free_VXP_Result_Key(VXPResultKey *key)
{
    if (!key)
        return;
    // The name table is merely referenced and is not released here.
    Free_VXP_Result_Key_Params(key);
    Free_Block(EXPORT_SRC, __LINE__, "VXPResultKey", key);
}

// ---- value names ----

static const VXPValueName member_names[13] = {
    {"ul", "mm", 0},       {"um", "mm", 1},         {"un", "mm", 2},         {"vl", "\x89", 3},
    {"vm", "\x89", 4},     {"vn", "\x89", 5},       {"N", "kN", 6},          {"V\xC1", "kN", 7},
    {"V\xD3", "kN", 8},    {"T", "kN/m", 9},        {"M\xC1", "kN/m", 10},   {"M\xD3", "kN/m", 11},
    {"kmod", "-", 24},
};
// Ids run on from the member table, 12 to 23, while positions start at 0 again; "kmod" shares id
// and position in both tables.
static const VXPValueName support_names[13] = {
    {"ur", "mm", 12},      {"us", "mm", 13},        {"ut", "mm", 14},        {"vr", "\x89", 15},
    {"vs", "\x89", 16},    {"vt", "\x89", 17},      {"APr", "kN", 18},       {"APs", "kN", 19},
    {"APt", "kN", 20},     {"AMr", "kN/m", 21},     {"AMs", "kN/m", 22},     {"AMt", "kN/m", 23},
    {"kmod", "-", 24},
};
// The 13 is the row count the searches run to and must follow the length of the array.
static const VXPValueNameTable member_table = {2, 13, member_names};
static const VXPValueNameTable support_table = {2, 13, support_names};

const VXPValueNameTable *Get_VXP_Value_Names(int kind)
{
    // Even kinds lead to the member names and odd ones to the support names; from 4 on, and below
    // 0, there is no table.
    if (kind == 0 || kind == 2)
        return &member_table;
    if (kind == 1 || kind == 3)
        return &support_table;
    return nullptr;
}

const VXPValueNameTable *Get_VXP_Key_Value_Names(const VXPKey *key)
{
    return key ? Get_VXP_Value_Names(key->k[6]) : nullptr;
}

int Find_VXP_Value_Name_Index(const VXPValueNameTable *table, int id)
{
    if (!table)
        return -1;
    // The answer is a position, not an id: id 14 is row 2 of support_table and is not found in
    // member_table, which gives -1.
    for (int r = 0; r < table->count; r++)
        if (table->rows[r].id == id)
            return r;
    return -1;
}

const VXPValueName *Find_VXP_Value_Name(const VXPValueNameTable *table, int id)
{
    int r = Find_VXP_Value_Name_Index(table, id);
    return r < 0 ? nullptr : &table->rows[r];
}

// Fills n doubles, so out must hold n entries. With ids each value is looked up through the name
// table; without ids the first n parameters are taken by position.
int Get_VXP_Key_Values_By_Id(const VXPResultKey *key, const int *ids, int n, double *out)
{
    if (!out)
        return 0;
    if (!key) {
        for (int j = 0; j < n; j++)
            out[j] = 0.0;
        return 0;
    }
    // A table set in the key takes precedence over the one chosen by its kind.
    const VXPValueNameTable *table = key->table ? key->table : Get_VXP_Key_Value_Names(&key->key);
    if (!table && ids) {
        for (int j = 0; j < n; j++)
            out[j] = 0.0;
        return 0;
    }
    for (int j = 0; j < n; j++) {
        if (!ids) {
            out[j] = Get_Param_Double(&key->key.params, j);
            continue;
        }
        int r = Find_VXP_Value_Name_Index(table, ids[j]);
        // For a support key, ids 20 and 24 read parameters 8 and 12. An unknown id gives 0.0, and
        // the call still answers 1.
        out[j] = r < 0 ? 0.0 : Get_Param_Double(&key->key.params, r);
    }
    return 1;
}

static int is_value_kind(const VXPKey *key)
{
    return key && (key->k[6] == 2 || key->k[6] == 3);
}

double Get_VXP_Key_Kmod(const VXPKey *key)
{
    // Parameter 12 is the position of "kmod" in both name tables.
    return is_value_kind(key) ? Get_Param_Double(&key->params, 12) : 0.0;
}

int Get_VXP_Key_First_Int(const VXPKey *key)
{
    return is_value_kind(key) ? Get_Param_Int(&key->params, 0) : 0;
}

// Match callback of the container search: the context is the (ID, type) pair.
static int match_vxp_type_id(const void *item, const void *context)
{
    auto *key = static_cast<const VXPKey *>(item);
    auto *pair = static_cast<const int *>(context);
    // The pair holds the ID first and the type second, while the key has the type in k[0] and the
    // ID in k[2], hence the crossed indices.
    return key && key->k[0] == pair[1] && key->k[2] == pair[0];
}

VXPKey *Find_VXP_Key_By_Type_ID(int type, int id, const PtrArr *container)
{
    if (!container)
        return nullptr;
    // Turns the arguments round into the (ID, type) order the callback expects.
    const int pair[2] = {id, type};
    return static_cast<VXPKey *>(Find_PtrArr_Item(container, pair, match_vxp_type_id, nullptr));
}

VXPKey *Find_VYRExportParam_Obj(const int pair[2], const PtrArr *container)
{
    if (!pair || !container)
        return nullptr;
    VXPKey *key = Find_VXP_Key_By_Type_ID(pair[1], pair[0], container);
    if (!key)
        printf("Find_VYRExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", pair[1], pair[0]);
    return key;
}

// ---- typed accessors ----

static const VYRParamList *typed_list(const VYRExportObject *obj, int type)
{
    // Answers the object's own parameter list, not the one inside its class data, which is just
    // required to be present. With a wrong type the accessors below pass a null list on.
    return (obj && obj->class_data && obj->type == type) ? &obj->params : nullptr;
}

int Get_Export_Object_Int(const VYRExportObject *obj, int type, int i)
{
    return Get_Param_Int(typed_list(obj, type), i);
}

double Get_Export_Object_Double(const VYRExportObject *obj, int type, int i)
{
    return Get_Param_Double(typed_list(obj, type), i);
}

const char *Get_Export_Object_String(const VYRExportObject *obj, int type, int i)
{
    return Get_Param_String(typed_list(obj, type), i);
}

int Get_Export_Object_Third_Int(const VYRExportObject *obj)
{
    if (!obj || (obj->type != 3 && obj->type != 4))
        return 0;
    return Get_Param_Int(&obj->params, 2);
}

int Get_Export_Object_Frame(const VYRExportObject *obj, VXPObjectFrame *frame, int mode, int transpose)
{
    if (!frame)
        return 0;
    *frame = VXPObjectFrame{};
    // Starts from the unit matrix and origin zero, which is also what a null object or a type
    // other than 3 and 4 leaves in the frame.
    for (int r = 0; r < 3; r++)
        frame->m[r][r] = 1.0;
    if (!obj)
        return 0;
    const VYRParamList *p = &obj->params;
    if (obj->type == 3) {
        for (int j = 0; j < 3; j++)
            frame->origin[j] = Get_Param_Double(p, 1 + j);
        // For type 3 the doubles are laid out as origin 1 to 3, matrix 4 to 12 and angle 13. Type
        // 4 has no angle and starts at 0 with the origin, the matrix at 3.
        double alpha = Get_Param_Double(p, 13);
        // Mode 2 ignores the stored matrix and gives the pure rotation about the first axis. Mode
        // 1 applies that rotation to the stored matrix, and other modes take the matrix as stored.
        if (mode == 2) {
            if (std::fabs(alpha) > 1e-10) {
                frame->m[1][1] = cos(alpha);
                frame->m[1][2] = sin(alpha);
                frame->m[2][1] = -sin(alpha);
                frame->m[2][2] = cos(alpha);
            }
        } else {
            // Stored row by row: j = 5 puts parameter 9 into m[1][2].
            for (int j = 0; j < 9; j++)
                frame->m[j / 3][j % 3] = Get_Param_Double(p, 4 + j);
            if (mode == 1 && std::fabs(alpha) > 1e-10) {
                double c = cos(alpha), s = sin(alpha);
                for (auto &row : frame->m) {
                    // Both old values are needed for both results, so they are saved before row[1]
                    // is overwritten. At 90 degrees the row (0, 1, 0) becomes (0, 0, 1), as in
                    // mode 2.
                    double a = row[1], b = row[2];
                    row[1] = a * c - b * s;
                    row[2] = a * s + b * c;
                }
            }
        }
    } else if (obj->type == 4) {
        for (int j = 0; j < 3; j++)
            frame->origin[j] = Get_Param_Double(p, j);
        for (int j = 0; j < 9; j++)
            frame->m[j / 3][j % 3] = Get_Param_Double(p, 3 + j);
    }
    // Swaps rows and columns of the matrix; the origin is left alone. Starting c at r + 1 swaps
    // each pair once, whereas a full loop would swap it back.
    if (transpose == 1)
        for (int r = 0; r < 3; r++)
            for (int c = r + 1; c < 3; c++) {
                double t = frame->m[r][c];
                frame->m[r][c] = frame->m[c][r];
                frame->m[c][r] = t;
            }
    return 1;
}

int Get_Export_Object_Point_Data(const VYRExportObject *obj, VXPPointData *point)
{
    if (!point)
        return 0;
    *point = VXPPointData{};
    // The text is "" and not null on each path, so a caller can use it without a test.
    point->text = "";
    if (!obj || !obj->class_data)
        return 0;
    // The class is compared before the cast, because an object without a class may carry a foreign
    // pointer as class data.
    if (obj->type == 3 && obj->cls == &vxp_class) {
        auto *d = static_cast<const VXPClassData *>(obj->class_data);
        // Without the flag the point stays all zero, yet the call succeeds.
        if (d->flags & 1) {
            for (int j = 0; j < 5; j++)
                point->ints[j] = Get_Param_Int(&d->params, j);
            for (int j = 0; j < 8; j++)
                point->doubles[j] = Get_Param_Double(&d->params, j);
            const char *t = Get_Param_String(&d->params, 0);
            point->text = t ? t : "";
        }
    }
    return 1;
}

int Set_Export_Object_Point_Data(VYRExportObject *obj, const VXPPointData *point)
{
    if (!obj || obj->type != 3 || !obj->class_data || obj->cls != &vxp_class)
        return 0;
    auto *d = static_cast<VXPClassData *>(obj->class_data);
    if (point) {
        // The flag is what makes write_class_data write the list and the point reader look at it.
        d->flags |= 1;
        const char *texts[1] = {point->text};
        return Set_Param_Values(&d->params, point->ints, nullptr, 5, nullptr, point->doubles, nullptr, 8, nullptr,
                                texts, nullptr, 1, nullptr);
    }
    // A null point removes the data: with the flag cleared the list is no longer written, and its
    // 5 integers, 8 doubles and text are overwritten with empty values.
    d->flags &= ~1;
    const int zeros_i[5] = {};
    const double zeros_d[8] = {};
    const char *no_text[1] = {nullptr};
    return Set_Param_Values(&d->params, zeros_i, nullptr, 5, nullptr, zeros_d, nullptr, 8, nullptr, no_text, nullptr,
                            1, nullptr);
}
