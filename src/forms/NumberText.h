#pragma once
#include <string>
#include <string_view>

namespace qlb {

// The leading number of a text; an empty or non-numeric text is 0.
// Blanks inside the number are skipped, "&H" and "&O" prefixes are read.
double Val(std::string_view text);

// Strict reading: the whole text (blanks around it allowed) must be a
// number, or RuntimeError 13 "Type mismatch" is thrown; "" is a mismatch.
double strictNumber(std::string_view text);

// A computed number as field text: 15 significant digits, no trailing zeros,
// "0" before the point below 1, an exponent only for very large or small
// values ("1E+15", "1E-05").
std::string numberText(double value);
// The same for single-precision values (7 significant digits).
std::string numberTextSingle(float value);
// Whole numbers written as decimal text ("-3", "12").
std::string numberText(long long value);
inline std::string numberText(int value) { return numberText(static_cast<long long>(value)); }

// A digit format pattern such as ".000", "#.000", ".00", "0", "0.00":
// rounds half away from zero on the 15-digit decimal form of the value;
// the integer part has as many digits as it needs but at least as many as
// the pattern's '0's before the point (so ".00" writes no leading zero).
std::string Format(double value, std::string_view pattern);
// Format applied to a text: a numeric text is formatted, any other text is
// returned unchanged (as a text argument to the format function behaves).
std::string FormatText(std::string_view text, std::string_view pattern);

// Whether a number holds as shown: its 15-significant-digit form, as a card
// or a statistics cell shows it, reads back. The few largest numbers round
// past the largest a number holds ("1.79769313486232E+308"), and what shows
// them once stops the next reader with an overflow.
bool HoldsAsShown(double value);

// Whether a text reads as a number with the strict reading.
bool IsNumeric(std::string_view text);

// Rounding of a double to a whole number as the conversions do it: halves
// go to the even neighbour (banker's rounding), out of range throws Overflow.
long long roundToLong(double value);
int roundToInt(double value);
short roundToShort(double value);

}  // namespace qlb
