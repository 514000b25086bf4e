// The fastener input sheet: unit converters, the rows each condition shows
// or hides, edits through the script queue, the four-bolt note and the side
// view.
#include "material/bolt/fastsheet.h"
#include "material/bolt/fastsheetdraw.h"
#include "material/matrows.h"
#include "nad/nadset.h"
#include "stahl_ec3/reset.h"
#include "tests/material/rowfix.h"
#include "tests/testutil.h"

#include <cstring>
#include <span>
#include <string>
#include <sys/stat.h>
#include <vector>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace fastsheet_test { namespace {

namespace {

// A condition of the sheet: the setup changes the default record, the
// flags and options go to the row builder, the rows named must be shown or
// hidden, and after (if any) checks the record the builder left.
struct RowCase {
    // Goes into SCOPED_TRACE, so a failed expectation tells which condition of the table it
    // belongs to.
    const char *name;
    void (*setup)(FastenerRecord *);
    // Bits and switch handed on to Add_Fastener_Rows_To_Mask as they are; the tables below write
    // them as the third and fourth value of a case.
    int flags, options;
    std::vector<const char *> shown, hidden;
    // May be null, and then the record is not looked at after the layout.
    void (*after)(const FastenerRecord *);
};

// The rows are bound to the members of f by address. That is why the tests find a field with
// Bound(&f.x), and why f has to stay in place as long as rows laid out from it are in use.
struct FastSheet : RowFixture {
    FastenerRecord f{};
    void SetUp() override
    {
        // This override replaces the base set-up, so the base version has to be called by hand.
        RowFixture::SetUp();
        Init_Fastener_Defaults(&f); // M20 10.9, large width, two washers
    }
    // Lays the rows out afresh from the current f and returns the y below the last row. The
    // builder gets f by non-const pointer and also corrects it: choices that exclude each other
    // are reset during the layout, so f may differ from what the test set.
    int Rows(int flags, int options, int editable = 1)
    {
        // Without this, rows of an earlier layout would still be found, and the checks for hidden
        // rows would fail.
        Clear();
        int y = 10;
        Add_Fastener_Rows_To_Mask(&f, a, 8, &y, 20, 6, editable, flags, options);
        return y;
    }
    bool Has(const char *text) const
    {
        return Text(text) != nullptr;
    }
    // Lays out each case's rows on default values changed by the case's
    // setup, and checks the rows shown, the rows hidden and the record after.
    void CheckRows(std::span<const RowCase> cases)
    {
        for (const RowCase &c : cases) {
            SCOPED_TRACE(c.name);
            // Both the setup and the builder change f, so every case has to start from the
            // defaults again or it would depend on the order of the table.
            Init_Fastener_Defaults(&f);
            c.setup(&f);
            int y = Rows(c.flags, c.options);
            EXPECT_GE(y, 10);
            for (const char *t : c.shown)
                EXPECT_TRUE(Has(t)) << t;
            for (const char *t : c.hidden)
                EXPECT_FALSE(Has(t)) << t;
            // Runs after the layout on purpose: it checks what the builder made of the setup's
            // values.
            if (c.after)
                c.after(&f);
        }
    }
};

// Areas go from mm² to cm² (245 becomes 2.45) and forces from N to kN (171500 becomes 171.5). The
// slot length is not a member of the record but module state reached through
// Fastener_Sheet_Slot_Length(), so both directions have to keep it in step with hole_extra.
TEST_F(FastSheet, ConvertersRoundTrip)
{
    f.non_standard = 1; // the check keeps the user's areas
    f.A = 245;
    f.As = 192;
    f.given_preload = 171500; // N
    f.hole_type = HOLE_SHORT_SLOT_PAR;
    f.hole_extra = 6.3;
    Convert_Fastener_To_Sheet_Units(&f);
    EXPECT_DOUBLE_EQ(f.A, 2.45);
    EXPECT_DOUBLE_EQ(f.As, 1.92);
    EXPECT_DOUBLE_EQ(f.given_preload, 171.5);
    // The sheet shows the whole slot, the record keeps what exceeds the round hole: 6.3 + 20 + 2 =
    // 28.3 for the M20 with its 22 mm hole.
    EXPECT_DOUBLE_EQ(*Fastener_Sheet_Slot_Length(), 6.3 + 20 + 2);
    // The way back also checks the fastener, and its result is the return value.
    EXPECT_EQ(Convert_Fastener_From_Sheet_Units(&f), CHECK_PASSED);
    // Exactly the values that went in.
    EXPECT_EQ(f.A, 245.0);
    EXPECT_EQ(f.As, 192.0);
    EXPECT_EQ(f.given_preload, 171500.0);
    EXPECT_EQ(f.hole_extra, 6.3);

    // Values typed on the sheet arrive in the record's units.
    Convert_Fastener_To_Sheet_Units(&f);
    f.A = 3.033;
    f.given_preload = 125;
    *Fastener_Sheet_Slot_Length() = 32;
    EXPECT_EQ(Convert_Fastener_From_Sheet_Units(&f), CHECK_PASSED);
    // EXPECT_EQ on doubles allows no rounding error: 3.033 cm² must give the very double written
    // as 303.3, not a neighbour of it.
    EXPECT_EQ(f.A, 303.3);
    EXPECT_EQ(f.given_preload, 125000.0);
    // 32 typed for the whole slot, less the 22 mm hole, leaves 10.
    EXPECT_EQ(f.hole_extra, 10.0);

    // A non-standard size and user strengths show the derived indexes.
    f.non_standard = 1;
    // The chosen numbers name M5 and class 4.6, the derived ones M22 and 8.8. The conversion to
    // the sheet overwrites the chosen numbers, so the locked lists show what the user's own values
    // amount to.
    f.size = 0;
    f.derived_size = 7;
    f.user_strengths = 1;
    f.bolt_class = 0;
    f.derived_class = 5;
    Convert_Fastener_To_Sheet_Units(&f);
    EXPECT_EQ(f.size, 7);
    EXPECT_EQ(f.bolt_class, 5);
    // The check refuses what it cannot judge.
    f.d = -1;
    EXPECT_EQ(Convert_Fastener_From_Sheet_Units(&f), CHECK_FAILED);
}

// Which rows each condition shows and which record fields it sets.
// Rivets, pins and injection bolts show their own rows.
TEST_F(FastSheet, FastenerKindsShowTheirRows)
{
    // In each case the two numbers after the setup are flags and options, followed by the rows
    // shown, the rows hidden and the check of the record.
    const RowCase cases[] = {
        {"rivet",
         [](FastenerRecord *r) { r->kind = FASTENER_RIVET; },
         0,
         1,
         {"Verbindungsmittel", "Nietwerkstoff", "Nietlochdurchmesser", "s. NA-DE"},
         {"Schraubengröße", "Festigkeitsklasse", "normales Lochspiel", "Senkschraube"},
         nullptr},
        {"rivet of a steel grade",
         [](FastenerRecord *r) { r->kind = FASTENER_RIVET, r->material_index = 2; },
         0,
         1,
         {"Nietwerkstoff", "Stahlsorte", "Kennung"},
         {"s. NA-DE"},
         nullptr},
        {"rivet forced to a bolt",
         [](FastenerRecord *r) { r->kind = FASTENER_RIVET; },
         0x01,
         1,
         {"Schraubengröße", "Festigkeitsklasse"},
         {"Verbindungsmittel", "Nietwerkstoff", "normales Lochspiel"},
         [](const FastenerRecord *r) {
             // Bit 0x01 changes the record itself, not just the rows: the rivet has become a bolt
             // once the layout is done.
             EXPECT_EQ(r->kind, FASTENER_BOLT);
             EXPECT_EQ(r->tms, 0.0);
         }},
        {"pin",
         [](FastenerRecord *r) { r->kind = FASTENER_PIN; },
         0,
         1,
         {"Bolzenwerkstoff", "Bolzendurchmesser", "Bolzenlochdurchmesser", "Bolzen austauschbar"},
         {"Schraubengröße", "Nietwerkstoff"},
         nullptr},
        {"injection bolt",
         [](FastenerRecord *r) { r->kind = FASTENER_INJECTION_BOLT; },
         0,
         1,
         {"Festigkeit des Injektionsharzes", "Schraubengröße", "FK 8.8 oder 10.9: HV-Schraube"},
         {"große Schlüsselweite", "Passschraube", "Langloch horizontal"},
         nullptr},
    };
    CheckRows(cases);
}

// User sizes, fitted, countersunk and stainless bolts show their rows and drop what they exclude.
TEST_F(FastSheet, BoltTypesShowTheirRows)
{
    // A choice that rules out another one rewrites the record: fitted and countersunk bolts fall
    // back to HOLE_NORMAL, and stainless class 70 (number 8) drops both toggles. Bit 0x01, which
    // turned a rivet into a bolt above, here also takes away the countersinking of the nut side.
    const RowCase cases[] = {
        {"user sizes",
         [](FastenerRecord *r) { r->non_standard = 1; },
         0,
         1,
         {"Schaftdurchmesser", "Nennlochspiel", "Bruttofläche (Schaft)", "Spannungsfläche",
          "Schraubenkopf-Schlüsselweite", "Schraubenkopf-Eckenmaß", "Schraubenkopfhöhe", "Höhe der Mutter",
          "Unterlegscheibe-Durchmesser", "Unterlegscheibe-Blechdicke", "einseitig", "beidseitig"},
         {"Passschraube"},
         nullptr},
        {"no size row",
         [](FastenerRecord *r) { r->non_standard = 1; },
         0x20,
         1,
         {"Festigkeitsklasse"},
         {"Schraubengröße", "Schaftdurchmesser"},
         nullptr},
        {"fitted bolt",
         [](FastenerRecord *r) { r->fitted = 1, r->hole_type = HOLE_OVERSIZE; },
         0,
         1,
         {"Passschraube"},
         {"normales Lochspiel", "großes Lochspiel"},
         [](const FastenerRecord *r) { EXPECT_EQ(r->hole_type, HOLE_NORMAL); }},
        {"countersunk bolt",
         [](FastenerRecord *r) { r->countersunk = 1, r->hole_type = HOLE_SHORT_SLOT_PAR; },
         0,
         1,
         {"Senkschraube", "Senkung des Kopfes", "Senkung der Mutter", "FK 8.8 oder 10.9: HV-Schraube"},
         {"normales Lochspiel", "Lochlänge", "kontrolliert voll vorgespannt", "planmäßig vorgespannt"},
         [](const FastenerRecord *r) { EXPECT_EQ(r->hole_type, HOLE_NORMAL); }},
        {"countersunk without the nut side",
         [](FastenerRecord *r) { r->countersunk = 1; },
         0x01,
         1,
         {"Senkschraube", "Senkung des Kopfes"},
         {"Senkung der Mutter"},
         nullptr},
        {"stainless: no countersinking, no fitted bolt",
         [](FastenerRecord *r) { r->bolt_class = 8, r->countersunk = 1, r->fitted = 1; },
         0,
         1,
         {"Edelstahl", "normales Lochspiel"},
         {"Senkschraube", "Passschraube", "gleitfeste Verbindung"},
         [](const FastenerRecord *r) {
             // The toggles are hidden for this class. Had the values stayed set, the user would
             // have no row left to switch them off.
             EXPECT_EQ(r->countersunk, 0);
             EXPECT_EQ(r->fitted, 0);
         }},
        {"no fitted-bolt toggle (0x80)",
         [](FastenerRecord *r) { r->fitted = 1; },
         0x80,
         1,
         {"normales Lochspiel"},
         {"Passschraube"},
         [](const FastenerRecord *r) { EXPECT_EQ(r->fitted, 0); }},
    };
    CheckRows(cases);
}

// The preload, slip-resistance and key-width rows follow the class, the size and the options.
TEST_F(FastSheet, PreloadAndWidthRows)
{
    // The numbers used here: size 3 is M10, below M12 where large widths begin; class 0 is 4.6 and
    // class 9 is 80. With user strengths f_ub decides instead of the class, so 750 passes the
    // limit of 700 and brings the HV note and the slip-resistance row.
    const RowCase cases[] = {
        {"M10: no width options",
         [](FastenerRecord *r) { r->size = 3; },
         0,
         1,
         {"nicht vorgespannt"},
         {"normale Schlüsselweite", "große Schlüsselweite", "gleitfeste Verbindung"},
         [](const FastenerRecord *r) { EXPECT_EQ(r->large_width, 0); }},
        {"slip-resistant 10.9",
         [](FastenerRecord *r) { r->slip_resistant = 1; },
         0,
         1,
         {"große Schlüsselweite", "FK 8.8 oder 10.9: HV-Schraube", "kontrolliert voll vorgespannt",
          "gleitfeste Verbindung", "Vorspannkraft je Schraube", "= 0: volle Vorspannung",
          "kurzes Langloch ç Kraftrichtg.", "großes Langloch å Kraftrichtg."},
         {"Langloch horizontal", "planmäßig vorgespannt"},
         nullptr},
        {"no slip resistance (0x04)",
         [](FastenerRecord *r) { r->slip_resistant = 1; },
         0x04,
         1,
         {"planmäßig vorgespannt", "Langloch vertikal"},
         {"gleitfeste Verbindung", "kontrolliert voll vorgespannt"},
         [](const FastenerRecord *r) { EXPECT_EQ(r->slip_resistant, 0); }},
        {"class 4.6 with large width",
         [](FastenerRecord *r) { r->bolt_class = 0; },
         0,
         1,
         {"vorgespannt"},
         {"gleitfeste Verbindung", "FK 8.8 oder 10.9: HV-Schraube"},
         nullptr},
        {"user strengths above 700",
         [](FastenerRecord *r) { r->user_strengths = 1, r->fub = 750; },
         0x40,
         1,
         {"char. Streckgrenze", "char. Zugfestigkeit", "Bruchdehnung", "f     > 700 N/mm²: HV-Schraube",
          "gleitfeste Verbindung"},
         {},
         nullptr},
        {"A80 stainless HV",
         [](FastenerRecord *r) { r->bolt_class = 9; },
         0,
         1,
         {"Edelstahl A80: HV-Schraube"},
         {"gleitfeste Verbindung"},
         nullptr},
        {"no options: HV note, large width",
         [](FastenerRecord *r) { r->fitted = 1, r->slip_resistant = 1, r->large_width = 0; },
         0,
         0,
         {"FK 8.8 oder 10.9: HV-Schraube"},
         {"Passschraube", "große Schlüsselweite"},
         [](const FastenerRecord *r) {
             // With options 0 there is no width row to choose from, so the builder decides: large
             // width although the setup cleared it, or normal width if bit 0x10 is set, as the
             // next case shows.
             EXPECT_EQ(r->large_width, 1);
             EXPECT_EQ(r->slip_resistant, 0);
             EXPECT_EQ(r->fitted, 0);
         }},
        {"no options, 0x10: normal width",
         [](FastenerRecord *) {},
         0x10,
         0,
         {},
         {"FK 8.8 oder 10.9: HV-Schraube"},
         [](const FastenerRecord *r) { EXPECT_EQ(r->large_width, 0); }},
        {"no width options (0x10)",
         [](FastenerRecord *) {},
         0x10,
         1,
         {"nicht vorgespannt", "Passschraube"},
         {"große Schlüsselweite", "gleitfeste Verbindung"},
         [](const FastenerRecord *r) { EXPECT_EQ(r->large_width, 0); }},
    };
    CheckRows(cases);
}

// The hole rows follow the hole type.
TEST_F(FastSheet, HoleRows)
{
    // The value 0x102 sets two flag bits at once, 0x100 and 0x02.
    const RowCase cases[] = {
        {"hole types with 0x100",
         [](FastenerRecord *) {},
         0x102,
         1,
         {"normales Lochspiel"},
         {"Senkschraube"},
         [](const FastenerRecord *r) { EXPECT_EQ(r->countersunk, 0); }},
        {"oversize hole",
         [](FastenerRecord *r) { r->hole_type = HOLE_OVERSIZE; },
         0,
         1,
         {"großes Lochspiel", "groß"},
         {"Lochlänge"},
         nullptr},
    };
    CheckRows(cases);
}

// Fields are found by the address of the value they edit, not by their label. This catches a row
// that is shown properly but bound to the wrong member.
TEST_F(FastSheet, BoundFieldsAtTheirColumns)
{
    // The user's own dimensions free d and lock the size list; the oversize hole in the next line
    // locks dd.
    f.non_standard = 1;
    f.hole_type = HOLE_OVERSIZE;
    (void)Rows(0, 1);
    // The size list locked by the user's dimensions, delta d locked by the oversize hole.
    const ViewAreaItem *size = Bound(&f.size);
    ASSERT_NE(size, nullptr);
    // Columns count from the left edge, which Rows passes as 8.
    EXPECT_EQ(size->x1, 8 + 135);
    // For a list aux is the number of entries, here the twelve sizes M5 to M36.
    EXPECT_EQ(size->aux, 12);
    EXPECT_FALSE(Enabled(size));
    EXPECT_FALSE(Enabled(Bound(&f.dd)));
    EXPECT_TRUE(Enabled(Bound(&f.d)));
    struct Field {
        const double *value;
        int x;
        const char *format;
    };
    // For an oversize hole the field edits hole_extra itself; for a slot the sheet edits the
    // separate slot length instead.
    for (Field fd :
         {Field{&f.d, 8 + 240, "%6.1f"}, Field{&f.A, 8 + 240, "%6.3f"}, Field{&f.As, 8 + 240, "%6.3f"},
          Field{&f.s, 8 + 240, "%6.2f"}, Field{&f.tp, 8 + 240, "%6.1f"}, Field{&f.hole_extra, 8 + 180, "%6.1f"}}) {
        const ViewAreaItem *it = Bound(fd.value);
        // Asserted rather than expected, because the lines below dereference the pointer.
        ASSERT_NE(it, nullptr) << fd.format;
        EXPECT_EQ(it->x1, fd.x);
        EXPECT_STREQ(it->text, fd.format);
    }
    EXPECT_EQ(Bound(&f.washers)->kind, VA_OPTION);
    const ViewAreaItem *cls = Bound(&f.bolt_class);
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->aux, 10);
    EXPECT_TRUE(Enabled(cls));
    f.user_strengths = 1;
    (void)Rows(0x200, 1);
    // Rows has cleared the area, so the item has to be looked up again; the earlier pointer
    // belongs to the old layout.
    cls = Bound(&f.bolt_class);
    // Bit 0x200 cuts the list after 10.9. This works by count alone because the carbon-steel
    // classes are numbered 0 to 6, ahead of the stainless ones.
    EXPECT_EQ(cls->aux, 7);
    // User strengths lock the class list in the same way as user dimensions lock the size list.
    EXPECT_FALSE(Enabled(cls));
    // Read-only: every field locked, labels grey.
    (void)Rows(0, 1, 0);
    for (const ViewAreaItem *it : Items())
        if (it->kind == VA_NUMBER_FIELD || it->kind == VA_CHOICE_LIST || it->kind == VA_TOGGLE) {
            EXPECT_FALSE(Enabled(it));
        }
    EXPECT_EQ(Text("Festigkeitsklasse")->colour, Screen_Palette.silver);
}

