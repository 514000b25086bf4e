// Editing a national-annex set: the working copy, saving and the editor sheet.
#include "nad/nadedit.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <strings.h>
#include <vector>

#include "host/hostmsg.h"
#include "host/sheet/hostsheet.h"
#include "kvixextr/widgets/vadraw.h"
#include "kvixextr/widgets/vaedit.h"
#include "kvixextr/widgets/viewarea.h"
#include "nad/nadfile.h"
#include "nad/nadpage.h"
#include "nad/nadpg0.h"
#include "nad/nadpg2.h"
#include "nad/nadpg3.h"
#include "nad/nadpg5.h"
#include "nad/nadpg69.h"
#include "nad/nadprt0.h"

// The editor's sheet and its boxes: the question before edits are dropped
// carries the sheet's title, those about saving a title of their own.
#define NAD_EDITOR_TITLE "Nationaler Anhang bearbeiten"
#define NAD_SAVE_TITLE "Parametersatz speichern"

namespace {
std::vector<std::string> changed_sets; // saved over or deleted in this run
const NadParamSet *limited_set = nullptr; // the set whose values the editor's fields show
} // namespace

static void note_changed(const char *name)
{
    if (!NAD_Set_Changed_In_Run(name))
        changed_sets.emplace_back(name);
}

int NAD_Set_Changed_In_Run(const char *name)
{
    for (const std::string &n : changed_sets)
        if (name && strcasecmp(n.c_str(), name) == 0)
            return 1;
    return 0;
}

void Reset_NAD_Edit_State(void)
{
    std::vector<std::string>().swap(changed_sets);
    limited_set = nullptr;
}


int Build_NAD_Edit_EC2_Page(int area, NadParamSet *set, int editable)
{
    return set ? Build_NAD_EC2_Page(area, &set->ec2, editable) : 0;
}

int Build_NAD_Edit_EC3_Page(int area, NadParamSet *set, int editable)
{
    return set ? Build_NAD_EC3_Page(area, &set->ec3, editable) : 0;
}

// The list entry of the name, or -1.
static int list_index(const char *name)
{
    for (int i = 0; i < Get_NAD_Set_Count(); i++)
        if (std::strcmp(Get_NAD_Set_Name(i), name) == 0)
            return i;
    return -1;
}

ReadResult Begin_NAD_Edit(NadEditor *e, const char *name)
{
    if (!e || !name)
        return READ_FAILED;
    End_NAD_Edit(e); // a copy still being edited is dropped
    *e = NadEditor{};
    (void)Read_NAD_Set_List(); // the chosen name is of no interest here
    const int index = list_index(name);
    if (index < 0)
        return READ_FAILED;
    const int file_number = Get_NAD_Set_File_Number(index);
    Reset_NAD_Set(&e->set);
    if (file_number > 0) {
        if (!Read_NAD_Set_File(file_number, nullptr, &e->set)) {
            Free_NAD_EC1_Tables(&e->set.ec1);
            return READ_FAILED;
        }
    } else {
        const int german = std::strcmp(name, NAD_NAME_GERMAN) == 0;
        if (!Read_NAD_Set_File(0, german ? "Deutschland" : "Standard", &e->set)) {
            // The program's own values of the built-in set.
            Reset_NAD_Set(&e->set);
            if (german)
                Init_NAD_Set_DE(&e->set);
        }
        e->set.flag_index = Get_NAD_Set_Flag_Index(index);
    }
    e->file_number = file_number;
    std::snprintf(e->name, sizeof e->name, "%s", name);
    e->active = 1;
    return READ_OK;
}

void End_NAD_Edit(NadEditor *e)
{
    if (!e || !e->active)
        return;
    Free_NAD_EC1_Tables(&e->set.ec1);
    e->active = 0;
}

const char *NAD_Save_Text(int result)
{
    switch (result) {
    case NAD_SAVE_OK:
        return "Der Parametersatz wurde gespeichert.";
    case NAD_SAVE_BAD_NAME:
        return "Bitte einen Namen für den Parametersatz eingeben (ohne « und »).";
    case NAD_SAVE_BUILT_IN_NAME:
        return "Die vordefinierten Parametersätze können nicht überschrieben werden.\nBitte einen anderen Namen wählen.";
    case NAD_SAVE_NAME_TAKEN:
        return "Ein anderer Parametersatz hat schon diesen Namen.\nBitte einen anderen Namen wählen.";
    case NAD_SAVE_BAD_VALUE:
        return "Der Parametersatz enthält einen unzulässigen Wert und wurde nicht gespeichert.";
    case NAD_SAVE_WRITE_FAILED:
        return "Der Parametersatz konnte nicht gespeichert werden.";
    case NAD_SAVE_READ_BACK_FAILED:
        return "Der gespeicherte Parametersatz lässt sich nicht wieder einlesen.";
    default:
        return "Es wird kein Parametersatz bearbeitet.";
    }
}

