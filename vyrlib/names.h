// Name helpers for the blank-separated text blocks of the data files: blanks
// written as '~', padding to a fixed width, trimming, upper case. All work in
// place; only the blank counts as a blank (not tabs or line breaks).
#pragma once

// Every '~' becomes a blank; 0 for an empty text or one of '~' only, else 1.
int Convert_Tilde_To_Blank(char *text);
// Every blank becomes '~'; 1 (0 for no text).
int Convert_Blank_To_Tilde(char *text);
// Blanks removed at the end, then at the start; 0 for an empty text, else 1.
int Trim_Both_Ends(char *text);
// Every blank removed; 0 for an empty text or one of blanks only, else 1.
int Remove_Blanks(char *text);
// Pads with blanks to width - 1 characters and ends the text there, so a longer
// text is cut; 0 for no text or a width below 1, else 1.
int Pad_String(char *text, int width);
// Letters a to z become upper case.
void Convert_To_Upper(char *text);

// Texts of the blank-separated blocks that keep their own '~': a '~' of the
// text is written as the byte FILE_WORD_TILDE (0x7F) and every blank as '~',
// so that the word reads back as it was. Files without a 0x7F (all older
// ones) read as before: each '~' a blank.
enum { FILE_WORD_TILDE = 0x7F };
// '~' becomes 0x7F, then each blank '~'; nothing for no text.
void Encode_File_Word(char *text);
// Each '~' becomes a blank and each 0x7F a '~'; nothing for no text.
void Decode_File_Word(char *text);
