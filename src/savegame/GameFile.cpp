#include "savegame/GameFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "forms/Control.h"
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

long long countFromText(const std::string& text) {
    const double v = Val(text);
    if (!(v > 0)) return 0;
    if (v > 1e12) return 1'000'000'000'000LL;
    return static_cast<long long>(v);
}

GameFile::GameFile(std::string_view bytes) : reading_(true), in_(decodeText(bytes)) {}

// A line runs to its CR LF or, the last one, to the end of the text; the
// empty piece after a final CR LF is no line.
std::size_t GameFile::lineEnd(std::size_t at) const { return std::min(in_.find("\r\n", at), in_.size()); }

std::string GameFile::next() {
    if (at_ >= in_.size()) throw RuntimeError(62, "Input past end of file");
    const std::size_t end = lineEnd(at_);
    std::string line = in_.substr(at_, end - at_);
    at_ = end + 2;
    return line;
}

bool GameFile::has(long long count) const {
    std::size_t at = at_;
    for (long long k = 0; k < count; ++k, at = lineEnd(at) + 2)
        if (at >= in_.size()) return false;
    return true;
}

std::size_t GameFile::remaining() const {
    std::size_t n = 0;
    for (std::size_t at = at_; at < in_.size(); at = lineEnd(at) + 2) ++n;
    return n;
}

void GameFile::put(const std::string& value) { out_ += escaped(value) + "\r\n"; }

void GameFile::putRaw(const std::string& text) { out_ += text; }

void GameFile::text(TextBox& t) {
    if (reading_)
        t.setText(unescaped(next()));
    else
        put(t.text());
}

void GameFile::caption(Label& l) {
    if (reading_)
        l.setCaption(unescaped(next()));
    else
        put(l.caption());
}

void GameFile::backColor(Control& c) {
    if (reading_)
        c.setBackColor(colourFromText(next()));
    else
        put(std::to_string(c.backColor()));
}

void GameFile::foreColor(Control& c) {
    if (reading_)
        c.setForeColor(colourFromText(next()));
    else
        put(std::to_string(c.foreColor()));
}

void GameFile::enabled(Control& c) {
    if (reading_)
        c.setEnabled(booleanFromText(next()));
    else
        put(c.enabled() ? "True" : "False");
}

void GameFile::visible(Control& c) {
    if (reading_)
        c.setVisible(booleanFromText(next()));
    else
        put(c.visible() ? "True" : "False");
}

void GameFile::left(Control& c) {
    if (reading_)
        c.setLeft(positionFromText(next()));
    else
        put(numberTextSingle(c.left()));
}

void GameFile::top(Control& c) {
    if (reading_)
        c.setTop(positionFromText(next()));
    else
        put(numberTextSingle(c.top()));
}

void GameFile::check(CheckBox& c) {
    if (reading_)
        c.setValue(roundToShort(strictNumber(next())));
    else
        put(std::to_string(c.value()));
}

void GameFile::option(OptionButton& o) {
    if (reading_)
        o.setValue(booleanFromText(next()));
    else
        put(o.value() ? "True" : "False");
}

void GameFile::flag(bool& b) {
    if (reading_)
        b = booleanFromText(next());
    else
        put(b ? "True" : "False");
}

}  // namespace qlb
