// General cross-section: turning a section's axes for one integration. The
// analyses turn the working axes to the direction of a strain plane and must
// put them back on every way out, errors included; a keeper does that when
// its scope ends.
#pragma once
#include "kvixextr/xmasque/xmqupd.h"

struct XmasqueAxesKeeper {
    XmasqueSection *section;
    XmasqueAxes saved;
    bool update; // also bring the nodes back to the saved axes
    XmasqueAxesKeeper(XmasqueSection *s, bool with_update) : section(s), saved(s->axes), update(with_update) {}
    XmasqueAxesKeeper(const XmasqueAxesKeeper &) = delete;
    XmasqueAxesKeeper &operator=(const XmasqueAxesKeeper &) = delete;
    // Turns the axes by the angle from the saved ones and updates the
    // section; false when that fails.
    [[nodiscard]] bool turn(double angle)
    {
        return Set_Xmasque_Section_Axes(section, saved.y0, saved.z0, saved.alpha + angle, 0) &&
               Update_Xmasque_Section(section, 0);
    }
    ~XmasqueAxesKeeper()
    {
        (void)Set_Xmasque_Section_Axes_From_Record(section, &saved, 0); // finite: it was the section's
        if (update)
            (void)Update_Xmasque_Section(section, 0); // the tables stood before; a failure showed then
    }
};