// Bit 0x08 admits 8.8 and 10.9. The builder moves other classes to one of them in the record, or
// raises user strengths to at least 640 and 800, and forces the large width.
TEST_F(FastSheet, PreloadableOnlyRaisesClassAndStrengths)
{
    struct Case {
        int user, cls;
        double fyb, fub;
        int cls_after;
        double fyb_after, fub_after;
    };
    const Case cases[] = {
        {0, 2, 0, 0, 5, 0, 0},                                          // 5.6 becomes 8.8
        {0, 9, 0, 0, 6, 0, 0},                                          // 80 becomes 10.9
        {0, 5, 0, 0, 5, 0, 0},           {1, 0, 500, 600, 0, 640, 800}, // raised to the least of 8.8
        {1, 0, 900, 1000, 0, 900, 1000},
    };
    for (const Case &c : cases) {
        Init_Fastener_Defaults(&f);
        // Cleared first, so that the 1 expected below can come from the layout alone.
        f.large_width = 0;
        f.user_strengths = c.user;
        f.bolt_class = c.cls;
        f.fyb = c.fyb;
        f.fub = c.fub;
        (void)Rows(0x08, 1);
        // Just the values in force are compared: the class for a standard bolt, the strengths for
        // a user's one. The class_after of a user case is therefore not checked.
        if (!c.user) {
            EXPECT_EQ(f.bolt_class, c.cls_after) << c.cls;
        } else {
            EXPECT_EQ(f.fyb, c.fyb_after);
            EXPECT_EQ(f.fub, c.fub_after);
        }
        EXPECT_EQ(f.large_width, 1);
        EXPECT_FALSE(Has("große Schlüsselweite"));
        // Only 8.8 and 10.9 are black in the class list.
        const ViewAreaItem *cls = nullptr;
        // The entry count tells the lists apart: ten classes against twelve sizes.
        for (const ViewAreaItem *it : Items())
            if (it->kind == VA_CHOICE_LIST && it->aux == 10)
                cls = it;
        ASSERT_NE(cls, nullptr);
        // Entries stand in the order of the class numbers, so 5 is 8.8 and 6 is 10.9.
        for (int i = 0; i < 10; i++)
            EXPECT_EQ(cls->entries[i].colour, i == 5 || i == 6 ? Screen_Palette.black : Screen_Palette.dark_grey);
    }
}

