// The event queue of the host: scripted and window events, the message and
// mouse calls that take them, and the end of a run whose user is gone.
#include "host/hostevent.h"

#include "host/hosttext.h"
#include "host/hostwin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>

// Holds the input of the program in one queue, filled by scripts and by the window, and hands it
// out in order. Host_Next_Event takes the front event and its shift keys; Host_Apply_Event then
// turns it into the mouse variables, a key in pending_keys or a close request. GetVYRMessage waits
// for the events a mask asks for, while Get_Mouse_Event, getkey and hitkey poll. Without a window,
// an empty queue means that the user is gone: waits get made-up answers, and too many idle reads
// in a row end the process.
int M_XPOS = 0, M_YPOS = 0, M_LEFT = 0, M_RIGHT = 0, M_SCROLL = 0;
int LAST_SHEET_EDIT_KEY = 0;

static std::deque<HostEvent> script_queue;
// Keys whose events were already applied while something else was read. They are older than the
// keys still in script_queue, so readers look here first.
static std::deque<int> pending_keys;
static int idle_reads = 0;
static int cursor_shape = 0;
static int cursor_hidden = 0;
static int wheel_active = 0;
static int saved_x = 0, saved_y = 0;
static int timer_on = 0;
static long timer_start = 0;
static int close_request = 0;
static int key_mask = 0;

// The last left press taken: where, whether it was the second of a double
// click, and when the sheet editor first waited after it (-1: not yet).
struct LastPress {
    int taken = 0;
    int x = 0, y = 0;
    int is_double = 0;
    long waiting_since = -1;
};
static LastPress last_press;

void Host_Script_Event(const HostEvent *ev)
{
    if (ev)
        script_queue.push_back(*ev);
}

static void push_event(int kind, int x, int y, int value)
{
    HostEvent ev = {kind, x, y, value};
    script_queue.push_back(ev);
}

void Host_Script_Click(int x, int y)
{
    push_event(HOST_EV_PRESS, x, y, 1);
    push_event(HOST_EV_RELEASE, x, y, 1);
}

void Host_Script_Press(int x, int y, int button) { push_event(HOST_EV_PRESS, x, y, button); }
void Host_Script_Release(int x, int y, int button) { push_event(HOST_EV_RELEASE, x, y, button); }
void Host_Script_Move(int x, int y) { push_event(HOST_EV_MOVE, x, y, 0); }
void Host_Script_Key(int key) { push_event(HOST_EV_KEY, 0, 0, key); }

void Host_Script_Key_With_Mask(int key, int mask)
{
    HostEvent ev = {HOST_EV_KEY, 0, 0, key};
    ev.mask = mask;
    script_queue.push_back(ev);
}

void Host_Script_Text(const char *text)
{
    // The cast keeps bytes above 127 positive: 0x84 arrives as 132, where a signed char would give
    // -124. Negative values would come close to the -1 by which getkey says that there is no key.
    for (const char *p = text; p && *p; p++)
        push_event(HOST_EV_KEY, 0, 0, (unsigned char)*p);
}

void Host_Script_Wheel(int x, int y, int notches) { push_event(HOST_EV_WHEEL, x, y, notches); }
void Host_Script_Timer(void) { push_event(HOST_EV_TIMER, 0, 0, 0); }
void Host_Script_Sheet_Move(int dx, int dy) { push_event(HOST_EV_SHEET_MOVE, dx, dy, 0); }
void Host_Script_Close(void) { push_event(HOST_EV_CLOSE, 0, 0, 0); }
int Host_Script_Pending(void) { return (int)script_queue.size(); }

void Host_Drop_Pending_Keys(void) { pending_keys.clear(); }

// Looks at the front event alone: a key behind a mouse event is not reported until that mouse
// event has been taken.
int Host_Sheet_Input_Waiting(void)
{
    if (close_request)
        return 1;
    if (script_queue.empty())
        return 0;
    const int kind = script_queue.front().kind;
    return kind == HOST_EV_KEY || kind == HOST_EV_CLOSE;
}

void Host_Queue_Input(const HostEvent *ev)
{
    if (!ev)
        return;
    // Moves that directly follow each other collapse into the newest: (1,1), (2,2), (5,5) leave
    // just (5,5). A press or key between two moves keeps both, so that the order stays right.
    if (ev->kind == HOST_EV_MOVE && !script_queue.empty() && script_queue.back().kind == HOST_EV_MOVE)
        script_queue.back() = *ev;
    else
        script_queue.push_back(*ev);
}

