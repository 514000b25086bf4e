// Text helpers of the host layer: code page 850 to UTF-8 for everything that
// reaches the terminal or the screen surface.
#pragma once

// Converts len bytes of CP850 text (len < 0: up to the terminating zero) into
// UTF-8 in out (size bytes, always terminated). Returns the bytes written
// without the terminator; a character that does not fit is left out whole.
int Host_CP850_To_UTF8(const char *in, int len, char *out, int size);

// The same for text in the print font and the screen fonts of its family: the
// bytes that font draws as symbols (0xC0 gamma, 0xC5 lambda, 0xBB beta, 0xBC
// chi, 0xC1 eta, 0xB2 Sigma ...) become those symbols, the rest is CP850.
int Host_Print_Font_To_UTF8(const char *in, int len, char *out, int size);

// The symbol that the print font draws for a byte; 0 for the bytes it draws
// as CP850 characters.
unsigned Host_Print_Font_Symbol(unsigned char c);

// Unicode code point of one CP850 byte.
unsigned Host_CP850_Codepoint(unsigned char c);

// The CP850 byte of a Unicode code point; 0 for the code point 0 and for one
// that CP850 lacks.
unsigned char Host_Codepoint_To_CP850(unsigned cp);

// One UTF-8 sequence as its lead byte announces it, read no further than
// end (p must stand before end). Overlong forms and surrogates are read as they stand: a caller that
// refuses them checks the code point.
struct HostUTF8Char {
    unsigned cp;   // the code point of the bytes read (a byte that leads none: itself)
    int length;    // the bytes the lead announces, 1 to 4; 0 for a byte that leads none (0x80 to 0xBF)
    bool odd_lead; // a lead 0xF8 to 0xFF, read as if it led four bytes
    int read;      // the bytes read: length where the sequence is whole, fewer where it is cut or a
                   // byte continues none (a byte that leads none: 1)
};
HostUTF8Char Host_Read_UTF8(const unsigned char *p, const unsigned char *end);

// Converts UTF-8 text into CP850 in out (size bytes, always terminated):
// dashes and the minus sign become '-', typographic quotes '\'' and '"', the
// narrow and wide spaces ' '; other characters that CP850 lacks and
// malformed bytes are left out. Returns the bytes written without the
// terminator.
int Host_UTF8_To_CP850(const char *in, char *out, int size);
// The characters Host_UTF8_To_CP850 left out because CP850 lacks them (and
// has no near one), counted over the run: a caller that takes typed text
// compares it before and after to tell the user.
int Host_Dropped_Character_Count(void);
// Counts one character left out because CP850 lacks it: an editor of typed
// text that refuses such a character (HOST_KEY_NOT_IN_CODE_PAGE) counts it
// here, so that Host_Tell_Left_Out says it.
void Host_Count_Dropped_Character(void);
// The code point of the character counted index-th (from 0) by the count
// above, 0 when it is not known (or no longer kept: the last 64 are). A
// count takes the character met last without a near one (by
// Host_Next_UTF8_As_CP850, or noted here by the reader of its key).
unsigned Host_Dropped_Character_Codepoint(int index);
void Host_Note_Lacking_Codepoint(unsigned cp);
// The next character of the UTF-8 text at *p (which must stand before end),
// *p moved past its bytes: its CP850 byte (or that of the nearest character,
// as Host_UTF8_To_CP850 takes it); -1 for a character that CP850 lacks and
// has no near one for (not counted here); 0 for a code point 0 and for
// malformed bytes, which are left out unsaid.
int Host_Next_UTF8_As_CP850(const unsigned char **p, const unsigned char *end);
// The start of a run: no character left out.
void Host_Reset_Text_State(void);

// Bounded copy: copies at most size - 1 bytes and always terminates (size > 0).
void Host_Copy_Text(char *dst, const char *src, int size);