TEST_F(FastSheet, ClassColoursFollowTheNationalAnnex)
{
    struct Case {
        int national_code;
        int colour_4_8;
    };
    for (Case c : {Case{1, Screen_Palette.dark_grey}, Case{0, Screen_Palette.black}}) {
        // Has to be set before the layout, since the builder writes the colours into the list
        // entries while it adds the row.
        Get_NAD_EC3_Params()->national_code = c.national_code;
        (void)Rows(0, 1);
        const ViewAreaItem *cls = Bound(&f.bolt_class);
        ASSERT_NE(cls, nullptr);
        // Entry 1 is class 4.8, the one whose colour depends on the annex here; 4.6 in entry 0
        // stays black under both codes.
        EXPECT_EQ(cls->entries[1].colour, c.colour_4_8) << c.national_code;
        EXPECT_EQ(cls->entries[0].colour, Screen_Palette.black);
        EXPECT_EQ(cls->entries[8].colour, Screen_Palette.brown); // stainless 70
        const ViewAreaItem *size = Bound(&f.size);
        EXPECT_EQ(size->entries[7].colour, Screen_Palette.dark_grey); // M22
        EXPECT_EQ(size->entries[6].colour, Screen_Palette.black);
    }
}

TEST_F(FastSheet, EditsReachTheRecord)
{
    f.hole_type = HOLE_SHORT_SLOT_PERP;
    f.non_standard = 1;
    // Comes before the layout because typed values are in sheet units, and because it fills the
    // slot length the hole row edits.
    Convert_Fastener_To_Sheet_Units(&f);
    (void)Rows(0, 1);
    // Starts the message count at zero, so the single message expected below is the one for the
    // negative diameter.
    Host_Clear_Messages();
    EXPECT_EQ(Type_Into(&f.As, "2.45"), 1);
    // Typing stores the number as it stands, still in cm². It becomes 245 mm² with the conversion
    // back further down.
    EXPECT_EQ(f.As, 2.45);
    EXPECT_EQ(Type_Into(Fastener_Sheet_Slot_Length(), "30"), 1);
    // The 1 tells that the field took the input, not that the value was accepted: the refusal
    // shows in d keeping its 20 and in the message naming the row.
    EXPECT_EQ(Type_Into(&f.d, "-20"), 1);
    EXPECT_EQ(f.d, 20.0); // refused
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_NE(strstr(Host_Get_Message(0)->text, "Schaftdurchmesser"), nullptr);
    EXPECT_EQ(Convert_Fastener_From_Sheet_Units(&f), CHECK_PASSED);
    EXPECT_EQ(f.As, 245.0);
    // 30 typed, less the 22 mm hole, leaves 8.
    EXPECT_EQ(f.hole_extra, 30.0 - 22.0);
    // Strengths take the absolute value.
    f.user_strengths = 1;
    (void)Rows(0, 1);
    (void)Type_Into(&f.fub, "-800");
    EXPECT_EQ(f.fub, 800.0);
}

