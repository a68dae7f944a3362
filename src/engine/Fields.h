#pragma once
#include <string>

#include "forms/Control.h"
#include "forms/NumberText.h"
#include "forms/RuntimeError.h"

namespace qlb {

// Numbers of the at-bat are kept as text: written in their plain 15-digit
// form and read back as the leading number of the text, so every later step
// works with exactly what the field shows.
inline double num(const TextBox& t) { return Val(t.text()); }
inline double num(const Label& l) { return Val(l.caption()); }
inline void put(TextBox& t, double v) { t.setText(numberText(v)); }
inline void put(Label& l, double v) { l.setCaption(numberText(v)); }
// Rewrites a field's number with a format pattern; later steps read the
// rounded text.
inline void rewrite(TextBox& t, const char* pattern) { t.setText(Format(num(t), pattern)); }
inline void rewrite(Label& l, const char* pattern) { l.setCaption(Format(num(l), pattern)); }

// A division the game reports as a run-time error instead of producing an
// infinity.
inline double divide(double a, double b) {
    if (b == 0) throw errors::divisionByZero();
    return a / b;
}

// The resting colour of the hit and out-in-play markers: not decided.
inline constexpr Colour kMarkResting = systemColour(12);  // the application workspace

}  // namespace qlb
