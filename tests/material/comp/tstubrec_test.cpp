// Record family of the equivalent T-stub: check, copy, the file block with
// its older versions, the input print and the note on four-bolt rows.
#include "material/bolt/fastener.h"
#include "material/comp/tstubrec.h"
#include "material/comp/tstubten.h"
#include "tests/material/paralines.h"
#include "tests/material/matworld.h"

#include "host/hostmsg.h"
#include "nad/nadset.h"

#include <gtest/gtest.h>
#include <string>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace tstubrec_test { namespace {

namespace {

using testutil::Stream_Text;

struct TStubRecTest : ::testing::Test {
    testutil::Capture out;
    TStub t;
    void SetUp() override
    {
        Reset_Material_World();
        Init_TStub(&t);
        // An end-plate row in a group of three, with a value in every field
        // of the block.
        t.bolts_per_row = 2;
        t.rows = 3;
        t.single_row = 1;
        t.inner_row = 1;
        t.next_to_stiffener = 1;
        t.extension_stiffened = 1;
        t.e = 45.5;
        t.p = 80.25;
        t.m = 38.125;
        t.m_2 = 52;
        t.e_1 = 41;
        t.m_x = 36;
        t.w_x = 110;
        t.b_p = 220;
        t.w = 60;
        t.b_st = 180;
        t.a_st = 6;
        t.four_bolt_method = 1;
        t.sum_leff_1 = 210.5;
        t.sum_leff_2 = 230.75;
        t.flange.t = 20;
        t.flange.l = 250;
        t.flange.mat.grade = 2;
        t.stiffener.t = 12;
        t.stiffener.l = 180;
        t.backing_plate = 1;
        t.t_bp = 8;
        Init_Fastener_Defaults(&t.bolt);
        t.kind = TSTUB_END_PLATE;
        t.alternative_method = 1;
        t.t_2 = 15;
        t.t_w = 9.5;
        t.ih2_connection = 1;
        t.no_weld_check = 0;
        t.l_stub = 1;
        t.one_bolt_in_extension = 1;
        t.F_t_Ed[0] = 1000.5;
        t.F_t_Ed[1] = 2000.25;
        t.F_t_Ed[2] = 3000;
        t.F_t_Ed[3] = 99;   // beyond the rows: not written
    }
};

void Expect_Same_Input(const TStub &a, const TStub &b, int with_lengths)
{
    EXPECT_EQ(a.bolts_per_row, b.bolts_per_row);
    EXPECT_EQ(a.rows, b.rows);
    EXPECT_EQ(a.single_row, b.single_row);
    EXPECT_EQ(a.inner_row, b.inner_row);
    EXPECT_EQ(a.next_to_stiffener, b.next_to_stiffener);
    EXPECT_EQ(a.extension_stiffened, b.extension_stiffened);
    const double da[] = {a.e, a.p, a.m, a.m_2, a.e_1, a.m_x, a.w_x, a.b_p, a.w, a.b_st, a.a_st, a.t_bp, a.t_2, a.t_w};
    const double db[] = {b.e, b.p, b.m, b.m_2, b.e_1, b.m_x, b.w_x, b.b_p, b.w, b.b_st, b.a_st, b.t_bp, b.t_2, b.t_w};
    for (size_t i = 0; i < sizeof da / sizeof da[0]; ++i)
        EXPECT_EQ(da[i], db[i]) << i;
    EXPECT_EQ(a.four_bolt_method, b.four_bolt_method);
    EXPECT_EQ(a.leff_given, b.leff_given);
    if (with_lengths) {
        EXPECT_EQ(a.sum_leff_1, b.sum_leff_1);
        EXPECT_EQ(a.sum_leff_2, b.sum_leff_2);
    }
    // The plates' dimensions and grades (their strengths in force are the
    // material's business).
    for (auto pp : {std::make_pair(&a.flange, &b.flange), std::make_pair(&a.stiffener, &b.stiffener)}) {
        EXPECT_EQ(pp.first->t, pp.second->t);
        EXPECT_EQ(pp.first->l, pp.second->l);
        EXPECT_EQ(pp.first->mat.grade, pp.second->mat.grade);
    }
    EXPECT_EQ(a.bolt.size, b.bolt.size);
    EXPECT_EQ(a.bolt.bolt_class, b.bolt.bolt_class);
    EXPECT_EQ(a.bolt.large_width, b.bolt.large_width);
    EXPECT_EQ(a.bolt.dp, b.bolt.dp);
    EXPECT_EQ(a.backing_plate, b.backing_plate);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.alternative_method, b.alternative_method);
    EXPECT_EQ(a.ih2_connection, b.ih2_connection);
    EXPECT_EQ(a.no_weld_check, b.no_weld_check);
    EXPECT_EQ(a.l_stub, b.l_stub);
    EXPECT_EQ(a.one_bolt_in_extension, b.one_bolt_in_extension);
    for (int i = 0; i < a.rows; ++i)
        EXPECT_EQ(a.F_t_Ed[i], b.F_t_Ed[i]) << i;
}