TEST_F(FastSheet, FourBoltNote)
{
    int y = 50;
    Add_Four_Bolt_Note_To_Mask(a, 10, &y, 12, Screen_Palette.blue);
    const char *lines[] = {"Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit",
                           "zwei Schrauben je Schraubenreihe beschrieben.",
                           "Die Erweiterung auf vier Schrauben je Reihe basiert auf verschiedenen",
                           "Veröffentlichungen und wird unter Beachtung der jeweiligen",
                           "Randbedingungen durchgeführt."};
    // Lines are 18 apart. The gap of 12 passed in comes on top after the second line: 68 + 18 + 12
    // = 98.
    const int ys[] = {50, 68, 98, 116, 134};
    for (int i = 0; i < 5; i++) {
        const ViewAreaItem *it = Text(lines[i]);
        ASSERT_NE(it, nullptr) << i;
        EXPECT_EQ(it->y1, ys[i]);
        EXPECT_EQ(it->x1, 10);
        EXPECT_EQ(it->colour, Screen_Palette.blue);
    }
    // The gap follows the last line as well, so the next row starts at 134 + 18 + 12 = 164.
    EXPECT_EQ(y, 134 + 18 + 12);
}

// The side view: parts light green, washers pink, at the sizes the scale gives.
TEST_F(FastSheet, SideViewDrawsPartsAndWashers)
{
    // The probes below read single pixels, so nothing of an earlier drawing may be left.
    Host_Reset_Screen();
    // M20 at 2 px/mm: shank 40 px, washers 74 px wide and 8 px thick.
    const int cx = 200, y = 240, l1 = 30, l2 = 30, l3 = 0;
    // The scale applies to the fastener's own dimensions in mm; l1 and l2 are already pixels above
    // and below y, as the probes use them unscaled.
    Draw_Fastener_Side_View(cx, y, &f, 2.0, l1, l2, l3, 0);
    EXPECT_EQ(Rgb(cx, y), (std::vector<int>{196, 217, 196}));               // the shank in the package
    // 30 px off the axis lies outside the shank (half width 20) and inside the washer (half width
    // 37); 4 px below the plate is the middle of the 8 px washer.
    EXPECT_EQ(Rgb(cx + 30, y + l2 + 4), (std::vector<int>{255, 196, 196})); // washer under the nut
    EXPECT_EQ(Rgb(cx + 30, y - l1 - 4), (std::vector<int>{255, 196, 196})); // two washers: under the head too
    EXPECT_NE(Rgb(cx + 30, y), (std::vector<int>{196, 217, 196}));          // nothing beside the shank
    // One washer: the head sits on the plate.
    f.washers = 1;
    Host_Reset_Screen();
    Draw_Fastener_Side_View(cx, y, &f, 2.0, l1, l2, l3, 0);
    // The same pixel that was pink with two washers now belongs to the head.
    EXPECT_EQ(Rgb(cx + 30, y - l1 - 4), (std::vector<int>{196, 217, 196}));
    // A pin reaches d/2 beyond the package.
    f.kind = FASTENER_PIN;
    f.pin_d = 30;
    Host_Reset_Screen();
    Draw_Fastener_Side_View(cx, y, &f, 2.0, l1, l2, l3, 0);
    // d/2 is 15 mm or 30 px, so 25 px beyond the package is still pin and 35 px is not. The 20 px
    // sideways stay within the pin's half width of 30.
    EXPECT_EQ(Rgb(cx + 20, y - l1 - 25), (std::vector<int>{196, 217, 196}));
    EXPECT_NE(Rgb(cx + 20, y - l1 - 35), (std::vector<int>{196, 217, 196}));
}

