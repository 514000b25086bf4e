// The hinged-connection block: writer, reader with the conversions of older
// versions, and the adjustments every read ends with.
#include "stahl_ec3/gelenkanschl/gelenkio.h"

#include "host/hostfmt.h"
#include "material/matfile.h"
#include "material/stprof/stprofio.h"
#include "stahl_ec3/gelenkanschl/gelcalc.h"
#include "stahl_ec3/gelenkanschl/gelenkchk.h"
#include "vyrlib/filever.h"
#include "vyrlib/names.h"

#include <cstdio>
#include <cstring>

// Highest steel grade index an exported block may hold (the first stainless
// grade); higher ones are lowered to it.
static const int HIGHEST_EXPORT_GRADE = 26;

static bool put(bool ok, int written)
{
    return ok && written >= 0;
}

// " %d %lf" (and for the main-beam lines further values) then n pitches.
static bool write_pitches(FILE *f, const double *p, int n)
{
    bool ok = true;
    for (int i = 0; i < n && ok; ++i)
        ok = Host_Fprintf_Exact(f, " %lf", p[i]) >= 0;
    return ok && std::fprintf(f, "\n") >= 0;
}

static bool count_fits(int n)
{
    return n >= 0 && n <= GELENKANSCHL_MAX_PITCHES;
}

static bool write_side(FILE *f, const GelenkanschlSide &s)
{
    if (!count_fits(s.nt_n_z) || !count_fits(s.nt_n_x))
        return false;
    bool ok = put(true, Host_Fprintf_Exact(f, " %d %lf %lf %lf %lf %lf %lf %lf %lf\n", s.present, s.b_a, s.e_o, s.e_u,
                                     s.a_o, s.a_u, s.s, s.ue_o, s.h_o));
    ok = ok && !Write_Profile(f, &s.nt_profile) && !Write_Profile(f, &s.cleat_profile);
    ok = ok && !Write_Plate(f, &s.end_plate) && !Write_Plate(f, &s.fin_plate);
    ok = put(ok, Host_Fprintf_Exact(f, " %d %lf", s.nt_n_z, s.nt_e_z0)) && write_pitches(f, s.nt_p_z, s.nt_n_z);
    ok = put(ok, Host_Fprintf_Exact(f, " %d %lf", s.nt_n_x, s.nt_e_x0)) && write_pitches(f, s.nt_p_x, s.nt_n_x);
    ok = put(ok, Host_Fprintf_Exact(f, " %lf %lf %lf %d %lf %d", s.a_w, 0.0, s.a_w_h, s.notch_bore, s.r_notch,
                              s.side_option));
    ok = put(ok, std::fprintf(f, " %d %d %d\n", s.centre_connector, s.ht_bolt_option, s.nt_bolt_option));
    ok = ok && !Write_Fastener(f, &s.ht_fastener) && !Write_Fastener(f, &s.nt_fastener);
    return put(ok, std::fprintf(f, " %d %d %d\n", s.web_reinforcement, s.notch_top, s.notch_bottom));
}

