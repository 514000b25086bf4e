// Small services beside the paragraph writer: the head of a "#SHOWGRAFIC"
// block, picture records (optionally with the picture's bytes embedded), the
// picture-information record, the plain relation signs, a printf into one
// static buffer, and the removal of mark-up with the conversion of code page
// 850 to Windows-1252.
#pragma once
#include "itools/ioli/ioliwrt.h"

#include <cstdint>
#include <cstdio>

// Flag of OliGraphicHeader: the second window follows.
enum { OLI_GRAPHIC_SECOND_WINDOW = 0x10000 };

struct OliGraphicHeader {
    uint32_t flags;          // written as "-999 %d" when not 0; OLI_GRAPHIC_SECOND_WINDOW
    OliParaWriter caption1;  // or none: "0 0 0"
    OliParaWriter caption2;
    int32_t type;
    double window[4];
    double type3_value;      // written for type 3
    double window2[4];
    void *user;              // handed to the caption writers
};

// Flags of OliPictureOptions: which values the picture record carries.
enum {
    OLI_PICTURE_PAIR1 = 0x1,       // the first pair
    OLI_PICTURE_PAIR2 = 0xe,       // the second pair
    OLI_PICTURE_NUMBER = 0x30,     // the number
    OLI_PICTURE_EMBEDDED = 0x1000  // the picture's bytes follow (the name is only its extension)
};

struct OliPictureOptions {
    uint32_t flags;  // OLI_PICTURE_*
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

// Records of the print list: PrintResult (0 written, -1 failed).
[[nodiscard]] PrintResult Write_OLI_Zero_Record(FILE *stream);
[[nodiscard]] PrintResult Write_OLI_Graphic_Header(FILE *stream, const OliGraphicHeader *header);
[[nodiscard]] PrintResult Write_OLI_Picture(FILE *stream, double x, double y, const char *path,
                                            const OliPictureOptions *options);

// The picture-information record: WriteResult and ReadResult (1 done, 0 not;
// a failed read leaves info with the defaults or what was read before).
[[nodiscard]] WriteResult Write_OLI_Picture_Info(FILE *stream, const OliPictureInfo *info);
[[nodiscard]] ReadResult Read_OLI_Picture_Info(FILE *stream, OliPictureInfo *info);
// Has the host's picture-information tool (EXEC\ncvtinfo.exe) describe the
// picture file; READ_OK when its record was read (info then holds defaults
// when not).
[[nodiscard]] ReadResult Get_Picture_Info(const char *path, OliPictureInfo *info);