// Draws the sheet and three fasteners into one picture for viewing; the assertions cover little
// more than that it was saved and the bolt is there.
TEST_F(FastSheet, SheetGallery)
{
    f.slip_resistant = 1;
    f.countersunk = 0;
    Convert_Fastener_To_Sheet_Units(&f);
    int y = 10;
    Add_Fastener_Rows_To_Mask(&f, a, 10, &y, 20, 6, 1, 0, 1);
    Add_Four_Bolt_Note_To_Mask(a, 10, &y, 10, Screen_Palette.black);
    Update_View_Area(a);
    // Has to come before the conversion back: the fields are bound to the members of f and would
    // otherwise print mm² and N. The side views in turn need f in the record's units.
    Draw(a);
    (void)Convert_Fastener_From_Sheet_Units(&f);
    Draw_Fastener_Side_View(540, 200, &f, 2.0, 30, 24, 4, 0);
    // Copied after the conversion back, so both copies are in the record's units too.
    FastenerRecord pin = f, rivet = f;
    pin.kind = FASTENER_PIN;
    pin.pin_d = 24;
    rivet.kind = FASTENER_RIVET;
    rivet.d0 = 21;
    Draw_Fastener_Side_View(540, 360, &pin, 1.5, 20, 20, 0, 0);
    Draw_Fastener_Side_View(430, 400, &rivet, 1.5, 15, 15, 0, 0);
    std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    // The result is ignored because the folder may exist from an earlier run; if it cannot be
    // made, saving the picture fails below.
    mkdir(dir.c_str(), 0755);
    ASSERT_EQ(Host_Save_PNG((dir + "/fastsheet.png").c_str()), 1);
    // The rectangle holds the bolt at (540, 200) alone. The pin below begins at about 360 - 20 -
    // 18 = 322 and cannot make up the count.
    EXPECT_GT(ViewAreaFixture::Count(500, 100, 580, 300, 196, 217, 196), 200);
}

} // namespace

