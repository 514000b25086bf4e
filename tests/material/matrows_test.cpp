// Input rows of plates, materials and partial factors: the display list of
// each row set (labels, offsets, bound fields, colours, enabling) and edits
// through the script queue.
#include "host/hostenv.h"
#include "kvixextr/alguete.h"
#include "material/matrows.h"
#include "tests/material/rowfix.h"
#include "tests/testutil.h"

#include <cmath>
#include <cstring>
#include <sys/stat.h>

// The test programs are compiled a folder at a time: this file's names stay its own.
namespace matrows_test { namespace {

namespace {

// The tests add rows to the view area a, then look the resulting items up again, by the address of
// the bound field or by their text, and compare positions, colours and enabling. The plate is a
// member because the items point into it, so it must outlive every lookup and edit in a test.
struct MatRows : RowFixture {
    PlateRecord plate{};
    void SetUp() override
    {
        // The base fixture is set up first. The three sizes are set after Init_Plate so that the
        // initialisation cannot overwrite them.
        RowFixture::SetUp();
        Init_Plate(&plate);
        plate.t = 10;
        plate.b = 200;
        plate.l = 300;
    }
    // Position of an item.
    static std::pair<int, int> At(const ViewAreaItem *it)
    {
        // A missing item gives (-1, -1), which no expected position here equals. The comparison
        // then fails with a readable pair and no null pointer is followed.
        return it ? std::make_pair(it->x1, it->y1) : std::make_pair(-1, -1);
    }
};

using XY = std::pair<int, int>;

// The flag bits pick the sizes: 0x40 the thickness, 0x20 the width, 0x10 the length. Rows close up
// when one is left out: 0x50 puts t at y 30 and l at y 52 and leaves y at 74, with no gap where b
// would have been.
TEST_F(MatRows, PlateRowsFollowTheLabelModeAndFlags)
{
    // The column is checked twice: as the value the mode setter returns and as the offset of the
    // number field from x. Symbol and unit are placed relative to it, so it fixes the whole row.
    struct Case {
        int mode, column, flags;
        std::vector<const char *> labels; // per selected row; empty: symbols only
        std::vector<const char *> symbols;
    };
    const Case cases[] = {
        {0, 110, 0x60, {"Blechdicke", "Blechbreite"}, {"t", "b"}},
        {1, 80, 0x70, {"Dicke", "Breite", "Länge"}, {"t", "b", "l"}},
        {2, 30, 0x10, {}, {"l"}},
        {5, 110, 0x50, {"Blechdicke", "Blechlänge"}, {"t", "l"}}, // an unknown mode counts as long labels
    };
    // The subscript offsets belong to t, b and l and are indexed by k, not by the row. A row set
    // holding l alone still uses 4.
    const int x = 10, step = 22, sub_dx[] = {6, 8, 4};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        Clear();
        // The label mode is state kept outside the call that adds the rows, so it has to be set
        // first. In mode 2 the column is 30, which puts the symbol at x + 30 - 30, the very place
        // a label would have started.
        EXPECT_EQ(Set_Plate_Row_Label_Mode(c.mode), c.column);
        int y = 30;
        Add_Plate_Rows_To_Mask(&plate, a, x, &y, step, 8, 1, Screen_Palette.black, c.flags, "3");
        EXPECT_EQ(y, 30 + step * (int)c.symbols.size());
        EXPECT_EQ(Kinds(VA_NUMBER_FIELD), (int)c.symbols.size());
        EXPECT_EQ(Kinds(VA_CHOICE_LIST), 0); // no material without 0x01
        const double *bound[] = {&plate.t, &plate.b, &plate.l};
        int row = 0;
        for (int k = 0; k < 3; k++) {
            // 0x40 >> k runs through 0x40, 0x20 and 0x10. A skipped size must not advance row,
            // because row counts the lines really drawn and also indexes the label and symbol
            // lists.
            if (!(c.flags & (0x40 >> k)))
                continue;
            int ry = 30 + row * step;
            if (!c.labels.empty()) {
                EXPECT_EQ(At(Text(c.labels[(size_t)row])), XY(x, ry));
            }
            // Symbol, subscript, field and unit at their columns.
            bool found_symbol = false, found_sub = false, found_unit = false;
            for (const ViewAreaItem *it : Items()) {
                // The subscript sits 2 below the line of its row, hence the tolerance. With a step
                // of 22 the neighbouring rows stay well outside it.
                if (it->kind != VA_TEXT || it->y1 < ry - 2 || it->y1 > ry + 2)
                    continue;
                // Several texts share a row, so a match is accumulated over the items. For the
                // first case the symbol t is expected at 10 + 110 - 30 = 90, its subscript at 96
                // and the unit at 185.
                found_symbol |=
                    !strcmp(it->text, c.symbols[(size_t)row]) && it->x1 == x + c.column - 30 && it->y1 == ry;
                found_sub |= !strcmp(it->text, "3") && it->x1 == x + c.column - 30 + sub_dx[k] && it->y1 == ry + 2 &&
                             it->font == 4098;
                found_unit |= !strcmp(it->text, "mm") && it->x1 == x + c.column + 65 && it->y1 == ry;
            }
            EXPECT_TRUE(found_symbol && found_sub && found_unit) << c.symbols[(size_t)row];
            const ViewAreaItem *f = Bound(bound[k]);
            // This has to be an ASSERT: the lines after it dereference the item, and a missing
            // field would crash the whole test program.
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(At(f), XY(x + c.column, ry));
            EXPECT_STREQ(f->text, "%6.1f");
            EXPECT_TRUE(Enabled(f));
            row++;
        }
    }
    // Flags 0 add nothing and leave y.
    Clear();
    int y = 30;
    Add_Plate_Rows_To_Mask(&plate, a, x, &y, step, 8, 1, Screen_Palette.black, 0, "");
    EXPECT_EQ(y, 30);
    EXPECT_TRUE(Items().empty());
}

TEST_F(MatRows, ReadOnlyRowsAreGreyAndLocked)
{
    int y = 20;
    // The 0 before the colour makes the rows read-only, and the blue passed here must then be
    // ignored in favour of silver. Flags 0x41 combine the thickness with the material rows, so
    // number field, grade list and toggle are covered together.
    Add_Plate_Rows_To_Mask(&plate, a, 0, &y, 20, 8, 0, Screen_Palette.blue, 0x41, "");
    EXPECT_EQ(Text("Blechdicke")->colour, Screen_Palette.silver);
    EXPECT_EQ(Text("mm")->colour, Screen_Palette.silver);
    EXPECT_FALSE(Enabled(Bound(&plate.t)));
    EXPECT_FALSE(Enabled(Bound(&plate.mat.grade)));
    EXPECT_FALSE(Enabled(Bound(&plate.mat.user_values)));
    for (const ViewAreaItem *it : Items())
        if (it->kind == VA_CHOICE_LIST) {
            // For a choice list aux holds the number of entries. Entries carry colours of their
            // own, so greying the row text alone would not be enough.
            for (int i = 0; i < it->aux; i++)
                EXPECT_EQ(it->entries[i].colour, Screen_Palette.silver);
        }
    // Editable: the caller's colour, the unit grey 160.
    Clear();
    y = 20;
    Add_Plate_Rows_To_Mask(&plate, a, 0, &y, 20, 8, 1, Screen_Palette.blue, 0x40, "");
    EXPECT_EQ(Text("Blechdicke")->colour, Screen_Palette.blue);
    EXPECT_EQ(Text("mm")->colour, Screen_Palette.grey_160);
}

// One table drives the three material kinds, since they share the layout and differ in label, list
// length, list width and toggle position. The colour pairs are samples from the lists, not a full
// listing.
TEST_F(MatRows, GradeListsOfTheThreeKinds)
{
    const ScreenPalette &p = Screen_Palette;
    struct Case {
        int kind, grade;
        const char *label;
        int toggle_dx, count, width;
        std::vector<std::pair<int, int>> colours; // entry, colour
        const char *entry0;
    };
    const Case cases[] = {
        {MATERIAL_STEEL_TABLE,
         2,
         "Stahlsorte",
         242,
         26,
         12,
         {{0, p.green}, {4, p.brown}, {7, p.brown}, {8, p.green}, {13, p.brown}, {18, p.brown}, {22, p.green}},
         "S235           "},
        {MATERIAL_STEEL_CATALOGUE,
         0,
         "Stahlsorte",
         242,
         11,
         12,
         {{0, p.green}, {3, p.red}, {4, p.brown}, {7, p.red}, {8, p.green}},
         nullptr},
        {MATERIAL_ALUMINIUM,
         5,
         "Legierung",
         265,
         97,
         16,
         {{0, p.green}, {4, p.brown}, {54, p.brown}, {55, p.green}, {94, p.brown}, {95, p.green}},
         nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // The record lives for one pass of the loop while the items hold addresses inside it. The
        // area is emptied before the next record is bound, so that no lookup can find an item of
        // the previous pass.
        Clear();
        MaterialRecord m;
        Init_Material(&m);
        m.kind = c.kind;
        m.grade = c.grade;
        int y = 40;
        Add_Material_Rows_To_Mask(&m, a, 12, &y, 20, 8, 1, p.black, 0);
        EXPECT_EQ(y, 80); // list line and designation line
        EXPECT_EQ(At(Text(c.label)), XY(12, 40));
        const ViewAreaItem *list = Bound(&m.grade);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->kind, VA_CHOICE_LIST);
        EXPECT_EQ(At(list), XY(12 + 80, 40));
        EXPECT_EQ(list->aux, c.count);
        // A choice list keeps its width in the colour member, as the colours are held by the
        // entries. The expected number is therefore 12 or 16 and no palette value.
        EXPECT_EQ(list->colour, c.width);
        for (auto [i, colour] : c.colours)
            EXPECT_EQ(list->entries[i].colour, colour) << i;
        // Steel names from the grade table, alloys from the aluminium catalogue.
        if (c.entry0) {
            EXPECT_STREQ(list->entries[0].text, c.entry0);
        }
        if (c.kind == MATERIAL_ALUMINIUM) {
            // Entry 96 is the last of the 97 alloys, so this also catches a list that is shifted
            // or ends early.
            EXPECT_STREQ(list->entries[96].text, Get_Alguete_Name(96));
        }
        EXPECT_EQ(At(Bound(&m.user_values)), XY(12 + c.toggle_dx, 40));
        EXPECT_STREQ(Bound(&m.user_values)->text, "Vorgabe");
        EXPECT_EQ(At(Text("Kennung")), XY(12, 60));
        const ViewAreaItem *name = Bound(m.name);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(At(name), XY(12 + 80, 60));
        // For this text field y2 is not a coordinate but the edit length.
        EXPECT_EQ(name->y2, 25); // edits up to 25 characters
        // Building the list must leave the stored grade alone; adding rows is display and not an
        // edit.
        EXPECT_EQ(m.grade, c.grade);
        EXPECT_EQ(Kinds(VA_NUMBER_FIELD), 0); // no strengths without user values
    }
}

TEST_F(MatRows, GradesTheListCannotShowAreKept)
{
    // A stainless grade is shown (with the stainless rows after the table)
    // and keeps its index; a user alloy keeps its id and the list is locked.
    MaterialRecord m;
    Init_Material(&m);
    m.grade = STEEL_GRADE_STAINLESS + 1;
    int y = 0;
    Add_Material_Rows_To_Mask(&m, a, 0, &y, 20, 8, 1, Screen_Palette.black, 0);
    EXPECT_EQ(m.grade, STEEL_GRADE_STAINLESS + 1);
    const ViewAreaItem *list = Bound(&m.grade);
    ASSERT_NE(list, nullptr);
    // The grade index is used directly as the position in the list, so the stainless rows must
    // stand at exactly the indexes their constants give.
    EXPECT_STREQ(list->entries[m.grade].text, "1.4401         ");
    const ViewAreaItem *note = Text("Edelstahl");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(At(note), XY(312, 0));
    EXPECT_EQ(note->colour, Screen_Palette.brown);
    EXPECT_EQ(note->font, 4098);

    Clear();
    MaterialRecord al;
    Init_Material(&al);
    al.kind = MATERIAL_ALUMINIUM;
    // The bit 0x8000 marks the id, giving 0x8003, which is far beyond the 97 entries of the alloy
    // list and cannot serve as an index into it.
    al.grade = 0x8000 | 3;
    y = 0;
    Add_Material_Rows_To_Mask(&al, a, 0, &y, 20, 8, 1, Screen_Palette.black, 0);
    EXPECT_EQ(al.grade, 0x8003);
    // The list shown is not bound to the record's grade, so it has no way to write a list index
    // over the id.
    EXPECT_EQ(Bound(&al.grade), nullptr);
    for (const ViewAreaItem *it : Items())
        if (it->kind == VA_CHOICE_LIST) {
            EXPECT_FALSE(Enabled(it));
        }
}

TEST_F(MatRows, UserStrengthsAsOnePairAreCopiedIntoTheBands)
{
    MaterialRecord m;
    Init_Material(&m);
    m.grade = 2;
    m.user_values = 1;
    // The pair is chosen with f_y above f_u, 360 against 355, to bring out the red warning colour.
    // The same two numbers must turn up in the bands further down.
    m.fy1 = 360;
    m.fu1 = 355;
    int y = 0;
    Add_Material_Rows_To_Mask(&m, a, 5, &y, 20, 8, 1, Screen_Palette.black, 0);
    // Four lines of 20: list, designation, yield strength and tensile strength.
    EXPECT_EQ(y, 80);
    EXPECT_FALSE(Enabled(Bound(&m.grade))); // user values lock the list
    const ViewAreaItem *fy = Bound(&m.fy1), *fu = Bound(&m.fu1);
    ASSERT_TRUE(fy && fu);
    EXPECT_EQ(At(fy), XY(5 + 180, 40));
    EXPECT_EQ(At(fu), XY(5 + 180, 60));
    EXPECT_EQ(fy->colour, Screen_Palette.black);
    EXPECT_EQ(fu->colour, Screen_Palette.red); // f_y above f_u
    EXPECT_EQ(At(Text("char. Streckgrenze")), XY(25, 40));
    EXPECT_EQ(At(Text("char. Zugfestigkeit")), XY(25, 60));
    EXPECT_EQ(At(Text("N/mm²")), XY(5 + 245, 40));
    // Bands 2 and 3 and the effective value start out different from fy1 and are filled in while
    // the rows are added. Code that reads the strength of any band thus finds the single value the
    // user gave.
    for (double v : {m.fy2, m.fy3, m.fy})
        EXPECT_EQ(v, 360.0);
    for (double v : {m.fu2, m.fu3, m.fu})
        EXPECT_EQ(v, 355.0);

    // Aluminium: the proof strength f_o.
    Clear();
    m.kind = MATERIAL_ALUMINIUM;
    m.grade = 5;
    // f_y is still 360 from the steel part, so raising f_u to 400 puts the pair in order and the
    // field has to go back to black.
    m.fu1 = 400;
    y = 0;
    Add_Material_Rows_To_Mask(&m, a, 5, &y, 20, 8, 1, Screen_Palette.black, 0);
    EXPECT_NE(Text("0,2%-Dehngrenze"), nullptr);
    EXPECT_NE(Text("o"), nullptr);
    EXPECT_EQ(Bound(&m.fu1)->colour, Screen_Palette.black);
}

// Each band takes two strength lines plus the gap and 12 for its note: 2 * 20 + 6 + 12 = 58. The
// bands therefore start at y 40, 98 and 156, and y ends at 214.
TEST_F(MatRows, StrengthBandsByThickness)
{
    MaterialRecord m;
    Init_Material(&m);
    m.grade = 2;
    m.user_values = 1;
    // Band 2 alone has f_y above f_u, 500 against 470, so the red colour can be told apart per
    // band. The six values all differ, which would expose any copying between bands.
    m.fy1 = 355, m.fu1 = 490, m.fy2 = 500, m.fu2 = 470, m.fy3 = 315, m.fu3 = 450;
    const int step = 20, gap = 6;
    int y = 0;
    Add_Material_Rows_By_Thickness(&m, a, 0, &y, step, gap, 1, Screen_Palette.black, 0);
    // The fields lie in pairs, f_y then f_u, so band * 2 + k finds the strength and band * 2 + 1
    // is the f_u of a band.
    const double *fields[] = {&m.fy1, &m.fu1, &m.fy2, &m.fu2, &m.fy3, &m.fu3};
    const char *subs[] = {"y,40", "u,40", "y,80", "u,80", "y,ý", "u,ý"};
    const char *notes[] = {"für Blechdicke max t ¾ 40 mm", "für Blechdicke 40 mm < max t ¾ 80 mm",
                           "für Blechdicke max t > 80 mm"};
    int ry = 2 * step;
    for (int band = 0; band < 3; band++) {
        for (int k = 0; k < 2; k++) {
            const ViewAreaItem *f = Bound(fields[band * 2 + k]);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(At(f), XY(180, ry + k * step));
            const ViewAreaItem *sub = Text(subs[band * 2 + k]);
            ASSERT_NE(sub, nullptr);
            EXPECT_EQ(At(sub), XY(151, ry + k * step + 2));
        }
        const ViewAreaItem *note = Text(notes[band]);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(At(note), XY(20, ry + step + 12));
        EXPECT_EQ(note->colour, Screen_Palette.blue);
        // Only the band whose f_y exceeds its f_u shows f_u in red.
        EXPECT_EQ(Bound(fields[band * 2 + 1])->colour, band == 1 ? Screen_Palette.red : Screen_Palette.black);
        ry += 2 * step + gap + 12;
    }
    EXPECT_EQ(y, ry);
    EXPECT_EQ(m.fy2, 500.0); // the bands stay the user's own

    // The band mode is restored: a plain call shows one pair again.
    Clear();
    y = 0;
    Add_Material_Rows_To_Mask(&m, a, 0, &y, step, gap, 1, Screen_Palette.black, 0);
    // Two number fields mean one pair; with the bands still switched on there would be six.
    EXPECT_EQ(Kinds(VA_NUMBER_FIELD), 2);

    // A stainless grade never gets the bands.
    Clear();
    m.grade = STEEL_GRADE_STAINLESS;
    y = 0;
    Add_Material_Rows_By_Thickness(&m, a, 0, &y, step, gap, 1, Screen_Palette.black, 0);
    EXPECT_EQ(Kinds(VA_NUMBER_FIELD), 2);
    EXPECT_NE(Text("Edelstahl"), nullptr);
}

TEST_F(MatRows, ModulusCorrelationAndTemperatureRows)
{
    MaterialRecord m;
    Init_Material(&m);
    // The same flags 0x86 are passed with and without user values, so the difference between the
    // two calls comes from user_values alone.
    int y = 0;
    // Without user values the flags add nothing.
    Add_Material_Rows_To_Mask(&m, a, 0, &y, 20, 8, 1, Screen_Palette.black, 0x86);
    EXPECT_EQ(Kinds(VA_NUMBER_FIELD), 0);
    Clear();
    m.user_values = 1;
    y = 0;
    Add_Material_Rows_To_Mask(&m, a, 0, &y, 20, 8, 1, Screen_Palette.black, 0x86);
    // Two lines for list and designation, two for the strengths and one for each of the three flag
    // bits: 140 in all.
    EXPECT_EQ(y, 2 * 20 + 2 * 20 + 3 * 20);
    const ViewAreaItem *E = Bound(&m.E), *bw = Bound(&m.beta_w), *aT = Bound(&m.alpha_T);
    ASSERT_TRUE(E && bw && aT);
    // The modulus field starts 16 left of the others because its format is two characters wider,
    // %8.1f against %6.2f.
    EXPECT_EQ(At(E), XY(164, 80));
    EXPECT_STREQ(E->text, "%8.1f");
    EXPECT_EQ(At(bw), XY(180, 100));
    EXPECT_STREQ(bw->text, "%6.2f");
    EXPECT_EQ(At(aT), XY(180, 120));
    EXPECT_EQ(At(Text("╗")), XY(145, 100));
    EXPECT_EQ(At(Text("w")), XY(153, 102));
    EXPECT_EQ(At(Text("║")), XY(155, 120));
    EXPECT_EQ(At(Text("T")), XY(163, 122));
    EXPECT_EQ(At(Text("10   1/K")), XY(245, 120));
    // The exponent is a text of its own, raised 6 above its line at y 120, and lands in the blank
    // left inside "10   1/K".
    EXPECT_EQ(At(Text("-5")), XY(258, 114));
}

// The enable flag of a field is a cell in a shared ring, and the item keeps a pointer to it. The
// position names the cell taken last: the three fields use cells 0 to 2 and the closing one is
// cell 3.
TEST_F(MatRows, FieldRingTakesOneCellPerFieldAndOneAfter)
{
    int y = 0;
    Add_Plate_Rows_To_Mask(&plate, a, 0, &y, 20, 8, 1, Screen_Palette.black, 0x70, "");
    // Three fields and the closing cell.
    EXPECT_EQ(Field_Id_Ring.position, 3);
    // After cell 999 comes cell 0.
    Clear();
    // The position moves on before a cell is taken. From 998 the thickness gets cell 999 and the
    // width wraps round to cell 0.
    Field_Id_Ring.position = 998;
    y = 0;
    Add_Plate_Rows_To_Mask(&plate, a, 0, &y, 20, 8, 0, Screen_Palette.black, 0x60, "");
    EXPECT_EQ(Bound(&plate.b)->enable, &Field_Id_Ring.cells[0]);
    // The rows were added read-only, so the cell behind the width must hold 0, whatever an earlier
    // use of it left there.
    EXPECT_EQ(Field_Id_Ring.cells[0], 0);
}

// Partial factors: the rows each flag set selects, in their order, with the
// columns of the layout.
TEST_F(MatRows, PartialFactorRowsByFlagsAndLayout)
{
    PartialFactorRecord p;
    Init_Partial_Factors(&p);
    // With the standard's factors switched off the fields are open, which the Enabled check in the
    // loop relies on.
    p.from_annex = 0;
    // The order is that of the rows on screen, not of the numbering: gamma_M6_ser comes before
    // gamma_M5. The row lists in the cases are indexes into this array, so a new entry in the
    // middle would shift them.
    const double *all[] = {&p.gamma_M0,     &p.gamma_M1, &p.gamma_M2, &p.gamma_M3,    &p.gamma_M3_ser, &p.gamma_M4,
                           &p.gamma_M6_ser, &p.gamma_M5, &p.gamma_M7, &p.gamma_M_ser, &p.gamma_M_fi};
    struct Case {
        int flags, layout, s, f, u;
        std::vector<int> rows; // indexes into all
        const char *first_label;
    };
    // Flags 0 stand for the default set of ten rows, which leaves out index 7, gamma_M5. That
    // factor has to be asked for, as 0x1008 does together with gamma_M1.
    const Case cases[] = {
        {0, 0, 165, 200, 265, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10}, "Querschnitte"},
        {0, -1, 350, 385, 450, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10}, "Querschnitte"},
        {0, 1, 335, 385, 450, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10}, "Beanspruchbarkeit von Querschnitten"},
        {0x1008, 1, 350, 385, 450, {1, 7}, "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen"},
        {0x400, 1, 310, 360, 425, {9}, "Gebrauchstauglichkeit"},
        {0x400, -1, 325, 360, 425, {9}, "Gebrauchstauglichkeit"},
        {0x02, 0, 165, 200, 265, {2}, "Verbindungsmittel"},
        {0x10, 1, 325, 360, 425, {0, 2}, "Beanspruchbarkeit von Querschnitten"},
    };
    const int x = 4, step = 21;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags << " " << c.layout);
        Clear();
        int y = 10;
        Add_Partial_Factor_Rows_To_Mask(&p, a, x, &y, step, 1, c.flags, c.layout);
        // The heading takes one step, and layout 0 adds 5 more below it. For the first case the
        // rows start at 10 + 21 + 5 = 36 and y ends at 36 + 10 * 21 = 246.
        int first = 10 + step + (c.layout == 0 ? 5 : 0);
        EXPECT_EQ(y, first + step * (int)c.rows.size());
        EXPECT_EQ(Kinds(VA_NUMBER_FIELD), (int)c.rows.size());
        EXPECT_EQ(At(Text(c.first_label)), XY(x, first));
        for (size_t i = 0; i < c.rows.size(); i++) {
            const ViewAreaItem *f = Bound(all[c.rows[i]]);
            ASSERT_NE(f, nullptr) << c.rows[i];
            EXPECT_EQ(At(f), XY(x + c.f, first + step * (int)i));
            EXPECT_STREQ(f->text, "%6.2f");
            EXPECT_TRUE(Enabled(f));
        }
        // The gamma of the first row at the symbol column, its subscript 8 further.
        bool gamma = false;
        for (const ViewAreaItem *it : Items())
            gamma |= it->kind == VA_TEXT && !strcmp(it->text, "└") && it->x1 == x + c.s && it->y1 == first;
        EXPECT_TRUE(gamma);
        EXPECT_EQ(At(Text("Materialsicherheit")), XY(x, 10));
        EXPECT_EQ(At(Bound(&p.from_annex)), XY(x + 137, 10));
    }
    // Dot leaders of the long labels end at the symbol column less 10.
    Clear();
    int y = 0;
    Add_Partial_Factor_Rows_To_Mask(&p, a, 0, &y, 20, 1, 0x1000, 1);
    const ViewAreaItem *dots = Text(". . . . . .");
    ASSERT_NE(dots, nullptr);
    // The leaders are aligned at their right end, so the start depends on the text width. It is
    // measured in the item's own font, as another font would give another end.
    EXPECT_EQ(dots->x1 + View_Area_Text_Width_In_Font(dots->text, dots->font), 325 - 10);
    EXPECT_EQ(dots->colour, Screen_Palette.dark_grey);
}

