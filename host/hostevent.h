// Mouse, keys, timer and the script queue of the headless host.
//
// Nothing here waits for a person. Tests (and later a window front end) put
// events into the script queue; the sheet editor, GetVYRMessage,
// Get_Mouse_Event, getkey and hitkey take them out in order. Message boxes take
// their answers from a queue of their own (Host_Script_Answer in hostmsg.h).
//
// When the queue runs dry the user counts as gone: buttons are released, the
// mouse leaves the screen (-1, -1) and the waiting calls return at once. A
// program that keeps polling an empty queue ends after HOST_IDLE_LIMIT empty
// reads with exit code 3 and a note on stderr, so a batch run never hangs.
#pragma once

// Host key codes: a plain character is its code; extended keys are 0x100 plus
// their scan code.
enum {
    HOST_KEY_BACKSPACE = 8,
    HOST_KEY_TAB = 9,
    HOST_KEY_ENTER = 13,
    HOST_KEY_ESC = 27,
    HOST_KEY_SHIFT_TAB = 0x10f,
    HOST_KEY_F1 = 0x13b, // F1 to F10: 0x13b to 0x144
    HOST_KEY_F11 = 0x185,
    HOST_KEY_F12 = 0x186,
    HOST_KEY_HOME = 0x147,
    HOST_KEY_UP = 0x148,
    HOST_KEY_PGUP = 0x149,
    HOST_KEY_LEFT = 0x14b,
    HOST_KEY_RIGHT = 0x14d,
    HOST_KEY_END = 0x14f,
    HOST_KEY_DOWN = 0x150,
    HOST_KEY_PGDN = 0x151,
    HOST_KEY_INS = 0x152,
    HOST_KEY_DEL = 0x153,
    HOST_KEY_CTRL_LEFT = 0x173,
    HOST_KEY_CTRL_RIGHT = 0x174,
    HOST_KEY_CTRL_END = 0x175,
    HOST_KEY_CTRL_PGDN = 0x176,
    HOST_KEY_CTRL_HOME = 0x177,
    HOST_KEY_CTRL_PGUP = 0x184,
    // Shift with a moving key: the edit fields select with them.
    HOST_KEY_SHIFT_HOME = 0x1a0,
    HOST_KEY_SHIFT_LEFT = 0x1a1,
    HOST_KEY_SHIFT_RIGHT = 0x1a2,
    HOST_KEY_SHIFT_END = 0x1a3,
    // A typed character that code page 850 lacks and has no near one for: it
    // comes as this key, in its place among the keys typed, so that the
    // field it was typed into refuses it while it is open and says so
    // (Host_Count_Dropped_Character); every other reader of keys ignores it
    // as a key it has no use for.
    HOST_KEY_NOT_IN_CODE_PAGE = 0x1f0,
};

// Event bits of GetVYRMessage's mask and result.
enum {
    VYR_EV_LEFT_UP = 0x1,
    VYR_EV_LEFT_DOWN = 0x2,
    VYR_EV_RIGHT_UP = 0x4,
    VYR_EV_RIGHT_DOWN = 0x8,
    VYR_EV_MOVE = 0x20,
    VYR_EV_WHEEL = 0x4000,
    VYR_EV_KEY = 0x10000,
    VYR_EV_TIMER = 0x80000,
    VYR_EV_TIMEOUT = 0x40000000,
    // Asked for by loops that follow the mouse (hover, toolbar): a key the
    // mask does not take, or a close request of the window, ends the wait
    // with this bit and stays in the queue for the sheet editor, which has
    // the focus; the loop is to end then.
    VYR_EV_SHEET_INPUT = 0x20000000,
};

// Kinds of scripted events.
enum {
    HOST_EV_PRESS = 1,   // button goes down at x, y (button 1 left, 2 right)
    HOST_EV_RELEASE = 2, // button goes up at x, y
    HOST_EV_MOVE = 3,    // mouse moves to x, y
    HOST_EV_KEY = 4,     // a key with its host code
    HOST_EV_WHEEL = 5,   // wheel turned by value notches at x, y (+ up, - down)
    HOST_EV_TIMER = 6,   // one tick of the host timer
    HOST_EV_SHEET_MOVE = 7, // the user drags the current sheet by x, y pixels
};

