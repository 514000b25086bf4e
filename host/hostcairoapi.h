// Cairo and fontconfig, loaded at the first drawing, text measurement or PDF:
// a batch run that draws nothing does not load them and the many libraries
// they pull in (X11, freetype, png, pixman, ...), so that it starts fast. The
// host's drawing code calls them through these tables.
#pragma once
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <string>

// The cairo functions the host uses (without their prefix cairo_).
#define HOST_CAIRO_FUNCTIONS(X)                                                                                        \
    X(arc)                                                                                                             \
    X(arc_negative)                                                                                                    \
    X(clip)                                                                                                            \
    X(clip_extents)                                                                                                    \
    X(clip_preserve)                                                                                                   \
    X(close_path)                                                                                                      \
    X(create)                                                                                                          \
    X(destroy)                                                                                                         \
    X(fill)                                                                                                            \
    X(fill_extents)                                                                                                    \
    X(font_face_destroy)                                                                                               \
    X(font_options_create)                                                                                             \
    X(font_options_destroy)                                                                                            \
    X(font_options_set_antialias)                                                                                      \
    X(font_options_set_hint_metrics)                                                                                   \
    X(font_options_set_hint_style)                                                                                     \
    X(get_current_point)                                                                                               \
    X(get_scaled_font)                                                                                                 \
    X(get_target)                                                                                                      \
    X(glyph_free)                                                                                                      \
    X(image_surface_create)                                                                                            \
    X(image_surface_get_data)                                                                                          \
    X(image_surface_get_stride)                                                                                        \
    X(line_to)                                                                                                         \
    X(matrix_init_identity)                                                                                            \
    X(matrix_init_scale)                                                                                               \
    X(move_to)                                                                                                         \
    X(new_path)                                                                                                        \
    X(new_sub_path)                                                                                                    \
    X(paint)                                                                                                           \
    X(pdf_surface_add_outline)                                                                                         \
    X(pdf_surface_create)                                                                                              \
    X(pdf_surface_set_metadata)                                                                                        \
    X(pdf_surface_set_size)                                                                                            \
    X(rectangle)                                                                                                       \
    X(restore)                                                                                                         \
    X(rotate)                                                                                                          \
    X(save)                                                                                                            \
    X(scale)                                                                                                           \
    X(scaled_font_create)                                                                                              \
    X(scaled_font_destroy)                                                                                             \
    X(scaled_font_extents)                                                                                             \
    X(scaled_font_glyph_extents)                                                                                       \
    X(scaled_font_reference)                                                                                           \
    X(scaled_font_status)                                                                                              \
    X(scaled_font_text_extents)                                                                                        \
    X(scaled_font_text_to_glyphs)                                                                                      \
    X(select_font_face)                                                                                                \
    X(set_antialias)                                                                                                   \
    X(set_dash)                                                                                                        \
    X(set_fill_rule)                                                                                                   \
    X(set_font_face)                                                                                                   \
    X(set_font_options)                                                                                                \
    X(set_font_size)                                                                                                   \
    X(set_line_cap)                                                                                                    \
    X(set_line_width)                                                                                                  \
    X(set_source_rgb)                                                                                                  \
    X(set_source_rgba)                                                                                                 \
    X(show_glyphs)                                                                                                     \
    X(show_page)                                                                                                       \
    X(show_text)                                                                                                       \
    X(show_text_glyphs)                                                                                                \
    X(status)                                                                                                          \
    X(stroke)                                                                                                          \
    X(surface_destroy)                                                                                                 \
    X(surface_finish)                                                                                                  \
    X(surface_flush)                                                                                                   \
    X(surface_has_show_text_glyphs)                                                                                    \
    X(surface_mark_dirty)                                                                                              \
    X(surface_status)                                                                                                  \
    X(surface_write_to_png)                                                                                            \
    X(text_extents)                                                                                                    \
    X(toy_font_face_create)                                                                                            \
    X(translate)                                                                                                       \
    X(user_to_device)

// The fontconfig functions the host uses (with their prefix Fc).
#define HOST_FC_FUNCTIONS(X)                                                                                           \
    X(FcConfigSubstitute)                                                                                              \
    X(FcDefaultSubstitute)                                                                                             \
    X(FcFontMatch)                                                                                                     \
    X(FcNameParse)                                                                                                     \
    X(FcPatternDestroy)                                                                                                \
    X(FcPatternGetString)

struct HostCairoApi {
#define HOST_CAIRO_MEMBER(name) decltype(&::cairo_##name) name;
    HOST_CAIRO_FUNCTIONS(HOST_CAIRO_MEMBER)
#undef HOST_CAIRO_MEMBER
#define HOST_FC_MEMBER(name) decltype(&::name) name;
    HOST_FC_FUNCTIONS(HOST_FC_MEMBER)
#undef HOST_FC_MEMBER
};

// The system's cairo (libcairo.so.2) and fontconfig (libfontconfig.so.1),
// loaded at the first call and kept for the run. The program cannot draw,
// measure text or write a PDF without them: when one cannot be loaded or
// lacks a function (a missing library, or an address space too small to map
// it), the run ends through the stop set with Host_Set_Library_Stop, which
// gets the reason (CP850) and does not return; without one, the reason goes
// to the standard error and the process ends with exit code 70. A caller
// that can do without them asks Host_Cairo_Missing first.
const HostCairoApi &Host_Cairo(void);

// Loads cairo and fontconfig as Host_Cairo does, without the stop: null
// when both are at hand, else why not (CP850, for the run).
const char *Host_Cairo_Missing(void);

// The stop of a run whose cairo or fontconfig cannot be loaded where it
// needs them (see Host_Cairo); null sets the default stop back.
void Host_Set_Library_Stop(void (*stop)(const char *reason));

// Asks fontconfig for the font that matches a pattern ("DejaVu Sans",
// "DejaVu Sans Mono:weight=200") and puts a string property of it (FC_FILE,
// FC_FAMILY) into value: empty when nothing matches or the match lacks it.
// False when the pattern cannot be parsed (value is left alone).
bool Host_Font_Match(const char *pattern, const char *property, std::string *value);