int Host_Close_Requested(void) { return close_request; }

// Reading clears the request, so that one close is answered once; Host_Close_Requested looks
// without clearing.
int Host_Take_Close_Request(void)
{
    int r = close_request;
    close_request = 0;
    return r;
}

int Host_Wait_Event(int timeout_ms)
{
    if (!script_queue.empty())
        return 1;
    if (!Host_Window_Is_Open())
        return 0;
    Host_Window_Pump(timeout_ms);
    return !script_queue.empty();
}

void Host_Set_Key_Mask(int mask) { key_mask = mask; }

void Host_Clear_Script(void)
{
    script_queue.clear();
    pending_keys.clear();
    idle_reads = 0;
    M_XPOS = M_YPOS = 0;
    M_LEFT = M_RIGHT = M_SCROLL = 0;
    LAST_SHEET_EDIT_KEY = 0;
    close_request = 0;
    key_mask = 0;
    last_press = LastPress{};
}

// Goes further than Host_Clear_Script, which leaves the cursor, wheel activity, saved position and
// timer as they are.
void Host_Reset_Event_State(void)
{
    Host_Clear_Script();
    cursor_shape = 0;
    cursor_hidden = 0;
    wheel_active = 0;
    saved_x = saved_y = 0;
    timer_on = 0;
    timer_start = 0;
}

// The event stays in the queue, but the call is not without effect: closes at the front move to
// close_request. ev is written only when 1 is returned, and may be null.
int Host_Peek_Event(HostEvent *ev)
{
    // A close request at the head is taken at once, so that it blocks
    // nobody who only looks for mouse or key events.
    while (!script_queue.empty() && script_queue.front().kind == HOST_EV_CLOSE) {
        close_request = 1;
        script_queue.pop_front();
    }
    if (script_queue.empty())
        return 0;
    if (ev)
        *ev = script_queue.front();
    return 1;
}

int Host_Next_Event(HostEvent *ev)
{
    if (script_queue.empty())
        return 0;
    if (ev)
        *ev = script_queue.front();
    const HostEvent &front = script_queue.front();
    if (front.kind == HOST_EV_KEY)
        last_press = LastPress{}; // a key between two presses: no double click
    // The shift keys are those held with the person's event, not those held
    // when the program gets to it.
    if (front.kind == HOST_EV_PRESS || front.kind == HOST_EV_RELEASE || front.kind == HOST_EV_MOVE ||
        front.kind == HOST_EV_WHEEL || front.kind == HOST_EV_KEY)
        key_mask = front.mask;
    // front refers into the queue and is dead after this pop, so the mask has to be read before
    // it.
    script_queue.pop_front();
    // Any event taken starts the count anew; only idle reads in a row reach the limit.
    idle_reads = 0;
    return 1;
}

void Host_Note_Idle(void)
{
    // With a window a person is there: an empty queue is not a script used up.
    if (Host_Window_Is_Open())
        return;
    if (++idle_reads >= HOST_IDLE_LIMIT) {
        fprintf(stderr, "host: no scripted events left, the program keeps waiting - ending the run\n");
        // _Exit flushes no stdio buffers and runs no exit handlers, so output still buffered would
        // be lost without this.
        fflush(nullptr);
        _Exit(3);
    }
}

// A left press taken: the second of a double click or not (see the header).
static void note_press(int x, int y)
{
    // A reference, not a copy: everything needed from the previous press must be read before
    // last_press is overwritten at the end.
    const LastPress &before = last_press;
    const long now = Host_Clock_Ms();
    const int near = before.taken && std::abs(x - before.x) <= HOST_DOUBLE_CLICK_PIXELS &&
                     std::abs(y - before.y) <= HOST_DOUBLE_CLICK_PIXELS;
    // The time runs from the sheet editor's first wait, not from the press. While the editor has
    // not yet waited, the second press counts as in time, however long the program was busy.
    const int in_time = before.waiting_since < 0 || now - before.waiting_since < HOST_DOUBLE_CLICK_MS;
    // Without a window no press is a double click, so two scripted clicks at one place stay two
    // single ones.
    const int is_double = Host_Window_Is_Open() && near && in_time;
    last_press = LastPress{1, x, y, is_double, -1};
}

