// Steel profile: the file block, a short input print and the HE 280 A of the
// component examples.
#include "material/stprofio.h"

#include "host/hostmsg.h"
#include "itools/ioliwrt.h"
#include "itools/verdict.h"
#include "material/matfile.h"
#include "vyrlib/names.h"

#include <cmath>
#include <cstring>

namespace {

// Copies the whole field and ends it at its last byte, so a name without a terminator is not read
// past the field. out must hold PROFILE_NAME_SIZE characters.
void trimmed_name(const SteelProfile *p, char *out)
{
    std::memcpy(out, p->name, PROFILE_NAME_SIZE);
    out[PROFILE_NAME_SIZE - 1] = '\0';
    Trim_Both_Ends(out);
}


} // namespace

void Init_Profile_HE280A(SteelProfile *p)
{
    if (!p)
        return;
    Reset_Profile(p);
    p->source = PROFILE_SOURCE_LIBRARY;
    p->type = PROFILE_H;
    // Only the six letters are copied, without a terminator: the rest of the field is what
    // Reset_Profile left there, so the reset has to come first.
    std::memcpy(p->name, "HE280A", 6);
    p->h = 270.0;
    p->t_w = 8.0;
    p->b_fo = p->b_fu = 280.0;
    p->t_fo = p->t_fu = 13.0;
    p->rolled = 1;
    p->r = 24.0;
}

IoResult Write_Profile(FILE *f, const SteelProfile *p)
{
    if (!f || !p)
        return IO_FAILED;
    char name[PROFILE_NAME_SIZE];
    std::memcpy(name, p->name, sizeof name);
    name[PROFILE_NAME_SIZE - 1] = '\0';
    // Read_Profile takes the name as one token, so blanks go out as tildes. The conversion works
    // on a copy because the caller's record is const.
    Convert_Blank_To_Tilde(name);
    // The order of the values is the file format: Read_Profile reads them back in the same
    // sequence, and a further value needs a higher block version to be told apart.
    if (std::fprintf(f, " %d\n", PROFILE_BLOCK_VERSION) < 0 ||
        std::fprintf(f, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", p->source, p->type, p->h, p->t_w, p->b_fo,
                     p->t_fo, p->b_fu, p->t_fu, p->rolled, p->r, p->a_o, p->a_u) < 0 ||
        std::fprintf(f, " %s\n", name) < 0 || Write_Material(f, &p->material) ||
        std::fprintf(f, " %lf %d\n", p->r2, p->database) < 0 ||
        std::fprintf(f, " %lf %lf %d %d\n", p->b_uo, p->b_uu, p->full_pen_o, p->full_pen_u) < 0 ||
        std::fprintf(f, " %d\n", p->hot_finished) < 0)
        return IO_FAILED;
    return IO_OK;
}

IoResult Read_Profile(FILE *f, SteelProfile *p)
{
    if (!f || !p)
        return IO_FAILED;
    int v = 0;
    SteelProfile s;
    Reset_Profile(&s);
    if (!Read_Block_Version(f, PROFILE_BLOCK_VERSION, &v))
        return IO_FAILED;
    bool ok = Read_Int(f, &s.source) && Read_Int(f, &s.type) && Read_Double(f, &s.h) && Read_Double(f, &s.t_w) &&
              Read_Double(f, &s.b_fo) && Read_Double(f, &s.t_fo) && Read_Double(f, &s.b_fu) &&
              Read_Double(f, &s.t_fu) && Read_Int(f, &s.rolled) && Read_Double(f, &s.r) && Read_Double(f, &s.a_o) &&
              Read_Double(f, &s.a_u);
    if (ok && v >= 1) {
        ok = Read_Token(f, s.name, PROFILE_NAME_SIZE);
        if (ok) {
            Convert_Tilde_To_Blank(s.name);
            Pad_String(s.name, PROFILE_NAME_SIZE);
        }
    }
    ok = ok && !Read_Material(f, &s.material);
    // Limited to old blocks, since shifting a current code would change the type: a stored 2
    // becomes 3, while 0 and 1 stay.
    if (ok && v <= 1 && s.type > 1)
        ++s.type; // the solid round bar (type 2) came later
    // Values of later versions are read only when the block has them; for an older block they keep
    // what Reset_Profile set. The steps follow the file order, and after a failed one nothing more
    // is read.
    ok = ok && (v < 3 || Read_Double(f, &s.r2));
    ok = ok && (v < 4 || Read_Int(f, &s.database));
    ok = ok && (v < 5 || (Read_Double(f, &s.b_uo) && Read_Double(f, &s.b_uu)));
    ok = ok && (v < 6 || (Read_Int(f, &s.full_pen_o) && Read_Int(f, &s.full_pen_u)));
    ok = ok && (v < 10 || Read_Int(f, &s.hot_finished));
    if (!ok)
        return IO_FAILED;
    *p = s;
    return IO_OK;
}

void Print_Profile(const SteelProfile *p, FILE *file, int form, int level, int flag)
{
    (void)form;
    (void)flag;
    if (!p || !file)
        return;
    const char *P = OLI_Line_Prefix;
    Set_OLI_Indent(Get_OLI_Indent() + 0.3);
    char name[PROFILE_NAME_SIZE];
    trimmed_name(p, name);
    // A library profile is identified by its name, any other by its dimensions, with the top
    // flange standing for both.
    if (p->source == PROFILE_SOURCE_LIBRARY)
        Print_OLI_Text(file, "%sProfil %s\n", P, name);
    else
        Print_OLI_Text(file, "%sh = %.1lf mm,  b = %.1lf mm,  t╬\\w╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm\n", P, p->h,
                       p->b_fo, p->t_w, p->t_fo);
    Print_Material(&p->material, file, 0, level, "");
}
