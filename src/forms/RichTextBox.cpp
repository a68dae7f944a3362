/*
 * Keeps one colour per character beside a TextBox's text, so that colours, the selection and runs
 * all count characters of the UTF-8 text. Each reader of the colours first calls sync, which fits
 * colours_ to the current character count, so text written through the plain text box gets its
 * colours lazily. setText keeps the colours of the unchanged prefix. state, setState and takeOwn
 * carry the colours and the selection together with the base text box's state.
 */
#include "forms/RichTextBox.h"

#include <algorithm>

#include "forms/Utf8.h"

namespace qlb {

RichTextBox::RichTextBox(Form& f, std::string name, int index) : TextBox(f, std::move(name), index) {
    multiLine = true;
    locked = true;
}

// Writes made through the plain text box bypass the colours: they take the
// colour of the last coloured character.
void RichTextBox::sync() const {
    const std::size_t size = static_cast<std::size_t>(charCount(text()));
    // A longer text repeats the last colour, or the fore colour when there is none yet; a shorter
    // one cuts the tail off.
    if (colours_.size() == size) return;
    const Colour carried = colours_.empty() ? foreColor() : colours_.back();
    colours_.resize(size, carried);
}

void RichTextBox::setText(std::string v) {
    sync();
    const std::string& old = text();
    if (old == v) return;
    std::size_t same = 0;
    const std::size_t limit = std::min(old.size(), v.size());
    while (same < limit && old[same] == v[same]) ++same;
    // A character that differs only in a later byte is not kept.
    while (same > 0 && same < v.size() && isContinuationByte(v[same])) --same;
    const int sameChars = charCount(std::string_view(v).substr(0, same));
    const int size = charCount(v);
    colours_.resize(sameChars);
    const Colour carried = sameChars > 0 ? colours_[sameChars - 1] : foreColor();
    colours_.resize(size, carried);
    // The selection is clamped before the base assignment runs, so anything that assignment
    // triggers sees a selection within the new text.
    selStart_ = std::min(selStart_, size);
    selLength_ = std::min(selLength_, size - selStart_);
    TextBox::setText(std::move(v));
}

int RichTextBox::selStart() const {
    touch();
    return selStart_;
}

int RichTextBox::selLength() const {
    touch();
    return selLength_;
}

// Moving the selection scrolls the view to it.
void RichTextBox::setSelStart(int v) {
    const int size = charCount(text());
    const int was = selStart_;
    selStart_ = std::clamp(v, 0, size);
    selLength_ = std::min(selLength_, size - selStart_);
    // Only a moved start reports a Selection change; setSelLength reports none.
    if (selStart_ != was) changed(property::Selection);
}

void RichTextBox::setSelLength(int v) {
    const int size = charCount(text());
    selLength_ = std::clamp(v, 0, size - selStart_);
}

Colour RichTextBox::selColor() const {
    sync();
    if (colours_.empty()) return foreColor();
    return colours_[std::min<std::size_t>(selStart_, colours_.size() - 1)];
}

void RichTextBox::setSelColor(Colour c) {
    sync();
    bool any = false;
    // Content is reported only when a colour actually changed, not merely because the selection is
    // non-empty.
    const int end = std::min<int>(selStart_ + selLength_, static_cast<int>(colours_.size()));
    for (int i = selStart_; i < end; ++i) {
        if (colours_[i] != c) any = true;
        colours_[i] = c;
    }
    if (any) changed(property::Content);
}

int RichTextBox::lineCount() const {
    const std::string& t = text();
    if (t.empty()) return 0;
    // Counts '\n' bytes, so "a\nb" and "a\n" both have 2 lines.
    return static_cast<int>(std::count(t.begin(), t.end(), '\n')) + 1;
}

std::vector<RichTextBox::Run> RichTextBox::runs() const {
    sync();
    std::vector<Run> out;
    // Neighbouring characters of equal colour merge: colours red, red, blue give runs {0,2,red}
    // and {2,1,blue}.
    for (int i = 0; i < static_cast<int>(colours_.size()); ++i) {
        if (!out.empty() && out.back().colour == colours_[i])
            ++out.back().length;
        else
            out.push_back(Run{i, 1, colours_[i]});
    }
    return out;
}

std::any RichTextBox::state() const {
    // Layout: the base state, then colours, selStart and selLength; setState and takeOwn unpack it
    // in this order.
    return StateWith<std::vector<Colour>, int, int>{TextBox::state(), colours_, selStart_, selLength_};
}

void RichTextBox::setState(const std::any& a) {
    std::any base;
    std::tie(base, colours_, selStart_, selLength_) =
        std::any_cast<const StateWith<std::vector<Colour>, int, int>&>(a);
    TextBox::setState(base);
}

void RichTextBox::takeOwn(const std::any& from, Properties properties, int) {
    const auto& [text, colours, selStart, selLength] = std::any_cast<const StateWith<std::vector<Colour>, int, int>&>(from);
    if (properties & property::Content) {
        // Takes only the text from `from`'s base state and keeps this control's own Control state.
        const std::string& kept = std::get<1>(std::any_cast<const StateWith<std::string>&>(text));
        TextBox::setState(StateWith<std::string>{Control::state(), kept});
        colours_ = colours;
    }
    if (properties & property::Selection) selStart_ = selStart, selLength_ = selLength;
    // The selection is clamped after both parts are taken, since the content may come from one
    // state and the selection from the other.
    const int size = charCount(TextBox::text());
    selStart_ = std::min(selStart_, size);
    selLength_ = std::min(selLength_, size - selStart_);
}

void RichTextBox::captureDesign() {
    TextBox::captureDesign();
    dColours_ = colours_;
}

void RichTextBox::restoreDesign() {
    TextBox::restoreDesign();
    colours_ = dColours_;
    // Restoring the design also moves the selection back to the start, empty.
    selStart_ = selLength_ = 0;
}

}  // namespace qlb
