// The cairo back end of the host's drawing calls.
#include "host/hostdraw.h"
#include "host/hostcairoapi.h"

#include <string>

// Keeps colour, line style, fill rule, font, transformation and clip for the matching restore, but
// not the current path. A restore without its save puts the cairo context into an error state.
void HostCairoDraw::save()
{
    Host_Cairo().save(cr_);
}
void HostCairoDraw::restore()
{
    Host_Cairo().restore(cr_);
}
void HostCairoDraw::set_rgb(double r, double g, double b)
{
    Host_Cairo().set_source_rgb(cr_, r, g, b);
}
void HostCairoDraw::set_line_width(double width)
{
    Host_Cairo().set_line_width(cr_, width);
}
void HostCairoDraw::set_line_cap(HostLineCap cap)
{
    // Any value other than round and square gives the butt cap.
    Host_Cairo().set_line_cap(cr_, cap == HOST_CAP_ROUND    ? CAIRO_LINE_CAP_ROUND
                                   : cap == HOST_CAP_SQUARE ? CAIRO_LINE_CAP_SQUARE
                                                            : CAIRO_LINE_CAP_BUTT);
}
void HostCairoDraw::set_dash(const double *dashes, int count, double offset)
{
    // A count of 0 switches dashing off; a single length serves for both dashes and gaps.
    Host_Cairo().set_dash(cr_, dashes, count, offset);
}
void HostCairoDraw::set_even_odd(bool even_odd)
{
    // Governs clipping as well as filling. With two nested rectangles drawn in the same direction,
    // even-odd leaves the inner one open, while winding covers it.
    Host_Cairo().set_fill_rule(cr_, even_odd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
}
void HostCairoDraw::translate(double x, double y)
{
    // Moves only what is added afterwards; points already in the path stay where they are.
    Host_Cairo().translate(cr_, x, y);
}
void HostCairoDraw::rotate(double radians)
{
    Host_Cairo().rotate(cr_, radians);
}
void HostCairoDraw::new_path()
{
    Host_Cairo().new_path(cr_);
}
void HostCairoDraw::new_sub_path()
{
    // Drops the current point but keeps the path, so that a following arc starts without a line
    // leading to it.
    Host_Cairo().new_sub_path(cr_);
}
void HostCairoDraw::move_to(double x, double y)
{
    Host_Cairo().move_to(cr_, x, y);
}
void HostCairoDraw::line_to(double x, double y)
{
    Host_Cairo().line_to(cr_, x, y);
}
void HostCairoDraw::close_path()
{
    Host_Cairo().close_path(cr_);
}
void HostCairoDraw::arc(double xc, double yc, double radius, double a1, double a2)
{
    // Runs towards increasing angles: from 0 to -π/2 it draws three quarters of a circle, as a2 is
    // first raised to 3π/2. An existing current point is joined to the start by a line.
    Host_Cairo().arc(cr_, xc, yc, radius, a1, a2);
}
void HostCairoDraw::rectangle(double x, double y, double width, double height)
{
    Host_Cairo().rectangle(cr_, x, y, width, height);
}
void HostCairoDraw::path_extents(double *x1, double *y1, double *x2, double *y2)
{
    // Measures the area a fill would cover, so line width and clip do not count, and a path
    // without area gives zeros. The path is kept.
    Host_Cairo().fill_extents(cr_, x1, y1, x2, y2);
}
void HostCairoDraw::stroke()
{
    // Uses up the path, as fill and clip do.
    Host_Cairo().stroke(cr_);
}
void HostCairoDraw::fill()
{
    Host_Cairo().fill(cr_);
}
void HostCairoDraw::clip()
{
    // Intersects with the clip in force, so the region can only shrink until a restore brings the
    // earlier one back.
    Host_Cairo().clip(cr_);
}
void HostCairoDraw::clip_preserve()
{
    // Leaves the path in place, so the same outline can still be filled or stroked.
    Host_Cairo().clip_preserve(cr_);
}
void HostCairoDraw::clip_extents(double *x1, double *y1, double *x2, double *y2)
{
    Host_Cairo().clip_extents(cr_, x1, y1, x2, y2);
}
void HostCairoDraw::set_font(int face, double size)
{
    Host_Cairo().select_font_face(cr_, Host_Face_Family(face),
                                  face & HOST_FACE_ITALIC ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                                  face & HOST_FACE_BOLD ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    Host_Cairo().set_font_size(cr_, size);
    // Unhinted, as the PDF and the screen's text measure it: hinted metrics
    // would follow whatever the process drew in the same face before (the
    // glyph cache is shared), so a drawing's texts would not be the same
    // from one rendering to the next in one session.
    cairo_font_options_t *options = Host_Cairo().font_options_create();
    Host_Cairo().font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    Host_Cairo().font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    // Cairo copies the options, so they can be destroyed right after.
    Host_Cairo().set_font_options(cr_, options);
    Host_Cairo().font_options_destroy(options);
}
double HostCairoDraw::text_advance(const char *utf8)
{
    cairo_text_extents_t e;
    Host_Cairo().text_extents(cr_, utf8, &e);
    // The advance counts trailing blanks, which the ink width would leave out. It holds for the
    // font last set.
    return e.x_advance;
}
void HostCairoDraw::show_text(const char *utf8)
{
    // Starts at the current point on the baseline and moves it on by the advance, so a second call
    // continues the line.
    Host_Cairo().show_text(cr_, utf8);
}
// Font, colour and current point stay changed afterwards, since nothing is saved here.
void HostCairoDraw::text_run(double x, double y, int face, double size, unsigned rgb, const char *utf8, size_t length)
{
    set_font(face, size);
    const HostRGB c = Host_RGB_Fractions(rgb);
    set_rgb(c.r, c.g, c.b);
    move_to(x, y);
    // The copy supplies the terminating zero that cairo needs, so utf8 may point into a longer
    // text. The length counts bytes and must not split a character.
    show_text(std::string(utf8, length).c_str());
}
