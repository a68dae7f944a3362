#pragma once
#include <string>
#include <vector>

#include "forms/Control.h"

namespace qlb {

// A read-only rich text: plain text whose characters carry colours. The
// text, the selection and the selection's colour are what the game uses;
// the colours are kept as runs over the text. Replacing the text keeps the
// colours of the part that did not change; new characters take the colour
// of the character before them (the fore colour at the start), as typing
// into a rich text does. Positions, lengths and runs count characters, not
// the bytes of the UTF-8 text, as the control does.
class RichTextBox : public TextBox {
public:
    RichTextBox(Form& f, std::string name, int index = -1);

    // Replaces the text; Change runs inside the assignment on a real change.
    void setText(std::string v);
    using TextBox::text;

    int selStart() const;
    int selLength() const;
    // Both are clamped to the text, as the control clamps them.
    void setSelStart(int v);
    void setSelLength(int v);
    // The colour of the selection's first character (the fore colour for an
    // empty text); setting it colours every selected character.
    Colour selColor() const;
    void setSelColor(Colour c);

    // Lines separated by line breaks; an empty text has none.
    int lineCount() const;

    struct Run {
        int start = 0, length = 0;
        Colour colour = 0;
        bool operator==(const Run&) const = default;
    };
    std::vector<Run> runs() const;

    void captureDesign() override;
    void restoreDesign() override;
    std::any state() const override;
    void setState(const std::any& a) override;

protected:
    void takeOwn(const std::any& from, Properties properties, int part) override;

private:
    void sync() const;
    mutable std::vector<Colour> colours_;  // one per character of the text
    std::vector<Colour> dColours_;
    int selStart_ = 0, selLength_ = 0;
};

}  // namespace qlb
