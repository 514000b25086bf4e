// Extrusion of the section contours into a solid of polygons.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "kvixextr/seccheck/secsolid.h"

#include <cmath>

#include "kvixextr/seccheck/seccontour.h"

namespace {

// Writes a section extruded between two points as text records of polygons: a side face per
// contour edge, then a cap per contour at each end. Write_Section_Contour_Solid may rebuild the
// shared contour set, checks everything before the first output, calls the writers and frees the
// set. The helpers read that set through its access functions, loop 0 being the outline and the
// following loops the holes. Placement only borrows the caller's points and axes, and each vertex
// is placed with them.
struct Placement {
    const double *p0, *p1, *x, *y, *z;
};

// The unit normal of the edge from (py, pz) to (qy, qz); (0, 0) when the
// points coincide.
void edge_normal(double py, double pz, double qy, double qz, double *u, double *v)
{
    // The normal is the edge turned to its right: the edge (0,0) to (1,0) gives (0,-1). Which side
    // is outside therefore depends on the direction in which the loop runs.
    const double len = std::sqrt((qy - py) * (qy - py) + (qz - pz) * (qz - pz));
    *u = len > 0.0 ? (qz - pz) / len : 0.0;
    *v = len > 0.0 ? (py - qy) / len : 0.0;
}

void write_vertex(FILE *f, int flag, const Placement &pl, const double *end, double y, double z, const double n[3])
{
    // A section point y = 10 cm lands 0.1 m along the member's y axis from the end point.
    double p[3];
    for (int i = 0; i < 3; i++)
        p[i] = end[i] + 0.01 * (y * pl.y[i] + z * pl.z[i]);
    std::fprintf(f, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", flag, p[0], p[1], p[2], n[0], n[1], n[2]);
}

// Point k of loop j of contour i with the next one (point 0 after the last).
void edge_points(int i, int j, int k, int n, double *py, double *pz, double *qy, double *qz)
{
    (void)Get_Section_Contour_Point(i, j, k, py, pz, nullptr);
    (void)Get_Section_Contour_Point(i, j, (k + 1) % n, qy, qz, nullptr);
}

void write_side_faces(FILE *f, int id, const Placement &pl)
{
    static const double none[3] = {0, 0, 0};
    for (int i = 0; i < Get_Section_Contour_Count(); i++)
        for (int j = 0; j <= Get_Section_Contour_Hole_Count(i); j++) {
            // An empty loop skips the body, so the modulo by n in edge_points never sees 0.
            const int n = Get_Section_Contour_Loop_Size(i, j);
            for (int k = 0; k < n; k++) {
                double py = 0, pz = 0, qy = 0, qz = 0, u, v;
                edge_points(i, j, k, n, &py, &pz, &qy, &qz);
                edge_normal(py, pz, qy, qz, &u, &v);
                std::fprintf(f, "4 %d 1\n", id);
                std::fprintf(f, "%.5f %.5f %.5f\n", 0.01 * (u * pl.y[0] + v * pl.z[0]),
                             0.01 * (u * pl.y[1] + v * pl.z[1]), 0.01 * (u * pl.y[2] + v * pl.z[2]));
                // The order p, q at the start and q, p at the end goes round the face; any other
                // order would cross its edges.
                write_vertex(f, 0, pl, pl.p0, py, pz, none);
                write_vertex(f, 0, pl, pl.p0, qy, qz, none);
                write_vertex(f, 0, pl, pl.p1, qy, qz, none);
                write_vertex(f, 0, pl, pl.p1, py, pz, none);
            }
        }
}

// The points of one loop of a cap, the first with first_flag.
void write_cap_loop(FILE *f, int i, int j, int first_flag, double w_sign, const Placement &pl, const double *end)
{
    const int n = Get_Section_Contour_Loop_Size(i, j);
    for (int k = 0; k < n; k++) {
        double py = 0, pz = 0, qy = 0, qz = 0, u, v;
        edge_points(i, j, k, n, &py, &pz, &qy, &qz);
        edge_normal(py, pz, qy, qz, &u, &v);
        // Scales edge normal plus axis direction to unit length: normally 1/√2, and 1 where
        // coinciding points leave u = v = 0.
        const double s = 1.0 / std::sqrt(u * u + v * v + 1.0);
        double nrm[3];
        for (int c = 0; c < 3; c++)
            nrm[c] = 0.01 * (s * u * pl.y[c] + s * v * pl.z[c] + w_sign * s * pl.x[c]);
        write_vertex(f, k == 0 ? first_flag : 1, pl, end, py, pz, nrm);
    }
}

void write_caps(FILE *f, int id, const Placement &pl, const double *end, double w_sign)
{
    static const double none[3] = {0, 0, 0};
    for (int i = 0; i < Get_Section_Contour_Count(); i++) {
        const int holes = Get_Section_Contour_Hole_Count(i);
        int count = 0;
        for (int j = 0; j <= holes; j++)
            count += Get_Section_Contour_Loop_Size(i, j);
        // The outline's closing point and two bridge points per hole are extra vertices. An
        // outline and one hole of 4 points each give 8 + 1 + 2 = 11, and the count must match what
        // is written below.
        if (holes > 0)
            count += 1 + 2 * holes;
        std::fprintf(f, "%d %d 0\n", count, id);
        std::fprintf(f, "%.5f %.5f %.5f\n", w_sign * 0.01 * pl.x[0], w_sign * 0.01 * pl.x[1], w_sign * 0.01 * pl.x[2]);
        write_cap_loop(f, i, 0, 1, w_sign, pl, end);
        if (holes == 0)
            continue;
        double oy = 0, oz = 0;
        (void)Get_Section_Contour_Point(i, 0, 0, &oy, &oz, nullptr);
        write_vertex(f, 0, pl, end, oy, oz, none);
        for (int j = 1; j <= holes; j++) {
            write_cap_loop(f, i, j, 999, w_sign, pl, end);
            double hy = 0, hz = 0;
            (void)Get_Section_Contour_Point(i, j, 0, &hy, &hz, nullptr);
            // Closes the hole; the next vertex goes back to the outline's first point, from which
            // the next hole starts.
            write_vertex(f, 0, pl, end, hy, hz, none);
            write_vertex(f, 999, pl, end, oy, oz, none);
        }
    }
}

bool all_finite(const double *v, int n)
{
    for (int i = 0; i < n; i++)
        if (!std::isfinite(v[i]))
            return false;
    return true;
}

} // namespace

WriteResult Write_Section_Contour_Solid(ProfilModel *model, FILE *stream, int id, int mode, const double p0[3],
                                        const double p1[3], const double axes[9])
{
    WriteResult rc = WRITE_FAILED;
    // The result is not looked at here; the contour count below decides whether there is anything
    // to write.
    if (model)
        (void)Build_Section_Contours(model, mode);
    if (stream && p0 && p1 && axes && all_finite(p0, 3) && all_finite(p1, 3) && all_finite(axes, 9) &&
        Get_Section_Contour_Count() > 0) {
        const Placement pl = {p0, p1, axes, axes + 3, axes + 6};
        write_side_faces(stream, id, pl);
        // The signs turn the two cap normals away from each other along the member.
        write_caps(stream, id, pl, p0, -1.0);
        write_caps(stream, id, pl, p1, 1.0);
        // The error indicator of a stream is sticky, so an error from before this call also yields
        // WRITE_FAILED.
        rc = std::ferror(stream) ? WRITE_FAILED : WRITE_OK;
    }
    // This also drops a set that the caller built, so a second call without a model has nothing to
    // write.
    Free_Section_Contours();
    return rc;
}
