// Section check driver (not yet built: every check reports that it was not made).
#include "kvixextr/seccheck.h"

#include <cstring>

void Init_Section_Check_Context(SectionCheckContext *context)
{
    if (!context)
        return;
    std::memset(context, 0, sizeof *context);
    context->class_position = -1;
}

static FILE *check_print_stream = nullptr;

FILE *Set_Section_Check_Print_Stream(FILE *file)
{
    FILE *old = check_print_stream;
    check_print_stream = file;
    return old;
}

FILE *Get_Section_Check_Print_Stream(void)
{
    return check_print_stream;
}

int Check_Section(const int *, double, double, double, double, double, double, double, double, const SectionRequest *,
                  const char *, SectionCheckData *, double, double *out[9], double, double *u_b, int, int,
                  const double *, FILE *, SectionCheckContext *context)
{
    if (out)
        for (int i = 0; i < 9; ++i)
            if (out[i])
                *out[i] = 0.0;
    if (u_b)
        *u_b = 0.0;
    Init_Section_Check_Context(context);
    if (context)
        context->result = SECCHK_NO_VALUES;
    return SECCHK_NO_VALUES;
}

int Check_Section_With_Context(const int *options, double n, double v_y, double v_z, double t_t, double m_y,
                               double m_z, double t_w, double b, const SectionRequest *request, const char *name,
                               SectionCheckData *data, double gamma_m, double *out[9], int member_flags,
                               int three_d, const double *placement, FILE *store, SectionCheckContext *context)
{
    double u_b = 0.0;
    return Check_Section(options, n, v_y, v_z, t_t, m_y, m_z, t_w, b, request, name, data, gamma_m, out, gamma_m,
                         &u_b, member_flags, three_d, placement, store, context);
}

int Check_Section_No_Context(const int *options, double n, double v_y, double v_z, double t_t, double m_y,
                             double m_z, double t_w, double b, const SectionRequest *request, const char *name,
                             SectionCheckData *data, double gamma_m, double *out[9], int member_flags, int three_d,
                             const double *placement, FILE *store)
{
    return Check_Section_With_Context(options, n, v_y, v_z, t_t, m_y, m_z, t_w, b, request, name, data, gamma_m, out,
                                      member_flags, three_d, placement, store, nullptr);
}

int Check_Section_No_Warping_Torsion(const int *options, double n, double v_y, double v_z, double t_t, double m_y,
                                     double m_z, double b, const SectionRequest *request, const char *name,
                                     SectionCheckData *data, double gamma_m, double *out[9], int member_flags,
                                     int three_d, const double *placement, FILE *store)
{
    return Check_Section_No_Context(options, n, v_y, v_z, t_t, m_y, m_z, 0.0, b, request, name, data, gamma_m, out,
                                    member_flags, three_d, placement, store);
}

void Reset_Section_Check_State(void)
{
    check_print_stream = nullptr;
}