TEST_F(TStubRecTest, BlockSurvivesARoundTrip)
{
    FILE *f = tmpfile();
    ASSERT_EQ(Write_TStub(f, &t), 0);
    std::string first = Stream_Text(f);
    // Version lines, then exactly `rows` loads after kind and method.
    EXPECT_EQ(first.rfind(" 8\n 5\n 0 1 1\n 210.500000 230.750000 45.500000 41.000000 3 ", 0), 0u);
    EXPECT_NE(first.find(" 1 1 1000.500000 2000.250000 3000.000000\n 1 15.000000\n"), std::string::npos);
    EXPECT_EQ(first.find("99.000000"), std::string::npos);

    rewind(f);
    TStub r;
    Init_TStub(&r);
    ASSERT_EQ(Read_TStub(f, &r), 0);
    Expect_Same_Input(t, r, 1);
    // Read and written again, the block stays the same text.
    FILE *g = tmpfile(), *h = tmpfile();
    ASSERT_EQ(Write_TStub(g, &r), 0);
    rewind(g);
    TStub r2;
    Init_TStub(&r2);
    ASSERT_EQ(Read_TStub(g, &r2), 0);
    ASSERT_EQ(Write_TStub(h, &r2), 0);
    EXPECT_EQ(Stream_Text(h), Stream_Text(g));
    fclose(g);
    fclose(h);

    // Every shortened block is refused and leaves the record as it was.
    for (size_t cut = 0; cut + 1 < first.size(); cut += 7) {
        FILE *h = testutil::Stream_Of(first.substr(0, cut));
        TStub u;
        Init_TStub(&u);
        u.e = 12345;
        EXPECT_EQ(Read_TStub(h, &u), 1) << cut;
        EXPECT_EQ(u.e, 12345.0) << cut;
        fclose(h);
    }
    fclose(f);
    EXPECT_EQ(Write_TStub(nullptr, &t), 1);
    EXPECT_EQ(Read_TStub(nullptr, &t), 1);
}

// Blocks of older versions, composed field by field as those versions wrote them.
std::string Old_Block(const TStub &t, int v, int g, double flange_width)
{
    return testutil::Written([&](FILE *f) {
        fprintf(f, " %d\n %d\n %d %d %d\n %lf %lf", v, g, t.leff_given, t.inner_row, t.next_to_stiffener,
                t.sum_leff_1, t.sum_leff_2);
        fprintf(f, " %lf %lf %d %lf %lf %lf %lf %lf\n", t.e, t.e_1, t.rows, t.p, t.m, t.b_p, t.m_2, t.m_x);
        if (g > 0)
            fprintf(f, " %d", t.single_row);
        if (g > 1)
            fprintf(f, " %d %lf %lf %lf", t.bolts_per_row, t.w, t.b_st, t.a_st);
        if (g > 2)
            fprintf(f, " %d", t.four_bolt_method);
        if (g > 3)
            fprintf(f, " %lf", t.w_x);
        if (g > 4)
            fprintf(f, " %d", t.extension_stiffened);
        fprintf(f, "\n");
        PlateRecord flange = t.flange, backing;
        flange.b = flange_width;
        Init_Plate(&backing);
        backing.t = t.t_bp;
        EXPECT_EQ(Write_Plate(f, &flange), IO_OK);
        EXPECT_EQ(Write_Plate(f, &backing), IO_OK);
        EXPECT_EQ(Write_Fastener(f, &t.bolt), IO_OK);
        fprintf(f, " %d %d %lf", t.kind, t.alternative_method, t.F_t_Ed[0]);
        if (v > 0)
            for (int i = 1; i < t.rows; ++i)
                fprintf(f, " %lf", i < TSTUB_MAX_ROWS ? t.F_t_Ed[i] : 0.0);
        fprintf(f, "\n");
        if (v > 2)
            fprintf(f, " %d", t.backing_plate);
        if (v > 3)
            fprintf(f, " %lf\n", t.t_2);
        if (v >= 5) {
            EXPECT_EQ(Write_Plate(f, &t.stiffener), IO_OK);
            fprintf(f, " %lf %d", t.t_w, t.ih2_connection);
        }
        if (v > 5)
            fprintf(f, " %d", t.no_weld_check);
        if (v > 6)
            fprintf(f, " %d", t.l_stub);
        if (v > 7)
            fprintf(f, " %d", t.one_bolt_in_extension);
        fprintf(f, "\n");
    });
}