IoResult Write_Gelenkanschl(FILE *file, GelenkanschlRecord *record)
{
    if (!file || !record)
        return IO_FAILED;
    const GelenkanschlRecord &r = *record;
    const GelenkanschlModel &m = r.model;
    for (const GelenkanschlSide &s : m.side)
        if (!count_fits(s.ht_n_z))
            return IO_FAILED;
    bool ok = put(true, std::fprintf(file, " %d\n", GELENKANSCHL_BLOCK_VERSION));
    ok = put(ok, std::fprintf(file, " %d %d %d %d %d %d\n", r.design_code, r.check_nt_section, r.nt_section_plastic,
                              r.check_welds, r.check_connection, r.check_loads));
    ok = put(ok, std::fprintf(file, " %d\n", GELENKANSCHL_MODEL_VERSION));
    ok = put(ok, Host_Fprintf_Exact(file, " %d %d %d %d %lf\n", m.check_model_safety, m.common_material_flag, m.kind,
                              m.weld_method, m.gamma_M));
    ok = ok && !Write_Partial_Factors(file, &m.partial_factors) && !Write_Material(file, &m.common_material) &&
         !Write_Profile(file, &m.ht_profile);
    ok = ok && write_side(file, m.side[0]) && write_side(file, m.side[1]);
    ok = ok && !Write_Fastener(file, &m.common_fastener);
    ok = put(ok, std::fprintf(file, " %d %d %d %d\n", m.thread_in_shear_plane, m.eccs_design, m.ht_support,
                              m.check_bolt_spacing));
    const GelenkanschlSide &s0 = m.side[0];
    const GelenkanschlSide &s1 = m.side[1];
    ok = put(ok, Host_Fprintf_Exact(file, " %d %lf %lf %d %lf %lf", s0.ht_n_z, s0.ht_e_z0, m.slot_bearing_percent,
                              s0.ht_n_x, s0.ht_e_x0, s0.ht_p_x)) &&
         write_pitches(file, s0.ht_p_z, s0.ht_n_z);
    ok = put(ok, Host_Fprintf_Exact(file, " %d %lf %d %lf %lf", s1.ht_n_z, s1.ht_e_z0, s1.ht_n_x, s1.ht_e_x0, s1.ht_p_x)) &&
         write_pitches(file, s1.ht_p_z, s1.ht_n_z);
    ok = put(ok, std::fprintf(file, " %d %d", m.common_fastener_flag, m.no_contact_pressure));
    ok = put(ok, Host_Fprintf_Exact(file, " %d %lf %d %d\n", m.fin_hinge_at_face, m.contact_height,
                              m.ignore_eccs_conditions, m.no_bearing_limit_one_row));
    ok = ok && !Write_Gelenklasten(file, &record->loads);
    ok = ok && !Write_Oliprops(file, &r.print_options);
    ok = put(ok, std::fprintf(file, " %d %d\n", r.nt_section_notch_only, r.extra_option));
    return Io_Fail_If(!ok || std::ferror(file));
}

// ---------------------------------------------------------------- reading

namespace {

// The reader's place in the block, for the message when it breaks there.
struct BlockReader {
    FILE *f;
    char where[96];
    bool ok = true;

