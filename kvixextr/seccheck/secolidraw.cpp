// Section models and round bars as print-list drawing records.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "kvixextr/seccheck/secolidraw.h"

#include "kvixextr/profil/profildb.h"
#include "kvixextr/seccheck/secmodel.h"

namespace {

// Turns section outlines into text records on an open file. A profile name is looked up and then
// either built as a plate model or, for a round bar, drawn from a ring of computed points; both
// ways end in plot_polygon, which writes the filled shape first and its edges after it. A Mapping
// made from the extent and the fit scale carries section coordinates into the box. Colours and pen
// of the plate models sit in one shared object, so they last from the call that sets them until
// the next set or reset.
struct PlotAttributes {
    int fill[3] = {79, 133, 162};
    int line[3] = {0, 0, 0};
    int pen = 2;
    int second = 0;
};

PlotAttributes attributes;

// Both axes are flipped, so the largest y and z land on x0 and y0. With y_max = 10, s = 2 and x0 =
// 5, y = 10 gives 5 and y = 0 gives 25. The picture starts at that corner and is not centred in
// the box.
struct Mapping {
    double x0, y0, y_max, z_max, s;
    double x(double y) const { return (y_max - y) * s + x0; }
    double y(double z) const { return (z_max - z) * s + y0; }
};

// One filled polygon and its edges (all of them without a line; else those
// that do not lie inside the section).
void plot_polygon(FILE *file, const Mapping &map, const int fill[3], const int line_rgb[3], const double *y,
                  const double *z, int n, const ProfilModel *model, const ProfilModelLine *line)
{
    std::fprintf(file, " 61\n");
    std::fprintf(file, " 50 %d %d %d\n", fill[0], fill[1], fill[2]);
    std::fprintf(file, " 59\n");
    std::fprintf(file, " 20 33\n");
    std::fprintf(file, " 60\n");
    // The count goes out ahead of the points, so the loop below must write exactly n of them.
    std::fprintf(file, " 18 %d\n", n);
    for (int k = 0; k < n; k++)
        std::fprintf(file, " %f %f\n", map.x(y[k]), map.y(z[k]));
    std::fprintf(file, " 61\n");
    std::fprintf(file, " 50 %d %d %d\n", line_rgb[0], line_rgb[1], line_rgb[2]);
    std::fprintf(file, " 60\n");
    for (int k = 0; k < n; k++) {
        if (line && Is_Profil_Model_Joint_Edge(model, line, k))
            continue;
        // The last point joins back to point 0, which closes the contour.
        const int k2 = (k + 1) % n;
        std::fprintf(file, "1 %f %f", map.x(y[k]), map.y(z[k]));
        std::fprintf(file, " %f %f\n", map.x(y[k2]), map.y(z[k2]));
    }
}

} // namespace

void Set_Profil_Plot_Attributes(int fill_r, int fill_g, int fill_b, int line_r, int line_g, int line_b, int pen,
                                int second)
{
    attributes.fill[0] = fill_r;
    attributes.fill[1] = fill_g;
    attributes.fill[2] = fill_b;
    attributes.line[0] = line_r;
    attributes.line[1] = line_g;
    attributes.line[2] = line_b;
    attributes.pen = pen;
    attributes.second = second;
}

void Plot_Profil_Model(FILE *file, ProfilModel *model, double x0, double y0, double x1, double y1)
{
    if (!file || !model)
        return;
    (void)Calc_Profil_Model_Outline(model);
    // Failed outlines leave the extent at 0 and so the scale at 0, which is why the result of the
    // computation above can be dropped.
    const double s = Calc_Profil_Fit_Scale(x0, y0, x1, y1, model->y_max - model->y_min, model->z_max - model->z_min);
    // The negated test also stops a NaN scale.
    if (!(s > 0.0))
        return;
    const Mapping map = {x0, y0, model->y_max, model->z_max, s};
    std::fprintf(file, "  4 %d\n", attributes.pen);
    std::fprintf(file, " 20 %d\n", attributes.second);
    for (int i = 0; i < model->line_count; i++) {
        const ProfilModelLine *l = model->lines[i];
        if (l->outline_count > 1)
            plot_polygon(file, map, attributes.fill, attributes.line, l->outline_y, l->outline_z, l->outline_count,
                         model, l);
    }
}

void Plot_Round_Bar_Section(FILE *file, const ProfilDataRecord *rec, double x0, double y0, double x1, double y1)
{
    if (!file || !rec)
        return;
    const double r = rec->values[PDV_H] / 2.0;
    const double s = Calc_Profil_Fit_Scale(x0, y0, x1, y1, 2 * r, 2 * r);
    if (!(s > 0.0))
        return;
    static const int fill[3] = {79, 133, 162}, black[3] = {0, 0, 0};
    double y[ROUND_BAR_POINTS], z[ROUND_BAR_POINTS];
    Calc_Round_Bar_Points(r, y, z);
    // The bar is centred on the origin, so r is the maximum in both directions.
    const Mapping map = {x0, y0, r, r, s};
    std::fprintf(file, " 4 2\n");
    // With no line given, the joint test is skipped before the null model is used, and all edges
    // are drawn.
    plot_polygon(file, map, fill, black, y, z, ROUND_BAR_POINTS, nullptr, nullptr);
}

void Plot_ProfilData_Section(FILE *file, const char *name, double x0, double y0, double x1, double y1)
{
    if (!file || !name)
        return;
    const ProfilDataRecord *rec = Find_ProfilData_Record(name);
    if (!rec)
        return;
    if (ProfilModel *m = Build_ProfilData_Model(rec)) {
        Plot_Profil_Model(file, m, x0, y0, x1, y1);
        // The model was built for this one picture and is released here.
        Free_Profil_Model(m);
    } else if (rec->letter == 'O') {
        Plot_Round_Bar_Section(file, rec, x0, y0, x1, y1);
    }
}

void Reset_Profil_Plot_State(void)
{
    attributes = PlotAttributes{};
}