TEST_F(MatRows, StandardFactorsLockTheFields)
{
    PartialFactorRecord p;
    Init_Partial_Factors(&p);
    p.from_annex = 1;
    // The lock must hold in every layout, but the colour differs: layout 0 keeps black, the other
    // two turn blue.
    for (int layout : {0, -1, 1}) {
        Clear();
        int y = 0;
        Add_Partial_Factor_Rows_To_Mask(&p, a, 0, &y, 20, 1, 0, layout);
        const ViewAreaItem *f = Bound(&p.gamma_M2);
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(Enabled(f));
        EXPECT_EQ(f->colour, layout == 0 ? Screen_Palette.black : Screen_Palette.blue) << layout;
        // The toggle itself stays open; if it were locked too, the user could not get back to
        // values of his own.
        EXPECT_TRUE(Enabled(Bound(&p.from_annex)));
    }
    // The application number 145 moves the toggle right by 92.
    Clear();
    // The number is host state read while the rows are added, so it must be set before the call.
    // The toggle then stands at 137 + 92 = 229.
    Host_Set_Application_Number(145);
    int y = 0;
    Add_Partial_Factor_Rows_To_Mask(&p, a, 0, &y, 20, 1, 0, 0);
    EXPECT_EQ(At(Text("für Anschlüsse")), XY(106, 0));
    EXPECT_EQ(At(Text("(")), XY(202, 0));
    EXPECT_EQ(At(Bound(&p.from_annex)), XY(229, 0));
}