namespace {

// A fresh run forgets the sheet's slot length, the plate label mode and the
// values the rows accepted.
TEST(InputRowState, ResetForgetsTheModuleState)
{
    *Fastener_Sheet_Slot_Length() = 31;
    (void)Set_Plate_Row_Label_Mode(PLATE_LABELS_SYMBOLS);
    // Accepting 5 makes it the value a later refusal would fall back to; the reset has to forget
    // it.
    double v = 5;
    Accept_Mask_Value(&v, "Dicke");
    Reset_All_State();
    // Was 31 before the reset.
    EXPECT_EQ(*Fastener_Sheet_Slot_Length(), 0.0);
    // The long labels are back: the plate rows add their label.
    Host_Set_Screen_Size(320, 200);
    // This test has no fixture, so it opens and closes the property sheets itself.
    ASSERT_EQ(Init_Prop_Sheets(), 1);
    ASSERT_EQ(Define_Prop_Sheet(0, 0, 319, 199, 1, 0, "Test", 10, 1), 0);
    int area = Add_View_Area_to_PS(0, 0, 319, 199, 0, 0);
    PlateRecord p;
    Init_Plate(&p);
    int y = 0;
    Add_Plate_Rows_To_Mask(&p, area, 0, &y, 20, 6, 1, 0, PLATE_SEL_T, "");
    // PLATE_SEL_T asks for the thickness, and its label has to be the first item of the area. Had
    // the symbols mode survived the reset, this long label would not be there.
    EXPECT_STREQ(View_Area_Slot(area)->head->text, "Blechdicke");
    Exit_Prop_Sheets();
    // A refused value falls back to 0, not to the value accepted before.
    Host_Set_Message_Echo(0);
    v = -1;
    Refuse_Negative_Value(0, &v);
    // If the accepted value had survived, this would be 5.
    EXPECT_EQ(v, 0.0);
}

} // namespace

} } // namespace fastsheet_test
