#include "savegame/GameFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "forms/Control.h"
#include "forms/Grid.h"
#include "forms/NumberText.h"
#include "forms/RuntimeError.h"
#include "forms/TextFile.h"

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
constexpr const char* kPosition = "a position in twips";

bool equalsIgnoringCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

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
    if (equalsIgnoringCase(t, "True")) return true;
    if (equalsIgnoringCase(t, "False")) return false;
    return strictNumber(t) != 0;
}

float positionFromText(const std::string& text) {
    double v = strictNumber(text);
    if (std::fabs(v) > std::numeric_limits<float>::max()) throw errors::overflow();
    return static_cast<float>(v);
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

GameFile::GameFile(std::string_view bytes, std::string name, Reading how)
    : reading_(true), checking_(how == Reading::Check), name_(std::move(name)), in_(decodeText(bytes)) {
    // A line runs to its CR LF or, the last one, to the end of the text; the
    // empty piece after a final CR LF is no line.
    for (std::size_t at = 0; at < in_.size(); ++lineCount_) {
        const std::size_t end = in_.find("\r\n", at);
        at = end == std::string::npos ? in_.size() : end + 2;
    }
    firstLoneLineEnd_ = firstLoneLineEnd(in_);
}

std::string GameFile::next(const char* what) {
    if (at_ >= lineCount_) throw errorAt(RuntimeError(62, "Input past end of file"), at_ + 1, what);
    const std::size_t end = std::min(in_.find("\r\n", pos_), in_.size());
    std::string line = in_.substr(pos_, end - pos_);
    pos_ = end + 2;
    ++at_;
    return line;
}

// The first line (1 for the first) holding a CR or an LF that is not part
// of a CR LF, and which of the two it is; 0 when there is none.
std::pair<std::size_t, char> GameFile::firstLoneLineEnd(const std::string& text) {
    std::size_t line = 1;
    for (std::size_t i = text.find_first_of("\r\n"); i != std::string::npos; i = text.find_first_of("\r\n", i + 2)) {
        if (text[i] == '\n' || i + 1 == text.size() || text[i + 1] != '\n') return {line, text[i]};
        ++line;
    }
    return {0, 0};
}

RuntimeError GameFile::errorAt(const RuntimeError& e, std::size_t line, const std::string& what) const {
    // A file whose line ends were converted to LF alone or CR alone (by a
    // tool that copies text files) reads its values into the wrong lines;
    // that is what is wrong with it, not the value the walk then stumbles
    // on. (An LF alone is also how a value's own line break is written, so
    // such a file is told apart only when its reading fails.)
    if (const auto [lone, end] = firstLoneLineEnd_; lone != 0 && lone <= line)
        return RuntimeError(321, "Invalid file format (" + (name_.empty() ? "" : name_ + ", ") + "line " +
                                     std::to_string(lone) + " ends with " + (end == '\n' ? "LF" : "CR") +
                                     " alone: every line of a saved game ends with CR LF)");
    std::string where = name_.empty() ? "" : name_ + ", ";
    where += "line " + std::to_string(line) + ": " + what + " was expected";
    if (line > lineCount_) where += ", but the file ends before it";
    return RuntimeError(e.number, e.description + " (" + where + ")");
}

RuntimeError GameFile::pastEnd(const std::string& what) const {
    return errorAt(RuntimeError(62, "Input past end of file"), lineCount_ + 1, what);
}

template <class Convert>
auto GameFile::converted(const char* what, Convert convert) {
    const std::size_t line = at_ + 1;
    const std::string text = next(what);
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
    if (!checking_) list.addItem(std::move(v));
}

void GameFile::numberItem(ListBox& list, const char* what) {
    std::string v = converted(what, [](const std::string& t) {
        strictNumber(t);
        return t;
    });
    if (!checking_) list.addItem(std::move(v));
}

void GameFile::cell(Grid& grid, int row, int col) {
    std::string v = next("a grid cell");
    if (!checking_) grid.setTextMatrix(row, col, v);
}

bool GameFile::has(long long count) const {
    return count <= 0 || static_cast<unsigned long long>(count) <= lineCount_ - at_;
}

void GameFile::put(const std::string& value) { out_ += escaped(value) + "\r\n"; }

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

void GameFile::numberText(TextBox& t) {
    const std::size_t line = at_ + 1;
    text(t);
    if (reading_) requireNumber(t, line);
}

void GameFile::numberCaption(Label& l) {
    const std::size_t line = at_ + 1;
    caption(l);
    if (reading_) requireNumber(l, line);
}

void GameFile::requireNumber(const Control& holder, std::size_t line) const {
    try {
        strictNumber(value(holder));
    } catch (const RuntimeError& e) {
        throw errorAt(e, line, "a number");
    }
}

void GameFile::backColor(Control& c) {
    if (reading_) {
        const int v = converted("a colour number", colourFromText);
        if (!checking_) c.setBackColor(v);
    } else
        put(std::to_string(c.backColor()));
}

void GameFile::foreColor(Control& c) {
    if (reading_) {
        const int v = converted("a colour number", colourFromText);
        if (!checking_) c.setForeColor(v);
    } else
        put(std::to_string(c.foreColor()));
}

void GameFile::enabled(Control& c) {
    if (reading_) {
        const bool v = converted(kBoolean, booleanFromText);
        if (!checking_) c.setEnabled(v);
    } else
        put(c.enabled() ? "True" : "False");
}

void GameFile::visible(Control& c) {
    if (reading_) {
        const bool v = converted(kBoolean, booleanFromText);
        if (!checking_) c.setVisible(v);
    } else
        put(c.visible() ? "True" : "False");
}

void GameFile::left(Control& c) {
    if (reading_) {
        const float v = converted(kPosition, positionFromText);
        if (!checking_) c.setLeft(v);
    } else
        put(numberTextSingle(c.left()));
}

void GameFile::top(Control& c) {
    if (reading_) {
        const float v = converted(kPosition, positionFromText);
        if (!checking_) c.setTop(v);
    } else
        put(numberTextSingle(c.top()));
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
