/*
 * Tests for the number text routines. Format and FormatText write a number through a digit
 * pattern, numberText shows one in at most 15 significant digits, and Val reads the number a text
 * begins with. strictNumber instead needs the whole text to be a number. HoldsAsShown tells
 * whether a value's shown form reads back, and roundToInt and roundToShort convert with their own
 * rounding. A bad input ends as a RuntimeError whose number the tests check.
 */
#include <gtest/gtest.h>

#include <limits>

#include "forms/NumberText.h"
#include "forms/RuntimeError.h"

using namespace qlb;

// Rounding works on the decimal form, not the binary value. As a double, .285 lies just under the
// half, yet it gives ".29", and -0.285 gives "-.29". A carry runs through every digit: 0.9996 with
// ".000" becomes "1.000". "#" writes no leading zero (0.2857 gives ".286"), while "0.00" keeps
// every integer digit ("1234.50").
TEST(Format, PatternsRoundHalfAwayFromZeroOnTheDecimalForm) {
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {.285, ".00", ".29"},        {1, "#.000", "1.000"},     {0.2857, "#.000", ".286"},
        {1, ".000", "1.000"},        {0.3, "#.000", ".300"},    {0, ".00", ".00"},
        {3.456, "#.00", "3.46"},     {12, "#.00", "12.00"},     {2.5, "0", "3"},
        {0.4, "0", "0"},             {1, ".000000", "1.000000"}, {0.1234565, ".000000", ".123457"},
        {-0.285, ".00", "-.29"},     {0.9996, ".000", "1.000"},  {4.33 - 2.67, ".00", "1.66"},
        {0.125, ".00", ".13"},       {1.005, "#.00", "1.01"},    {1234.5, "0.00", "1234.50"},
    };
    // Streaming the value and pattern names the case that failed.
    for (const auto& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

// Text that is no number, the empty text included, comes back unchanged. Numeric text is formatted
// as Format formats it.
TEST(Format, TextArgumentsKeepNonNumbers) {
    EXPECT_EQ(FormatText("", ".000"), "");
    EXPECT_EQ(FormatText("abc", ".000"), "abc");
    EXPECT_EQ(FormatText(".2857", ".000"), ".286");
}

// 1/3 stops at fifteen 3s, and the binary tails of 4.33-2.67 and 0.1+0.2 fall away. From 1e15 up,
// and at 0.00001, the form switches to an exponent of at least two digits ("E-05").
TEST(NumberText, FifteenSignificantDigits) {
    struct Case {
        double value;
        const char* expected;
    } cases[] = {
        {285, "285"}, {204.082, "204.082"}, {1.0 / 3, "0.333333333333333"}, {4.33 - 2.67, "1.66"},
        {-2.5, "-2.5"}, {0, "0"}, {1e15, "1E+15"}, {0.00001, "1E-05"}, {0.1 + 0.2, "0.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.expected) << c.value;
    EXPECT_EQ(numberTextSingle(0.1f + 0.2f), "0.3");
    EXPECT_EQ(numberText(42), "42");
}

// Spaces inside the number are skipped ("1 2" reads 12), and "&H10" reads as hexadecimal 16.
// Reading stops at the first character that cannot continue the number: "2.5.6" gives 2.5 and
// "1,000" gives 1. Empty or non-numeric text gives 0.
TEST(Val, LeadingNumberOfTheText) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0}, {"abc", 0}, {"12abc", 12}, {"  3.5", 3.5}, {".285", 0.285}, {"-7", -7},
        {"1 2", 12}, {"&H10", 16}, {"1e3", 1000}, {"2.5.6", 2.5}, {"1,000", 1}, {"+4", 4},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << c.text;
}

// A number too large for a double overflows in both readers; one only too
// close to 0 to hold reads as 0, as a smaller step toward 0 reads as
// written.
TEST(NumberReading, TooLargeOverflowsTooSmallReadsAsZero) {
    // 401 digits, far past the largest double.
    const std::string manyDigits = "1" + std::string(400, '0');
    struct Case {
        std::string text;
        double expected;
    } cases[] = {
        {"1e-999", 0},        {"-1e-999", 0},     {"1E-400", 0},          {".00001e-320", 0},
        {"123e-330", 0},      {"1e-310", 1e-310}, {"0.001e310", 1e307},   {"1e-99999999999999999999", 0},
        {"1.7E308", 1.7e308}, {"0e99999", 0},     {"-1e-999abc", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << c.text;
        // strictNumber is checked only on texts that are wholly a number, so "-1e-999abc" is
        // tested through Val alone.
        if (IsNumeric(c.text)) {
            EXPECT_DOUBLE_EQ(strictNumber(c.text), c.expected) << c.text;
        }
    }
    // The digits before the exponent count too. "0.1e310" overflows, while "0.001e310" in the
    // table above reads as 1e307.
    for (const std::string& big : {std::string("1E400"), std::string("-1E400"), std::string("1e99999999999999999999"),
                                   manyDigits, std::string("0.1e310"), std::string("1E400abc")}) {
        try {
            Val(big);
            ADD_FAILURE() << "read '" << big << "'";
        } catch (const RuntimeError& e) {
            // Overflow is error number 6 for Val.
            EXPECT_EQ(e.number, 6) << big;
        }
        if (IsNumeric(big)) {
            EXPECT_THROW(strictNumber(big), RuntimeError) << big;
        }
    }
}

// The largest numbers show in 15 digits as a number past the largest
// ("1.79769313486232E+308"), which no reader takes back; the next below
// them, and everything else a reader gives, shows as a number that reads.
TEST(NumberReading, HoldsAsShownUnlessItsShownFormOverflows) {
    struct Case {
        const char* text;
        bool holds;
    } cases[] = {
        {"1.7976931348623157e308", false}, {"-1.7976931348623157e308", false}, {"1.7976931348623155e308", false},
        {"-1.7976931348623153e308", false}, {"1.797693134862315e308", true},   {"-1.797693134862315e308", true},
        {"1.79769313486231e308", true},     {"1E308", true},                   {"0", true},
        {"-0", true},                       {"1e-999", true},                  {"4.9e-324", true},
        {".285", true},
    };
    // 1.7976931348623155e308 reads as the largest double. Its 15-digit form,
    // 1.79769313486232E+308, lies past that largest double, so it does not hold. Infinity and NaN
    // never hold.
    for (const auto& c : cases) EXPECT_EQ(HoldsAsShown(Val(c.text)), c.holds) << c.text;
    EXPECT_FALSE(HoldsAsShown(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(HoldsAsShown(std::numeric_limits<double>::quiet_NaN()));
}

// Surrounding spaces are allowed, but a bare sign, a bare point, blank text or trailing text each
// raise error 13, "Type mismatch".
TEST(StrictNumber, WholeTextMustBeANumber) {
    EXPECT_DOUBLE_EQ(strictNumber(" 3 "), 3);
    EXPECT_DOUBLE_EQ(strictNumber("-.5"), -0.5);
    EXPECT_DOUBLE_EQ(strictNumber("1E2"), 100);
    for (const char* bad : {"", " ", "abc", "12abc", "1 2", "-", "."}) {
        try {
            strictNumber(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, 13);
            EXPECT_EQ(e.description, "Type mismatch");
        }
    }
}

// Unlike Format, these round halves to even: 2.5 gives 2 and 3.5 gives 4. A value outside a
// short's range, such as 40000, raises an error rather than wrapping.
TEST(Rounding, ConversionsRoundHalvesToEvenAndOverflow) {
    EXPECT_EQ(roundToInt(2.5), 2);
    EXPECT_EQ(roundToInt(3.5), 4);
    EXPECT_EQ(roundToShort(1440.4), 1440);
    EXPECT_THROW(roundToShort(40000), RuntimeError);
}
