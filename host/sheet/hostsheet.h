// Property sheets of the host: modal sheets with buttons, help keys, escape
// areas, registers, text and number fields and scrollable areas, edited from
// the script queue (hostevent.h).
//
// Sheets stand on a stack; the last one defined is the current one and
// receives the elements added and the events. Every element has a handle
// (> 0, unique in the run) that Change_Activity_PS and the other element
// calls take. Edit_Prop_Sheet takes events until one hits something:
// - a left click on an active button, register member (which becomes the
//   selected one), escape area, text or number field returns its code
//   (the last element added wins where elements overlap; fields are edited
//   first from the key events that follow, see Short_Edit_Text);
// - a click on a help key, or F1 on a sheet with one, shows its topic
//   (Helpview) and goes on; F1 on a sheet without one returns the code of
//   Set_Windows_Help_Button, when it has one;
// - a mouse move into an escape area that reacts to movement returns its code;
// - Enter and Esc return the codes set by Set_Windows_OK_Button and
//   Set_Windows_Break_Button; other keys are kept for getkey (and stored in
//   LAST_SHEET_EDIT_KEY) and return the code of the escape area under the
//   mouse, if any;
// - a wheel turn over a scrollable area with sliders scrolls it and redraws it;
//   a left press on an active slider (drawn in the 17 pixels beside the area,
//   with arrows at its ends and a thumb as long as the shown part) scrolls it:
//   an arrow by the slider's step, the track beside the thumb by the shown
//   size, the thumb follows the mouse until the button is released;
// - a register's members are drawn as the edges of tabs (their captions are
//   the caller's drawing under them); the chosen one is raised with a
//   coloured band along its top, and a click redraws the tabs at once;
// - keys taken from the queue before the editor starts waiting that nobody
//   read are dropped;
// - a click outside the sheet returns the code of Set_ClickOutsideEvent_to_PS;
// - a scripted drag of the sheet (Host_Script_Sheet_Move), or a left press
//   in the top 30 pixels of a framed sheet that hits none of its elements
//   and the mouse dragged to where the button is released, moves the sheet
//   and its elements (kept on the screen) and updates the displacement; a
//   sheet already shown gives the screen under it back and is drawn at its
//   new place; the editor goes on.
// With the queue empty the host's window is closed: the close handler
// (VYRSetCloseFct) is asked and the process ends with 0 when it agrees; else
// the break code is returned, or 0 when there is none. With a window
// (hostwin.h) the editor waits for the user instead; the window's close
// button (HOST_EV_CLOSE) asks the close handler the same way, and when it
// refuses the editing goes on (without a handler: the break code, or 0).
#pragma once

// Picture of a button: a one-bit raster of width x height pixels.
struct ButtonSymbol {
    int width;
    int height;
    int bytes_per_row;
    unsigned char *raster;
};
extern ButtonSymbol *SYMBOLIC_OK_RASTER, *SYMBOLIC_BREAK_RASTER, *SYMBOLIC_MORE_RASTER;

// Drawing callback of a scrollable area: (area handle, origin x, origin y,
// screen x1, y1, x2, y2, the caller's value).
typedef void (*ScrollAreaDrawFct)(int handle, int ox, int oy, int x1, int y1, int x2, int y2, int user);
typedef void (*PSCallFct)(void);

int Init_Prop_Sheets(void);
void Exit_Prop_Sheets(void); // removes all sheets
// The start of a run: no sheets, the screen base, handlers, modes, scripted
// menu choices and file names and the screenshot count all as at start.
void Host_Reset_Sheet_State(void);
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
void Set_NoFrameFlag_to_Next_PropSheet(void);
// Moves the rectangle onto the screen (keeping its size where it fits).
void Check_Prop_Sheet_Frames(int *x1, int *y1, int *x2, int *y2);
// Defines a new current sheet; returns its depth (0 for the first), -1 when
// too many are open. A framed sheet takes the screen under its rectangle
// here, before anything of it is drawn (view areas filled before the sheet
// is activated draw at once).
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frame, int flag, const char *title, int number,
                      int last);
