// Callback table for results computed outside, and the section-input cache key.
#include "kvixextr/dwqb/dwqbops.h"

#include <cmath>
#include <cstring>

#include "kvixextr/dwqb/dwqb.h"
#include "vyrlib/vyrmem.h"

// Hands out results that an installed callback table computes outside the solver, and holds one
// stored section input for comparison. One integer result is cached for one key value:
// Calc_DWQB_Ops_Result fills it, Get_DWQB_Ops_Result reads it back, and a changed key or an
// explicit release passes it to the table's release callback. An input key is plain data plus one
// owned byte buffer, so it is copied and freed through the functions here. The state is
// file-static and shared by the callers.
static DwqbOps *installed_ops = nullptr;
static int ops_result = 0;
static double ops_key = 0.0;
static int ops_failed = 0;

static DwqbInputKey stored_key = {DWQB_KEY_INVALID, 0, 0, {}, {}, {}, ' ', 0, 0, nullptr};

// Leaves the cached result, key and failure flag alone. A result is released through the table
// installed at that moment, so release it before replacing the table that made it.
DwqbOps *Set_DWQB_Ops(DwqbOps *ops)
{
    DwqbOps *old = installed_ops;
    installed_ops = ops;
    return old;
}

DwqbOps *Get_DWQB_Ops(void)
{
    return installed_ops;
}

static void release_result(void)
{
    if (ops_result && installed_ops && installed_ops->release)
        installed_ops->release(ops_result, installed_ops->user);
    ops_result = 0;
}

void Release_DWQB_Ops_Result(void)
{
    release_result();
    ops_failed = 0;
}

int Calc_DWQB_Ops_Result(const double *key)
{
    if (!key || !Is_DWQB_Outline_Mode()) return 0;
    // Keys within 1e-8 count as equal: after 0.5, a request for 0.500000001 gets the cached
    // result, while 0.5001 releases it and computes anew.
    if (std::fabs(ops_key - *key) > 1e-8) {
        release_result();
        ops_key = *key;
    } else {
        if (ops_failed) return 0;
        if (ops_result) return ops_result;
    }
    // Set ahead of the early return and the call, so a missing table or a zero result stays
    // recorded and compute is not repeated for this key.
    ops_failed = 1;
    if (!installed_ops || !installed_ops->compute) return 0;
    ops_result = installed_ops->compute(key, installed_ops->user);
    if (ops_result != 0) ops_failed = 0;
    return ops_result;
}

int Get_DWQB_Ops_Result(void)
{
    if (!Is_DWQB_Outline_Mode() || ops_failed) return 0;
    return ops_result;
}

int Call_DWQB_Ops_Evaluate(int a, const void *p, const void *q, double *r, void *obj, const void *s)
{
    if (!installed_ops || !installed_ops->evaluate) return 0;
    return installed_ops->evaluate(a, p, q, r, obj, s, installed_ops->user);
}

void Init_DWQB_Input(DwqbInputKey *key)
{
    if (!key) return;
    std::memset(key, 0, sizeof *key);
    key->kind = DWQB_KEY_INVALID;
    key->turn_mark = ' ';
}

// Compares one field over its own bytes (never over padding between fields).
static int cmp_bytes(const void *a, const void *b, size_t n)
{
    int c = std::memcmp(a, b, n);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The byte order serves equality and sorting but is not numeric; 0.0 and -0.0 differ. Name bytes
// after the terminator count too, so they must be zeroed.
OrderResult Compare_DWQB_Input(const DwqbInputKey *a, const DwqbInputKey *b)
{
    if (!a || !b) return a ? 1 : (b ? -1 : 0);
    int c;
    if ((c = cmp_bytes(&a->kind, &b->kind, sizeof a->kind))) return c;
    if ((c = cmp_bytes(&a->profile_record, &b->profile_record, sizeof a->profile_record))) return c;
    if ((c = cmp_bytes(&a->placement_flag, &b->placement_flag, sizeof a->placement_flag))) return c;
    if ((c = cmp_bytes(a->params, b->params, sizeof a->params))) return c;
    if ((c = cmp_bytes(a->placement, b->placement, sizeof a->placement))) return c;
    if ((c = cmp_bytes(a->name, b->name, sizeof a->name))) return c;
    if ((c = cmp_bytes(&a->turn_mark, &b->turn_mark, sizeof a->turn_mark))) return c;
    if ((c = cmp_bytes(&a->data_length, &b->data_length, sizeof a->data_length))) return c;
    int n = a->data_length;
    if (n <= 0) return 0;
    if (!a->data || !b->data) return a->data ? 1 : (b->data ? -1 : 0);
    return cmp_bytes(a->data, b->data, static_cast<size_t>(n));
}

// dst must be initialised beforehand, because its data pointer and capacity decide whether the
// buffer is reused.
int Copy_DWQB_Input(DwqbInputKey *dst, const DwqbInputKey *src)
{
    if (!dst || !src) return 0;
    dst->kind = src->kind;
    dst->profile_record = src->profile_record;
    dst->placement_flag = src->placement_flag;
    std::memcpy(dst->params, src->params, sizeof dst->params);
    std::memcpy(dst->placement, src->placement, sizeof dst->placement);
    std::memcpy(dst->name, src->name, sizeof dst->name);
    dst->turn_mark = src->turn_mark;
    dst->data_length = src->data_length;
    int n = src->data_length;
    if (n <= 0) return 1;
    if (!src->data) {
        dst->data_length = 0;
        return 0;
    }
    if (!dst->data || dst->data_capacity < n) {
        void *p = Realloc_Block(__FILE__, __LINE__, "null", dst->data, static_cast<size_t>(n));
        if (!p) {
            dst->data_length = 0;
            return 0;
        }
        dst->data = static_cast<unsigned char *>(p);
        dst->data_capacity = n;
    }
    std::memcpy(dst->data, src->data, static_cast<size_t>(n));
    return 1;
}

void Free_DWQB_Input(DwqbInputKey *key)
{
    if (!key) return;
    if (key->data) Free_Block(__FILE__, __LINE__, "null", key->data);
    key->data = nullptr;
    key->data_capacity = 0;
}

DwqbInputKey *Get_DWQB_Stored_Input(void)
{
    return &stored_key;
}

void Reset_DWQB_Ops_State(void)
{
    // Must precede clearing installed_ops, which supplies the release callback; likewise the
    // buffer is freed before Init overwrites its pointer.
    release_result();
    installed_ops = nullptr;
    ops_key = 0.0;
    ops_failed = 0;
    Free_DWQB_Input(&stored_key);
    Init_DWQB_Input(&stored_key);
}

void Invalidate_Section_Values_Cache(void)
{
    stored_key.kind = DWQB_KEY_INVALID;
}
