// Section models of plate-built and simple shapes straight from their
// dimensions, without fillets: nodes on the plate mid-lines, y across the
// width (0 at the left edge of the widest plate), z down the depth (0 at the
// top), each line of constant thickness; every node's degree is the number
// of lines ending at it. The models are the caller's (Free_Profil_Model);
// none when memory fails, a dimension is not a finite number or an ellipse's
// arcs cannot be fitted.
#pragma once

struct ProfilModel;

// Top and bottom plates of thickness t and width b, webs of t_w with their
// centre lines e from the plate edges; when e <= t_w/2 the webs stand flush,
// centre lines at t_w/2 and b - t_w/2, so that the box does not jump at
// e = t_w/2.
ProfilModel *Build_Box_Model(double h, double b, double t, double t_w, double e);
// A top plate with two webs inset by c_o, open at the bottom, with bottom
// flanges of width b_u and overhang c_u.
ProfilModel *Build_Twin_Web_Girder_Model(double h, double b, double t_o, double t_u, double t_w, double c_o,
                                         double c_u, double b_u);
// A closed box: webs inset by c_w, bottom plate inset by c_u.
ProfilModel *Build_Plate_Box_Model(double h, double b, double t_o, double t_u, double t_w, double c_w, double c_u);
ProfilModel *Build_I_Model(double h, double b_o, double b_u, double t_o, double t_u, double t_w);
ProfilModel *Build_Rectangular_Tube_Model(double h, double b, double t_f, double t_w);
ProfilModel *Build_Channel_Model(double h, double b, double t_f, double t_w);
ProfilModel *Build_Tee_Model(double h, double b, double t_f, double t_w);
// t_1 the horizontal leg, t_2 the vertical leg.
ProfilModel *Build_Angle_Model(double h, double b, double t_1, double t_2);
ProfilModel *Build_Z_Model(double h, double b, double t_f, double t_w);
// A circle of two semicircles when b equals h, else four arcs fitted to the
// ellipse.
ProfilModel *Build_Hollow_Ellipse_Model(double h, double b, double t);
ProfilModel *Build_Flat_Model(double h, double t);