void Activate_Prop_Sheet(void); // draws the current sheet and its elements
// For an editor with a wait of its own (a multi-line text being typed): a
// close request of the window (its ✕) waiting is answered as the sheet
// editor answers it, the close handler asked at once; the process ends with
// 0 when it agrees. 1 when a request was there and refused (the editor goes
// on), 0 when none was; 2 when one waits without a close handler: it stays
// for the sheet editor (which answers it with the sheet's break code), and
// the editor ends as its Esc would.
int Host_Answer_Close_Request(void);
int Edit_Prop_Sheet(void);
// Removes the current sheet; a framed one gives back the screen taken when it
// was defined (or moved), and the window shows it at once, before whatever
// comes next (a box) is drawn.
void Undefine_Prop_Sheet(void);
// The displacement of the current sheet by the user since it was defined;
// the addresses are kept and updated when the sheet moves.
void Prop_Sheet_Displacement(int *dx, int *dy);
void Inquire_Prop_Sheet_Displacement(int *dx, int *dy);
// The button of the code is the one Enter answers with: it is drawn with a
// black frame around it (Host_Mark_Default_Button).
void Set_Windows_OK_Button(int code);
// The frame that marks a default button, 2 to 3 pixels outside its rectangle.
void Host_Mark_Default_Button(int x1, int y1, int x2, int y2);
void Set_Windows_Break_Button(int code);
// F1 on a sheet without a help key returns the code (the caller shows the
// help it chooses, as a sheet's "?" would).
void Set_Windows_Help_Button(int code);
void Set_ClickOutsideEvent_to_PS(int code);
void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on);
// Called on every event while a sheet is edited (null removes it).
void Set_CallSometimesFunc_to_PS(PSCallFct fct);
void Define_Call_Allways_Function(PSCallFct fct);
void Activate_Call_Allways_Function(int on);

// --- elements (return a handle > 0, or -1 without a sheet) ---
// A button at x, y sized by its symbol (or its text, or 24 x 20 without
// either); size and flag are the original's and not used.
int Add_Single_Button_to_PS(int x, int y, int size, int code, const char *text, const ButtonSymbol *symbol,
                            int flag);
// A button that toggles *state between 0 and 1 when clicked and returns code.
int Add_Alternativ_Button_to_PS(int x, int y, int size, int code, const char *text, const ButtonSymbol *symbol,
                                int *state);
void Add_Aligned_Connected_Text_to_Button_of_PS(int button, const char *text, int align);
int Add_Help_to_PS(int x, int y, int size, int a, int b, const char *topic); // 20 x 20
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int flag, int code);
void Set_Escape_Area_to_MouseMoveEvent(int handle, int on);
// The escape area answers with its code to a key that nothing else of the
// sheet takes (not Enter or Esc with their codes, F1, the page keys), also
// when the mouse is not over it (a dialog whose options the keys choose);
// the key stays for getkey. An escape area under the mouse goes first.
void Set_Escape_Area_to_KeyEvent(int handle, int on);
// A register with its tab band of tab_height pixels at the top; members are
// tabs from x1 to x2 in that band and return their code when clicked.
int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_height);
int Add_Member_to_Register(int reg, int x1, int x2, int flag, int code);
void Set_Selected_Register_Member(int reg, int code);
int Host_Selected_Register_Member(int reg); // code of the selected member, 0 none
// A text field: buffer of size bytes (terminated), visible characters; code
// returned after an edit.
int Add_Text_to_PS(int x, int y, char *buffer, int size, int visible, int code);
void Set_Text_Button_to_ScrollMode(int handle, int max_length);
// A number field shown with the printf format; code returned after an edit.
int Add_Float_to_PS(int x, int y, const char *format, double *value, int code);
void Add_SingleStep_to_Float(int handle, double min, double max, double step);
int Change_Activity_PS(int handle, int flag);     // 1 active, 0 inactive, -1 hidden; returns the previous
int ActivState_of_Button_PS(int handle);          // 1 when active
int Change_Action_State_PS(int handle, int state); // the pressed look on clicks; returns the previous
void Reset_Button_Frame(int handle);
void Snap_Colored_Layout_of_Single_Button(int handle);
void Set_Comment_to_Button_PS(int handle, const char *comment);
const char *Host_Button_Comment(int handle); // null when none
// Puts the mouse at the button's corner plus dx, dy; in a window the real
// pointer goes there too (scrolled into view).
void Move_Mouse_Cursor_to_Button_of_PS(int handle, int dx, int dy);
// With STAHL_EC3_SCREENSHOTS naming a folder, saves the screen there as
// screen-NNNN.png (the sheet editor and the message boxes call it each time
// they wait for the user).
void Host_Save_Wait_Screenshot(void);
// Element rectangle (for tests and front ends); 0 when the handle is unknown.
int Host_Element_Rect(int handle, int *x1, int *y1, int *x2, int *y2);

