/*
 * Converts between numbers and the text the game reads and shows for them. Reading always starts
 * the same way: leading blanks are skipped, readRadix tries an "&H" or "&O" prefix, and otherwise
 * scanDecimal gathers a sign, digits, a point and an exponent into a compact string that
 * parseDecimal hands to std::from_chars. Val lets blanks sit inside the number and ignores
 * whatever follows it, while IsNumeric and strictNumber accept only blanks after it. Writing uses
 * std::to_chars. numberTextDigits reshapes the exponent form, and Format takes the 15 digits from
 * decimalDigits, places them around the point, then rounds and pads them as a pattern asks.
 */
#include "forms/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "forms/RuntimeError.h"

namespace qlb {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads "&H1F" / "&O17" style prefixes; returns true when it consumed one.
bool readRadix(std::string_view s, std::size_t& i, double& out) {
    // Needs at least two characters from i. i moves only when a digit follows the prefix, so "&H"
    // alone or "&O8" returns false and leaves i where it was. For example, "&H1F" gives 31 and
    // "&O17" gives 15.
    if (i + 1 >= s.size() || s[i] != '&') return false;
    char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i + 1])));
    int base = kind == 'H' ? 16 : kind == 'O' ? 8 : 0;
    if (base == 0) return false;
    std::size_t j = i + 2;
    long long v = 0;
    bool any = false;
    while (j < s.size()) {
        int c = std::toupper(static_cast<unsigned char>(s[j]));
        // A character that is no hex digit gets 99, which is at or above every base and so ends
        // the run; an 8 or 9 ends an octal number the same way.
        int d = std::isdigit(c) ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : 99;
        if (d >= base) break;
        v = v * base + d;
        any = true;
        ++j;
    }
    if (!any) return false;
    i = j;
    out = static_cast<double>(v);
    return true;
}

// Collects the characters of a decimal number starting at i (blanks inside
// are skipped when skipBlanks). Returns the consumed text in `num`.
std::size_t scanDecimal(std::string_view s, std::size_t i, bool skipBlanks, std::string& num) {
    auto skip = [&] {
        while (skipBlanks && i < s.size() && isBlank(s[i])) ++i;
    };
    skip();
    // The sign is kept only if digits follow it; otherwise the num.clear() below empties num, so
    // "-" or "+." collect nothing.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += s[i++];
    skip();
    bool digits = false, point = false;
    // With skipBlanks, as Val reads, blanks between digits are passed over, so " 1 2.5" collects
    // "12.5"; a second point ends the number.
    while (i < s.size()) {
        char c = s[i];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            num += c;
            digits = true;
        } else if (c == '.' && !point) {
            num += c;
            point = true;
        } else if (skipBlanks && isBlank(c)) {
        } else {
            break;
        }
        ++i;
    }
    // An exponent letter, 'd' as well as 'e', counts only after a digit and only when digits
    // follow it and its optional sign. So "1e" collects "1" and stops at the 'e'. The letter is
    // written as "e" for from_chars, and no blanks are skipped inside the exponent.
    if (digits && i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        bool expDigits = false;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            exp += s[j++];
            expDigits = true;
        }
        if (expDigits) {
            num += exp;
            i = j;
        }
    }
    if (!digits) num.clear();
    return i;
}

// Whether a number written as digits, an optional point and an optional
// exponent ("1.5e3", ".5", "0.001e-999") is smaller than 1: its first
// nonzero digit stands behind the point once the exponent has moved it.
bool belowOne(std::string_view digits) {
    const std::size_t e = digits.find('e');
    const std::string_view mantissa = digits.substr(0, e);
    long long exponent = 0;  // saturates: only its sign beside the digits' place matters
    if (e != std::string_view::npos) {
        std::size_t i = e + 1;
        const bool down = i < digits.size() && digits[i] == '-';
        if (i < digits.size() && (digits[i] == '-' || digits[i] == '+')) ++i;
        for (; i < digits.size(); ++i) exponent = std::min(exponent * 10 + (digits[i] - '0'), 1'000'000'000'000LL);
        if (down) exponent = -exponent;
    }
    // find gives npos when there is no point; the min turns that into the mantissa's end, so "15"
    // has its point after the 5.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    // A mantissa with no nonzero digit is the value 0, which counts as below one.
    if (first == std::string_view::npos) return true;
    // The first nonzero digit's place: 0 for the units, -1 for tenths...
    const long long place = first < point ? static_cast<long long>(point - first) - 1
                                          : -static_cast<long long>(first - point);
    // Example "0.001e-999": point is 1 and the '1' stands at 4, so place is -3 and the sum -1002
    // is below 0. For "1e400", place is 0 and exponent is 400, so it is not below one.
    return place + exponent < 0;
}

