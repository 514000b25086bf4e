// The check of the numbers a check is given.
#include "material/inputchk.h"

#include "host/hostfmt.h"
#include "host/hostmsg.h"
#include "host/hostnum.h"
#include "itools/ioli/ioliwrt.h"
#include "itools/ioli/verdict.h"

#include <cstdarg>

// Judges input numbers and keeps judging apart from showing. The values are first worked into an
// InputCheckReport, which collects list lines, box texts and the result; only then are the boxes
// shown and the lines printed. Other checks can fill the same kind of report through the Note
// functions and join several with Add_Input_Check before one call shows them.
CheckResult Check_Input_Values(const CheckedInput *values, int n, FILE *file, int message, const char *label)
{
    InputCheckReport report;
    const CheckResult r = Note_Input_Values(values, n, label, &report);
    Report_Input_Check(file, message, report);
    return r;
}

bool Is_Input_Value_Accepted(const CheckedInput &v)
{
    return Is_Judgeable(v.value, v.lower);
}

void Print_Input_Value_Refusal(FILE *file, const CheckedInput &v, const char *label)
{
    if (!file)
        return;
    if (!label)
        label = "";
    // Both wordings are repeated in Note_Input_Values, so a change of text belongs in both places.
    // A value of -2 with limit 0 reads "= -2.0 < 0.0".
    if (!std::isfinite(v.value))
        Print_OLI_Text(file, "%s%s%s = %g: kein endlicher Zahlenwert  %s\n", OLI_Line_Prefix, label, v.symbol, v.value,
                       Get_OLI_Not_Ok());
    else
        Print_OLI_Text(file, "%s%s%s = %.1lf < %.1lf: unzulässiger Wert  %s\n", OLI_Line_Prefix, label, v.symbol,
                       v.value, v.lower, Get_OLI_Not_Ok());
}

void Note_Input_Line(InputCheckReport *report, const char *format, ...)
{
    if (!report || !format)
        return;
    char text[OLI_MAX_TEXT];
    va_list ap;
    va_start(ap, format);
    const int n = Host_Vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    // a text the print list would refuse is kept whole, so that it is refused there alike
    if (n < 0)
        return;
    InputCheckPiece piece;
    // A length equal to the buffer size does not fit, as the terminator needs a byte; n is taken
    // as the length of the whole text.
    if (n < (int)sizeof text) {
        piece.text.assign(text, (size_t)n);
    } else {
        piece.text.resize((size_t)n + 1);
        // The first formatting used up the argument list, so it has to be started again.
        va_start(ap, format);
        (void)Host_Vsnprintf(&piece.text[0], piece.text.size(), format, ap);
        va_end(ap);
        piece.text.resize((size_t)n);
    }
    report->pieces.push_back(std::move(piece));
}

void Note_Input_Space_After(InputCheckReport *report, double length)
{
    // The space hangs on the last piece, so an empty report has nothing to carry it and the call
    // does nothing.
    if (report && !report->pieces.empty())
        report->pieces.back().space_after = length;
}

void Note_Input_Box(InputCheckReport *report, const char *format, ...)
{
    if (!report || !format)
        return;
    // Unlike a list line, a box text longer than this buffer is cut off.
    char text[HOST_MSG_TEXT_SIZE];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    report->boxes.emplace_back(text);
}

CheckResult Note_Input_Values(const CheckedInput *values, int n, const char *label, InputCheckReport *report)
{
    if (!values)
        return CHECK_PASSED;
    if (!label)
        label = "";
    CheckResult r = CHECK_PASSED;
    for (int i = 0; i < n; ++i) {
        const CheckedInput &v = values[i];
        if (Is_Input_Value_Accepted(v))
            continue;
        // The loop goes on after a refusal so that each bad value gets its own line and box.
        r = CHECK_FAILED;
        if (!std::isfinite(v.value)) {
            Note_Input_Line(report, "%s%s%s = %g: kein endlicher Zahlenwert  %s\n", OLI_Line_Prefix, label, v.symbol,
                            v.value, Get_OLI_Not_Ok());
            Note_Input_Box(report, "%s%s = %g: kein endlicher Zahlenwert", label, v.plain, v.value);
        } else {
            Note_Input_Line(report, "%s%s%s = %.1lf < %.1lf: unzulässiger Wert  %s\n", OLI_Line_Prefix, label, v.symbol,
                            v.value, v.lower, Get_OLI_Not_Ok());
            Note_Input_Box(report, "%s%s = %.1lf < %.1lf: unzulässiger Wert", label, v.plain, v.value, v.lower);
        }
    }
    // The result is only ever set to failed here, so an earlier failure in the same report
    // survives a later good call.
    if (r && report)
        report->result = CHECK_FAILED;
    return r;
}

void Add_Input_Check(InputCheckReport *report, const InputCheckReport &part)
{
    if (!report)
        return;
    report->pieces.insert(report->pieces.end(), part.pieces.begin(), part.pieces.end());
    report->boxes.insert(report->boxes.end(), part.boxes.begin(), part.boxes.end());
    if (part.result)
        report->result = CHECK_FAILED;
}

void Print_Input_Check_Report(FILE *file, const InputCheckReport &report)
{
    if (!file)
        return;
    for (const InputCheckPiece &p : report.pieces) {
        // The text is already formatted; printing it through "%s" keeps a percent sign in it from
        // being read as a format.
        Print_OLI_Text(file, "%s", p.text.c_str());
        if (p.space_after > 0.0)
            Add_OLI_Space_Before(p.space_after);
    }
}

void Show_Input_Check_Boxes(const InputCheckReport &report)
{
    for (const std::string &box : report.boxes)
        PrintMessage("%s", box.c_str());
}

void Report_Input_Check(FILE *file, int boxes, const InputCheckReport &report)
{
    if (boxes)
        Show_Input_Check_Boxes(report);
    Print_Input_Check_Report(file, report);
}