int Host_Press_Is_Double_Click(void) { return last_press.is_double; }

void Host_Note_Sheet_Waiting(void)
{
    // Only the first wait after a press is recorded; later waits would otherwise push the
    // double-click limit ahead of them.
    if (last_press.taken && last_press.waiting_since < 0)
        last_press.waiting_since = Host_Clock_Ms();
}

void Host_Apply_Event(const HostEvent *ev)
{
    switch (ev->kind) {
    case HOST_EV_PRESS:
    case HOST_EV_RELEASE: {
        int down = ev->kind == HOST_EV_PRESS;
        // Has to see each left press exactly once, as it compares the press with the one before.
        // Other buttons do not touch last_press.
        if (down && ev->value == 1)
            note_press(ev->x, ev->y);
        M_XPOS = ev->x;
        M_YPOS = ev->y;
        if (ev->value == 2)
            M_RIGHT = down;
        else
            M_LEFT = down;
        break;
    }
    case HOST_EV_MOVE:
        M_XPOS = ev->x;
        M_YPOS = ev->y;
        break;
    case HOST_EV_WHEEL:
        M_XPOS = ev->x;
        M_YPOS = ev->y;
        // Notches add up until they are cleared: 1, 1 and -1 leave 1.
        M_SCROLL += ev->value;
        break;
    case HOST_EV_KEY:
        pending_keys.push_back(ev->value);
        break;
    case HOST_EV_CLOSE:
        close_request = 1;
        break;
    // Timer events and sheet moves change no state here.
    default:
        break;
    }
}

static int event_bit(const HostEvent *ev)
{
    switch (ev->kind) {
    case HOST_EV_PRESS:
        return ev->value == 2 ? VYR_EV_RIGHT_DOWN : VYR_EV_LEFT_DOWN;
    case HOST_EV_RELEASE:
        return ev->value == 2 ? VYR_EV_RIGHT_UP : VYR_EV_LEFT_UP;
    case HOST_EV_MOVE:
        return VYR_EV_MOVE;
    case HOST_EV_WHEEL:
        return VYR_EV_WHEEL;
    case HOST_EV_KEY:
        return VYR_EV_KEY;
    case HOST_EV_TIMER:
        // Both bits, so that a caller waiting for either one is answered; with both in its mask,
        // the result holds both.
        return VYR_EV_TIMER | VYR_EV_TIMEOUT;
    }
    return 0;
}

// Invents the answer of an absent user, so that waiting loops end. A held button is released
// first, then come time-out, move and left press, as far as the mask has them. With left down and
// left up in the mask, one call returns the press and the next the release.
static int user_gone(int mask)
{
    Host_Note_Idle();
    if (M_LEFT || M_RIGHT) {
        int was_left = M_LEFT;
        M_LEFT = M_RIGHT = 0;
        if (was_left && (mask & VYR_EV_LEFT_UP))
            return VYR_EV_LEFT_UP;
        if (!was_left && (mask & VYR_EV_RIGHT_UP))
            return VYR_EV_RIGHT_UP;
    }
    // Nobody is at the mouse: it is over nothing, so loops that track it end.
    int moved = M_XPOS != -1 || M_YPOS != -1;
    // moved was worked out from the old position, so the move off the page is reported once and
    // not on each further call.
    M_XPOS = M_YPOS = -1;
    if (mask & VYR_EV_TIMEOUT)
        return VYR_EV_TIMEOUT;
    if ((mask & VYR_EV_MOVE) && moved)
        return VYR_EV_MOVE;
    // An editor that waits for a click ends as if the user had clicked
    // somewhere else (the release follows on the next wait).
    if (mask & VYR_EV_LEFT_DOWN) {
        M_LEFT = 1;
        return VYR_EV_LEFT_DOWN;
    }
    return 0;
}

void InitVYRMessage(VYRMessage *rec)
{
    if (rec)
        memset(rec, 0, sizeof *rec);
}