// --- drawing of sheet parts ---
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);
// Styles: 1 raised, 2 sunken, 3 raised twice, 4 sunken twice, other: flat.
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int flag);
void Draw_Funny_Line_to_PS(int kind, int x1, int y1, int x2, int y2);
void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int style);

// --- scrollable areas ---
// A scrollable area over the rectangle; the host calls fct to draw it with
// the current origin whenever it is activated or scrolled.
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int a, int b, int step_x, int step_y,
                              ScrollAreaDrawFct fct, int user, int c);
void Set_Scrollable_Area_PS(int handle, int ox, int oy); // origin, kept within the extent
void Inquire_Scrollable_Area_PS(int handle, int *ox, int *oy);
void Resize_Origin_of_Scrollable_Area_PS(int handle, int extent_x, int extent_y);
void Reshape_Scrollable_Area_PS(int handle, int x1, int y1, int x2, int y2, int a, int b, int c, int d);
void Set_Scrollable_Area_PS_Frameflag(int handle, int flag);
int Add_HSlider_to_Scrollable_Area(int handle, int a, int b, int c, int d);
int Add_VSlider_to_Scrollable_Area(int handle, int a, int b, int c, int d);
void Set_HSlider_Speed(int slider, double speed, double acceleration);
void Set_VSlider_Speed(int slider, double speed, double acceleration);

// --- string lists of drop-down fields ---
struct PSStringList {
    int count;
    char **text;
    int *colour;
};
void Fill_Stringlist_of_PS(PSStringList *list, int colour, const char *text);
void Free_Stringlist_of_PS(PSStringList *list);

