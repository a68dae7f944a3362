#include "savegame/GameFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "field/Field.h"
#include "forms/Control.h"
#include "forms/Grid.h"
#include "forms/NumberText.h"
#include "forms/RuntimeError.h"
#include "forms/TextFile.h"
#include "forms/LetterCase.h"

namespace qlb {
namespace {

std::string escaped(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value.compare(i, 2, "\r\n") == 0) {
            out += '\n';
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

std::string unescaped(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

constexpr const char* kBoolean = "True or False";

float ballPosition(const std::string& text) { return PositionFromText(text, kFarthestBallTwips); }

}  // namespace

int colourFromText(const std::string& text) {
    long long v = roundToLong(strictNumber(text));
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw errors::overflow();
    return static_cast<int>(v);
}

bool booleanFromText(const std::string& text) {
    std::string t = text;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    while (!t.empty() && t.front() == ' ') t.erase(t.begin());
    if (sameIgnoringCase(t, "True")) return true;
    if (sameIgnoringCase(t, "False")) return false;
    return strictNumber(t) != 0;
}

short checkFromText(const std::string& text) {
    const short v = roundToShort(strictNumber(text));
    if (v < 0 || v > 2) throw errors::invalidCall();
    return v;
}

long long countFromText(const std::string& text) {
    const double v = strictNumber(text);
    if (!(v >= 0) || v != std::floor(v)) throw errors::typeMismatch();
    if (v > 1e12) throw errors::overflow();
    return static_cast<long long>(v);
}

GameFile::GameFile(std::string_view bytes, std::string name, Reading how, Letters letters)
    : reading_(true), checking_(how == Reading::Check), name_(std::move(name)),
      in_(letters == Letters::ByLine ? decodeTextByLine(bytes) : decodeText(bytes)),
      utf16WithoutMark_(isUtf16WithoutMark(bytes)), letters_(letters) {
    // Line ends are ASCII in every 8-bit text, so the file's lines are the
    // same whatever letters it is read in. (UTF-16 with its mark reads the
    // same in both.)
    if (!isValidUtf8(bytes))
        for (std::size_t at = 0, line = 1; at < bytes.size(); ++line) {
            const std::size_t end = std::min(bytes.find("\r\n", at), bytes.size());
            if (!isValidUtf8(bytes.substr(at, end - at))) linesNotUtf8_.push_back(line);
            at = end + 2;
        }
    // A line runs to its CR LF or, the last one, to the end of the text; the
    // empty piece after a final CR LF is no line.
    for (std::size_t at = 0; at < in_.size(); ++lineCount_) {
        const std::size_t end = in_.find("\r\n", at);
        at = end == std::string::npos ? in_.size() : end + 2;
    }
}

std::string GameFile::next(const char* what) {
    if (at_ >= lineCount_) throw errorAt(RuntimeError(62, "Input past end of file"), at_ + 1, what);
    const std::size_t end = std::min(in_.find("\r\n", pos_), in_.size());
    std::string line = in_.substr(pos_, end - pos_);
    pos_ = end + 2;
    ++at_;
    // Characters, not bytes: the continuation bytes of UTF-8 are not counted.
    const auto characters = static_cast<std::size_t>(
        std::count_if(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    if (characters > kLongestValue)
        throw errorAt(RuntimeError(380, "Invalid property value"), at_,
                      "a value of at most " + std::to_string(kLongestValue) + " characters, not " +
                          std::to_string(characters) + ",");
    return line;
}

// The line ends other than CR LF: how many, and the first line (1 for the
// first) holding one and which it is (0 when there is none); and how many
// CR LF there are.
GameFile::LineEnds GameFile::lineEnds(const std::string& text, const std::vector<std::size_t>& ownLf,
                                      const std::vector<std::size_t>& ownAny) {
    const auto holds = [](const std::vector<std::size_t>& lines, std::size_t line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    LineEnds ends;
    for (std::size_t i = text.find_first_of("\r\n"); i != std::string::npos; i = text.find_first_of("\r\n", i + 1)) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++ends.pairs;
            ++i;
            continue;
        }
        if ((text[i] == '\n' && holds(ownLf, ends.pairs + 1)) || holds(ownAny, ends.pairs + 1)) continue;
        if (ends.lone++ == 0) {
            ends.firstLone = text[i];
            ends.firstLoneLine = ends.pairs + 1;
        }
    }
    return ends;
}

RuntimeError GameFile::errorAt(const RuntimeError& e, std::size_t line, const std::string& what) const {
    const std::string file = name_.empty() ? "" : name_ + ", ";
    // UTF-16 text has a NUL byte beside every letter: read as 8-bit text it
    // holds no line the walk expects, and that is what is wrong with it.
    if (utf16WithoutMark_)
        return RuntimeError(321, "Invalid file format (" + (name_.empty() ? "" : name_ + ": ") +
                                     "UTF-16 text without a byte-order mark: a saved game is 8-bit text, or UTF-16 "
                                     "with its mark)");
    // A file whose line ends were converted to LF alone or CR alone (by a
    // tool that copies text files), whole or in part, reads its values into
    // the wrong lines; that is what is wrong with it, not the value the
    // walk then stumbles on. An LF alone is also how a value's own line
    // break is written, and a file's name keeps its CR alone: those in a
    // narration or a park's name read are none of them, and a file of CR LF
    // lines that ends too early was cut short, whatever values before its
    // end hold.
    const LineEnds ends = lineEnds(in_, ownLineBreaks_, ownNameBreaks_);
    const bool converted = ends.lone > ends.pairs || line <= lineCount_;
    if (ends.lone > 0 && ends.firstLoneLine <= line && converted)
        return RuntimeError(321, "Invalid file format (" + file + "line " + std::to_string(ends.firstLoneLine) +
                                     " ends with " + (ends.firstLone == '\n' ? "LF" : "CR") +
                                     " alone: every line of a saved game ends with CR LF)");
    std::string where = file + "line " + std::to_string(line) + ": " + what + " was expected";
    if (line > lineCount_) where += ", but the file ends before it";
    return RuntimeError(e.number, e.description + " (" + where + ")");
}

RuntimeError GameFile::pastEnd(const std::string& what) const {
    return errorAt(RuntimeError(62, "Input past end of file"), lineCount_ + 1, what);
}

template <class Convert>
auto GameFile::converted(const std::string& what, Convert convert) {
    const std::size_t line = at_ + 1;
    const std::string text = next(what.c_str());
    try {
        return convert(text);
    } catch (const RuntimeError& e) {
        throw errorAt(e, line, what);
    }
}

void GameFile::record(const Control& c, std::string value) { read_[&c] = Read{std::move(value), at_}; }

const GameFile::Read& GameFile::readInto(const Control& holder) const {
    const auto found = read_.find(&holder);
    if (found == read_.end()) throw errors::invalidCall();  // the walk asks for a value before its line
    return found->second;
}

const std::string& GameFile::value(const Control& holder) const { return readInto(holder).value; }

std::size_t GameFile::lineOf(const Control& holder) const { return readInto(holder).line; }

const std::vector<GameFile::Read>& GameFile::itemsOf(const ListBox& list) const {
    static const std::vector<Read> none;
    const auto found = items_.find(&list);
    return found == items_.end() ? none : found->second;
}

void GameFile::recordItem(const ListBox& list, const std::string& value) { items_[&list].push_back({value, at_}); }

long long GameFile::count(const Control& holder, const char* what, long long least) const {
    try {
        const long long n = countFromText(value(holder));
        if (n < least) throw RuntimeError(380, "Invalid property value");
        return n;
    } catch (const RuntimeError& e) {
        throw errorAt(e, lineOf(holder), what);
    }
}

void GameFile::item(ListBox& list, const char* what) {
    std::string v = next(what);
    recordItem(list, v);
    if (!checking_) list.addItem(std::move(v));
}

void GameFile::numberItem(ListBox& list, const char* what) {
    std::string v = converted(what, [](const std::string& t) {
        if (!HoldsAsShown(strictNumber(t))) throw errors::overflow();
        return t;
    });
    recordItem(list, v);
    if (!checking_) list.addItem(std::move(v));
}

GameFile::Read GameFile::cell(Grid& grid, int row, int col) {
    std::string v = next("a grid cell");
    if (!checking_) grid.setTextMatrix(row, col, v);
    return {std::move(v), at_};
}

GameFile::Read GameFile::numberCell(Grid& grid, int row, int col) {
    Read read = cell(grid, row, col);
    if (reading_) requireReadable(read.value, read.line, kReadAsNumber);
    return read;
}

bool GameFile::has(long long count) const {
    return count <= 0 || static_cast<unsigned long long>(count) <= lineCount_ - at_;
}

void GameFile::put(const std::string& value) { out_ += escaped(value) + "\r\n"; }

bool GameFile::readsBack(const std::string& value) {
    const std::string line = escaped(value);
    return line.find("\r\n") == std::string::npos && unescaped(line) == value;
}

void GameFile::putRaw(const std::string& text) { out_ += text; }

void GameFile::text(TextBox& t) {
    if (reading_) {
        record(t, unescaped(next()));
        if (!checking_) t.setText(read_[&t].value);
    } else
        put(t.text());
}

void GameFile::caption(Label& l) {
    if (reading_) {
        record(l, unescaped(next()));
        if (!checking_) l.setCaption(read_[&l].value);
    } else
        put(l.caption());
}

void GameFile::narration(Label& l) {
    caption(l);
    if (reading_) ownLineBreaks_.push_back(at_);
}

void GameFile::fileName(Label& l) {
    caption(l);
    if (reading_) ownNameBreaks_.push_back(at_);
}

void GameFile::numberText(TextBox& t, const char* what, bool (*fits)(double)) {
    const std::size_t line = at_ + 1;
    text(t);
    if (reading_) requireNumber(t, line, what, fits);
}

void GameFile::numberCaption(Label& l, const char* what, bool (*fits)(double)) {
    const std::size_t line = at_ + 1;
    caption(l);
    if (reading_) requireNumber(l, line, what, fits);
}

void GameFile::number(TextBox& t, const char* what) {
    const std::size_t line = at_ + 1;
    text(t);
    if (reading_) requireReadable(value(t), line, what);
}

void GameFile::number(Label& l, const char* what) {
    const std::size_t line = at_ + 1;
    caption(l);
    if (reading_) requireReadable(value(l), line, what);
}

// The game shows what it reads as a number in 15 digits, at a card, a
// tally or the next save: a number whose shown form no number holds stops
// the next reader, as one no number holds stops the first.
void GameFile::requireReadable(const std::string& value, std::size_t line, const char* what) const {
    try {
        if (!HoldsAsShown(Val(value))) throw errors::overflow();
    } catch (const RuntimeError& e) {
        throw errorAt(e, line, what);
    }
}

void GameFile::requireNumber(const Control& holder, std::size_t line, const char* what, bool (*fits)(double)) const {
    try {
        const double v = strictNumber(value(holder));
        if (!HoldsAsShown(v)) throw errors::overflow();
        if (fits && !fits(v)) throw RuntimeError(380, "Invalid property value");
    } catch (const RuntimeError& e) {
        throw errorAt(e, line, what);
    }
}

int GameFile::backColor(Control& c) {
    if (!reading_) {
        put(std::to_string(c.backColor()));
        return c.backColor();
    }
    const int v = converted("a colour number", colourFromText);
    record(c, std::to_string(v));
    if (!checking_) c.setBackColor(v);
    return v;
}

void GameFile::foreColor(Control& c) {
    if (reading_) {
        const int v = converted("a colour number", colourFromText);
        if (!checking_) c.setForeColor(v);
    } else
        put(std::to_string(c.foreColor()));
}

bool GameFile::enabled(Control& c) {
    if (!reading_) {
        put(c.enabled() ? "True" : "False");
        return c.enabled();
    }
    const bool v = converted(kBoolean, booleanFromText);
    if (!checking_) c.setEnabled(v);
    return v;
}

void GameFile::visible(Control& c) {
    if (reading_) {
        const bool v = converted(kBoolean, booleanFromText);
        if (!checking_) c.setVisible(v);
    } else
        put(c.visible() ? "True" : "False");
}

void GameFile::left(Control& c, PositionRange range) {
    if (reading_) {
        const float v = converted(range.expected(), [range](const std::string& t) { return PositionFromText(t, range); });
        if (!checking_) c.setLeft(v);
    } else
        put(numberTextSingle(c.left()));
}

void GameFile::top(Control& c, PositionRange range) {
    if (reading_) {
        const float v = converted(range.expected(), [range](const std::string& t) { return PositionFromText(t, range); });
        if (!checking_) c.setTop(v);
    } else
        put(numberTextSingle(c.top()));
}

void GameFile::ballPlace(Control& c) {
    if (reading_) {
        const float left = converted(kBallPositionExpected, ballPosition);
        const float top = converted(kBallPositionExpected, ballPosition);
        if (checking_) return;
        c.setLeft(left);
        c.setTop(top);
    } else {
        put(numberTextSingle(c.left()));
        put(numberTextSingle(c.top()));
    }
}

void GameFile::check(CheckBox& c) {
    if (reading_) {
        const short v = converted("a check box value, 0, 1 or 2", checkFromText);
        if (!checking_) c.setValue(v);
    } else
        put(std::to_string(c.value()));
}

void GameFile::option(OptionButton& o) {
    if (reading_) {
        const bool v = converted(kBoolean, booleanFromText);
        record(o, v ? "True" : "False");
        if (!checking_) o.setValue(v);
    } else
        put(o.value() ? "True" : "False");
}

void GameFile::flag(bool& b) {
    if (reading_) {
        const bool v = converted(kBoolean, booleanFromText);
        if (!checking_) b = v;
    } else
        put(b ? "True" : "False");
}

}  // namespace qlb
