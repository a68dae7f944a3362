#pragma once
#include <string>
#include <string_view>

namespace qlb {

class Control;
class Label;
class TextBox;
class CheckBox;
class OptionButton;

// A saved game file, one value per line, walked in its fixed order by the
// same code for writing and reading: each call writes the control's value
// as the next line, or reads the next line into the control.
//
// Lines end with CR LF. A value of its own never spans two lines: a line
// break (CR LF) inside a value is written as a lone LF and read back as
// CR LF. The ticker text at the end is written and read line by line.
class GameFile {
public:
    // A file to write.
    GameFile() = default;
    // A file to read, from its bytes.
    explicit GameFile(std::string_view bytes);

    bool reading() const { return reading_; }
    // The file's text so far (writing).
    const std::string& text() const { return out_; }

    // Reading: the next value; past the end of the file it throws
    // RuntimeError 62 "Input past end of file".
    std::string next();
    // Reading: whether `count` more lines are there.
    bool has(long long count) const;
    // Reading: how many lines are left.
    std::size_t remaining() const;
    // Writing: a value as the next line.
    void put(const std::string& value);
    // Writing: text written as it is, its own line breaks included.
    void putRaw(const std::string& text);

    // Both directions, by the encoding of the value.
    void text(TextBox& t);
    void caption(Label& l);
    void backColor(Control& c);
    void foreColor(Control& c);
    void enabled(Control& c);
    void visible(Control& c);
    void left(Control& c);
    void top(Control& c);
    void check(CheckBox& c);
    void option(OptionButton& o);
    void flag(bool& b);

private:
    bool reading_ = false;
    // Reading: the file's text and where its next line starts. Lines are cut
    // out as they are read, so a file of many short lines costs no more
    // memory than its text.
    std::string in_;
    std::size_t at_ = 0;
    std::size_t lineEnd(std::size_t at) const;
    std::string out_;
};

// Conversions of the file's values, strict: a text that does not convert
// throws RuntimeError 13 (type mismatch) or 6 (overflow).
int colourFromText(const std::string& text);
bool booleanFromText(const std::string& text);
float positionFromText(const std::string& text);
// A count line read as the reader reads it (the leading number, 0 for none),
// kept within what a file can hold, so that no count can overflow.
long long countFromText(const std::string& text);

}  // namespace qlb
