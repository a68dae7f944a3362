#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "field/Field.h"
#include "forms/RuntimeError.h"

namespace qlb {

class Control;
class Label;
class TextBox;
class CheckBox;
class OptionButton;
class ListBox;
class Grid;

// A saved game file, one value per line, walked in its fixed order by the
// same code for writing and reading: each call writes the control's value
// as the next line, or reads the next line into the control.
//
// Lines end with CR LF. A value of its own never spans two lines: a line
// break (CR LF) inside a value is written as a lone LF and read back as
// CR LF. The ticker text at the end is written and read line by line.
// Every value is text as the game holds it, UTF-8. A file that is not valid
// UTF-8 is read in the letters its reader gives (Letters).
//
// A file is read twice: first to check it, then to apply it. Checking
// walks every line with the conversions of applying, but touches no
// window, so a file found bad leaves the game as it was. Every error met
// while reading names the file, the line and what was expected there.
class GameFile {
public:
    // The most characters a line holds. The longest values the game writes
    // are lines of play-by-play naming a few players, and a team file's
    // fields are short (kLongestField); a longer value would be copied
    // into the play-by-play and the box score at every play, and soon make
    // a saved game too large to load again.
    static constexpr std::size_t kLongestValue = 4096;

    enum class Reading { Apply, Check };
    // How a file that is not valid UTF-8 reads: line by line, each line
    // kept when it is valid UTF-8 (decodeTextByLine), for a file of UTF-8
    // lines with one of other bytes, as an earlier version wrote a file's
    // name; or whole as Windows-1252 (decodeText), for a file written so
    // throughout, of which a line can happen to be valid UTF-8 as well.
    enum class Letters { ByLine, Windows1252 };

    // A file to write.
    GameFile() = default;
    // A file to read, from its bytes; `name` is the file's name in messages.
    explicit GameFile(std::string_view bytes, std::string name = "", Reading how = Reading::Apply,
                      Letters letters = Letters::ByLine);

    bool reading() const { return reading_; }
    // Reading, only to check: the walk leaves every window alone.
    bool checking() const { return checking_; }
    // The file's text so far (writing).
    const std::string& text() const { return out_; }

    // Reading: the next value; past the end of the file it throws
    // RuntimeError 62 "Input past end of file", and a line longer than
    // kLongestValue 380. `what` says what the line should hold, for the
    // message.
    std::string next(const char* what = "a value");
    // Reading: whether `count` more lines are there.
    bool has(long long count) const;
    // Reading: the lines (1 for the first) whose bytes are not valid UTF-8,
    // and the letters the file is read in.
    const std::vector<std::size_t>& linesNotUtf8() const { return linesNotUtf8_; }
    Letters letters() const { return letters_; }
    // Writing: a value as the next line.
    void put(const std::string& value);
    // Whether a value written as a line reads back as itself. Its CR LFs
    // are written as LFs alone and read back so; an LF alone of its own
    // would come back as CR LF, and a CR before a CR LF would end the line
    // there and move every later value down a line.
    static bool readsBack(const std::string& value);
    // Writing: text written as it is, its own line breaks included.
    void putRaw(const std::string& text);

    // Both directions, by the encoding of the value.
    void text(TextBox& t);
    void caption(Label& l);
    // A caption that keeps line breaks of its own, as the play's narration
    // does: read, its LFs alone are those, no sign of a converted file.
    void narration(Label& l);
    // A caption that names a file: its name's own line breaks are written
    // in its line as the name holds them (a CR LF as an LF alone, a CR
    // alone as itself), and read so, no sign of a converted file.
    void fileName(Label& l);
    // A text or caption that the play reads as a number: refused unless the
    // whole value is one that holds as shown, since a play would stop on
    // it; and with `fits`, unless the number is one the play can go on with
    // (`what` says which).
    void numberText(TextBox& t, const char* what = "a number", bool (*fits)(double) = nullptr);
    void numberCaption(Label& l, const char* what = "a number", bool (*fits)(double) = nullptr);
    // A value the game reads by its leading number, as words and blanks
    // read as 0: refused unless a number can hold that number as shown
    // (HoldsAsShown), since the play that reads it would stop on it. `what`
    // says what the line holds.
    static constexpr const char* kReadAsNumber = "a value read as a number, one that a number can hold as shown,";
    void number(TextBox& t, const char* what = kReadAsNumber);
    void number(Label& l, const char* what = kReadAsNumber);
    // These two give the value written or read, for the checks of values
    // that other lines contradict; a colour read is kept as its number's
    // text, with its line.
    int backColor(Control& c);
    void foreColor(Control& c);
    bool enabled(Control& c);
    void visible(Control& c);
    // A marker's place, within its range.
    void left(Control& c, PositionRange range);
    void top(Control& c, PositionRange range);
    // A ball's place, Left then Top, within kFarthestBallTwips.
    void ballPlace(Control& c);
    void check(CheckBox& c);
    void option(OptionButton& o);
    void flag(bool& b);