int GetVYRMessage(int mask, VYRMessage *rec)
{
    // Events the mask does not ask for are applied as well and then passed over, so the mouse
    // variables and pending_keys stay current whatever the caller waits for.
    for (;;) {
        // The key is reported but not removed: until getkey takes it or the pending keys are
        // dropped, the next call with the key bit reports it again.
        if ((mask & VYR_EV_KEY) && !pending_keys.empty()) {
            if (rec) {
                rec->type = VYR_EV_KEY;
                rec->key = pending_keys.front();
                rec->x = M_XPOS;
                rec->y = M_YPOS;
            }
            return VYR_EV_KEY;
        }
        HostEvent ev;
        if (script_queue.empty() && Host_Window_Is_Open()) {
            int limit = -1;
            // A wait of 250 in the record gives 250 ms; a zero or a missing record gives 100.
            // Without a time-out or a running timer in the mask the limit stays -1.
            if ((mask & VYR_EV_TIMEOUT) || (timer_on && (mask & VYR_EV_TIMER)))
                limit = rec && rec->wait > 0 ? rec->wait : 100;
            // When the window's own wait limit has expired, control falls through to user_gone
            // below, just as without a window.
            if (!Host_Wait_Event(limit) && !Host_Window_Wait_Expired()) {
                // Nothing came within the time-out (one tick of the timer).
                int bit = timer_on ? (VYR_EV_TIMER | VYR_EV_TIMEOUT) & mask : 0;
                if (!bit)
                    bit = mask & VYR_EV_TIMEOUT;
                if (bit) {
                    if (rec) {
                        rec->type = bit;
                        rec->x = M_XPOS;
                        rec->y = M_YPOS;
                    }
                    return bit;
                }
                continue;
            }
        }
        // The event is left in the queue for the sheet to read. If the mask also has the key bit,
        // a key at the front goes out as a key message instead. front() is reached only with no
        // close_request, when Host_Sheet_Input_Waiting has found the queue non-empty.
        if ((mask & VYR_EV_SHEET_INPUT) && Host_Sheet_Input_Waiting() &&
            (close_request || !(mask & VYR_EV_KEY) || script_queue.front().kind != HOST_EV_KEY)) {
            if (rec) {
                rec->type = VYR_EV_SHEET_INPUT;
                rec->x = M_XPOS;
                rec->y = M_YPOS;
            }
            return VYR_EV_SHEET_INPUT;
        }
        if (!Host_Next_Event(&ev)) {
            int bit = user_gone(mask);
            if (rec) {
                rec->type = bit;
                rec->x = M_XPOS;
                rec->y = M_YPOS;
            }
            return bit;
        }
        Host_Apply_Event(&ev);
        int bit = event_bit(&ev) & mask;
        if (bit) {
            if (rec) {
                rec->type = bit;
                rec->x = M_XPOS;
                rec->y = M_YPOS;
                rec->key = ev.kind == HOST_EV_KEY ? ev.value : 0;
            }
            return bit;
        }
    }
}

static int is_mouse_event(const HostEvent *ev)
{
    return ev->kind == HOST_EV_PRESS || ev->kind == HOST_EV_RELEASE || ev->kind == HOST_EV_MOVE ||
           ev->kind == HOST_EV_WHEEL;
}

int Get_Mouse_Event(void)
{
    HostEvent ev;
    if (Host_Window_Is_Open()) {
        // The short wait keeps a loop that polls the mouse from using the processor fully.
        Host_Wait_Event(10);
        // Keys typed meanwhile wait for getkey; the mouse goes on.
        while (Host_Peek_Event(&ev) && !is_mouse_event(&ev)) {
            Host_Next_Event(&ev);
            Host_Apply_Event(&ev);
        }
        if (Host_Peek_Event(&ev)) {
            Host_Next_Event(&ev);
            Host_Apply_Event(&ev);
            return 1;
        }
        // An ordinary pause of the person returns here with the buttons unchanged; a drag with the
        // button held and the mouse still must not look like a release.
        if (!Host_Window_Wait_Expired())
            return 0;
        // The wait limit ran out: the user counts as gone.
    }
    if (Host_Peek_Event(&ev) && is_mouse_event(&ev)) {
        Host_Next_Event(&ev);
        Host_Apply_Event(&ev);
        return 1;
    }
    // A key at the front is input that getkey can still take, so it is not counted as idle.
    if (script_queue.empty())
        Host_Note_Idle();
    // Lets go of held buttons, so that a loop waiting for a release ends.
    M_LEFT = M_RIGHT = 0;
    return 0;
}

