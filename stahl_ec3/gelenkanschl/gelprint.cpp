// Geometry and result print sections of the hinged connection.
#include "stahl_ec3/gelenkanschl/gelprint.h"

#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

void Print_Side_Geometry(const GelenkanschlSide *side, int kind, int common_fastener, int common_material,
                         int required_thickness_mode, int connection_plate, FILE *file, int level, int extra_info)
{
    (void)side;
    (void)kind;
    (void)common_fastener;
    (void)common_material;
    (void)required_thickness_mode;
    (void)connection_plate;
    (void)file;
    (void)level;
    (void)extra_info;
}

void Print_Gelenklasten(const GelenkanschlRecord *record, FILE *file, int level)
{
    (void)record;
    (void)file;
    (void)level;
}

void Print_Max_Utilisation(FILE *file, int level)
{
    (void)file;
    (void)level;
}

void Print_Result_Table(FILE *file)
{
    (void)file;
}

void Print_Utilisation_Table(FILE *file)
{
    (void)file;
}