// What a value of a set may hold.
enum ValueLimit {
    LIMIT_RESISTANCE = 0, // a partial factor of a resistance: above 0.001, at most 10
    LIMIT_ACTION = 1,     // a partial factor of an action: 0 to 10 (0 for a favourable action)
    LIMIT_PSI = 2,        // a combination factor psi: 0 to 1
};

struct LimitedValue {
    std::string name; // what the refusal names: the part, the value and, in a table, its row
    const double *value;
    int limit;
};

// A label of the tables without the blanks that align it.
static std::string trimmed(const char *label)
{
    std::string t = label ? label : "";
    while (!t.empty() && t.front() == ' ')
        t.erase(t.begin());
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

// The values with limits of their own, in the order of the pages.
static std::vector<LimitedValue> limited_values(const NadParamSet *set)
{
    std::vector<LimitedValue> v;
    auto add = [&v](const char *name, const double *value, int limit) { v.push_back({name, value, limit}); };
    // A table's values, each named with its row (and column): "<name>, <row>".
    auto add_all = [&v](const char *name, const double *first, size_t n, int limit) {
        for (size_t i = 0; i < n; i++)
            v.push_back({std::string(name) + ", Nr. " + std::to_string(i + 1), first + i, limit});
    };
    auto add_table = [&v](const char *name, const double *first, int rows, int columns, int limit,
                          const std::function<std::string(int)> &row_name, const char *const *column_names) {
        for (int r = 0; r < rows; r++)
            for (int k = 0; k < columns; k++)
                v.push_back({std::string(name) + " " + column_names[k] + ", " + row_name(r), first + r * columns + k,
                             limit});
    };
    const NadEC0Params &e0 = set->ec0;
    static const char *const sup_inf[] = {"(sup)", "(inf)"};
    static const char *const situations[] = {"ständig/vorübergehend", "außergewöhnlich", "Erdbeben", "GZG"};
    for (int s = 0; s < 4; s++) {
        const std::string name = std::string("EN 1990: gamma F (Hochbau, ") + situations[s] + ")";
        add_table(name.c_str(), &e0.build_gamma_F[s][0][0], 7, 2, LIMIT_ACTION,
                  [](int r) { return trimmed(NAD_EC0_Label(NAD_EC0_LABEL_BUILD_ACTION, r)); }, sup_inf);
        const std::string bridge = std::string("EN 1990: gamma F (Brückenbau, ") + situations[s] + ")";
        add_table(bridge.c_str(), &e0.bridge_gamma_F[s][0][0], 15, 2, LIMIT_ACTION,
                  [](int r) { return "Zeile " + std::to_string(r + 1); }, sup_inf);
    }
    static const char *const psi4[] = {"psi 0", "psi 1", "psi 2", "psi 2,E"};
    add_table("EN 1990 (Hochbau):", &e0.build_psi[0][0], 12, 4, LIMIT_PSI,
              [](int r) {
                  return "Kategorie " + trimmed(NAD_EC0_Label(NAD_EC0_LABEL_BUILD_CATEGORY_CODE, r)) + " (" +
                         trimmed(NAD_EC0_Label(NAD_EC0_LABEL_BUILD_CATEGORY, r)) + ")";
              },
              psi4);
    add_table("EN 1990 (Straßenbrücken):", &e0.road_psi[0][0], 14, 3, LIMIT_PSI,
              [](int r) { return trimmed(NAD_EC0_Label(NAD_EC0_LABEL_ROAD, r)); }, psi4);
    add_table("EN 1990 (Fußgängerbrücken):", &e0.foot_psi[0][0], 7, 3, LIMIT_PSI,
              [](int r) { return "Zeile " + std::to_string(r + 1); }, psi4);
    const NadEC2Params &c = set->ec2;
    add_all("EN 1992-1-1: gamma c", c.gamma_c, 4, LIMIT_RESISTANCE);
    add_all("EN 1992-1-1: gamma s", c.gamma_s, 4, LIMIT_RESISTANCE);
    add("EN 1992-1-1: gamma c (GZG)", &c.gamma_c_sls, LIMIT_RESISTANCE);
    add("EN 1992-1-1: gamma s (GZG)", &c.gamma_s_sls, LIMIT_RESISTANCE);
    add_all("EN 1992-2: gamma c", c.gamma_c_bridge, 4, LIMIT_RESISTANCE);
    add_all("EN 1992-2: gamma s", c.gamma_s_bridge, 4, LIMIT_RESISTANCE);
    add("EN 1992-1-1: gamma cE", &c.gamma_cE, LIMIT_RESISTANCE);
    add("EN 1992-1-1: gamma F,fat", &c.gamma_F_fat, LIMIT_RESISTANCE);
    const NadEC3_1Params &a = set->ec3.ec3_1;
    add("EN 1993-1-1: gamma M0 (ständige und vorübergehende Situation, Querschnittsversagen)", &a.gamma_M0,
        LIMIT_RESISTANCE);
    add("EN 1993-1-1: gamma M1 (ständige und vorübergehende Situation, Stabilitätsversagen)", &a.gamma_M1,
        LIMIT_RESISTANCE);
    add("EN 1993-1-1: gamma M2 (ständige und vorübergehende Situation, Bruchversagen infolge Zug)", &a.gamma_M2,
        LIMIT_RESISTANCE);
    add("EN 1993-1-1: gamma M0 (außergewöhnliche Situation, Querschnittsversagen)", &a.gamma_M0_acc, LIMIT_RESISTANCE);
    add("EN 1993-1-1: gamma M1 (außergewöhnliche Situation, Stabilitätsversagen)", &a.gamma_M1_acc, LIMIT_RESISTANCE);
    add("EN 1993-1-1: gamma M2 (außergewöhnliche Situation, Bruchversagen infolge Zug)", &a.gamma_M2_acc,
        LIMIT_RESISTANCE);
    add("EN 1993-1-2: gamma M,fi", &a.gamma_M_fi, LIMIT_RESISTANCE);
    const NadEC3_8Params &b = set->ec3.ec3_8;
    add("EN 1993-1-8: gamma M3", &b.gamma_M3, LIMIT_RESISTANCE);
    add("EN 1993-1-8: gamma M3,ser", &b.gamma_M3_ser, LIMIT_RESISTANCE);
    add("EN 1993-1-8: gamma M4", &b.gamma_M4, LIMIT_RESISTANCE);
    add("EN 1993-1-8: gamma M5", &b.gamma_M5, LIMIT_RESISTANCE);
    add("EN 1993-1-8: gamma M6,ser", &b.gamma_M6_ser, LIMIT_RESISTANCE);
    add("EN 1993-1-8: gamma M7", &b.gamma_M7, LIMIT_RESISTANCE);
    add("EN 1993-1-9: gamma Mf (Schadenstoleranz, niedrig)", &b.gamma_Mf_dt_low, LIMIT_RESISTANCE);
    add("EN 1993-1-9: gamma Mf (Versagen ohne Vorankündigung, niedrig)", &b.gamma_Mf_sl_low, LIMIT_RESISTANCE);
    add("EN 1993-1-9: gamma Mf (Schadenstoleranz, hoch)", &b.gamma_Mf_dt_high, LIMIT_RESISTANCE);
    add("EN 1993-1-9: gamma Mf (Versagen ohne Vorankündigung, hoch)", &b.gamma_Mf_sl_high, LIMIT_RESISTANCE);
    add("EN 1993-6: gamma M,ser", &b.gamma_M_ser, LIMIT_RESISTANCE);
    const NadEC5Params &t = set->ec5;
    const struct {
        const double *value;
        const char *name;
    } timber[] = {
        {&t.gamma_M_lvl, "EN 1995: gamma M (Furnierschichtholz)"},
        {&t.gamma_M_particle, "EN 1995: gamma M (Spanplatten)"},
        {&t.gamma_M_hard_fibre, "EN 1995: gamma M (harte Faserplatten)"},
        {&t.gamma_M_medium_fibre, "EN 1995: gamma M (mittelharte Faserplatten)"},
        {&t.gamma_M_mdf, "EN 1995: gamma M (MDF-Platten)"},
        {&t.gamma_M_soft_fibre, "EN 1995: gamma M (weiche Faserplatten)"},
        {&t.gamma_M_connections, "EN 1995: gamma M (Verbindungen)"},
        {&t.gamma_M_punched_plates, "EN 1995: gamma M (Nagelplatten)"},
        {&t.gamma_M_steel, "EN 1995: gamma M (Stahlteile)"},
        {&t.gamma_M_gypsum, "EN 1995: gamma M (Gipsplatten)"},
        {&t.gamma_M_solid, "EN 1995: gamma M (Vollholz)"},
        {&t.gamma_M_glulam, "EN 1995: gamma M (Brettschichtholz)"},
        {&t.gamma_M_accidental, "EN 1995: gamma M (außergewöhnliche Kombinationen)"},
        {&t.gamma_M_fire, "EN 1995: gamma M (Brandfall)"},
        {&t.gamma_M_clt, "EN 1995: gamma M (Brettsperrholz)"},
    };
    for (const auto &g : timber)
        add(g.name, g.value, LIMIT_RESISTANCE);
    add_all("EN 1996-1-1: gamma M", set->ec6.gamma_M_masonry, 3, LIMIT_RESISTANCE);
    add("EN 1996-1-1: gamma M (GZG)", &set->ec6.gamma_M_masonry_sls, LIMIT_RESISTANCE);
    const NadEC9Params &m = set->ec9;
    add("EN 1999-1-1: gamma M0", &m.gamma_M0, LIMIT_RESISTANCE);
    add("EN 1999-1-1: gamma M1", &m.gamma_M1, LIMIT_RESISTANCE);
    add("EN 1999-1-1: gamma M2", &m.gamma_M2, LIMIT_RESISTANCE);
    add("EN 1999-1-8: gamma Mp", &m.gamma_Mp, LIMIT_RESISTANCE);
    add("EN 1999-1-8: gamma Mw", &m.gamma_Mw, LIMIT_RESISTANCE);
    add("EN 1999-1-8: gamma M3,ser", &m.gamma_M3_ser, LIMIT_RESISTANCE);
    add("EN 1999-1-8: gamma M3,ult", &m.gamma_M3_ult, LIMIT_RESISTANCE);
    add("EN 1999-1-8: gamma Ma", &m.gamma_Ma, LIMIT_RESISTANCE);
    add("EN 1999-1-8: gamma Mp,ser", &m.gamma_Mp_ser, LIMIT_RESISTANCE);
    // Named with the symbols the pages show (the boxes' font draws them):
    // γ_M1, ψ_0.
    for (LimitedValue &l : v)
        for (const auto &[word, glyph] : {std::pair{"gamma ", NAD_GLYPH_GAMMA}, std::pair{"psi ", NAD_GLYPH_PSI}})
            for (size_t at; (at = l.name.find(word)) != std::string::npos;)
                l.name.replace(at, std::strlen(word), glyph);
    return v;
}

// 1 when the value keeps within its limit.
static int within(double value, int limit)
{
    if (!std::isfinite(value))
        return 0;
    switch (limit) {
    case LIMIT_RESISTANCE:
        return value > 0.001 && value <= 10.0;
    case LIMIT_ACTION:
        return value >= 0.0 && value <= 10.0;
    default:
        return value >= 0.0 && value <= 1.0;
    }
}

static const char *limit_text(int limit)
{
    switch (limit) {
    case LIMIT_RESISTANCE:
        return "ein Teilsicherheitsbeiwert muss größer als 0.001 und höchstens 10 sein";
    case LIMIT_ACTION:
        return "ein Teilsicherheitsbeiwert einer Einwirkung muss zwischen 0 und 10 liegen";
    default:
        return "ein Kombinationsbeiwert muss zwischen 0 und 1 liegen";
    }
}

CheckResult Check_NAD_Edit_Values(const NadParamSet *set, char *buf, size_t size)
{
    if (!set) {
        if (buf && size)
            std::snprintf(buf, size, "Kein Parametersatz.");
        return CHECK_FAILED;
    }
    for (const LimitedValue &v : limited_values(set))
        if (!within(*v.value, v.limit)) {
            if (buf && size)
                std::snprintf(buf, size, "%s = %g: %s.", v.name.c_str(), *v.value, limit_text(v.limit));
            return CHECK_FAILED;
        }
    return CHECK_PASSED;
}

CheckResult Check_NAD_Edit_Field(const NadParamSet *set, const double *value, const char *format, int width, char *buf,
                                 size_t size)
{
    if (!set || !value)
        return CHECK_PASSED;
    if (!std::isfinite(*value)) {
        if (buf && size)
            std::snprintf(buf, size, "Die Eingabe ist keine Zahl.");
        return CHECK_FAILED;
    }
    for (const LimitedValue &v : limited_values(set))
        if (v.value == value && !within(*value, v.limit)) {
            if (buf && size)
                std::snprintf(buf, size, "%s = %g: %s.", v.name.c_str(), *value, limit_text(v.limit));
            return CHECK_FAILED;
        }
    char shown[512];
    const int n = std::snprintf(shown, sizeof shown, format ? format : "%g", *value);
    if (width > 0 && (n < 0 || n > width)) {
        if (buf && size)
            std::snprintf(buf, size, "Der Wert %g hat in dem Feld keinen Platz (höchstens %d Zeichen).", *value, width);
        return CHECK_FAILED;
    }
    // The field shows what was taken, in the format the page then gives it
    // (a factor field shows a third decimal where it has one): a value with
    // more decimals than that would stand there as another value (0.0011 as
    // 0.001).
    const bool factor_field = format && (!std::strcmp(format, "%5.2f") || !std::strcmp(format, "%5.3f"));
    const char *shows = factor_field ? NAD_Page_Field_Format(*value, "%5.2f") : format ? format : "%g";
    const int m = std::snprintf(shown, sizeof shown, shows, *value);
    const double back = std::strtod(shown, nullptr);
    if (m >= 0 && std::fabs(back - *value) > 1e-9 * std::max(1.0, std::fabs(*value))) {
        while (*shown == ' ')
            std::memmove(shown, shown + 1, std::strlen(shown));
        // The decimals the field takes: a factor field a third one where its
        // five places hold it (it shows two otherwise), any other its format's.
        const char *point = std::strchr(shows, '.');
        int decimals = point ? std::atoi(point + 1) : 0;
        if (factor_field) {
            char three[64];
            decimals = std::snprintf(three, sizeof three, "%.3f", *value) <= 5 ? 3 : 2;
        }
        if (buf && size)
            std::snprintf(buf, size,
                          "Das Feld nimmt höchstens %d Nachkommastellen: %g stünde dort als %s.\n"
                          "Bitte den Wert mit höchstens %d Nachkommastellen eingeben.",
                          decimals, *value, shown, decimals);
        return CHECK_FAILED;
    }
    return CHECK_PASSED;
}

// The name without blanks around it, cut to the header's 27 characters;
// 0 when it is empty or holds a quote byte of the set files or a control
// character.
static int clean_name(const char *name, char out[28])
{
    while (*name == ' ' || *name == '\t')
        name++;
    size_t n = std::strlen(name);
    while (n > 0 && (name[n - 1] == ' ' || name[n - 1] == '\t'))
        n--;
    if (n > 27)
        n = 27;
    for (size_t i = 0; i < n; i++) {
        const unsigned char ch = (unsigned char)name[i];
        if (ch < 0x20 || ch == 0x7f || ch == 0xAE || ch == 0xAF) // « and » quote the name in the file
            return 0;
    }
    std::memcpy(out, name, n);
    out[n] = '\0';
    while (n > 0 && out[n - 1] == ' ') // a cut may end in a blank
        out[--n] = '\0';
    return n > 0;
}

// Names that the set list reserves: the built-in sets and the name under
// which old input files stored a set of their own (it chooses the German set).
static int reserved_name(const char *name)
{
    return strcasecmp(name, NAD_NAME_RECOMMENDED) == 0 || strcasecmp(name, NAD_NAME_GERMAN) == 0 ||
           strcasecmp(name, "lokale Definitionen") == 0;
}

// 1 when another user set of the list has the name.
static int name_taken(const char *name, int own_file_number)
{
    for (int i = 0; i < Get_NAD_Set_Count(); i++) {
        const int n = Get_NAD_Set_File_Number(i);
        if (n > 0 && n != own_file_number && strcasecmp(Get_NAD_Set_Name(i), name) == 0)
            return 1;
    }
    return 0;
}

// The text of the set as its file holds it (malloc'ed), or none.
static char *set_text(const NadParamSet *set)
{
    char *text = nullptr;
    size_t size = 0;
    FILE *f = open_memstream(&text, &size);
    if (!f)
        return nullptr;
    const WriteResult ok = Write_NAD_File(f, set);
    std::fclose(f);
    if (!ok) {
        std::free(text);
        return nullptr;
    }
    return text;
}

// 1 when user file n reads back as the set.
static int reads_back_as(int n, const NadParamSet *set)
{
    NadParamSet back{};
    Reset_NAD_Set(&back);
    int same = 0;
    if (Read_NAD_Set_File(n, nullptr, &back)) {
        char *a = set_text(set);
        char *b = set_text(&back);
        same = a && b && std::strcmp(a, b) == 0;
        std::free(a);
        std::free(b);
    }
    Free_NAD_EC1_Tables(&back.ec1);
    return same;
}

NadSaveResult Save_NAD_Edit(NadEditor *e, const char *name)
{
    if (!e || !e->active)
        return NAD_SAVE_NOT_EDITING;
    char clean[28];
    if (!clean_name(name ? name : e->name, clean))
        return NAD_SAVE_BAD_NAME;
    if (reserved_name(clean))
        return NAD_SAVE_BUILT_IN_NAME;
    (void)Read_NAD_Set_List(); // the chosen name is of no interest here
    if (name_taken(clean, e->file_number))
        return NAD_SAVE_NAME_TAKEN;
    if (Check_NAD_Edit_Values(&e->set, nullptr, 0))
        return NAD_SAVE_BAD_VALUE;
    const int n = e->file_number > 0 ? e->file_number : Next_NAD_User_File_Number();
    if (n <= 0)
        return NAD_SAVE_WRITE_FAILED;
    std::snprintf(e->set.name, sizeof e->set.name, "%s", clean);
    e->set.user_set = 1;
    if (e->file_number > 0)
        note_changed(e->name); // the set of that name is no longer what it was
    if (!Write_NAD_User_File(n, &e->set))
        return NAD_SAVE_WRITE_FAILED;
    e->file_number = n;
    std::snprintf(e->name, sizeof e->name, "%s", clean);
    if (!reads_back_as(n, &e->set))
        return NAD_SAVE_READ_BACK_FAILED;
    (void)Set_NAD_By_Name(clean); // the name is in the list now: no warning, no dialog
    if (std::strcmp(Get_NAD_Name(), clean) != 0 || Get_NAD_Read_Failure())
        return NAD_SAVE_READ_BACK_FAILED;
    return NAD_SAVE_OK;
}

ReadResult Begin_NAD_Copy(NadEditor *e, const char *name)
{
    if (!Begin_NAD_Edit(e, name))
        return READ_FAILED;
    e->file_number = 0;
    char copy[64];
    std::snprintf(copy, sizeof copy, "Kopie von %s", name);
    std::snprintf(e->name, sizeof e->name, "%.27s", copy);
    return READ_OK;
}

WriteResult Delete_NAD_User_Set(const char *name)
{
    if (!name)
        return WRITE_FAILED;
    (void)Read_NAD_Set_List(); // the chosen name is read below
    const int n = Get_NAD_Set_File_Number(list_index(name));
    if (n <= 0)
        return WRITE_FAILED;
    char chosen[100];
    std::snprintf(chosen, sizeof chosen, "%s", Get_NAD_Name());
    if (!Write_NAD_User_File(n, nullptr))
        return WRITE_FAILED;
    note_changed(name);
    (void)Read_NAD_Set_List();
    if (std::strcmp(chosen, name) == 0) {
        Choose_NAD_Name(NAD_NAME_GERMAN);
        (void)Read_Active_NAD_Set(); // a missing built-in file leaves the program's own German values
    }
    return WRITE_OK;
}

// Codes of the editor sheet.
enum { CODE_PAGE = 100, CODE_SAVE = 2, CODE_CANCEL = 3, CODE_NAME = 4, CODE_PAGE_BUTTON = 10 };

// The pages of a set, in the order of their buttons.
static const struct {
    const char *label;
    NadEditPageFct build;
} editor_pages[] = {
    {"EN 1990", Build_NAD_Edit_EC0_Page}, {"EN 1992", Build_NAD_Edit_EC2_Page}, {"EN 1993", Build_NAD_Edit_EC3_Page},
    {"EN 1995", Build_NAD_Edit_EC5_Page}, {"EN 1996", Build_NAD_Edit_EC6_Page}, {"EN 1999", Build_NAD_Edit_EC9_Page},
};
constexpr int EDITOR_PAGE_COUNT = (int)(sizeof editor_pages / sizeof editor_pages[0]);

struct FieldValue {
    double *number;
    double value;
};

// The values of the area's number fields now.
static std::vector<FieldValue> field_values(int area)
{
    std::vector<FieldValue> v;
    if (const ScrollableViewArea *slot = View_Area_Slot(area))
        for (const ViewAreaItem *it = slot->head; it; it = it->next)
            if (it->kind == VA_NUMBER_FIELD && it->number)
                v.push_back({it->number, *it->number});
    return v;
}

// A field whose value changed is checked; a refused value is said and the
// old one put back.
static void refuse_bad_fields(int area, const NadParamSet *set, const std::vector<FieldValue> &before)
{
    const ScrollableViewArea *slot = View_Area_Slot(area);
    if (!slot)
        return;
    for (const ViewAreaItem *it = slot->head; it; it = it->next) {
        if (it->kind != VA_NUMBER_FIELD || !it->number)
            continue;
        for (const FieldValue &f : before) {
            if (f.number != it->number || std::memcmp(&f.value, it->number, sizeof f.value) == 0)
                continue;
            char why[300];
            if (Check_NAD_Edit_Field(set, it->number, it->text, it->param, why, sizeof why)) {
                // The field shows its old value again before the box says why
                // (never the refused one, or stars for it, behind the box).
                *it->number = f.value;
                Redraw_View_Area(area);
                Set_Message_Title(VIEW_AREA_REFUSED_TITLE);
                PrintMessage("%s\nDer bisherige Wert bleibt.", why);
            }
            break;
        }
    }
}

// 1 when the copy or its name differ from what was saved last (or loaded).
static int unsaved(const NadEditor *e, const char *name, const char *saved_text)
{
    if (std::strcmp(name, e->name) != 0)
        return 1;
    char *now = set_text(&e->set);
    const int differs = !now || !saved_text || std::strcmp(now, saved_text) != 0;
    std::free(now);
    return differs;
}

// The index of the page among the buttons, or -1.
static int page_index(NadEditPageFct page)
{
    for (int i = 0; i < EDITOR_PAGE_COUNT; i++)
        if (editor_pages[i].build == page)
            return i;
    return -1;
}

// Saves from the editor: 1 when saved, else the reason said in a box.
static int save_from_editor(NadEditor *e, const char *name)
{
    const NadSaveResult saved = Save_NAD_Edit(e, name);
    if (saved == NAD_SAVE_OK)
        return 1;
    char why[300] = "";
    if (saved == NAD_SAVE_BAD_VALUE)
        (void)Check_NAD_Edit_Values(&e->set, why, sizeof why); // it failed: the text says why
    Set_Message_Title(NAD_SAVE_TITLE);
    PrintMessage("%s%s%s", NAD_Save_Text(saved), why[0] ? "\n" : "", why);
    return 0;
}

// Before a user set is saved over: whoever uses it computes with the new
// values, the open project first when it is the one. The click on
// "Speichern" asked for it: "Ja" is the default (Enter saves), "Nein" goes
// back to the editing. A new set is saved without a question.
static int confirm_save_over(const NadEditor *e)
{
    if (e->file_number <= 0)
        return 1;
    char line[160];
    Init_Message();
    Set_Message_Title(NAD_SAVE_TITLE);
    std::snprintf(line, sizeof line, "Die Änderungen am Parametersatz «%s» speichern?", e->name);
    Fill_Message(line);
    if (e->in_use) {
        Fill_Message("Das geöffnete Projekt verwendet diesen Parametersatz: es rechnet");
        Fill_Message("ab jetzt mit den neuen Werten, auch wenn Sie es nicht speichern");
        Fill_Message("(seine gespeicherte Ausgabeliste wird dann neu berechnet).");
    }
    Fill_Message("Auch andere Projekte können ihn verwenden; sie rechnen bei der");
    Fill_Message("nächsten Berechnung mit den neuen Werten.");
    return Answer_is_Yes(1);
}

static int ask_to_drop_edits(void)
{
    Init_Message();
    Set_Message_Title(NAD_EDITOR_TITLE);
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    return Answer_is_Yes_Unless_Gone(1); // "Nein" by default: Esc, Enter keep the edits
}

// The limit a field of the editor names when it refuses a text: the value
// with its row, as the refusal of a number names it, and the value's own
// limit (a partial factor at most 10, a combination factor from 0 to 1).
static int editor_limit_text(const ViewAreaItem *it, char *text, int size)
{
    if (!limited_set || !it || !it->number)
        return 0;
    for (const LimitedValue &v : limited_values(limited_set))
        if (v.value == it->number) {
            std::snprintf(text, (size_t)size, "%s:\n%s", v.name.c_str(), limit_text(v.limit));
            return 1;
        }
    return 0;
}

// The editor's page built in its area, its fields naming their limits; a
// page opened by its button opens at its top (each page is scrolled on its
// own, never as far as the page before).
static void show_editor_page(int area, NadParamSet *set, NadEditPageFct page, bool at_top = false)
{
    (void)page(area, set, 1);
    limited_set = set;
    Set_View_Area_Number_Limit(area, editor_limit_text);
    if (at_top) {
        Set_View_Area_Scroll_Fraction(area, 0.0, 0.0);
        Update_View_Area(area);
    }
}

// The editor's loop over the sheet built by Run_NAD_Editor.
static int run_editor_loop(NadEditor *e, int area, char *name, NadEditPageFct page, int *page_state)
{
    char *saved_text = set_text(&e->set);
    int result = NAD_EDIT_CANCELLED;
    show_editor_page(area, &e->set, page);
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == CODE_PAGE) {
            const std::vector<FieldValue> before = field_values(area);
            if (Edit_View_Area(area)) {
                refuse_bad_fields(area, &e->set, before);
                show_editor_page(area, &e->set, page);
            }
            continue;
        }
        if (code >= CODE_PAGE_BUTTON && code < CODE_PAGE_BUTTON + EDITOR_PAGE_COUNT) {
            const int shown = code - CODE_PAGE_BUTTON;
            for (int i = 0; i < EDITOR_PAGE_COUNT; i++)
                page_state[i] = i == shown;
            page = editor_pages[shown].build;
            Activate_Prop_Sheet(); // the page buttons show which page is open
            show_editor_page(area, &e->set, page, true);
            continue;
        }
        if (code == CODE_NAME)
            continue;
        if (code == CODE_SAVE) {
            if (!confirm_save_over(e))
                continue;
            if (save_from_editor(e, name)) {
                result = NAD_EDIT_SAVED;
                break;
            }
            continue;
        }
        // Cancelled (the button or Esc) with edits not saved: asked first.
        // Nobody left to click (0) ends without a question.
        if (code == CODE_CANCEL && unsaved(e, name, saved_text) && !ask_to_drop_edits())
            continue;
        break;
    }
    std::free(saved_text);
    return result;
}