// Reads a number that scanDecimal collected ("+1.5e3", "-.5", "7."). A
// number too large for a double is an overflow; one only too close to 0
// to hold ("1e-999") reads as 0, as every smaller step toward 0 does.
double parseDecimal(const std::string& num) {
    const char* first = num.data();
    const char* last = num.data() + num.size();
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) negative = *first++ == '-';
    double v = 0;
    // The sign is taken off first because std::from_chars accepts no leading '+'; it is put back
    // on the result.
    auto r = std::from_chars(first, last, v);
    // belowOne decides what an out-of-range result means: a number at or above one throws
    // Overflow, and anything smaller reads as 0.
    if (r.ec == std::errc::result_out_of_range) {
        if (!belowOne(std::string_view(first, static_cast<std::size_t>(last - first)))) throw errors::overflow();
        v = 0;
    }
    return negative ? -v : v;
}

// The 15 significant digits of |v| and its decimal exponent: v = 0.d1d2... x 10^exp10.
void decimalDigits(double v, std::string& digits, int& exp10) {
    char buf[64];
    // Scientific format with 14 digits after the point gives 15 rounded significant digits, laid
    // out as d.dddddddddddddde followed by a sign and the exponent.
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    *r.ptr = '\0';
    // buf: d.dddddddddddddde+XX
    digits.clear();
    digits += buf[0];
    for (int k = 2; k < 16; ++k) digits += buf[k];
    // The 'e' is at index 16, so atoi reads the sign and exponent digits from index 17. One is
    // added because the digits are read as 0.d1d2..., so 2.5 ("2.50000000000000e+00") gives exp10
    // 1.
    exp10 = std::atoi(buf + 17) + 1;
}

}  // namespace

double Val(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    double radix = 0;
    // A radix prefix is tried before any decimal reading, and its value is returned as read, with
    // no sign.
    if (readRadix(text, i, radix)) return radix;
    std::string num;
    scanDecimal(text, i, true, num);
    // A text with no leading number, such as "" or "abc", reads as 0 rather than as an error.
    if (num.empty()) return 0.0;
    return parseDecimal(num);
}

bool IsNumeric(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    double radix = 0;
    std::size_t end = i;
    std::string num;
    if (readRadix(text, end, radix)) {
    } else {
        // Blanks are not skipped here, so "1 2" collects only "1"; the "2" left behind then fails
        // the end check.
        end = scanDecimal(text, i, false, num);
        if (num.empty() || num == "+" || num == "-") return false;
    }
    while (end < text.size() && isBlank(text[end])) ++end;
    // Only trailing blanks may follow the number.
    return end == text.size();
}

double strictNumber(std::string_view text) {
    // The text has already passed the whole-text check, so the scan below reads the same number
    // again.
    if (!IsNumeric(text)) throw errors::typeMismatch();
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    double radix = 0;
    if (readRadix(text, i, radix)) return radix;
    std::string num;
    scanDecimal(text, i, false, num);
    return parseDecimal(num);
}

std::string numberText(long long value) { return std::to_string(value); }

static std::string numberTextDigits(double value, int precision) {
    // NaN writes "0", the same as zero.
    if (value == 0 || std::isnan(value)) return "0";
    if (std::isinf(value)) return value > 0 ? "1.#INF" : "-1.#INF";
    char buf[64];
    // The general format picks fixed or exponent form and drops trailing zeros by itself; only the
    // exponent text needs reshaping.
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
    *r.ptr = '\0';
    std::string s = buf;
    auto e = s.find('e');
    if (e == std::string::npos) return s;
    // Exponent form: mantissa without trailing zeros, "E+15" / "E-05".
    std::string mant = s.substr(0, e);
    std::string exp = s.substr(e + 1);
    char sign = exp[0];
    std::string digits = exp.substr(1);
    while (digits.size() > 2 && digits[0] == '0') digits.erase(0, 1);
    if (digits.size() < 2) digits.insert(0, "0");
    return mant + "E" + sign + digits;
}

std::string numberText(double value) { return numberTextDigits(value, 15); }

// The float widens to double exactly, and 7 significant digits round off the binary tail the
// double carries, so 0.1f writes "0.1".
std::string numberTextSingle(float value) { return numberTextDigits(value, 7); }

