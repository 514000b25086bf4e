// Steel grade table: two built-in sets of 44 rows, their default rows and the
// growable list of user grades.
#include "kvixextr/stguete.h"

#include "host/consts.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "kvixextr/gradeusr.h"
#include "vyrlib/vyrmem.h"

#include <cstring>
#include <initializer_list>

namespace {

// Looks up steel grades by id and derives strengths from them. Find_Row takes ids with the user
// bit to the growable users array and the others to two tables built on first use; Get_Stguete_Row
// replaces a miss by a default row, so the getters built on it need no null test. A user grade
// owns a heap copy of its name, which ends when the grade is replaced or deleted.
const char UNKNOWN_NAME[] = "?????";

// Set 1 (EN 1993). E, G, nu and alpha_T are the same for every row.
struct StgueteSource {
    // Points at a literal, which the built-in rows share and never free.
    const char *name;
    double fy1, fy2, t1, t_max, fu, alpha_w;
};

// The position is the row number in the id, so inserting or reordering rows changes the meaning of
// existing ids and of the index lists in Build_Sets.
const StgueteSource SET1[STGUETE_ROW_COUNT] = {
    {"S235JR (St37-2)", 235, 215, 40, 100, 360, 0.95},
    {"S235JRG1 (USt37-2)", 235, 215, 40, 100, 360, 0.95},
    {"S235JRG2 (RSt37-2)", 235, 215, 40, 100, 360, 0.95},
    {"S235J0 (St37-3)", 235, 215, 40, 100, 360, 0.95},
    {"S355J0 (St52-3)", 355, 335, 40, 80, 490, 0.8},
    {"S235", 235, 215, 40, 100, 360, 0.95},
    {"S275", 275, 255, 40, 80, 410, 0.95},
    {"S355", 355, 335, 40, 80, 490, 0.8},
    {"S275 N/NL", 275, 255, 40, 80, 370, 0.95},
    {"S275 M/ML", 275, 255, 40, 80, 370, 0.95},
    {"S355 N/NL", 355, 335, 40, 80, 470, 0.8},
    {"S355 M/ML", 355, 335, 40, 80, 450, 0.8},
    {"S460 N/NL", 460, 430, 40, 80, 550, 0.6},
    {"S460 M/ML", 460, 430, 40, 80, 530, 0.6},
    {"S 240 GP", 240, 215, 40, 80, 340, 0.95},
    {"S 270 GP", 270, 250, 40, 80, 410, 0.95},
    {"S 320 GP", 320, 295, 40, 80, 440, 0.95},
    {"S 355 GP", 355, 330, 40, 80, 480, 0.8},
    {"S 390 GP", 390, 365, 40, 80, 490, 0.8},
    {"S 430 GP", 430, 400, 40, 80, 510, 0.6},
    {"St Sp 460", 460, 430, 40, 80, 550, 0.6},
    {"St Sp 500", 500, 460, 40, 80, 590, 0.6},
    {"FK 3.6", 180, 180, 80, 80, 300, 0.6},
    {"FK 4.6", 240, 240, 80, 80, 400, 0.6},
    {"FK 4.8", 320, 320, 80, 80, 400, 0.6},
    {"FK 5.6", 300, 300, 80, 80, 500, 0.6},
    {"FK 5.8", 400, 400, 80, 80, 500, 0.6},
    {"FK 8.8", 640, 640, 80, 80, 800, 0.6},
    {"FK 10.9", 900, 900, 80, 80, 1000, 0.6},
    {"S235 (1052)", 240, 215, 40, 100, 360, 0.95},
    {"S275 (1052)", 275, 255, 40, 80, 430, 0.95},
    {"S355 (1052)", 360, 335, 40, 80, 510, 0.8},
    {"S450", 440, 410, 40, 80, 550, 0.6},
    {"S420 N/NL", 420, 390, 40, 80, 520, 0.6},
    {"S420 M/ML", 420, 390, 40, 80, 520, 0.6},
    {"S220GD", 220, 220, 40, 100, 300, 0.6},
    {"S250GD", 250, 250, 40, 100, 330, 0.6},
    {"S280GD", 280, 280, 40, 100, 360, 0.6},
    {"S320GD", 320, 320, 40, 100, 390, 0.6},
    {"S350GD", 350, 350, 40, 100, 420, 0.6},
    {"S390GD", 390, 390, 40, 100, 460, 0.6},
    {"S420GD", 420, 420, 40, 100, 480, 0.6},
    {"S450GD", 450, 450, 40, 100, 510, 0.6},
    {"S550GD", 550, 550, 40, 100, 560, 0.6},
};

// The two built-in sets and their default rows, built once from SET1: set 2
// (DIN 18800) differs only in a few yield strengths and names.
struct StgueteSets {
    StgueteGrade set[2][STGUETE_ROW_COUNT];
    StgueteGrade dflt[2];
};

StgueteGrade Make_Row(int id, const StgueteSource &s)
{
    // StgueteGrade has no default values, so a field added to it must be set here too.
    StgueteGrade g;
    g.id = id;
    g.name = s.name;
    g.E = 210000.0;
    g.G = 81000.0;
    g.nu = 0.3;
    g.alpha_T = 1.2e-5;
    g.fy1 = s.fy1;
    g.fy2 = s.fy2;
    g.t1 = s.t1;
    g.t_max = s.t_max;
    g.fu = s.fu;
    g.alpha_w = s.alpha_w;
    return g;
}

StgueteSets Build_Sets()
{
    StgueteSets s;
    for (int i = 0; i < STGUETE_ROW_COUNT; ++i) {
        s.set[0][i] = Make_Row(i, SET1[i]);
        s.set[1][i] = s.set[0][i];
    }
    // Five S235 rows go from 235 to 240; fy2 stays at 215.
    for (int i : {0, 1, 2, 3, 5})
        s.set[1][i].fy1 = 240.0;
    // Four S355 rows go from 355 to 360; fy2 stays at 335.
    for (int i : {4, 7, 10, 11})
        s.set[1][i].fy1 = 360.0;
    s.set[1][5].name = "S235 (St37)";
    s.set[1][6].name = "S275 (St44)";
    s.set[1][7].name = "S355 (St52)";
    for (int k = 0; k < 2; ++k) {
        // Has to follow the corrections above: the default of set 2 then carries fy1 = 240, that
        // of set 1 235.
        s.dflt[k] = s.set[k][0];
        s.dflt[k].id = STGUETE_DEFAULT_ID;
        s.dflt[k].name = UNKNOWN_NAME;
    }
    return s;
}

const StgueteSets &Sets()
{
    // A local static is built at the first call, so it does not depend on the initialisation order
    // of other files.
    static const StgueteSets sets = Build_Sets();
    return sets;
}

// 0 for set 1 (EN 1993: high half exactly 1), 1 for set 2.
int Set_Index(int id)
{
    // 0x10005 has the high half 1 and gives index 0; 5 and 0x20005 have 0 and 2 and give index 1.
    return static_cast<short>(static_cast<unsigned>(id) >> 16) == 1 ? 0 : 1;
}

int User_Key(int id)
{
    // The set bits are dropped and the user bit is forced: 3, 0x8003 and 0x18003 all lead to user
    // grade 0x8003.
    return (id & 0x7FFF) | STGUETE_USER_BIT;
}

// User grades: one growable array for the whole process.
GradeUserList<StgueteGrade> users;

void Free_Name(StgueteGrade *g)
{
    // Compared by address, since UNKNOWN_NAME is a static array and not a heap block.
    if (g->name && g->name != UNKNOWN_NAME)
        Free_Block("stguete", __LINE__, "grade name", const_cast<char *>(g->name));
    g->name = UNKNOWN_NAME;
}

// The row of an id, or nullptr when the id names nothing.
const StgueteGrade *Find_Row(int id)
{
    if (id & STGUETE_USER_BIT) {
        int i = users.Find(User_Key(id));
        return i >= 0 ? &users.rows[i] : nullptr;
    }
    int n = id & 0xFFFF;
    if (n < STGUETE_ROW_COUNT)
        return &Sets().set[Set_Index(id)][n];
    return nullptr;
}

} // namespace

