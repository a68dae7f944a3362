/*
 * Builds the one-button message boxes and the YES/NO prompt on a Dialog of 6015 by 2415 twips.
 * OneButtonBox keeps the design place of its text label, Label1, which each subclass passes to its
 * constructor. setText later regrows the box from that design place to fit a given text, and keeps
 * the margins around the text as designed. CustMsgBoxBinary shares only the size; it has no
 * setText regrowing.
 */
#include "core/MessageBoxes.h"

#include <algorithm>

#include "forms/Runtime.h"

namespace qlb {
namespace {

// The design size of every box here in twips; setText derives its margins from it.
constexpr float kBoxWidth = 6015, kBoxHeight = 2415;

}  // namespace

OneButtonBox::OneButtonBox(Runtime& rt, std::string name, float textLeft, float textTop, float textWidth,
                           float textHeight)
    : Dialog(rt, std::move(name), kBoxWidth, kBoxHeight), Label1(*this, "Label1"), Label2(*this, "Label2"),
      textLeft_(textLeft), textTop_(textTop), textWidth_(textWidth), textHeight_(textHeight) {
    Label1.setGeometry(textLeft, textTop, textWidth, textHeight);
    // The close box sits 120 twips from the top and right edges: 5520 + 375 = 5895, and 6015 −
    // 5895 = 120.
    Label2.setGeometry(5520, 120, 375, 255);
    Label2.setCaption("X");
    Label2.setBackColor(colours::ButtonFace);
    Label2.setFont(Font{"MS Sans Serif", 9.75f, true});
    Label2.setAlignment(Align::Center);
}

void OneButtonBox::setText(const std::string& text) {
    Label1.setCaption(text);
    Platform& platform = runtime().platform();
    const ScreenInfo screen = platform.screen();
    // The margins around the text stay as designed.
    const float marginX = kBoxWidth - textWidth_, marginY = kBoxHeight - textHeight_;
    // Neither limit drops below the design size, even on a screen smaller than the box, so the
    // loop and the clamp below always have a valid range.
    const float widest = std::max(textWidth_, screen.widthTwips - marginX);
    const float tallest = std::max(textHeight_, screen.heightTwips - marginY);
    float width = textWidth_;
    // This is the text's height when wrapped at width.
    float height = platform.textSize(text, Label1.font(), width).height;
    // Half the design width at a time: a few steps reach any screen.
    while (height > textHeight_ && (height > width || height > tallest) && width < widest) {
        width = std::min(widest, width + textWidth_ / 2);
        height = platform.textSize(text, Label1.font(), width).height;
    }
    // Worked example for CustMsgBox on a 19200 by 14400 twip screen: the margins are 240 and 1200,
    // and tallest is 13200. A text 2000 twips tall at width 5775 is not taller than wide, so no
    // widening happens, and the box becomes 6015 by 3200.
    height = std::clamp(height, textHeight_, tallest);
    const float boxWidth = width + marginX, boxHeight = height + marginY;
    // Pins an edge so the box stays on screen. A box larger than the screen is pinned at 0.
    const auto within = [](float at, float size, float screenSize) {
        return std::max(0.0f, std::min(at, screenSize - size));
    };
    // Recentres the box on its old centre, using the old size from width() and height().
    move(within(left() + (this->width() - boxWidth) / 2, boxWidth, screen.widthTwips),
         within(top() + (this->height() - boxHeight) / 2, boxHeight, screen.heightTwips), boxWidth, boxHeight);
    Shape1.setGeometry(0, 0, boxWidth, boxHeight);
    Label1.setGeometry(textLeft_, textTop_, width, height);
    // Keeps the close box 495 twips (6015 − 5520) from the new right edge.
    Label2.setLeft(boxWidth - (kBoxWidth - 5520));
}

// Margins are 240 across and 1200 down.
CustMsgBox::CustMsgBox(Runtime& rt) : OneButtonBox(rt, "CustMsgBox", 120, 960, 5775, 1215) {
    Label1.setCaption("Custom message box");
    Label1.setForeColor(colours::White);
    Label1.setBackColor(colours::DarkGrey);
    Label1.setFont(Font{"Arial", 14.25f, false});
    Label1.setAlignment(Align::Center);
}

// Margins are 840 each way.
CustMsgBoxERR::CustMsgBoxERR(Runtime& rt) : OneButtonBox(rt, "CustMsgBoxERR", 480, 600, 5175, 1575) {
    Label1.setCaption("Label1");
    Label1.setForeColor(colours::Yellow);
    Label1.setBackColor(colours::DarkGrey);
    Label1.setFont(Font{"Arial", 12, false});
    Label1.setAlignment(Align::Left);
}

// Its size is fixed: nothing here regrows it for a longer text.
CustMsgBoxBinary::CustMsgBoxBinary(Runtime& rt)
    : Dialog(rt, "CustMsgBoxBinary", 6015, 2415), Label1(*this, "Label1"), lbl_Yes(*this, "lbl_Yes"), lbl_No(*this, "lbl_No") {
    Label1.setGeometry(120, 240, 5775, 975);
    Label1.setCaption("Label 1");
    Label1.setForeColor(colours::White);
    Label1.setBackColor(colours::DarkGrey);
    Label1.setFont(Font{"@Arial Unicode MS", 14.25f, false});
    Label1.setAlignment(Align::Center);
    designLabelButton(lbl_Yes, "YES", 1560, 1440, 975, 330, Font{"Arial", 14.25f, true});
    designLabelButton(lbl_No, "NO", 3240, 1320, 1215, 450, Font{"Arial", 18, true});
}

}  // namespace qlb