int getkey(void)
{
    // A wait of 0 lets the window deliver its input without holding up the caller.
    if (pending_keys.empty() && script_queue.empty())
        Host_Wait_Event(0);
    if (pending_keys.empty()) {
        HostEvent ev;
        // Keys come out only in their turn: a mouse event at the front gives -1 and stays for the
        // mouse calls.
        if (!Host_Peek_Event(&ev) || ev.kind != HOST_EV_KEY) {
            if (script_queue.empty())
                Host_Note_Idle();
            return -1;
        }
        Host_Next_Event(&ev);
        // In such a key event x is no position but carries the code point; 0 means that none is
        // known.
        if (ev.value == HOST_KEY_NOT_IN_CODE_PAGE && ev.x > 0)
            Host_Note_Lacking_Codepoint((unsigned)ev.x); // for the field that refuses it
        return ev.value;
    }
    int k = pending_keys.front();
    pending_keys.pop_front();
    return k;
}

// Shows the key that getkey would return next and leaves it where it is; unlike getkey it does not
// count an idle read.
int hitkey(void)
{
    if (pending_keys.empty() && script_queue.empty())
        Host_Wait_Event(0);
    if (!pending_keys.empty())
        return pending_keys.front();
    HostEvent ev;
    if (Host_Peek_Event(&ev) && ev.kind == HOST_EV_KEY)
        return ev.value;
    return -1;
}

int getkeymask(void) { return key_mask; }

void msStCu(int x, int y)
{
    M_XPOS = x;
    M_YPOS = y;
}

// Bit 1 is the left button and bit 2 the right, so both held give 3. Reads the state as last
// applied and takes no event.
int msStat(int *x, int *y)
{
    if (x)
        *x = M_XPOS;
    if (y)
        *y = M_YPOS;
    return (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}

int msVisi(int flag)
{
    int old = cursor_hidden;
    cursor_hidden = flag;
    return old;
}

void setMouseCursor(int shape) { cursor_shape = shape; }
int currentMouseCursor(void) { return cursor_shape; }
void Set_MouseWheel_Activity(int on) { wheel_active = on; }
void Init_Mouse_Move_Restriction(int, int, int, int) {}

void Init_Mouse_Position(int x, int y)
{
    M_XPOS = x;
    M_YPOS = y;
}

// There is one slot, not a stack: a second save replaces the first.
void Save_Mouse_Position(void)
{
    saved_x = M_XPOS;
    saved_y = M_YPOS;
}

void Restore_Mouse_Position(void)
{
    M_XPOS = saved_x;
    M_YPOS = saved_y;
}

void Pop_Mouse_Move_Restriction(int, int, int, int) {}
void Push_Mouse_Move_Restriction(void) {}

// The monotonic clock does not jump when the system time is set, so differences are reliable; a
// single value is no time of day.
long Host_Clock_Ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long)ts.tv_sec * 1000L + ts.tv_nsec / 1000000L;
}

void VYRSleep(int ms)
{
    if (ms <= 0)
        return;
    struct timespec ts;
    ts.tv_sec = ms / 1000;
    // nanosleep wants less than a second in tv_nsec: 1500 ms become 1 s and 500000000 ns.
    ts.tv_nsec = (long)(ms % 1000) * 1000000L;
    // A signal ends nanosleep early and leaves the remaining time in ts, so the loop sleeps just
    // the rest.
    while (nanosleep(&ts, &ts) != 0) {
    }
}

void Wait_Seconds(double seconds)
{
    // Adding 0.5 rounds to the nearest millisecond: 0.0296 s gives 30 ms, while 0.0004 s gives 0
    // and returns at once.
    if (seconds > 0)
        VYRSleep((int)(seconds * 1000.0 + 0.5));
}

int VYRSetTimer(int on)
{
    int old = timer_on;
    timer_on = on ? 1 : 0;
    // Only the step from off to on sets the start; switching on a running timer keeps its elapsed
    // time.
    if (timer_on && !old)
        timer_start = Host_Clock_Ms();
    return old;
}

long Host_Timer_Ms(void)
{
    return timer_on ? Host_Clock_Ms() - timer_start : 0;
}
