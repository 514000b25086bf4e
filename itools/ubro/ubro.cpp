// Tools library: memory layer and formatted output.
#include "itools/ubro/ubro.h"

#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "itools/ubro/ubromsg.h"
#include "vyrlib/vyrmem.h"
#include "vyrlib/vyrstdio.h"

#define UBRO_SRC "ubro"

namespace {
int g_reserve = 0;
int g_live_blocks = 0;
const void *g_console = reinterpret_cast<const void *>(1);

// Total bytes of a request, or -1 when it cannot be represented.
long long Request_Total(long long size)
{
    long long total = size + g_reserve;
    if (total < 0 || total > (long long)(PTRDIFF_MAX / 2))
        return -1;
    return total;
}

// Resizes p to total bytes (the reserve already added); see Realloc_Mem.
void *Realloc_Total(void *p, long long total, int zero)
{
    if (total < 0)
        Exit_Out_Of_Memory();
    void *block = nullptr;
    if (total != 0) {
        block = Realloc_Block(UBRO_SRC, __LINE__, "null", p, (size_t)total);
        if (!block)
            Exit_Out_Of_Memory();
        if (zero)
            std::memset(block, 0, (size_t)total);
    }
    if (!p)
        g_live_blocks++;
    return block;
}
} // namespace

void Exit_Out_Of_Memory(void)
{
    // The report must not need new memory: it goes the allocation-free way.
    static const char text[] = "Speicher nicht aussreichend!";
    // A request for memory made by the report itself (the host's message
    // log grows) fails as well and comes back here: the report then goes to
    // standard error alone, and the run ends.
    static int reporting = 0;
    if (reporting) {
        fputs(text, stderr);
        fputc('\n', stderr);
        Exit_No_Memory();
    }
    reporting = 1;
    const int mode = Get_Message_Mode();
    const int seen = Get_Messages_Enabled() &&
                     (mode == MSG_MODE_HOST || mode == MSG_MODE_CONSOLE || mode == MSG_MODE_WINDOW);
    Output_Message_Static(text);
    // Collected, dropped or switched-off messages would end with the process
    // unseen: the reason for the stop goes to standard error as well.
    if (!seen) {
        fputs(text, stderr);
        fputc('\n', stderr);
    }
    Exit_No_Memory();
}

void *Check_Alloc(void *p)
{
    if (!p)
        Exit_Out_Of_Memory();
    return p;
}

int Set_Alloc_Reserve(int n)
{
    g_reserve = n < 0 ? 0 : n;
    return g_reserve;
}

void Reset_Alloc_Count(void)
{
    g_live_blocks = 0;
}

void Reset_Alloc_State(void)
{
    g_reserve = 0;
    g_console = reinterpret_cast<const void *>(1);
    g_live_blocks = 0;
}

int Get_Alloc_Count(void)
{
    return g_live_blocks;
}

void *Realloc_Mem(void *p, int size, int zero)
{
    return Realloc_Total(p, Request_Total(size), zero);
}

void *Alloc_Zeroed_Mem(int size)
{
    long long total = Request_Total(size);
    if (total < 0)
        Exit_Out_Of_Memory();
    void *block = nullptr;
    if (total != 0)
        block = Check_Alloc(Alloc_Zeroed_Block(UBRO_SRC, __LINE__, "null", 1, (size_t)total));
    g_live_blocks++;
    return block;
}

double **Alloc_2D_Array(void *p, int rows, int cols)
{
    if (rows <= 0 || cols <= 0)
        return nullptr;
    // More cells than any block can hold is a request that cannot be met.
    if ((long long)cols > (long long)(PTRDIFF_MAX / 4) / (long long)sizeof(double) / rows)
        Exit_Out_Of_Memory();
    long long bytes = (long long)rows * (long long)sizeof(double *) + (long long)rows * cols * (long long)sizeof(double);
    double **row = static_cast<double **>(Realloc_Total(p, Request_Total(bytes), 0));
    double *values = reinterpret_cast<double *>(row + rows);
    for (int i = 0; i < rows; ++i)
        row[i] = values + (size_t)i * (size_t)cols;
    return row;
}

char *Alloc_String_Copy(const char *s)
{
    char *copy = Strdup_Block(UBRO_SRC, __LINE__, "null", s);
    // Only a block that exists can ever be freed again, so only that one counts.
    if (copy)
        g_live_blocks++;
    return copy;
}

double *Copy_Double_Array(int n, double **pp, const double *values)
{
    if (!pp)
        return nullptr;
    if (n < 0)
        n = 0;
    long long total = Request_Total((long long)n * (long long)sizeof(double));
    if (total == 0) {
        // Nothing to hold: the old block goes, so that it is not lost.
        Free_Mem(pp);
        return nullptr;
    }
    double *block = static_cast<double *>(Realloc_Total(*pp, total, 0));
    for (int i = 0; i < n; ++i)
        block[i] = values[i];
    *pp = block;
    return block;
}

void Free_Mem(void *pp)
{
    if (!pp)
        return;
    void **slot = static_cast<void **>(pp);
    if (!*slot)
        return;
    Free_Block(UBRO_SRC, __LINE__, "null", *slot);
    g_live_blocks--;
    *slot = nullptr;
}

int Print_To_File(FILE *fp, const char *format, ...)
{
    if (!fp || !format)
        return 0;
    va_list ap;
    va_start(ap, format);
    int n = Stdio_Vfprintf(fp, format, ap);
    va_end(ap);
    return n;
}

const void *Set_Console_Output(const void *on)
{
    g_console = on;
    return g_console;
}

int Print_Console(const char *format, ...)
{
    if (!g_console || !format)
        return 0;
    va_list ap;
    va_start(ap, format);
    int n = vfprintf(stdout, format, ap);
    va_end(ap);
    fflush(stdout);
    return n;
}