int Read_Text(const std::string &text, TStub *t)
{
    FILE *f = testutil::Stream_Of(text);
    int r = Read_TStub(f, t);
    fclose(f);
    return r;
}

TEST_F(TStubRecTest, OlderBlocksConvert)
{
    // Version 1, geometry version 0: the flange width becomes its length, the
    // backing plates follow t_bp, the geometry fields of later versions keep
    // the record's values, the stiffener is rebuilt from b_st, the weld check
    // is off.
    TStub r;
    Init_TStub(&r);
    r.single_row = 1;
    r.bolts_per_row = 4;
    r.w = 33;
    r.b_st = 150;
    r.t_w = 7;
    r.l_stub = 1;
    r.one_bolt_in_extension = 1;
    t.flange.l = 0;
    ASSERT_EQ(Read_Text(Old_Block(t, 1, 0, 250), &r), 0);
    EXPECT_EQ(r.flange.l, 250.0);
    EXPECT_EQ(r.flange.b, 0.0);
    EXPECT_EQ(r.backing_plate, 1);
    EXPECT_EQ(r.t_bp, 8.0);
    EXPECT_EQ(r.single_row, 1);
    EXPECT_EQ(r.bolts_per_row, 4);
    EXPECT_EQ(r.w, 33.0);
    EXPECT_EQ(r.t_2, 0.0);
    EXPECT_EQ(r.stiffener.l, 150.0);
    EXPECT_EQ(r.stiffener.t, 0.0);
    EXPECT_EQ(r.ih2_connection, 0);
    EXPECT_EQ(r.t_w, 7.0);
    EXPECT_EQ(r.no_weld_check, 1);
    EXPECT_EQ(r.l_stub, 1);
    EXPECT_EQ(r.one_bolt_in_extension, 1);
    EXPECT_EQ(r.F_t_Ed[2], 3000.0);
    t.flange.l = 250;

    // Version 0 kept one load only.
    Init_TStub(&r);
    ASSERT_EQ(Read_Text(Old_Block(t, 0, 0, 250), &r), 0);
    EXPECT_EQ(r.F_t_Ed[0], 1000.5);
    EXPECT_EQ(r.F_t_Ed[1], 0.0);

    // Version 2 derives the backing plates as well; thin plates are none.
    t.t_bp = 0.1;
    Init_TStub(&r);
    ASSERT_EQ(Read_Text(Old_Block(t, 2, 5, 0), &r), 0);
    EXPECT_EQ(r.backing_plate, 0);
    EXPECT_EQ(r.flange.l, 250.0);
    t.t_bp = 8;

    // Version 4: the stored backing flag and t_2; stiffener from b_st; t_w kept; no weld check.
    Init_TStub(&r);
    r.t_w = 4;
    t.backing_plate = 0;
    ASSERT_EQ(Read_Text(Old_Block(t, 4, 5, 0), &r), 0);
    EXPECT_EQ(r.backing_plate, 0);
    EXPECT_EQ(r.t_2, 15.0);
    EXPECT_EQ(r.stiffener.l, 180.0);
    EXPECT_EQ(r.t_w, 4.0);
    EXPECT_EQ(r.no_weld_check, 1);
    EXPECT_EQ(r.extension_stiffened, 1);

    // Versions 6 and 7 read the weld switch, then the L-stub flag.
    Init_TStub(&r);
    r.l_stub = 1;
    r.one_bolt_in_extension = 1;
    ASSERT_EQ(Read_Text(Old_Block(t, 6, 5, 0), &r), 0);
    EXPECT_EQ(r.no_weld_check, 0);
    EXPECT_EQ(r.l_stub, 1);
    EXPECT_EQ(r.stiffener.t, 12.0);
    EXPECT_EQ(r.stiffener.l, 180.0);
    t.l_stub = 0;
    ASSERT_EQ(Read_Text(Old_Block(t, 7, 5, 0), &r), 0);
    EXPECT_EQ(r.l_stub, 0);
    EXPECT_EQ(r.one_bolt_in_extension, 1);

    // The version-8 composition is the writer's block.
    t.l_stub = 1;
    EXPECT_EQ(testutil::Written([&](FILE *f) { EXPECT_EQ(Write_TStub(f, &t), IO_OK); }), Old_Block(t, 8, 5, 0));
}