    // The next part of the block; the place of a failure stays.
    bool at(const char *format, const char *side = nullptr)
    {
        if (ok)
            std::snprintf(where, sizeof where, format, side ? side : "");
        return ok;
    }
    bool ints(int *a, int *b = nullptr, int *c = nullptr, int *d = nullptr)
    {
        ok = ok && Read_Int(f, a) && (!b || Read_Int(f, b)) && (!c || Read_Int(f, c)) && (!d || Read_Int(f, d));
        return ok;
    }
    bool doubles(double *a, double *b = nullptr, double *c = nullptr, double *d = nullptr)
    {
        ok = ok && Read_Double(f, a) && (!b || Read_Double(f, b)) && (!c || Read_Double(f, c)) &&
             (!d || Read_Double(f, d));
        return ok;
    }
    bool block(IoResult r)
    {
        ok = ok && r == IO_OK;
        return ok;
    }
    // A bolt count of a pitch array and its n pitches.
    bool pitches(int n, double *p)
    {
        if (ok && !count_fits(n)) {
            std::snprintf(where + std::strlen(where), sizeof where - std::strlen(where),
                          " (Schraubenanzahl %d außerhalb 0 bis %d)", n, GELENKANSCHL_MAX_PITCHES);
            ok = false;
        }
        for (int i = 0; i < n && ok; ++i)
            ok = Read_Double(f, &p[i]);
        return ok;
    }
};

const char *side_name(int k)
{
    return k == 0 ? "rechts" : "links";
}

bool read_side(BlockReader &in, int inner, GelenkanschlSide &s, int k)
{
    const char *n = side_name(k);
    in.at("Seite %s: Geometrie", n);
    in.ints(&s.present);
    in.doubles(&s.b_a, &s.e_o, &s.e_u, &s.a_o) && in.doubles(&s.a_u, &s.s, &s.ue_o, &s.h_o);
    in.at("Seite %s: Profil des Nebenträgers", n) && in.block(Read_Profile(in.f, &s.nt_profile));
    in.at("Seite %s: Winkelprofil", n) && in.block(Read_Profile(in.f, &s.cleat_profile));
    in.at("Seite %s: Stirnblech", n) && in.block(Read_Plate(in.f, &s.end_plate));
    in.at("Seite %s: Fahnenblech", n) && in.block(Read_Plate(in.f, &s.fin_plate));
    in.at("Seite %s: Schraubenreihen am Nebenträger", n);
    in.ints(&s.nt_n_z) && in.doubles(&s.nt_e_z0) && in.pitches(s.nt_n_z, s.nt_p_z);
    in.at("Seite %s: Schraubenspalten am Nebenträger", n);
    in.ints(&s.nt_n_x) && in.doubles(&s.nt_e_x0) && in.pitches(s.nt_n_x, s.nt_p_x);
    in.at("Seite %s: Schweißnähte und Ausklinkung", n);
    double place_holder = 0.0;
    in.doubles(&s.a_w, &place_holder, &s.a_w_h) && in.ints(&s.notch_bore) && in.doubles(&s.r_notch) &&
        in.ints(&s.side_option);
    if (inner > 1) {
        in.at("Seite %s: Schraubenoptionen", n);
        in.ints(&s.centre_connector, &s.ht_bolt_option, &s.nt_bolt_option);
        in.at("Seite %s: Schrauben am Hauptträger", n) && in.block(Read_Fastener(in.f, &s.ht_fastener));
        in.at("Seite %s: Schrauben am Nebenträger", n) && in.block(Read_Fastener(in.f, &s.nt_fastener));
    }
    if (inner > 3) {
        in.at("Seite %s: Stegverstärkung", n);
        in.ints(&s.web_reinforcement);
    }
    if (inner > 7) {
        in.at("Seite %s: Ausklinkungen", n);
        in.ints(&s.notch_top, &s.notch_bottom);
    } else {
        s.notch_top = s.e_o > 0.01 && s.a_o > 0.01 ? 1 : 0;
        s.notch_bottom = s.e_u > 0.01 && s.a_u > 0.01 ? 1 : 0;
    }
    return in.ok;
}

// Blocks of inner version 0 measured the main-beam edge distance e_x,0 from
// the other edge and held the main-beam bolt lines of one side only.
void convert_inner_version_0(GelenkanschlModel &m)
{
    double w[2];
    for (int k = 0; k < 2; ++k) {
        GelenkanschlSide &s = m.side[k];
        w[k] = Get_Connector_Half_Width_Y(m.kind, &s);
        s.ht_e_x0 = w[k] - s.ht_e_x0 - (s.ht_n_x > 2 ? s.ht_p_x : 0.0);
    }
    if (m.ht_support != GELENKANSCHL_HT_WEB)
        return;
    int from;
    if (m.side[0].present)
        from = 0;
    else if (m.side[1].present)
        from = 1;
    else
        return;
    const int to = 1 - from;
    const GelenkanschlSide &a = m.side[from];
    GelenkanschlSide &b = m.side[to];
    const double A_from = a.ue_o + a.h_o;
    const double A_to = b.ue_o + b.h_o;
    b.ht_n_z = a.ht_n_z;
    for (int i = 0; i < GELENKANSCHL_MAX_PITCHES; ++i)
        b.ht_p_z[i] = a.ht_p_z[i];
    b.ht_n_x = a.ht_n_x;
    b.ht_p_x = a.ht_p_x;
    b.ht_e_z0 = a.ht_e_z0 + A_from - A_to;
    b.ht_e_x0 = a.ht_e_x0 + w[to] - w[from];
    b.nt_e_z0 = a.nt_e_z0 + A_from - A_to;
}

bool read_block(BlockReader &in, GelenkanschlRecord &r, int outer)
{
    GelenkanschlModel &m = r.model;
    in.at("Prüfoptionen");
    in.ints(&r.design_code, &r.check_nt_section, &r.nt_section_plastic, &r.check_welds);
    if (outer > 0)
        in.ints(&r.check_connection);
    if (outer > 1)
        in.ints(&r.check_loads);

    in.at("Modellversion");
    int inner = 0;
    if (!in.ints(&inner))
        return false;
    if (inner < 0 || Check_File_Version(inner, GELENKANSCHL_MODEL_VERSION, FILE_VERSION_INPUT) != VERSION_ACCEPTED) {
        std::snprintf(in.where, sizeof in.where, "Modellversion %d", inner);
        return in.ok = false;
    }
    Init_Gelenkanschl_Model(&m);
    in.at("Modell");
    in.ints(&m.check_model_safety, &m.common_material_flag, &m.kind, &m.weld_method) && in.doubles(&m.gamma_M);
    in.at("Teilsicherheitsbeiwerte") && in.block(Read_Partial_Factors(in.f, &m.partial_factors));
    in.at("gemeinsames Material") && in.block(Read_Material(in.f, &m.common_material));
    in.at("Profil des Hauptträgers") && in.block(Read_Profile(in.f, &m.ht_profile));
    for (int k = 0; k < 2 && in.ok; ++k)
        read_side(in, inner, m.side[k], k);
    in.at("gemeinsame Schrauben") && in.block(Read_Fastener(in.f, &m.common_fastener));
    in.at("Schraubenoptionen des Modells");
    in.ints(&m.thread_in_shear_plane, &m.eccs_design, &m.ht_support, &m.check_bolt_spacing);

    GelenkanschlSide &s0 = m.side[0];
    GelenkanschlSide &s1 = m.side[1];
    in.at("Seite rechts: Schrauben am Hauptträger");
    in.ints(&s0.ht_n_z) && in.doubles(&s0.ht_e_z0, &m.slot_bearing_percent) && in.ints(&s0.ht_n_x) &&
        in.doubles(&s0.ht_e_x0, &s0.ht_p_x) && in.pitches(s0.ht_n_z, s0.ht_p_z);
    if (inner > 0) {
        in.at("Seite links: Schrauben am Hauptträger");
        in.ints(&s1.ht_n_z) && in.doubles(&s1.ht_e_z0) && in.ints(&s1.ht_n_x) &&
            in.doubles(&s1.ht_e_x0, &s1.ht_p_x) && in.pitches(s1.ht_n_z, s1.ht_p_z);
    } else if (in.ok) {
        convert_inner_version_0(m);
    }

    in.at("Schalter des Modells");
    if (inner > 2)
        in.ints(&m.common_fastener_flag);
    if (inner > 4)
        in.ints(&m.no_contact_pressure);
    if (inner > 5)
        in.ints(&m.fin_hinge_at_face) && in.doubles(&m.contact_height);
    else if (m.eccs_design == 0)
        m.check_model_safety = 0;
    if (inner > 6)
        in.ints(&m.ignore_eccs_conditions);
    if (inner > 8)
        in.ints(&m.no_bearing_limit_one_row);
    else
        m.no_bearing_limit_one_row = 1;
    if (!in.ok)
        return false;

    in.at("Lastfalltabelle");
    if (Read_Gelenklasten(in.f, &r.loads) != IO_OK) {
        // The table reader said where in the table it broke.
        in.ok = false;
        std::snprintf(in.where, sizeof in.where, "%s", "");
        return false;
    }
    in.at("Ausdrucksteuerung") && in.block(Read_Oliprops(in.f, &r.print_options));

    in.at("Querschnittsnachweis");
    if (outer > 2)
        in.ints(&r.nt_section_notch_only);
    if (outer > 4)
        in.ints(&r.extra_option);
    else if (outer == 4)
        r.extra_option = 1;
    if (outer <= 3) {
        if (r.check_nt_section == 0) {
            r.nt_section_notch_only = 1;
            r.nt_section_plastic = 0;
        }
        r.check_nt_section = 1;
        r.extra_option = 1;
    }
    return in.ok;
}

void lower_grade(MaterialRecord &mat)
{
    if (mat.grade > HIGHEST_EXPORT_GRADE)
        mat.grade = HIGHEST_EXPORT_GRADE;
}

// A default profile in place of one the sibling program does not take, its
// name padded as the profile reader leaves it.
void replace_profile(SteelProfile &p, void (*init)(SteelProfile *))
{
    init(&p);
    Pad_String(p.name, PROFILE_NAME_SIZE);
}

// What the sibling program takes: I-like main beams on a web or flange, I-like
// or flat secondary beams with angle cleats, grades up to the first stainless
// one, normal holes for the common bolts and at the secondary beam.
void final_adjustments(GelenkanschlRecord &r)
{
    GelenkanschlModel &m = r.model;
    r.extra_option = 0;
    r.print_options.application_flag = 0;
    if (m.ht_support == GELENKANSCHL_HT_PLATE) {
        m.ht_support = GELENKANSCHL_HT_WEB;
        if (!Is_Profile_Type_Family(4, m.ht_profile.type))
            replace_profile(m.ht_profile, Init_Profile_HE280A);
    }
    lower_grade(m.common_material);
    lower_grade(m.ht_profile.material);
    m.common_fastener.hole_type = 0;
    for (GelenkanschlSide &s : m.side) {
        if (!Is_Profile_Type_Family(4, s.nt_profile.type) && s.nt_profile.type != PROFILE_FLAT)
            replace_profile(s.nt_profile, Init_Profile_HE280A);
        if (s.cleat_profile.type != PROFILE_ANGLE)
            replace_profile(s.cleat_profile, Init_Profile_L150x100x10);
        lower_grade(s.nt_profile.material);
        lower_grade(s.cleat_profile.material);
        lower_grade(s.end_plate.mat);
        lower_grade(s.fin_plate.mat);
        s.nt_fastener.hole_type = 0;
    }
}

// The silent check derives what follows from the connection (plates from
// their profiles and lengths, distances from the plates, strengths from the
// grades), from what the final adjustments left. One pass can derive a value
// from one that a later step of the same pass changes, so it runs until the
// connection stays as it is (a few passes at most): only then does the block
// written from the record read back the same. False when the record cannot
// be written as a block that reads (a derived value that is no finite number).
bool settle_and_verify(GelenkanschlRecord &r)
{
    for (int pass = 0; pass < 4; ++pass) {
        const GelenkanschlModel before = r.model;
        (void)Check_Gelenkanschl_Data(r.design_code, &r.model, nullptr, 0, 0);
        if (Compare_Gelenkanschl(&before, &r.model) == COMPARE_SAME)
            break;
    }
    FILE *f = std::tmpfile();
    if (!f)
        return true;   // nothing to verify against; the record is as read
    bool ok = Write_Gelenkanschl(f, &r) == IO_OK;
    std::rewind(f);
    GelenkanschlRecord again{};
    Init_Gelenkanschl_Record(&again);
    BlockReader in{f, ""};
    int outer = 0;
    ok = ok && Read_Int(f, &outer) && read_block(in, again, outer);
    Free_Gelenkanschl(&again);
    std::fclose(f);
    return ok;
}

} // namespace

