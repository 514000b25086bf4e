// Keys of print-list table cells.
// Not reached by the program: the typed connections do not call this; it is
// kept with its tests.
#include "itools/ioli/iolitabkey.h"

#include "itools/ubro/ubro.h"

#include <cstdio>
#include <cstring>

// Holds the run's cell keys in parallel arrays: entry i of number, name, text and uses belongs to
// one key, and indexes below count are valid. Adding appends at the end and grows the arrays five
// entries at a time. A cell writer looks a number up with Find_OLI_Table_Key and uses the index
// for the name and the use count; an index holds until the keys are cleared.
enum { KEY_GROWTH = 5 };

struct OliTableKeys {
    int count;
    int capacity;
    int *number;
    char (*name)[OLI_KEY_NAME_SIZE];
    char (*text)[OLI_KEY_TEXT_SIZE];
    int *uses;
};

static OliTableKeys Keys = {0, 0, nullptr, nullptr, nullptr, nullptr};

static bool valid(int i)
{
    return i >= 0 && i < Keys.count;
}

static void grow(void)
{
    int capacity = Keys.capacity + KEY_GROWTH;
    Keys.number = (int *)Realloc_Mem(Keys.number, capacity * (int)sizeof(int), 0);
    Keys.name = (char(*)[OLI_KEY_NAME_SIZE])Realloc_Mem(Keys.name, capacity * OLI_KEY_NAME_SIZE, 0);
    Keys.text = (char(*)[OLI_KEY_TEXT_SIZE])Realloc_Mem(Keys.text, capacity * OLI_KEY_TEXT_SIZE, 0);
    Keys.uses = (int *)Realloc_Mem(Keys.uses, capacity * (int)sizeof(int), 0);
    Keys.capacity = capacity;
}

void Add_OLI_Table_Key(int number, const char *name, const char *text)
{
    char cut[OLI_KEY_NAME_SIZE];
    // The name is cut to 9 characters before the search, so two long names that share their first
    // 9 count as the same key; a null name counts as empty.
    snprintf(cut, sizeof cut, "%s", name ? name : "");
    for (int i = 0; i < Keys.count; ++i)
        if (Keys.number[i] == number || strcmp(Keys.name[i], cut) == 0)
            return;
    if (Keys.count >= Keys.capacity)
        grow();
    int i = Keys.count++;
    Keys.number[i] = number;
    memcpy(Keys.name[i], cut, sizeof cut);
    snprintf(Keys.text[i], OLI_KEY_TEXT_SIZE, "%s", text ? text : "");
    Keys.uses[i] = 0;
}

int Get_OLI_Table_Key_Count(void)
{
    return Keys.count;
}

void Clear_OLI_Table_Keys(void)
{
    Free_Mem(&Keys.number);
    Free_Mem(&Keys.name);
    Free_Mem(&Keys.text);
    Free_Mem(&Keys.uses);
    Keys.count = 0;
    Keys.capacity = 0;
}

int Find_OLI_Table_Key(int number)
{
    for (int i = 0; i < Keys.count; ++i)
        if (Keys.number[i] == number)
            return i;
    return -1;
}

const char *Get_OLI_Table_Key_Name(int i)
{
    // The pointer goes into an array that grow may move, so it must not be kept across a later
    // Add_OLI_Table_Key or Clear_OLI_Table_Keys.
    return valid(i) ? Keys.name[i] : "";
}

const char *Get_OLI_Table_Key_Text(int i)
{
    return valid(i) ? Keys.text[i] : "";
}

int Get_OLI_Table_Key_Uses(int i)
{
    return valid(i) ? Keys.uses[i] : 0;
}

void Use_OLI_Table_Key(int i)
{
    if (valid(i))
        ++Keys.uses[i];
}

int Get_OLI_Table_Key_Name_Length(void)
{
    int longest = 0;
    for (int i = 0; i < Keys.count; ++i) {
        int n = (int)strlen(Keys.name[i]);
        if (n > longest)
            longest = n;
    }
    return longest;
}