// A block of every version read, written and read again gives the same
// record: the writer's block of the second read is the first one's. The
// stiffener that blocks before version 5 lack holds its default grade S235 in
// force (f_y = 235 / 215, f_u = 360 by thickness band) already after the first
// read, not only after the second.
TEST_F(TStubRecTest, EveryVersionReadsBackAfterWriting)
{
    for (int v = 0; v <= 8; ++v)
        for (int g : {0, 5}) {
            SCOPED_TRACE(testing::Message() << "version " << v << ", geometry " << g);
            TStub first, second;
            Init_TStub(&first);
            ASSERT_EQ(Read_Text(Old_Block(t, v, g, 250), &first), 0);
            const std::string text = testutil::Written([&](FILE *f) { EXPECT_EQ(Write_TStub(f, &first), IO_OK); });
            Init_TStub(&second);
            ASSERT_EQ(Read_Text(text, &second), 0);
            EXPECT_EQ(testutil::Written([&](FILE *f) { EXPECT_EQ(Write_TStub(f, &second), IO_OK); }), text);
            const MaterialRecord &a = first.stiffener.mat, &b = second.stiffener.mat;
            EXPECT_EQ(a.fy1, b.fy1);
            EXPECT_EQ(a.fu3, b.fu3);
            EXPECT_EQ(a.fy, b.fy);
            if (v < 5) {
                EXPECT_EQ(a.fy1, 235.0);
                EXPECT_EQ(a.fu1, 360.0);
                EXPECT_EQ(a.fy2, 215.0);
            }
        }
}

TEST_F(TStubRecTest, RefusedBlocks)
{
    TStub r;
    Init_TStub(&r);
    r.e = 7;
    // A newer block, or a newer geometry version.
    EXPECT_EQ(Read_Text(Old_Block(t, 9, 5, 0), &r), 1);
    EXPECT_EQ(Read_Text(Old_Block(t, 8, 6, 0), &r), 1);
    EXPECT_EQ(r.e, 7.0);
    // More rows than loads can be kept.
    t.rows = 21;
    EXPECT_EQ(Read_Text(Old_Block(t, 8, 5, 0), &r), 1);
    EXPECT_EQ(r.rows, 1);
    EXPECT_EQ(testutil::Written([&](FILE *f) { EXPECT_EQ(Write_TStub(f, &t), 1); }), "");
    // A number that does not convert.
    t.rows = 3;
    std::string s = Old_Block(t, 8, 5, 0);
    s.replace(s.find("45.500000"), 9, "nan      ");
    EXPECT_EQ(Read_Text(s, &r), 1);
}

TEST_F(TStubRecTest, CopyTakesTheInputOnly)
{
    t.loads_given = 1;
    t.print_utilisation = 1;
    t.rupture = 1;
    t.weld_kind = 0;
    t.owner_flag = 5;
    t.e_min = 3;
    t.F_T_Rd = 1234;
    TStub c;
    Copy_TStub(&t, &c);
    Expect_Same_Input(t, c, 0);
    EXPECT_EQ(c.F_t_Ed[3], 99.0);
    EXPECT_EQ(c.sum_leff_1, 0.0);
    EXPECT_EQ(c.loads_given, 0);
    EXPECT_EQ(c.print_utilisation, 0);
    EXPECT_EQ(c.rupture, 0);
    EXPECT_EQ(c.weld_kind, 1);
    EXPECT_EQ(c.owner_flag, 0);
    EXPECT_EQ(c.e_min, 0.0);
    EXPECT_EQ(c.partial_factors, nullptr);
    Copy_TStub(nullptr, &c);   // no source: the initial record
    EXPECT_EQ(c.rows, 1);
    EXPECT_EQ(c.four_bolt_method, 2);
    Copy_TStub(&t, nullptr);
}