int Run_NAD_Editor(NadEditor *e, NadEditPageFct page)
{
    if (!e || !e->active || !page)
        return NAD_EDIT_CANCELLED;
    char name[28];
    std::snprintf(name, sizeof name, "%s", e->name);
    if (Define_Prop_Sheet(10, 10, 629, 709, 1, 0, NAD_EDITOR_TITLE, 10, 1) < 0)
        return NAD_EDIT_CANCELLED;
    Set_Windows_Break_Button(CODE_CANCEL);
    Add_Text_to_PS(20, 30, name, (int)sizeof name, 27, CODE_NAME);
    Add_Escape_Area_to_PS(20, 60, 470, 690, 1, CODE_PAGE);
    const int area = Add_View_Area_to_PS(20, 60, 470, 690, 0, 1);
    Add_Single_Button_to_PS(490, 60, 0, CODE_SAVE, "Speichern", nullptr, 0);
    Add_Single_Button_to_PS(490, 100, 0, CODE_CANCEL, "Abbrechen", nullptr, 0);
    // A page of its own (not one of the set's) is shown alone.
    static int page_state[EDITOR_PAGE_COUNT];
    int shown = page_index(page);
    for (int i = 0; shown >= 0 && i < EDITOR_PAGE_COUNT; i++) {
        page_state[i] = i == shown;
        Add_Alternativ_Button_to_PS(490, 160 + 30 * i, 0, CODE_PAGE_BUTTON + i, editor_pages[i].label, nullptr,
                                    &page_state[i]);
    }
    Activate_Prop_Sheet();
    int result = NAD_EDIT_CANCELLED;
    if (area >= 0) {
        Set_View_Area_Activity(area, 1);
        result = run_editor_loop(e, area, name, page, page_state);
        Delete_View_Area(area);
        limited_set = nullptr;
    }
    Undefine_Prop_Sheet();
    return result;
}