// Edits through the script queue reach the record at once; negative values
// are refused with the row's message; beta_w is clamped into 0 .. 1.
TEST_F(MatRows, EditsChangeTheRecordAtOnce)
{
    // Without user values the strength and beta_w fields would not be created, and there would be
    // nothing to type into.
    plate.mat.user_values = 1;
    int y = 20;
    // 0x43 is the thickness (0x40), the material rows (0x01) and the beta_w row (0x02).
    Add_Plate_Rows_To_Mask(&plate, a, 10, &y, 22, 8, 1, Screen_Palette.black, 0x43, "");
    // The counts below are absolute, so messages left from adding the rows must go first.
    Host_Clear_Messages();
    EXPECT_EQ(Type_Into(&plate.t, "12.5"), 1);
    EXPECT_EQ(plate.t, 12.5);
    EXPECT_EQ(Host_Message_Count(), 0);

    // The return value is 1 for a refused entry as well, so the refusal can be seen only in the
    // unchanged record and in the message.
    EXPECT_EQ(Type_Into(&plate.t, "-3"), 1);
    EXPECT_EQ(plate.t, 12.5); // refused: the record keeps its value
    ASSERT_EQ(Host_Message_Count(), 1);
    EXPECT_NE(strstr(Host_Get_Message(0)->text, "Blechdicke: negative Werte"), nullptr);

    struct Clamp {
        const char *typed;
        double expected;
    };
    // Out-of-range input is handled differently here than for sizes and strengths: -0.5 is stored
    // as 0 and 1.3 as 1, where those fields would keep their old value.
    for (Clamp c : {Clamp{"-0.5", 0.0}, Clamp{"1.3", 1.0}, Clamp{"0.85", 0.85}}) {
        (void)Type_Into(&plate.mat.beta_w, c.typed);
        EXPECT_EQ(plate.mat.beta_w, c.expected) << c.typed;
    }
    // A strength refused in the same way keeps the value last accepted.
    (void)Type_Into(&plate.mat.fy1, "300");
    (void)Type_Into(&plate.mat.fy1, "-300");
    EXPECT_EQ(plate.mat.fy1, 300.0);
    // The last message is looked at, since the thickness refusal has already put one in the list.
    EXPECT_NE(strstr(Host_Get_Message(Host_Message_Count() - 1)->text, "char. Streckgrenze"), nullptr);

    // The toggle of user values through a click on its label.
    const ViewAreaItem *tg = Bound(&plate.mat.user_values);
    ASSERT_NE(tg, nullptr);
    int tx = tg->x1 + 20, ty = tg->y1;
    // The area is brought up to date before its origin is asked for. Item positions are area
    // coordinates, and the origin is subtracted to get the point the click needs.
    Update_View_Area(a);
    int ox = 0, oy = 0;
    Get_View_Area_Origin(a, &ox, &oy);
    Host_Script_Click(tx - ox, ty - oy);
    // The click is only queued so far. The sheet has to run before Edit_View_Area can report the
    // change with 1 and the toggle can be found switched from 1 to 0.
    ASSERT_EQ(Edit_Prop_Sheet(), ESCAPE_CODE);
    EXPECT_EQ(Edit_View_Area(a), 1);
    EXPECT_EQ(plate.mat.user_values, 0);
}

