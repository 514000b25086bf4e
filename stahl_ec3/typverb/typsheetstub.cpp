// TEMPORARY: empty register pages until they land.
#include "stahl_ec3/typverb/typsheetstub.h"

// Every function here returns at once with an empty body, so calls leave the record as it was and
// draw nothing on any page.
void Copy_Sheet_To_Typverb(TypverbRecord *) {}
void Copy_Typverb_To_Sheet(TypverbRecord *) {}
void Apply_Sheet_Edit(TypverbRecord *) {}
void Draw_Typverb_Page(int, int, int, int, int) {}
void Draw_Gelenklasten_Page(int, int, int, int, int) {}
void Draw_Empty_Page_2(int, int, int, int, int) {}
void Draw_Empty_Page_3(int, int, int, int, int) {}
void Draw_Empty_Page_5(int, int, int, int, int) {}