const StgueteGrade *Get_Stguete_Default_Row(int set)
{
    return &Sets().dflt[set == 1 ? 0 : 1];
}

const StgueteGrade *Get_Stguete_Row(int id)
{
    const StgueteGrade *g = Find_Row(id);
    // A user id without a row ends here too: 0x8003 gives the default of set 2, 0x18003 that of
    // set 1.
    return g ? g : &Sets().dflt[Set_Index(id)];
}

double Get_Stguete_Fy(int id, double t)
{
    const StgueteGrade *g = Get_Stguete_Row(id);
    // The limit itself belongs to the thinner range: S235 of set 1 has 235 at t = 40 and 215 at t
    // = 40.1.
    return t > g->t1 ? g->fy2 : g->fy1;
}

double Get_Stguete_E_G(int id, double *G)
{
    const StgueteGrade *g = Get_Stguete_Row(id);
    if (G)
        *G = g->G;
    return g->E;
}

const char *Get_Stguete_Name(int id)
{
    return Get_Stguete_Row(id)->name;
}

int Calc_Stguete_Design_Strengths(int id, double t, double gamma, double *out)
{
    if (!out)
        return 0;
    double fy = Get_Stguete_Fy(id, t);
    // A partial factor of 0.001 or less gives no design strength at all,
    // never an infinite one.
    double fd = gamma > 0.001 ? fy / gamma : 0.0;
    // out needs room for four values. With fy = 235 and gamma = 1.1, entries 0, 1 and 3 are 213.6
    // and the shear strength in entry 2 is 123.3.
    out[0] = out[1] = out[3] = fd;
    out[2] = fd * (1.0 / SQRT3);
    // A built-in row number from 44 up returns 0, but out already holds the strengths of the
    // default row.
    if (!(id & STGUETE_USER_BIT) && (id & 0xFFFF) >= STGUETE_ROW_COUNT)
        return 0;
    return 1;
}