// --- field editors, menus and the file dialog (headless: from the script) ---
// Edit in place from the events that follow. The edit starts with the field's
// text (a number as its format writes it, without leading blanks), the caret
// where the user clicked (Set_Short_Edit_Box) or, without a click, at the
// end with the whole text selected, so that typing replaces it. Left, Right,
// Home and End move the caret, with Shift (HOST_KEY_SHIFT_*) they select;
// a left press in the box puts the caret there and a drag selects; Ctrl+A
// selects all, Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste (the
// clipboard's first value: up to its first tab or line end, the rest is
// said, HostPasteRest); Del and Backspace take the selection or one
// character; printable keys replace the selection and are inserted at the
// caret (none beyond the length limit). Enter ends the edit (result 0), Tab
// too (result 1, "go on to the next field"), Shift+Tab too (result 2, "go
// back to the previous field"); Esc ends it without a change (result 0); a
// left press outside the box or any other event ends it as Enter does and
// stays for the caller. A text or value not changed stays exactly as it was.
// A text that is no number (see Host_Short_Edit_Float_Refused), NaN, an
// infinity and a value beyond ±HOST_FIELD_NUMBER_LIMIT leave the value
// unchanged (the same holds for the number fields of a sheet). A text is cut at the visible width, or at the maximum
// length set before by Set_Short_Edit_Text_Scrollmode (for that edit only);
// the buffer must hold that many bytes and a terminator.
// The up and down arrows end an edit as Enter does and stay in LAST_SHEET_EDIT_KEY.
// Largest magnitude a number field takes: every value the program writes
// with "%lf" then stays short enough for its readers.
constexpr double HOST_FIELD_NUMBER_LIMIT = 1e15;
int Short_Edit_Float(int x, int y, const char *format, double *value);
// Why the last Short_Edit_Float refused the text it was given (the value
// stayed as it was): HOST_FLOAT_NO_NUMBER for a text that is no number as a
// person writes one (an optional sign, decimal digits with one point or
// comma, at most an exponent: "0x10", "1.234,5", "inf" are none),
// HOST_FLOAT_OUT_OF_RANGE for one beyond ±HOST_FIELD_NUMBER_LIMIT (also
// one beyond a double's range, "1e309"), HOST_FLOAT_TOO_SMALL for one too
// close to 0 for a double ("1e-400": refused, not taken as 0);
// HOST_FLOAT_TAKEN (0) when it refused nothing.
enum { HOST_FLOAT_TAKEN = 0, HOST_FLOAT_NO_NUMBER = 1, HOST_FLOAT_OUT_OF_RANGE = 2, HOST_FLOAT_TOO_SMALL = 3 };
int Host_Short_Edit_Float_Refused(void);
// The text it refused then (CP850), else empty.
const char *Host_Short_Edit_Float_Refused_Text(void);
// A paste of several values (a spreadsheet's cells, separated by tabs and
// line ends): a field takes the first one alone; values is the number of the
// others (blank cells not counted, 0: none was left), lines the number of
// lines that held values, first the text taken (CP850).
struct HostPasteRest {
    int values;
    int lines;
    char first[64];
};
// Says what an edit left out: dropped typed characters that the code page
// lacks, cut the characters at the end of a paste the field could not take,
// typed_over the characters typed into a full field of limit characters,
// rest the values of a pasted table after its first (rest->values 0: none).
typedef void (*HostLeftOutFct)(int dropped, int cut, int typed_over, int limit, const HostPasteRest *rest);
// The edit calls fct (null: nobody is told) while it is still open, as soon
// as it has taken the keys or the paste that left something out, or when it
// ends with Enter or Tab and keeps its text; never after Esc threw it away.
void Host_Set_Left_Out_Fct(HostLeftOutFct fct);
// For other editors of typed text (the text areas): a paste cut by n
// characters; Host_Tell_Left_Out says (through the function above) what was
// left out since it was last said or forgotten, 1 when it said something;
// Host_Forget_Left_Out drops it unsaid (an edit thrown away).
void Host_Count_Pasted_Cut(int n);
int Host_Tell_Left_Out(void);
void Host_Forget_Left_Out(void);
int Short_Edit_Text(int x, int y, char *buffer, int visible, int flag);
void Set_Short_Edit_Text_Scrollmode(int max_length);
// The key that ended the last edit of a field, of a sheet or not: Enter,
// Tab, Shift+Tab, Esc, the up or down arrow (HOST_KEY_*), or Ctrl+PgDn or
// Ctrl+PgUp, which end it as a click elsewhere does and stay in the queue
// for the sheet (its register turns the page); 0 when another event ended
// it (a click elsewhere).
int Host_Field_Exit_Key(void);
// Opens a text field of the current sheet as a key opens a field (the whole
// text selected, typing replaces it) and edits it; its code, -1 when the
// handle is no active text field of the current sheet.
int Host_Open_Text_Field(int handle);
// For the next Short_Edit_Text or Short_Edit_Float only: the box the edit is
// drawn in (the field's own frame x1, y1 to x2, y2), where its text starts
// (tx, baseline ty) in font, and the screen column of the click that opened
// it (click_x < 0: opened without a click, by Tab). Without it the box is
// 19 pixels high at x, y, the text in font 0, and no click.
void Set_Short_Edit_Box(int x1, int y1, int x2, int y2, int tx, int ty, int font, int click_x);
// Host menu: entries with optional sub-entries; the handler of the chosen
// entry is called. Choices come from Host_Script_Menu_Choice (entry and
// sub-entry index from 0, -1 for none); returns 1 when a handler ran.
struct HostMenuEntry {
    const char *text;
    int enabled;
    void (*handler)(void);
    const HostMenuEntry *sub;
    int sub_count;
};
struct HostMenu {
    int count;
    const HostMenuEntry *entry;
};
int Menue_Manager(const HostMenu *menu);
void Host_Script_Menu_Choice(int entry, int sub);
// The special character the user picks: the next scripted key, -1 when none.
int Get_UserSelected_SpecialCharacter(void);
struct VEZFileBlock {
    int flags;
    int size;
    char title[128];
    char start[261];
    char filter[128];
    char result[261];
};
void InitVEZGetFileNameEx(VEZFileBlock *block, int flags, const char *title, const char *start,
                          const char *filter, int a, int b, int c, int size);
// 0 when a name was chosen (from Host_Script_File_Name) into block->result.
int VEZGetFileNameEx(VEZFileBlock *block);
void Host_Script_File_Name(const char *name);
