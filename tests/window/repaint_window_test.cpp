// What the display shows where a closed dialog stood, while the next box is
// up: the main window's pixels, read back from the display server itself
// (not from the program's own copy of them), under a window manager.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cairo.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <string>
#include <vector>

#include "host/hostevent.h"
#include "host/hostmsg.h"
#include "host/px/hostpx.h"
#include "host/sheet/hostsheet.h"
#include "host/hostwin.h"
#include "nad/nadset.h"
#include "stahl_ec3/startup.h"
#include "stahl_ec3/typverb/typsheet.h"
#include "tests/stahl_ec3/fullsession.h"
#include "tests/window/winsteps.h"
#include "tests/window/wintest.h"

namespace repaint_window_test { namespace {

// The display is read from a thread of the test while the program's own
// connection is in use: Xlib made ready for threads before its first call.
const int threads_ready = XInitThreads();

// The pixels of the program's window as the display server holds them.
struct Shot {
    int w = 0, h = 0;
    std::vector<unsigned> rgb; // 0xRRGGBB
    unsigned at(int x, int y) const { return rgb[(size_t)y * w + x]; }
};

unsigned long program_window_id()
{
    for (Uint32 id = 1; id < 4096; id++) {
        SDL_Window *w = SDL_GetWindowFromID(id);
        if (!w)
            continue;
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(w, &info) && info.subsystem == SDL_SYSWM_X11)
            return (unsigned long)info.info.x11.window;
    }
    return 0;
}

// Read through a connection of its own (callable from the person's thread).
Shot display_shot(unsigned long xid)
{
    Shot s;
    Display *d = XOpenDisplay(nullptr);
    if (!d)
        return s;
    XWindowAttributes a;
    if (XGetWindowAttributes(d, (Window)xid, &a)) {
        XImage *img = XGetImage(d, (Window)xid, 0, 0, (unsigned)a.width, (unsigned)a.height, AllPlanes, ZPixmap);
        if (img) {
            s.w = a.width;
            s.h = a.height;
            s.rgb.resize((size_t)s.w * s.h);
            const bool direct = img->bits_per_pixel == 32 && img->byte_order == LSBFirst;
            for (int y = 0; y < s.h; y++)
                for (int x = 0; x < s.w; x++)
                    s.rgb[(size_t)y * s.w + x] =
                        direct ? ((const uint32_t *)(img->data + (size_t)y * img->bytes_per_line))[x] & 0xFFFFFF
                               : (unsigned)(XGetPixel(img, x, y) & 0xFFFFFF);
            XDestroyImage(img);
        }
    }
    XCloseDisplay(d);
    return s;
}

void save_shot(const Shot &s, const char *name)
{
    const std::string dir = std::string(STAHL_BINARY_DIR) + "/gallery";
    std::filesystem::create_directories(dir);
    cairo_surface_t *png = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s.w, s.h);
    cairo_surface_flush(png);
    unsigned char *data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    for (int y = 0; y < s.h; y++)
        for (int x = 0; x < s.w; x++)
            ((uint32_t *)(data + (size_t)y * stride))[x] = s.at(x, y);
    cairo_surface_mark_dirty(png);
    EXPECT_EQ(cairo_surface_write_to_png(png, (dir + "/" + name).c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(png);
}

struct Rect {
    int x1, y1, x2, y2;
};

// Pixels of the rectangle (window pixels) that differ between the shots,
// leaving out the box's rectangle.
int differing(const Shot &a, const Shot &b, Rect r, Rect box)
{
    int n = 0;
    for (int y = r.y1; y <= r.y2; y++)
        for (int x = r.x1; x <= r.x2; x++) {
            if (x >= box.x1 && x <= box.x2 && y >= box.y1 && y <= box.y2)
                continue;
            if (x < a.w && y < a.h && x < b.w && y < b.h && a.at(x, y) != b.at(x, y))
                n++;
        }
    return n;
}

// What the person sees: the display's pixels of the window, taken once the
// program waits for the person.
Shot page_alone, with_box;
unsigned long xid = 0;
int off_x = 0, off_y = 0; // where the window shows screen pixel (0, 0)

// The display once a message box is up (its dark blue title bar, 200 pixels
// of it at least, crosses the screen's middle column), read again and again
// for up to 20 s.
Shot box_shot()
{
    for (int i = 0; i < 80; i++) {
        Shot s = display_shot(xid);
        const int x = off_x + NPIXEL_X / 2;
        for (int y = 0; x + 100 < s.w && x >= 100 && y < s.h; y++) {
            int run = 0;
            for (int dx = -100; dx < 100 && s.at(x + dx, y) == 0x000080; dx++)
                run++;
            if (run == 200)
                return s;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    ADD_FAILURE() << "no box came";
    Shot s = display_shot(xid);
    save_shot(s, "repaint_no_box.png");
    return s;
}

// A session under a window manager in a project that uses the user set
// "Werk Nord" (the German values under that name), whose print list is the
// batch refresh's.
struct Repaint : wintest::With_Window_Manager<winsteps::Session> {
    testutil::EnvGuard epoch{"SOURCE_DATE_EPOCH", "1700000000"};
    // Waits for a box on the display and answers it, from a thread of its own
    // (the person's actions hold up the program while they run).
    std::thread watcher;

    void Watch(void (*answer)(const Shot &with_box))
    {
        Joined();
        watcher = std::thread([answer] { answer(box_shot()); });
    }
    void Joined()
    {
        if (watcher.joinable())
            watcher.join();
    }
    void TearDown() override
    {
        Joined();
        winsteps::Session::TearDown();
    }

    void SetUp() override
    {
        wintest::With_Window_Manager<winsteps::Session>::SetUp();
        if (IsSkipped())
            return;
        (void)winsteps::Project_Using_Werk_Nord(*this);
        ASSERT_FALSE(HasFailure());
    }
};

// The selection dialog at the screen centre (its top left) and its size.
int dlg_x() { return NPIXEL_X / 2 - 145; }
int dlg_y() { return NPIXEL_Y / 2 - 145; }
enum { DLG_W = 291 + 80, DLG_H = 290 };

// Pixels of the screen rectangle that differ between the page alone and the
// page with the box on it, the box's rows left out (the box is centred on
// the screen, its buttons 16 pixels above its bottom).
int changed_beside_box(Rect r)
{
    int bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
    if (!Host_Message_Button_Rect(0, &bx1, &by1, &bx2, &by2)) {
        ADD_FAILURE() << "no box";
        return -1;
    }
    const int box_y2 = by2 + 16 + 2, box_y1 = NPIXEL_Y - 1 - box_y2 - 2;
    const Rect box = {0, box_y1 + off_y, 1 << 20, box_y2 + off_y};
    return differing(page_alone, with_box, {r.x1 + off_x, r.y1 + off_y, r.x2 + off_x, r.y2 + off_y}, box);
}

// The ways of leaving the selection dialog without choosing a set.
struct Way {
    const char *name;
    void (*close)(void);
};
void close_with_esc() { winsteps::key(HOST_KEY_ESC); }
void close_with_cancel_button() { winsteps::click(dlg_x() + 16 + 5, dlg_y() + 261 + 5); }

struct RepaintWays : Repaint, ::testing::WithParamInterface<Way> {};

// The selection dialog closed in a way that brings the next box at once: the
// set in force ("Werk Nord") is deleted in it, and the dialog is left without
// choosing another, so that a box says that the set is gone. While that box
// waits, the display shows the page where the dialog stood, as it was before
// the dialog opened; so it does while the box after "beenden ohne zu
// speichern" (the print list made anew) waits.
TEST_P(RepaintWays, AClosedAnnexDialogLeavesNothingBehindTheNextBox)
{
    static void (*close)(void) = nullptr;
    close = GetParam().close;
    winsteps::steps.push_back([this] {
        xid = program_window_id();
        ASSERT_NE(xid, 0u);
        ASSERT_TRUE(Host_Window_From_Screen(0, 0, &off_x, &off_y));
        Act({{700, [] { page_alone = display_shot(xid); }},
             {0, [] {
                  int x = 0, y = 0;
                  typsession::Toolbar_Button_Centre(TYPSHEET_NAD, &x, &y);
                  wintest::Push_Move(x, y);
                  wintest::Push_Click(x, y);
              }}});
    });
    winsteps::steps.push_back([this] {
        ASSERT_STREQ(Get_NAD_Name(), "Werk Nord");
        winsteps::click(dlg_x() + 290 + 5, dlg_y() + 120 + 5); // "Löschen"
        Watch([](const Shot &) { wintest::Push_Text("j"); }); // "Den Parametersatz «Werk Nord» löschen?"
    });
    winsteps::steps.push_back([this] {
        Joined();
        close();
        // "Der Parametersatz «Werk Nord» ist nicht mehr vorhanden."
        Watch([](const Shot &shot) {
                 with_box = shot;
                 EXPECT_EQ(changed_beside_box({dlg_x(), dlg_y(), dlg_x() + DLG_W - 1, dlg_y() + DLG_H - 1}), 0)
                     << "the dialog's pixels stay beside the box";
                 save_shot(with_box, "repaint_box_after_annex_dialog.png");
                 wintest::Push_Key(SDLK_RETURN);
             });
    });
    winsteps::steps.push_back([this] {
        Joined();
        EXPECT_TRUE(Message_Holds("ist nicht mehr vorhanden"));
        // The page as it is now (the dialog and the box gone), then a move of
        // the window's own, so that the sheet looks at the next step.
        Act({{700, [] {
            page_alone = display_shot(xid);
            wintest::Push_Move(5, 300);
        }}});
    });
    winsteps::steps.push_back([this] {
        Host_Clear_Answers();
        winsteps::end_without_saving();
        // "... wurde geändert oder gelöscht. Die Ausgabeliste wurde ... neu berechnet."
        Watch([](const Shot &shot) {
                 with_box = shot;
                 const int ex = NPIXEL_X / 2 - 130, ey = NPIXEL_Y / 2 - 77;
                 EXPECT_EQ(changed_beside_box({ex, ey, ex + 259, ey + 154}), 0)
                     << "the end dialog's pixels stay beside the box";
                 EXPECT_EQ(changed_beside_box({dlg_x(), dlg_y(), dlg_x() + DLG_W - 1, dlg_y() + DLG_H - 1}), 0);
                 wintest::Push_Key(SDLK_RETURN);
             });
    });
    EXPECT_EQ(Run_Steps(), STAHL_EXIT_NOT_SAVED) << err;
    Joined();
    EXPECT_TRUE(Message_Holds("neu berechnet"));
    for (int i = 0; i < Host_Message_Count(); i++) {
        const HostMessage *m = Host_Get_Message(i);
        EXPECT_TRUE(!std::strstr(m->text, "mit dem die gespeicherte Ausgabeliste") ||
                    !std::strcmp(m->title, "Ausgabeliste"))
            << m->text << " «" << m->title << "»";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, RepaintWays,
                         ::testing::Values(Way{"Esc", close_with_esc},
                                           Way{"CancelButton", close_with_cancel_button}),
                         [](const ::testing::TestParamInfo<Way> &info) { return std::string(info.param.name); });

} } // namespace repaint_window_test
