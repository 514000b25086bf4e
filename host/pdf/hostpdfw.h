// The host's PDF writer: pages drawn with the host's drawing calls
// (host/hostdraw.h) into a PDF 1.4 file, without cairo.
//
// Page contents are deflated (with the system's zlib, loaded at the first PDF;
// without it they are stored as they are). Texts are set in the DejaVu faces
// that fontconfig finds, as cairo's toy faces find them; each face used is
// embedded once per file as a TrueType subset (the glyphs used and the parts
// of composite glyphs, numbered anew; the contents give a glyph by its number
// in the font file, and a map leads from the one to the other) with its
// widths and a map back to Unicode, so that a reader extracts the words that
// were drawn. A glyph is placed at the sum of the unhinted advances before it
// (the advance widths of the font scaled by the size), as the layout measured
// them.
//
// Coordinates are points from the page's top left corner, y downwards. The
// extents of a path and of the clip are given on the page (the same as in
// user space while it is neither moved nor turned). A text drawn with
// show_text wholly outside the clip is left out, as cairo leaves it out; the
// words of text_run are the page's own and are never clipped.
#pragma once
#include "host/hostdraw.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct HostTrueType;
struct PdfDeflater;

class PdfWriter : public HostDraw {
public:
    PdfWriter();
    ~PdfWriter() override;
    PdfWriter(const PdfWriter &) = delete;
    PdfWriter &operator=(const PdfWriter &) = delete;

    // Creates the file; false when it cannot be created.
    bool open(const char *path);
    // The document's title (UTF-8), creator and keywords (none: no
    // keywords), written at finish.
    void set_info(const char *title, const char *creator, const char *keywords = nullptr);
    void begin_page(double width, double height);
    void end_page();
    // An entry of the outline below parent (an entry's number from 0, -1 for
    // the root) pointing at (x, y) on page (from 0); an open entry shows its
    // children. The entry's number.
    int add_outline(int parent, const char *title, int page, double x, double y, bool open);
    // Writes the fonts, the outline, the page tree and the cross-reference
    // table and closes the file: false when anything could not be written
    // (a full disk) or a face used could not be read.
    [[nodiscard]] bool finish();

    // The advance of a UTF-8 text in a face at size 1, as text_run places
    // its glyphs; -1 when the face cannot be read.
    double advance(int face, const char *utf8, size_t length);

    HOST_DRAW_OPERATIONS
    void flush_text() override;
    bool joins_lines() const override
    {
        return true;
    }

private:
    struct State {
        double rgb[3] = {0, 0, 0};
        double width = 2.0; // cairo's default
        HostLineCap cap = HOST_CAP_BUTT;
        std::vector<double> dash;
        double dash_offset = 0;
        bool even_odd = false;
        double clip[4] = {0, 0, 0, 0};
        int face = 0;
        double font_size = 10.0;
        double ctm[6] = {1, 0, 0, 1, 0, 0}; // user space to the page
    };
    // what the content stream has set
    struct Emitted {
        double fill[3] = {0, 0, 0};
        double stroke[3] = {0, 0, 0};
        double width = 1.0; // the PDF's default
        HostLineCap cap = HOST_CAP_BUTT;
        std::string dash = "[] 0";
    };
    struct FaceUse {
        const HostTrueType *font = nullptr;
        bool looked_up = false;
        std::vector<bool> shown;       // the glyphs the contents show
        std::vector<unsigned> unicode; // the character of each glyph shown (the first one)
        bool used = false;
        int object = 0; // the Type0 font's object
    };
    struct Outline {
        int parent;
        std::string title;
        int page;
        double x, y;
        bool open;
        std::vector<int> children;
    };

    const HostTrueType *face(int f);
    void end_text();
    void emit_path(const char *op);
    void emit_fill_colour(const double *rgb);
    void emit_stroke_state();
    void point(double x, double y);
    void to_page(double x, double y, double *px, double *py) const;
    bool visible(int face, double size, double x, double y, double advance) const;
    void glyphs(int face, double size, double x, double y, const char *utf8, size_t length);
    int new_object();
    void begin_object(int id);
    void write(const std::string &s);
    void write(const char *s, size_t n);
    void write_stream(const std::string &dict_extra, const std::string &data, bool compress);
    void write_font(int f);
    int write_outline_items(const std::vector<int> &items, int parent_object, std::vector<int> &objects);

    FILE *file_ = nullptr;
    std::string path_name_;
    bool failed_ = false;
    long long offset_ = 0;
    std::vector<long long> offsets_; // of the objects (from 1)
    std::vector<int> page_objects_;
    std::vector<double> page_heights_;
    std::string title_, creator_, keywords_;
    std::vector<Outline> outline_;
    std::vector<int> outline_root_;

    // the page being drawn
    double page_w_ = 0, page_h_ = 0;
    std::string content_;
    std::string path_; // the path being built
    bool has_point_ = false;
    double cx_ = 0, cy_ = 0, sx_ = 0, sy_ = 0; // current point, start of the sub-path
    double ext_[4] = {0, 0, 0, 0};
    bool has_ext_ = false;
    State st_;
    Emitted em_;
    std::vector<std::pair<State, Emitted>> stack_;
    bool in_text_ = false;
    bool text_placed_ = false;        // the text object has placed its first text
    long long text_x_ = 0, text_y_ = 0; // where the last text of the text object starts, 1/1000 pt
    int text_face_ = -1;
    double text_size_ = 0;
    FaceUse faces_[HOST_FACES];
    bool face_missing_ = false;
    std::string zbuf_;
    std::unique_ptr<PdfDeflater> deflater_;
};
