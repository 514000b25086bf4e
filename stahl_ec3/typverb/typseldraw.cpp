// The input block and the result table of the typed-connection page.
#include "stahl_ec3/typverb/typsel.h"

void Draw_Typverb_Input(int, int, int *, int, int, int, int) {}
void Draw_Typverb_Results(TypverbRecord *, int, int, int *, int, int, int, int, int *) {}
