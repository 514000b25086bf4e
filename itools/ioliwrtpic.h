// Small services beside the paragraph writer: the head of a "#SHOWGRAFIC"
// block, picture records (optionally with the picture's bytes embedded), the
// picture-information record, the plain relation signs, a printf into one
// static buffer, and the removal of mark-up with the conversion of code page
// 850 to Windows-1252.
#pragma once
#include "itools/ioliwrt.h"

#include <cstdint>
#include <cstdio>

struct OliGraphicHeader {
    uint32_t flags;          // written as "-999 %d" when not 0; 0x10000: second window follows
    OliParaWriter caption1;  // or none: "0 0 0"
    OliParaWriter caption2;
    int32_t type;
    double window[4];
    double type3_value;      // written for type 3
    double window2[4];
    void *user;              // handed to the caption writers
};

struct OliPictureOptions {
    uint32_t flags;  // 0x30: the number; 0x1: first pair; 0xe: second pair; 0x1000: bytes embedded
    int32_t number;
    double pair1[2];
    double pair2[2];
};

struct OliPictureInfo {
    char name[20];
    int32_t value1, value2;
    int32_t resolution;
    double size[2];
};

extern const OliGraphicHeader OLI_Default_Graphic_Header;
extern const OliPictureOptions OLI_Default_Picture_Options;
extern const OliPictureInfo OLI_Default_Picture_Info;

// Relation signs of a <= b and a >= b compared exactly in single precision:
// "<", ">", or the print font's less-or-equal (0xF3) and greater-or-equal
// (0xF2) when the two are equal. A value that is not a number violates.
const char *Get_Sign_Le_Plain(float a, float b);
const char *Get_Sign_Ge_Plain(float a, float b);

// The formatted text in one static buffer of 100 bytes; the empty text when it
// does not fit into 99 characters. The next call overwrites it.
const char *Format_Static_Text(const char *format, ...) __attribute__((format(printf, 1, 2)));

// In place: with strip the mark-up is removed, then with convert every byte is
// turned from code page 850 into Windows-1252. Returns the text.
char *Convert_OLI_Text(char *text, int strip, int convert);
// The Windows-1252 byte of a code page 850 byte.
unsigned char Get_OLI_Ansi_Byte(unsigned char cp850);

int Write_OLI_Zero_Record(FILE *stream);
int Write_OLI_Graphic_Header(FILE *stream, const OliGraphicHeader *header);
int Write_OLI_Picture(FILE *stream, double x, double y, const char *path, const OliPictureOptions *options);

// 1 on success, 0 otherwise.
int Write_OLI_Picture_Info(FILE *stream, const OliPictureInfo *info);
int Read_OLI_Picture_Info(FILE *stream, OliPictureInfo *info);
// Has the host's picture-information tool (EXEC\ncvtinfo.exe) describe the
// picture file; 1 when its record was read, else 0 (info then holds defaults).
int Get_Picture_Info(const char *path, OliPictureInfo *info);