GelenkanschlReadResult Read_Gelenkanschl(FILE *file, GelenkanschlRecord *record)
{
    if (!record)
        return GELENKANSCHL_READ_FAILED;
    // Every read ends with the load page's transverse forces hidden, also
    // after a failure; nothing below asks for the switch.
    Set_Gelenklasten_Hide_Vy(1);
    Reset_Gelenklasten_State();
    BlockReader in{file, "Blockversion"};
    int outer = 0;
    if (!file || !Read_Int(file, &outer)) {
        Set_Gelenklasten_Read_Error("Gelenkanschluss-Block nicht lesbar: Blockversion");
        return GELENKANSCHL_READ_FAILED;
    }
    GelenkanschlRecord scratch{};
    Init_Gelenkanschl_Record(&scratch);
    GelenkanschlReadResult result = GELENKANSCHL_READ_OK;
    if (outer < 0) {
        (void)Set_Gelenkanschl_Defaults(&scratch);
        result = GELENKANSCHL_READ_DEFAULTS;
    } else if (Check_File_Version(outer, GELENKANSCHL_BLOCK_VERSION, FILE_VERSION_INPUT) != VERSION_ACCEPTED) {
        Free_Gelenkanschl(&scratch);
        Set_Gelenklasten_Read_Error("Gelenkanschluss-Block: Blockversion %d wird nicht gelesen", outer);
        return GELENKANSCHL_READ_FAILED;
    } else if (!read_block(in, scratch, outer)) {
        char where[256];
        std::snprintf(where, sizeof where, "%s", in.where[0] ? in.where : Get_Gelenklasten_Read_Error());
        Set_Gelenklasten_Read_Error("Gelenkanschluss-Block nicht lesbar: %s", where);
        Free_Gelenkanschl(&scratch);
        return GELENKANSCHL_READ_FAILED;
    }
    final_adjustments(scratch);
    if (result == GELENKANSCHL_READ_OK && !settle_and_verify(scratch)) {
        Set_Gelenklasten_Read_Error("Gelenkanschluss-Block nicht lesbar: %s",
                                    "abgeleitete Maße ohne endlichen Zahlenwert");
        Free_Gelenkanschl(&scratch);
        return GELENKANSCHL_READ_FAILED;
    }
    Free_Gelenkanschl(record);
    *record = scratch;
    return result;
}