TEST_F(MatRows, RowsGallery)
{
    PartialFactorRecord p;
    Init_Partial_Factors(&p);
    // The factors are refreshed before the rows are added, so that the picture shows the values
    // belonging to the record's settings.
    Refresh_Partial_Factors(&p);
    plate.mat.user_values = 1;
    int y = 20;
    // 0xF7 joins the row flags used by the tests above: 0x70 for the three sizes, 0x01 for the
    // material and 0x86 for modulus, correlation factor and temperature coefficient. y runs on, so
    // the partial factors are placed below whatever height these rows take.
    Add_Plate_Rows_To_Mask(&plate, a, 10, &y, 20, 6, 1, Screen_Palette.black, 0xF7, "1");
    y += 10;
    Add_Partial_Factor_Rows_To_Mask(&p, a, 10, &y, 20, 1, 0, 1);
    Update_View_Area(a);
    Draw(a);
    std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    // The result is not checked because the folder may exist from an earlier run. If it really
    // cannot be made, saving the picture fails in the next step.
    mkdir(dir.c_str(), 0755);
    ASSERT_EQ(Host_Save_PNG((dir + "/matrows.png").c_str()), 1);
    // Text was drawn in the row area.
    EXPECT_GT(ViewAreaFixture::Count(10, 10, 300, 60, 0, 0, 0), 20);
}

} // namespace

} } // namespace matrows_test