struct HostEvent {
    int kind;
    int x, y;
    int value; // button, key code or wheel notches
    // The shift keys held when the person made it (getkeymask's bits): a
    // press, release, move, wheel turn or key carries them in its place in
    // the queue, so that a key pressed ahead is not read with the shift
    // keys of a later moment, nor a later click with those of an earlier key.
    int mask = 0;
};

// HOST_EV_CLOSE: the user closes the window (its close button). Whoever takes
// it from the queue leaves a close request behind (Host_Take_Close_Request),
// which the sheet editor answers by asking the close handler.
enum { HOST_EV_CLOSE = 8 };

// Event record of GetVYRMessage. wait is the time-out in milliseconds that
// the caller may set after InitVYRMessage (0: none).
struct VYRMessage {
    int type; // event bit of the last event
    int x, y;
    int key;
    int wait;
};

enum { HOST_IDLE_LIMIT = 100000 };

// Mouse and key state as the host keeps it.
extern int M_XPOS, M_YPOS, M_LEFT, M_RIGHT, M_SCROLL;
extern int LAST_SHEET_EDIT_KEY;

// --- script queue (tests and front ends) ---
void Host_Script_Event(const HostEvent *ev);
void Host_Script_Click(int x, int y);          // left press and release at x, y
void Host_Script_Press(int x, int y, int button);
void Host_Script_Release(int x, int y, int button);
void Host_Script_Move(int x, int y);
void Host_Script_Key(int key);
// A key typed with shift keys held (getkeymask's bits: 1 Shift, 4 Ctrl, 8 Alt),
// as the window reports Shift+Tab: the key code and the keys held with it.
void Host_Script_Key_With_Mask(int key, int mask);
void Host_Script_Text(const char *text);       // one key event per byte
void Host_Script_Wheel(int x, int y, int notches);
void Host_Script_Timer(void);
void Host_Script_Sheet_Move(int dx, int dy);
void Host_Script_Close(void);                  // the window's close button
// Queues an event of the window; a move right after a move replaces it, so a
// busy user cannot flood the queue.
void Host_Queue_Input(const HostEvent *ev);
// 1 when the user asked to close the window since the last call (clears it).
int Host_Take_Close_Request(void);
// 1 while a close request waits, without taking it.
int Host_Close_Requested(void);
// Waits for the next event: 1 when the queue holds one. Headless it returns at
// once; with a window (hostwin.h) it shows the screen and waits up to
// timeout_ms (-1: until the user acts, within the window's wait limit).
int Host_Wait_Event(int timeout_ms);
// State of the shift keys from now until the next event taken (getkeymask);
// every event taken sets it to the keys held with it.
void Host_Set_Key_Mask(int mask);
int Host_Script_Pending(void);                 // events not yet taken
// Drops the keys that were taken from the queue but that nobody read: a key
// goes to what has the focus when it is pressed, or is lost; it never
// answers a later question. The sheet editor and the message boxes call it
// when they start waiting.
void Host_Drop_Pending_Keys(void);
// 1 when the next input belongs to the sheet editor and not to a loop that
// follows the mouse: a close request, or a key first in the queue.
int Host_Sheet_Input_Waiting(void);
void Host_Clear_Script(void);                  // drops events and pending keys, resets state
// The start of a run: Host_Clear_Script, the default cursor shown, the wheel
// off, no saved mouse position, the timer off.
void Host_Reset_Event_State(void);
// Takes the next event (0 when the queue is empty). Used by the sheet editor.
int Host_Next_Event(HostEvent *ev);
// Looks at the next event without taking it (0 when empty).
int Host_Peek_Event(HostEvent *ev);
// Counts an empty read; ends the process after HOST_IDLE_LIMIT in a row.
void Host_Note_Idle(void);
// Applies an event to the mouse and key state (used by the sheet editor).
void Host_Apply_Event(const HostEvent *ev);

