// The drawing calls of the print-list renderer and of the graphic blocks,
// with two back ends: cairo (pixels, host/hostdraw.cpp) and the host's own
// PDF writer (host/pdf/hostpdfw.h). Coordinates are device units, y downwards;
// the calls mean what the cairo calls of the same names mean: a path is built,
// then stroked, filled or made the clip, and consumed by that.
#pragma once
#include <cairo.h>

#include <cstddef>

// Font faces: bits of the DejaVu face drawn.
enum { HOST_FACE_BOLD = 1, HOST_FACE_ITALIC = 2, HOST_FACE_MONO = 4, HOST_FACES = 8 };

// The font family of a face, named here alone: the fonts the print list is
// measured with, drawn with and embedded in the PDF, and those of the screen,
// are the same.
inline const char *Host_Face_Family(int face)
{
    return face & HOST_FACE_MONO ? "DejaVu Sans Mono" : "DejaVu Sans";
}
enum HostLineCap { HOST_CAP_BUTT, HOST_CAP_ROUND, HOST_CAP_SQUARE };

// The red, green and blue fractions (0 to 1) of a colour 0xRRGGBB.
struct HostRGB {
    double r, g, b;
};
inline HostRGB Host_RGB_Fractions(unsigned rgb)
{
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
}

class HostDraw {
public:
    virtual ~HostDraw() = default;

    // the state: a save is undone by its restore
    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void set_rgb(double r, double g, double b) = 0; // 0 to 1, for strokes, fills and texts
    virtual void set_line_width(double width) = 0;
    virtual void set_line_cap(HostLineCap cap) = 0;
    virtual void set_dash(const double *dashes, int count, double offset) = 0; // count 0: solid
    virtual void set_even_odd(bool even_odd) = 0;                            // the fill rule
    virtual void translate(double x, double y) = 0;
    virtual void rotate(double radians) = 0;

    // the path
    virtual void new_path() = 0;
    virtual void new_sub_path() = 0;
    virtual void move_to(double x, double y) = 0;
    virtual void line_to(double x, double y) = 0;
    virtual void close_path() = 0;
    // a circle arc around (xc, yc) from angle a1 to a2 (radians, growing
    // clockwise on the page), joined by a line to the point before it
    virtual void arc(double xc, double yc, double radius, double a1, double a2) = 0;
    virtual void rectangle(double x, double y, double width, double height) = 0;
    // the bounds of the path as a fill would cover them
    virtual void path_extents(double *x1, double *y1, double *x2, double *y2) = 0;

    virtual void stroke() = 0;
    virtual void fill() = 0;
    virtual void clip() = 0;          // the path becomes a part of the clip and is consumed
    virtual void clip_preserve() = 0; // ... and kept
    virtual void clip_extents(double *x1, double *y1, double *x2, double *y2) = 0;

    // a DejaVu text of face (HOST_FACE_*) and size device units, its
    // baseline starting at the current point
    virtual void set_font(int face, double size) = 0;
    virtual double text_advance(const char *utf8) = 0;
    virtual void show_text(const char *utf8) = 0;

    // Words of the page in a face, size (device units) and colour, the
    // baseline starting at (x, y); they may wait until flush_text, which
    // comes before any other drawing that must stand above them.
    virtual void text_run(double x, double y, int face, double size, unsigned rgb, const char *utf8,
                          size_t length) = 0;
    virtual void flush_text() = 0;
    // Whether lines that follow each other in one width and colour may be
    // joined into one path (true for a PDF; an image gets each as it comes).
    virtual bool joins_lines() const = 0;
};

// The drawing operations of HostDraw up to text_run, as a back end's class
// declares its overrides of them (flush_text and joins_lines it declares
// itself).
#define HOST_DRAW_OPERATIONS                                                                                             \
    void save() override;                                                                                                \
    void restore() override;                                                                                             \
    void set_rgb(double r, double g, double b) override;                                                                 \
    void set_line_width(double width) override;                                                                          \
    void set_line_cap(HostLineCap cap) override;                                                                         \
    void set_dash(const double *dashes, int count, double offset) override;                                              \
    void set_even_odd(bool even_odd) override;                                                                           \
    void translate(double x, double y) override;                                                                         \
    void rotate(double radians) override;                                                                                \
    void new_path() override;                                                                                            \
    void new_sub_path() override;                                                                                        \
    void move_to(double x, double y) override;                                                                           \
    void line_to(double x, double y) override;                                                                           \
    void close_path() override;                                                                                          \
    void arc(double xc, double yc, double radius, double a1, double a2) override;                                        \
    void rectangle(double x, double y, double width, double height) override;                                            \
    void path_extents(double *x1, double *y1, double *x2, double *y2) override;                                          \
    void stroke() override;                                                                                              \
    void fill() override;                                                                                                \
    void clip() override;                                                                                                \
    void clip_preserve() override;                                                                                       \
    void clip_extents(double *x1, double *y1, double *x2, double *y2) override;                                          \
    void set_font(int face, double size) override;                                                                       \
    double text_advance(const char *utf8) override;                                                                      \
    void show_text(const char *utf8) override;                                                                           \
    void text_run(double x, double y, int face, double size, unsigned rgb, const char *utf8, size_t length) override;

// The cairo back end for a cairo context (not owned); text_run draws each
// text at once with cairo's toy faces.
class HostCairoDraw : public HostDraw {
public:
    explicit HostCairoDraw(cairo_t *cr) : cr_(cr) {}

    HOST_DRAW_OPERATIONS
    void flush_text() override {}
    bool joins_lines() const override
    {
        return false;
    }

protected:
    cairo_t *cr_;
};
