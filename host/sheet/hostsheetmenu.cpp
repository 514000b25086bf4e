// Property sheets: menus and the file dialog, answered from the script queue
// (Host_Script_Menu_Choice, Host_Script_File_Name).
#include "host/sheet/hostsheet.h"
#include "host/sheet/hostsheetint.h"

#include "host/hostevent.h"
#include "host/hosttext.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <utility>

using namespace hostsheet;

// --- menus and the file dialog ---

// Scripted answers of menus and the file dialog.
static std::deque<std::pair<int, int>> menu_choices;
static std::deque<std::string> file_names;

// Both queues go together, so an answer that was scripted but not taken cannot turn up in a later
// menu or dialog.
void hostsheet::reset_menu_script(void)
{
    menu_choices.clear();
    file_names.clear();
}

// Both numbers are indexes from 0. They are not checked here but when Menue_Manager takes the
// pair; sub counts only if the chosen entry has a submenu.
void Host_Script_Menu_Choice(int entry, int sub) { menu_choices.push_back({entry, sub}); }

int Menue_Manager(const HostMenu *menu)
{
    if (!menu || menu_choices.empty())
        return 0;
    auto choice = menu_choices.front();
    // Taken off before it is checked: a choice that is out of range or disabled returns 0 and is
    // used up, so the next menu gets the next choice.
    menu_choices.pop_front();
    if (choice.first < 0 || choice.first >= menu->count || !menu->entry)
        return 0;
    const HostMenuEntry &e = menu->entry[choice.first];
    if (!e.enabled)
        return 0;
    // An entry with a filled submenu does not run its own handler. The choice {2, 0} runs the
    // first line of the third entry's submenu.
    if (e.sub && e.sub_count > 0) {
        if (choice.second < 0 || choice.second >= e.sub_count)
            return 0;
        const HostMenuEntry &s = e.sub[choice.second];
        if (!s.enabled || !s.handler)
            return 0;
        s.handler();
        return 1;
    }
    if (!e.handler)
        return 0;
    e.handler();
    return 1;
}

int Get_UserSelected_SpecialCharacter(void)
{
    // A negative hitkey() returns -1 at once, without calling getkey().
    if (hitkey() < 0)
        return -1;
    return getkey();
}

void InitVEZGetFileNameEx(VEZFileBlock *block, int flags, const char *title, const char *start,
                          const char *filter, int, int, int, int size)
{
    if (!block)
        return;
    memset(block, 0, sizeof *block);
    block->flags = flags;
    block->size = size;
    Host_Copy_Text(block->title, title, (int)sizeof block->title);
    Host_Copy_Text(block->start, start, (int)sizeof block->start);
    Host_Copy_Text(block->filter, filter, (int)sizeof block->filter);
}

void Host_Script_File_Name(const char *name) { file_names.push_back(name ? name : ""); }

int VEZGetFileNameEx(VEZFileBlock *block)
{
    // 1 means no name was delivered, 0 that block->result holds one. A null block leaves the queue
    // as it is.
    if (!block || file_names.empty())
        return 1;
    // The caller's size can only narrow the copy, as result's own length is the upper limit; zero
    // or less means the whole array.
    int size = block->size > 0 ? std::min(block->size, (int)sizeof block->result) : (int)sizeof block->result;
    Host_Copy_Text(block->result, file_names.front().c_str(), size);
    // Popped only after the copy, which reads from the front string's own memory.
    file_names.pop_front();
    return 0;
}