int Add_Stguete_User_Grade(const StgueteGrade *row)
{
    if (!row)
        return 0;
    int key = User_Key(row->id);
    int i = users.Find(key);
    // Room is secured before the name is copied, so a failure here leaves no copy behind.
    if (i < 0 && !users.Make_Room("stguete"))
        return 0;
    const char *name = UNKNOWN_NAME;
    if (row->name) {
        // Copied before the old name is freed below, because row may be the very entry being
        // replaced. If the copy fails, the grade is still stored under the unknown name.
        char *copy = Strdup_Block("stguete", __LINE__, "grade name", row->name);
        if (copy)
            name = copy;
    }
    if (i < 0)
        i = users.count++;
    else
        Free_Name(&users.rows[i]);
    // The assignment brings in the caller's id and name pointer, so both must be overwritten right
    // after it.
    users.rows[i] = *row;
    users.rows[i].id = key;
    users.rows[i].name = name;
    return key;
}

int Delete_Stguete_User_Grade(int id)
{
    return users.Delete(User_Key(id), Free_Name) ? 1 : 0;
}

void Delete_All_Stguete_User_Grades(void)
{
    users.Clear(Free_Name);
}

int Get_Stguete_User_Grade_Count(void)
{
    return users.count;
}

const StgueteGrade *Get_Stguete_User_Grade_Row(int index)
{
    const StgueteGrade *g = users.At(index);
    return g ? g : Get_Stguete_Default_Row(1);
}

int Fill_Stguete_Stringlist(PSStringList *list, const int *ids, int count, int key)
{
    if (!ids || count <= 0)
        return 0;
    int pos = 0;
    for (int i = 0; i < count; ++i) {
        // An unknown id still adds an entry, which keeps the order of entries in step with ids.
        Fill_Stringlist_of_PS(list, BLACK_CI, Get_Stguete_Name(ids[i]));
        if (ids[i] == key)
            pos = i;
    }
    return pos;
}

int Get_Stguete_Id_At_Index(int index, const int *ids, int count)
{
    // Outside the range the answer is 5, which is "S235 (St37)" because its high half selects set
    // 2.
    if (!ids || index < 0 || index >= count)
        return 5;
    return ids[index];
}