    // Reading: the next line appended to the list, or a grid cell set from it.
    void item(ListBox& list, const char* what);
    // The same for an item that the play reads as a number, one that holds
    // as shown.
    void numberItem(ListBox& list, const char* what);
    // A value read, and its line (1 for the first).
    struct Read {
        std::string value;
        std::size_t line = 0;
    };
    Read cell(Grid& grid, int row, int col);
    // The same for a cell read as a number, checked as `number` checks.
    Read numberCell(Grid& grid, int row, int col);
    // Reading: the value read into a text box, label or option button
    // earlier in the file (while checking, the control itself still holds
    // its old value).
    const std::string& value(const Control& holder) const;
    // Reading: the line that value came from (1 for the first).
    std::size_t lineOf(const Control& holder) const;
    // Reading: the items read into a list so far, in file order.
    const std::vector<Read>& itemsOf(const ListBox& list) const;
    // Reading: that value as the count of a block (a whole number, `least`
    // or more); `what` names what it counts, for the message.
    long long count(const Control& holder, const char* what, long long least = 0) const;
    // An error about the line `line` (1 for the first), naming the file and
    // what was expected there.
    RuntimeError errorAt(const RuntimeError& e, std::size_t line, const std::string& what) const;
    // Reading: the error of a block that the rest of the file cannot hold.
    RuntimeError pastEnd(const std::string& what) const;

private:
    template <class Convert>
    auto converted(const std::string& what, Convert convert);
    void record(const Control& c, std::string value);
    const Read& readInto(const Control& holder) const;
    struct LineEnds {
        std::size_t pairs = 0, lone = 0, firstLoneLine = 0;
        char firstLone = 0;
    };
    // The lines whose line ends other than CR LF are a value's own line
    // breaks: LFs alone on `ownLf`, LFs and CRs alone on `ownAny`.
    static LineEnds lineEnds(const std::string& text, const std::vector<std::size_t>& ownLf,
                             const std::vector<std::size_t>& ownAny);
    void requireNumber(const Control& holder, std::size_t line, const char* what, bool (*fits)(double)) const;
    void requireReadable(const std::string& value, std::size_t line, const char* what) const;
    void recordItem(const ListBox& list, const std::string& value);

    bool reading_ = false;
    bool checking_ = false;
    std::string name_;
    // Reading: the file's text, how many lines it holds, and where the next
    // line starts. Lines are cut out as they are read, so a file of many
    // short lines costs no more memory than its text.
    std::string in_;
    std::size_t lineCount_ = 0;
    std::size_t pos_ = 0;
    std::size_t at_ = 0;
    bool utf16WithoutMark_ = false;
    Letters letters_ = Letters::ByLine;
    std::vector<std::size_t> linesNotUtf8_;
    std::vector<std::size_t> ownLineBreaks_;   // a narration's: LFs alone
    std::vector<std::size_t> ownNameBreaks_;   // a file name's: LFs and CRs alone
    std::string out_;
    std::unordered_map<const Control*, Read> read_;
    std::unordered_map<const Control*, std::vector<Read>> items_;
};

// Conversions of the file's values, strict: a text that does not convert
// throws RuntimeError 13 (type mismatch) or 6 (overflow).
int colourFromText(const std::string& text);
// A check box value: 0 clear, 1 set, 2 greyed; any other number throws
// RuntimeError 5 (invalid procedure call), as the check box does.
short checkFromText(const std::string& text);
bool booleanFromText(const std::string& text);
// A count line: a whole number, 0 or more, within what a file can hold;
// anything else throws RuntimeError 13 (type mismatch) or 6 (overflow).
long long countFromText(const std::string& text);

}  // namespace qlb
