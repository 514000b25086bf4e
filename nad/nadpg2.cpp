// The EN 1992 page of the national-annex editor.
#include "nad/nadpg2.h"

#include "nad/nadpage.h"

static NadPageStyle style;
static const int expanded_at_start[NAD_EC2_SECTION_COUNT] = {1, 0, 1};
static int expanded[NAD_EC2_SECTION_COUNT] = {1, 0, 1};

int *NAD_EC2_Page_Expanded(int section)
{
    if (section < 0 || section >= NAD_EC2_SECTION_COUNT)
        return nullptr;
    return &expanded[section];
}

int Add_NAD_EC2_Page_Row(int area, int y, int height, const char *chapter, const char *param, const char *meaning,
                         int font)
{
    return Add_NAD_Page_Row(area, &style, NAD_ROW_PLAIN, y, height, chapter, param, meaning, font);
}

// Skeleton: the sections are not built yet.
int Build_NAD_EC2_Page(int, NadEC2Params *, int)
{
    return 0;
}

void Reset_NAD_EC2_Page_State(void)
{
    Reset_NAD_Page_Style(&style);
    for (int i = 0; i < NAD_EC2_SECTION_COUNT; i++)
        expanded[i] = expanded_at_start[i];
}
