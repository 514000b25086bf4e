// Print options record: defaults, copy, file block and the preface section.
#include "stahl_ec3/oliprops.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "host/hostenv.h"
#include "host/hostfmt.h"
#include "itools/ioli/ioliwrap.h"
#include "itools/ioli/ioliwrt.h"
#include "material/matfile.h"
#include "vyrlib/names.h"
#include "vyrlib/vyrbusy.h"
#include "vyrlib/vyrmem.h"

// A copy of the text in a block of its own; the out-of-memory stop when
// there is no memory for it.
static char *duplicate_text(const char *text)
{
    // The block made here is given back by Free_Block in Free_Oliprops under the same label.
    // Callers store the result without testing it, because running out of memory ends in the stop
    // below.
    char *copy = Strdup_Block(__FILE__, __LINE__, "OliProps.preface", text);
    if (!copy)
        Abort_Session_No_Memory();
    return copy;
}

// Releases only the preface, the one block the record owns. The pointer is cleared, so a second
// call does nothing.
void Free_Oliprops(OliProps *props)
{
    if (!props || !props->preface)
        return;
    Free_Block(__FILE__, __LINE__, "OliProps.preface", props->preface);
    props->preface = nullptr;
}

// The old preface is released before the new text is copied, so text must not point into the
// record's own preface. Null or empty text leaves the record without one.
void Set_Oliprops_Preface(OliProps *props, const char *text)
{
    if (!props)
        return;
    Free_Oliprops(props);
    if (text && *text)
        props->preface = duplicate_text(text);
}

// The old preface is freed first, so the record must be zeroed or already in use; an uninitialised
// pointer would be freed here.
void Init_Oliprops(OliProps *props)
{
    if (!props)
        return;
    Free_Oliprops(props);
    const int app = CurOb_Application_Number();
    props->graphics = 1;
    props->extra_info = 0;
    props->partial_factors = 1;
    props->input_data = 1;
    props->nad_parameters = 0;
    props->regulations = 1;
    props->design_values = 1;
    props->intermediate_results = 1;
    props->explanatory_sketches = 1;
    // For these three applications the dialog draws no tabular option, so a tabular start would
    // leave none of its results options selected.
    props->results_mode = (app == 150 || app == 152 || app == 162) ? OLI_RESULTS_STANDARD : OLI_RESULTS_TABULAR;
    props->tabular_detail = 1;
    props->no_numbering = 0;
    props->application_flag = (app == 157 || app == 170) ? 1 : 0;
    props->sketch_scale = 0.0;
    props->tolerance = 0.0;
    props->preface = nullptr;
}

void Copy_Oliprops(const OliProps *source, OliProps *destination)
{
    if (!source || !destination || source == destination)
        return;
    // Frees the destination's old preface; the defaults it sets are all overwritten below. With
    // source and destination the same, this would destroy the source, hence the test above.
    Init_Oliprops(destination);
    OliProps copy = *source;
    // The destination must not share the source's block, or both records would free it.
    copy.preface = nullptr;
    *destination = copy;
    if (source->preface && *source->preface)
        destination->preface = duplicate_text(source->preface);
}

IoResult Write_Oliprops(FILE *file, const OliProps *props)
{
    if (!file || !props)
        return IO_FAILED;
    const OliProps &p = *props;
    if (std::fprintf(file, " %d\n", (int)OLIPROPS_VERSION) < 0)
        return IO_FAILED;
    // Read_Oliprops takes the fields in exactly this order, so a change here needs the same change
    // there.
    if (Host_Fprintf_Exact(file, " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n", p.graphics, p.extra_info,
                     p.partial_factors, p.input_data, p.results_mode, p.sketch_scale, p.nad_parameters, p.regulations,
                     p.design_values, p.intermediate_results, p.explanatory_sketches, p.tabular_detail, p.no_numbering,
                     p.application_flag, p.tolerance) < 0)
        return IO_FAILED;
    // Counted before encoding, while the reader takes exactly this many encoded characters: the
    // encoding must keep the length.
    const int length = p.preface ? (int)std::strlen(p.preface) : 0;
    if (std::fprintf(file, " %d", length) < 0)
        return IO_FAILED;
    if (length > 0) {
        // Encoded in a copy, so the record's preface stays readable.
        std::string word(p.preface);
        Encode_File_Word(word.data());
        if (std::fprintf(file, " %s", word.c_str()) < 0)
            return IO_FAILED;
    }
    return Io_Fail_If(std::fprintf(file, "\n") < 0);
}

// An int field that the block holds from a version above bound on.
static bool read_int_from(FILE *file, int version, int bound, int *value)
{
    // An older block succeeds without touching the file or the value. Version 3, for example,
    // passes bound 2 and reads tabular_detail, but stops at bound 3, so no_numbering keeps what
    // the record held.
    return version <= bound || Read_Int(file, value);
}

IoResult Read_Oliprops(FILE *file, OliProps *props)
{
    if (!file || !props)
        return IO_FAILED;
    OliProps s = *props; // taken over only when the block was read whole
    int version;
    if (!Read_Block_Version(file, OLIPROPS_VERSION, &version))
        return IO_FAILED;
    if (!Read_Int(file, &s.graphics) || !Read_Int(file, &s.extra_info) || !Read_Int(file, &s.partial_factors) ||
        !Read_Int(file, &s.input_data) || !Read_Int(file, &s.results_mode) || !Read_Double(file, &s.sketch_scale) ||
        !Read_Int(file, &s.nad_parameters) || !Read_Int(file, &s.regulations) || !Read_Int(file, &s.design_values))
        return IO_FAILED;
    if (!read_int_from(file, version, 0, &s.intermediate_results) ||
        !read_int_from(file, version, 1, &s.explanatory_sketches) ||
        !read_int_from(file, version, 2, &s.tabular_detail) || !read_int_from(file, version, 3, &s.no_numbering) ||
        !read_int_from(file, version, 5, &s.application_flag) || (version > 6 && !Read_Double(file, &s.tolerance)))
        return IO_FAILED;
    if (s.results_mode < OLI_RESULTS_MINIMAL || s.results_mode > OLI_RESULTS_GOVERNING)
        return IO_FAILED;
    s.tolerance = std::clamp(s.tolerance, 0.0, OLIPROPS_TOLERANCE_MAX);
    // For older blocks s still carries the record's own preface pointer, so the final assignment
    // keeps that preface.
    if (version > 4) {
        int length;
        if (!Read_Int(file, &length) || length < 0 || length > OLIPROPS_PREFACE_MAX)
            return IO_FAILED;
        char *preface = nullptr;
        if (length > 0) {
            std::string text((size_t)length, '\0');
            int c = std::fgetc(file); // the separating blank
            for (int i = 0; c != EOF && i < length; ++i) {
                c = std::fgetc(file);
                text[(size_t)i] = (char)c;
            }
            // Catches an end of file at the blank as well as within the text, since either leaves
            // EOF in c.
            if (c == EOF)
                return IO_FAILED;
            Decode_File_Word(text.data());
            preface = duplicate_text(text.c_str());
        }
        // Nothing after this can fail, so a refused block leaves the old preface intact.
        Free_Oliprops(props);
        s.preface = preface;
    }
    *props = s;
    return IO_OK;
}

// Without text the heading is left out too.
void Print_Oliprops_Remarks(FILE *file, const char *text)
{
    if (!file || !text || !*text)
        return;
    Print_OLI_Text(file, "╬HVorbemerkungen\n");
    Print_Wrapped_Text(file, text);
    Add_OLI_Space_Before(0.3);
}
