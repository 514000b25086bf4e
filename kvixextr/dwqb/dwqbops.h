// Thin-walled solver: the callback table for results computed outside the
// solver, and the section-input cache key of the section-values driver.
#pragma once
#include "host/results.h"

struct DwqbOps {
    int (*compute)(const double *key, void *user);
    int (*evaluate)(int a, const void *p, const void *q, double *r, void *obj, const void *s, void *user);
    void (*release)(int result, void *user);
    void *user;
};

enum { DWQB_KEY_INVALID = 99999, DWQB_KEY_PARAMS = 36, DWQB_KEY_NAME = 36 };

struct DwqbInputKey {
    int kind;               // request kind; -1 closed-form bar values; 99999 invalid
    int profile_record;
    int placement_flag;
    float params[DWQB_KEY_PARAMS];
    double placement[3];
    char name[DWQB_KEY_NAME];
    char turn_mark;         // '-' turned by 90 degrees, blank otherwise
    int data_length;
    int data_capacity;
    unsigned char *data;
};

DwqbOps *Set_DWQB_Ops(DwqbOps *ops);
DwqbOps *Get_DWQB_Ops(void);
int Calc_DWQB_Ops_Result(const double *key);
int Get_DWQB_Ops_Result(void);
int Call_DWQB_Ops_Evaluate(int a, const void *p, const void *q, double *r, void *obj, const void *s);
// Releases the cached result through the installed table (model freed).
void Release_DWQB_Ops_Result(void);

// Fills a key with the template (kind 99999, turn mark blank, all else 0).
void Init_DWQB_Input(DwqbInputKey *key);
// Byte-wise order of two keys (an OrderResult: negative, 0, positive); a
// missing key comes first.
[[nodiscard]] OrderResult Compare_DWQB_Input(const DwqbInputKey *a, const DwqbInputKey *b);
int Copy_DWQB_Input(DwqbInputKey *dst, const DwqbInputKey *src);
void Free_DWQB_Input(DwqbInputKey *key);
// The one stored key of the run.
DwqbInputKey *Get_DWQB_Stored_Input(void);
void Invalidate_Section_Values_Cache(void);
// No operations installed, no result, and the stored input freed and invalid.
void Reset_DWQB_Ops_State(void);
