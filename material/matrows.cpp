// Input rows of materials, plates and partial factors.
#include "material/matrows.h"

// Skeleton: the rows are not built yet.

int Set_Plate_Row_Label_Mode(int mode)
{
    return mode == 1 ? 80 : mode == 2 ? 30 : 110;
}

void Add_Plate_Rows_To_Mask(PlateRecord *, int, int, int *, int, int, int, int, int, const char *) {}
void Add_Material_Rows_To_Mask(MaterialRecord *, int, int, int *, int, int, int, int, int) {}
void Add_Material_Rows_By_Thickness(MaterialRecord *, int, int, int *, int, int, int, int, int) {}
void Add_Partial_Factor_Rows_To_Mask(PartialFactorRecord *, int, int, int *, int, int, int, int) {}
void Accept_Mask_Value(double *, const char *) {}
void Refuse_Negative_Value(int, double *) {}
void Clamp_Value_Zero_One(int, double *) {}
void Clamp_Value_Absolute(int, double *) {}
void Reset_Material_Rows_State(void) {}