TEST_F(TStubRecTest, OwnerLinkAndHalving)
{
    TStubOwner owner = {};
    Init_TStub(&owner.tstub);
    owner.owner_flag = 3;
    owner.loads_given = 1;
    Link_TStub_Owner(&owner);
    EXPECT_EQ(owner.tstub.partial_factors, &owner.partial_factors);
    EXPECT_EQ(owner.tstub.owner_flag, 3);
    EXPECT_EQ(owner.tstub.loads_given, 1);
    EXPECT_EQ(owner.tstub.print_utilisation, 1);
    Link_TStub_Owner(nullptr);

    struct {
        int l_stub, leff_given, kind, halved;
    } cases[] = {{1, 1, 0, 1}, {1, 0, 2, 1}, {1, 0, 0, 0}, {1, 0, 1, 0}, {0, 1, 2, 0}};
    for (auto &c : cases) {
        t.l_stub = c.l_stub;
        t.leff_given = c.leff_given;
        t.kind = c.kind;
        EXPECT_EQ(Is_TStub_Halved(&t), c.halved) << c.l_stub << c.leff_given << c.kind;
    }
    EXPECT_EQ(Is_TStub_Halved(nullptr), 0);
}

TEST_F(TStubRecTest, RecordCheck)
{
    // The end-plate group checks out (d_p = 37 of M20, distances above 18.5).
    EXPECT_EQ(Check_TStub(&t, out.f, 0, 0), 0);
    EXPECT_TRUE(Para_Lines(out).empty());
    EXPECT_EQ(t.flange.b, 0.0);   // the widths are not part of a T-stub
    EXPECT_EQ(t.bolt.hole_type, HOLE_NORMAL);

    // Row counts beyond the loads kept are refused with a clear line.
    t.rows = 21;
    EXPECT_EQ(Check_TStub(&t, out.f, 1, 0), 1);
    auto l = Para_Lines(out);
    ASSERT_GE(l.size(), 2u);
    EXPECT_NE(l[0].find("Anzahl der Schraubenreihen n╬\\b╬r = 21 nicht zulässig (1 bis 20)"), std::string::npos);
    EXPECT_EQ(l.back().rfind("╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden ", 0), 0u);
    EXPECT_GE(Host_Message_Count(), 1);

    // With the tension flag the lines carry its title and no summary line.
    t.rows = 3;
    t.flange.t = 0;
    Host_Clear_Messages();
    EXPECT_EQ(Check_TStub(&t, out.f, 0, 1), 1);
    l = Para_Lines(out);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0], "Äquivalenter T-Stummel (Zug): Fehler in den Abmessungen des T-Stummelflanschs");
    EXPECT_FALSE(l.back().find("Fehler in den Eingabedaten") != std::string::npos);
    EXPECT_EQ(Host_Message_Count(), 0);
    EXPECT_EQ(Check_TStub(nullptr, out.f, 0, 0), 0);
}