bool HoldsAsShown(double value) {
    if (!std::isfinite(value)) return false;
    try {
        // A reading that overflows throws, which makes the answer false; the value read back is
        // not compared with value.
        Val(numberText(value));
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

std::string Format(double value, std::string_view pattern) {
    auto point = pattern.find('.');
    std::string_view intPart = pattern.substr(0, point);
    std::string_view fracPart = point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    // minInt counts only '0's before the point; a '#' there adds nothing, so "#.000" and ".000"
    // write the same integer part.
    int minInt = 0;
    for (char c : intPart) minInt += c == '0';
    int decimals = 0;
    // decimals counts the '0' and '#' places after the point, which rounding keeps. minDecimals
    // counts only the '0's, the places kept even when they are trailing zeros.
    for (char c : fracPart) decimals += (c == '0' || c == '#');
    int minDecimals = 0;
    for (char c : fracPart) minDecimals += c == '0';
    // A ',' anywhere before the point groups the integer digits in threes.
    bool thousands = intPart.find(',') != std::string_view::npos;

    bool negative = value < 0;
    std::string digits;
    int exp10 = 0;
    // Zero skips decimalDigits and stands as a single integer digit.
    if (value == 0) {
        digits = "0";
        exp10 = 1;
    } else {
        decimalDigits(value, digits, exp10);
    }
    // Place the digits: integer digits are digits[0..exp10), fraction after.
    std::string intDigits, fracDigits;
    // Digits before exp10 form the integer part. When exp10 passes the 15 digits, zeros fill the
    // rest, so 1e20 writes a 1 and 20 zeros.
    for (int k = 0; k < exp10 && k < static_cast<int>(digits.size()); ++k) intDigits += digits[k];
    for (int k = static_cast<int>(digits.size()); k < exp10; ++k) intDigits += '0';
    // A negative exp10 puts that many zeros after the point before the digits: 0.0025 has exp10
    // -2, so the fraction starts "0025".
    for (int k = exp10; k < 0; ++k) fracDigits += '0';
    for (int k = std::max(exp10, 0); k < static_cast<int>(digits.size()); ++k) fracDigits += digits[k];
    // Round half away from zero at `decimals`.
    bool roundUp = static_cast<int>(fracDigits.size()) > decimals && fracDigits[decimals] >= '5';
    fracDigits.resize(decimals, '0');
    if (roundUp) {
        std::string all = intDigits + fracDigits;
        int k = static_cast<int>(all.size()) - 1;
        while (k >= 0 && all[k] == '9') all[k--] = '0';
        if (k >= 0)
            all[k]++;
        else {
            all.insert(all.begin(), '1');
        }
        intDigits = all.substr(0, all.size() - decimals);
        fracDigits = all.substr(all.size() - decimals);
    }
    while (!intDigits.empty() && intDigits[0] == '0') intDigits.erase(0, 1);
    while (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(0, "0");
    // Trailing zeros beyond the '0' places go, so "0.##" writes 2.5 as "2.5".
    while (static_cast<int>(fracDigits.size()) > minDecimals && !fracDigits.empty() && fracDigits.back() == '0')
        fracDigits.pop_back();
    if (thousands) {
        // Commas go in from the right, every three digits: "1234567" becomes "1,234,567".
        for (int k = static_cast<int>(intDigits.size()) - 3; k > 0; k -= 3) intDigits.insert(k, ",");
    }
    // A value that rounds to all zeros gets no minus sign: -0.001 with "0.00" gives "0.00".
    bool zero = intDigits.find_first_not_of("0,") == std::string::npos &&
                fracDigits.find_first_not_of('0') == std::string::npos;
    std::string out = (negative && !zero) ? "-" : "";
    out += intDigits;
    // The point is written whenever the pattern has one, even when no fraction digits are left:
    // "0.##" writes 3 as "3.".
    if (point != std::string_view::npos) out += '.';
    out += fracDigits;
    return out;
}

std::string FormatText(std::string_view text, std::string_view pattern) {
    // Non-numeric text is returned unchanged. Numeric text is read strictly, so " 12 " is
    // formatted as 12.
    if (!IsNumeric(text)) return std::string(text);
    return Format(strictNumber(text), pattern);
}

long long roundToLong(double value) {
    // 9.2233720368547758e18 is 2 to the 63rd power, the first double outside long long's range.
    // NaN and anything at or beyond either end throw before the cast.
    if (std::isnan(value) || value >= 9.2233720368547758e18 || value < -9.2233720368547758e18)
        throw errors::overflow();
    // nearbyint follows the current rounding mode, which by default sends halves to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<long long>(std::nearbyint(value));
}

int roundToInt(double value) {
    long long v = roundToLong(value);
    // roundToLong has already thrown for anything outside long long, so this second check narrows
    // the range to int.
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) throw errors::overflow();
    return static_cast<int>(v);
}

short roundToShort(double value) {
    long long v = roundToLong(value);
    if (v > 32767 || v < -32768) throw errors::overflow();
    return static_cast<short>(v);
}

}  // namespace qlb
