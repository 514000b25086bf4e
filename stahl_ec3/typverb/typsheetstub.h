// TEMPORARY: the register pages the loop calls, declared here until they
// land; typsheetstub.cpp builds
// nothing into the pages.
#pragma once
#include "stahl_ec3/gelenkanschl/gellastpg.h"
#include "stahl_ec3/typverb/typverb.h"

void Copy_Sheet_To_Typverb(TypverbRecord *record);
void Copy_Typverb_To_Sheet(TypverbRecord *record);
void Apply_Sheet_Edit(TypverbRecord *record);
void Draw_Typverb_Page(int area, int x0, int y0, int x1, int y1);
void Draw_Gelenklasten_Page(int area, int x0, int y0, int x1, int y1);
void Draw_Empty_Page_2(int area, int x0, int y0, int x1, int y1);
void Draw_Empty_Page_3(int area, int x0, int y0, int x1, int y1);
void Draw_Empty_Page_5(int area, int x0, int y0, int x1, int y1);
