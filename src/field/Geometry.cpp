#include <algorithm>

#include "field/Field.h"
#include "field/FieldInternal.h"
#include "flow/Flow.h"
#include "forms/NumberText.h"

namespace qlb {
namespace {

// The label's centre follows the pointer while the left button alone is
// held; X and Y are relative to the label's own corner. The pointer may
// roam over every screen there is; the label stops kFarthestDragTwips from
// the window's corner, where layouts and saved games still read it back.
// Returns whether it moved.
bool dragLabel(Label& l, int button, float x, float y) {
    if (button != 1) return false;
    const auto bounded = [](double v) { return float(std::clamp(v, -kFarthestDragTwips, kFarthestDragTwips)); };
    l.setLeft(bounded(double(l.left()) + x - double(l.width()) * 0.5));
    l.setTop(bounded(double(l.top()) + y - double(l.height()) * 0.5));
    return true;
}

void wireDrag(Game& g, Label& l, const char* code) {
    l.MouseMove = [&g, &l, code](int button, int, float x, float y) {
        guarded(g, code, [&] { dragLabel(l, button, x, y); });
    };
}

void wireDragAnchoring(Game& g, Label& l, const char* code) {
    l.MouseMove = [&g, &l, code](int button, int, float x, float y) {
        guarded(g, code, [&] {
            dragLabel(l, button, x, y);
            Pitch_Anchor(g);
        });
    };
}

}  // namespace

void Pitch_Anchor(Game& g) {
    auto& M = g.Main();
    M.Shape2.setTop(float(double(M.lbl_Pitch.top()) - double(M.lbl_Pitch.height())));
    M.Shape2.setLeft(float(double(M.lbl_Pitch.left()) + double(M.lbl_Pitch.width()) / 2));
    M.Shape4.setTop(float(double(M.lbl_Pitch.top()) - double(M.Shape4.height())));
    M.Shape4.setLeft(float(double(M.lbl_Pitch.left()) + double(M.lbl_Pitch.width()) / 2));
}

void wireField(Game& g) {
    auto& M = g.Main();
    wireDragAnchoring(g, M.lbl_Pitch, "[ErrQLB001F-127]");
    wireDragAnchoring(g, M.lbl_Catch, "[ErrQLB001F-118]");
    wireDrag(g, M.lbl_1st, "[ErrQLB001F-112]");
    wireDrag(g, M.lbl_2nd, "[ErrQLB001F-114]");
    wireDrag(g, M.lbl_3rd, "[ErrQLB001F-116]");
    wireDrag(g, M.lbl_SS, "[ErrQLB001F-131]");
    wireDrag(g, M.lbl_LF, "[ErrQLB001F-124]");
    wireDrag(g, M.lbl_CF, "[ErrQLB001F-119]");
    wireDrag(g, M.lbl_RF, "[ErrQLB001F-129]");
    wireDrag(g, M.lbl_1Brunner, "[ErrQLB001F-111]");
    wireDrag(g, M.lbl_2Brunner, "[ErrQLB001F-113]");
    wireDrag(g, M.lbl_3Brunner, "[ErrQLB001F-115]");
    for (auto& l : M.lbl_TopWall) wireDrag(g, *l, "[ErrQLB001F-218]");
    for (auto& l : M.lbl_BottomWall) wireDrag(g, *l, "[ErrQLB001F-219]");
    wireDrag(g, M.lbl_Lpole, "[ErrQLB001F-220]");
    wireDrag(g, M.lbl_Rpole, "[ErrQLB001F-215]");
    wireDrag(g, M.lbl_HomeToCF, "[ErrQLB001F-222]");
    // The batter label records where it stood before every move over it,
    // whatever the buttons.
    M.lbl_Batter.MouseMove = [&g](int button, int, float x, float y) {
        guarded(g, "[ErrQLB001F-117]", [&] {
            auto& M = g.Main();
            M.tb_BatterLabelLeft.setText(numberTextSingle(M.lbl_Batter.left()));
            if (dragLabel(M.lbl_Batter, button, x, y)) Pitch_Anchor(g);
        });
    };
    // Dragging the straightedge takes back the white that a deep fly left.
    M.lbl_NormalField.MouseMove = [&g](int button, int, float x, float y) {
        guarded(g, "[ErrQLB001F-221]", [&] {
            auto& M = g.Main();
            if (button != 1) return;
            if (M.lbl_NormalField.backColor() != colours::Magenta) M.lbl_NormalField.setBackColor(colours::Magenta);
            dragLabel(M.lbl_NormalField, button, x, y);
        });
    };

    M.Timer1.Tick = [&g] { PlayEvent(g, [&g] { Timer1_Timer(g); }); };
    M.Timer2.Tick = [&g] { PlayEvent(g, [&g] { Timer2_Timer(g); }); };
    M.Timer4.Tick = [&g] { PlayEvent(g, [&g] { Timer4_Timer(g); }); };
    M.Timer6.Tick = [&g] { PlayEvent(g, [&g] { Timer6_Timer(g); }); };
    M.cmd_Launch.Click = [&g] { cmd_Launch_Click(g); };
    M.mnu_SaveLayout.Click = [&g] { mnu_SaveLayout_Click(g); };
}

}  // namespace qlb