// Double clicks of the window. A left press is the second of a double click
// when it comes within HOST_DOUBLE_CLICK_PIXELS of the left press before it
// and the person made it within HOST_DOUBLE_CLICK_MS of that one: while the
// program was still busy with the first press (the second waited in the
// queue until the sheet editor waited again), or within that time after the
// sheet editor began to wait again. Presses are taken when the program gets
// to them, not when they were made: the time the program spent on the first
// press does not count. A key taken between the two ends the double click.
// Scripted presses (no window) never are.
enum { HOST_DOUBLE_CLICK_MS = 500, HOST_DOUBLE_CLICK_PIXELS = 4 };
// 1 when the last left press taken was the second of a double click.
int Host_Press_Is_Double_Click(void);
// The sheet editor begins to wait for the user (Edit_Prop_Sheet calls it).
void Host_Note_Sheet_Waiting(void);

// --- host calls ---
void InitVYRMessage(VYRMessage *rec);
// Takes events until one in the mask arrives and returns its bit; a key event
// leaves its key pending for getkey. rec may be null. Empty queue: see above;
// the mouse leaves the screen (-1, -1) and the result is VYR_EV_LEFT_UP when
// the left button was down, else VYR_EV_TIMEOUT when the mask asks for it,
// else VYR_EV_MOVE when the mouse was still on the screen, else a click off
// the screen (VYR_EV_LEFT_DOWN, M_LEFT set) when the mask asks for it, else 0.
// So every loop that waits for the user ends once the script is used up.
// With a window the call waits for the user instead; a mask with
// VYR_EV_TIMEOUT, or with VYR_EV_TIMER while the host timer is on, waits at
// most rec->wait ms (100 when not set) and then returns the masked
// VYR_EV_TIMER | VYR_EV_TIMEOUT when the timer is on (one tick), else
// VYR_EV_TIMEOUT. With VYR_EV_SHEET_INPUT in the mask (see there) the call
// returns that bit at once when Host_Sheet_Input_Waiting says so.
int GetVYRMessage(int mask, VYRMessage *rec);
// Takes the next mouse event (press, release, move, wheel) when one is first
// in the queue and updates M_XPOS, M_YPOS, M_LEFT, M_RIGHT, M_SCROLL; returns
// 1 when an event was taken. With no event the buttons count as released
// (headless; with a window they keep the state the user gives them, keys
// ahead of a mouse event are kept for getkey, and the call waits up to 10 ms
// for the user).
int Get_Mouse_Event(void);
int getkey(void);     // takes the next key; -1 when there is none
int hitkey(void);     // the next key without taking it; -1 when none
// State of the shift keys: 1 Shift, 4 Ctrl, 8 Alt (bits), as they were held
// with the last event taken from the queue (0 for a scripted event made
// without any).
int getkeymask(void);
void msStCu(int x, int y);            // puts the mouse at x, y
int msStat(int *x, int *y);           // mouse position; returns the buttons (1 left, 2 right)
int msVisi(int flag);                 // -1 hides, 0 shows the cursor; returns the old flag
void setMouseCursor(int shape);
int currentMouseCursor(void);
void Set_MouseWheel_Activity(int on);
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Init_Mouse_Position(int x, int y);
void Save_Mouse_Position(void);
void Restore_Mouse_Position(void);
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2); // confine the mouse
void Push_Mouse_Move_Restriction(void);                           // release it again

// Sleeps ms milliseconds (for real: tools and threads run meanwhile).
void VYRSleep(int ms);
void Wait_Seconds(double seconds);
// Switches the host timer on (1) or off (0); returns the previous setting.
int VYRSetTimer(int on);
// Milliseconds on the monotonic clock since the timer was last switched on
// (0 while it is off).
long Host_Timer_Ms(void);
// Milliseconds of the monotonic clock.
long Host_Clock_Ms(void);
