#pragma once
#include "forms/Control.h"

namespace qlb::qt {

// Controls the view paints itself (PaintedControl) rather than as a widget.
inline bool painted(Control::Kind k) {
    using K = Control::Kind;
    return k == K::Label || k == K::Shape || k == K::Image || k == K::PictureBox || k == K::Frame;
}

// Controls drawn on their container's surface; the others are windows of
// their own and lie above them, as in the game's toolkit.
inline bool graphical(Control::Kind k) {
    using K = Control::Kind;
    return k == K::Label || k == K::Shape || k == K::Image || k == K::Line;
}

// Controls whose Click comes from a press and release on them; lists, check
// and option buttons raise Click from their value, buttons from Qt.
inline bool clickOnRelease(Control::Kind k) {
    using K = Control::Kind;
    return k == K::Label || k == K::Image || k == K::PictureBox || k == K::Frame || k == K::TextBox || k == K::Grid;
}

}  // namespace qlb::qt