TEST_F(TStubRecTest, InputPrint)
{
    t.loads_given = 1;
    t.l_stub = 0;
    Print_TStub_Input(&t, out.f, 1);
    auto l = Para_Lines(out);
    auto has = [&](const std::string &s) {
        for (auto &x : l)
            if (x == s)
                return true;
        return false;
    };
    EXPECT_EQ(l[0].rfind("╬HT-Stummelflansch╬r mit Dicke t╬\\f╬r = 20.0 mm", 0), 0u);
    EXPECT_TRUE(has("╬HVerbindungsmittel"));
    EXPECT_TRUE(has("Dicke des Anschlussblechs t╬\\2╬r = 15.0 mm"));
    EXPECT_TRUE(has("Bemessungswert der Zugkraft je Schraube in Reihe 2 F╬\\t,Ed╬r = 2.0 kN"));
    EXPECT_TRUE(has("Nachweis des Anschlussblechs (Stirnblech) zwischen den Trägerflanschen"));
    EXPECT_TRUE(has("Anzahl Schrauben je Schraubenreihe n╬\\sr╬r = 2"));
    EXPECT_TRUE(has("Anwendung von Verfahren 2"));
    EXPECT_TRUE(has("Abstand der Schraubenachse zum freien Ende des Anschlussblechs (Endreihe) e╬\\1╬r = 41.0 mm"));
    EXPECT_TRUE(has("Anzahl Schraubenreihen (2 Schrauben je Reihe) n╬\\b╬r = 3"));
    EXPECT_TRUE(has("Schraubenreihe einzeln betrachtet"));
    EXPECT_TRUE(has("Eine (innere) Schraubenreihe befindet sich neben dem Trägerzugflansch"));
    EXPECT_FALSE(has("Berechnung als L-Stummelflansch (reduzierter T-Stummelflansch)"));
    double indent = Get_OLI_Indent();

    // The extended part as an L-stub with one bolt checked.
    t.kind = TSTUB_END_PLATE_EXTENDED;
    t.l_stub = 1;
    Print_TStub_Input(&t, out.f, 1);
    EXPECT_DOUBLE_EQ(Get_OLI_Indent(), indent);
    l = Para_Lines(out);
    EXPECT_TRUE(has("Nachweis des überstehenden Teils des Anschlussblechs (Stirnblech)"));
    EXPECT_TRUE(has("Abstand der Schraubenachse zum Anschnitt des Trägerzugflanschs m╬\\1╬r = 36.0 mm"));
    EXPECT_TRUE(has("Berechnung als L-Stummelflansch (reduzierter T-Stummelflansch)"));
    EXPECT_TRUE(has("Nachweis für nur eine Schraube im Überstand"));

    // Given lengths with four bolts (textbook method).
    t.kind = TSTUB_END_PLATE;
    t.leff_given = 1;
    t.bolts_per_row = 4;
    t.four_bolt_method = 2;
    Print_TStub_Input(&t, out.f, 1);
    l = Para_Lines(out);
    EXPECT_TRUE(has("╬HZugsteife╬r mit Dicke t╬\\st╬r = 12.0 mm,  Länge l╬\\st╬r = 180.0 mm"));
    EXPECT_TRUE(has("Anzahl Schrauben je Schraubenreihe n╬\\sr╬r = 4 (IH2-Anschluss)"));
    EXPECT_TRUE(has("Berechnungsmethode nach einem Lehrbuch des Stahlbaus"));
    EXPECT_FALSE(has("Anwendung von Verfahren 2"));
    EXPECT_TRUE(has("Abstand der Schraubenachsen voneinander w = 60.0 mm"));
    EXPECT_TRUE(has("Wirksame Länge des T-Stummels für Modus 2 ▓l╬\\eff,2╬r = 230.8 mm"));

    Print_TStub_Input(nullptr, out.f, 1);
    Print_TStub_Input(&t, nullptr, 1);
    EXPECT_TRUE(Para_Lines(out).empty());
}

TEST_F(TStubRecTest, FourBoltNote)
{
    struct {
        int method, connection, level;
        std::vector<std::string> lines;
    } cases[] = {
        {1, 1, 1,
         {"IH2-Anschluss: ╬tVerbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r behandelt.",
          "Die Bemessung erfolgt nach einer Dissertation."}},
        {0, 0, 2,
         {"IH4-Anschluss: ╬tStirnblechverbindung mit Überstand mit je vier Schrauben in zwei Schraubenreihen mit "
          "Zugbelastung",
          "╬tVerbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r behandelt.",
          "Die Bemessung erfolgt nach dem Schlussbericht eines Forschungsvorhabens."}},
        {2, 2, 2,
         {"Verbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r behandelt.",
          "Die Bemessung erfolgt nach einem Lehrbuch des Stahlbaus."}},
    };
    for (auto &c : cases) {
        Print_TStub_Four_Bolt_Note(c.method, c.connection, out.f, c.level);
        EXPECT_EQ(Para_Lines(out), c.lines) << c.connection;
    }
}

} // namespace

} } // namespace tstubrec_test
