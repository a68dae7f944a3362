// Keeping a rich text box (the results ticker) in step with the game. The
// ticker grows by a line a play, and a loaded game appends thousands of
// lines one by one: the view shows the text once per turn of the event loop
// and then adds only what changed, since laying the whole text out again
// costs in proportion to its length.
#include <QScrollBar>
#include <QTextEdit>
#include <string_view>

#include "forms/Utf8.h"
#include "qt/Convert.h"
#include "qt/FormView.h"

namespace qlb::qt {

namespace {

using Run = RichTextBox::Run;

// Text as the widget holds it: line breaks are single "\n".
QString shown(std::string_view bytes) {
    QString s = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    s.remove(QChar('\r'));
    return s;
}

// Characters [from, to) of the model's text (runs count characters).
QString shown(std::string_view text, int from, int to) {
    const std::size_t start = byteOffset(text, from);
    return shown(text.substr(start, byteOffset(text, to) - start));
}

QTextCharFormat inColour(Colour c) {
    QTextCharFormat format;
    format.setForeground(toQColor(c));
    return format;
}

// The stretches of [0, upTo) whose colour is not the same in both colourings
// (each covers the text from 0 without a gap), with their new colour.
std::vector<Run> recoloured(const std::vector<Run>& was, const std::vector<Run>& now, int upTo) {
    std::vector<Run> out;
    std::size_t i = 0, j = 0;
    int at = 0;
    while (at < upTo && i < was.size() && j < now.size()) {
        const int end = std::min({was[i].start + was[i].length, now[j].start + now[j].length, upTo});
        if (was[i].colour != now[j].colour) {
            if (!out.empty() && out.back().start + out.back().length == at && out.back().colour == now[j].colour)
                out.back().length += end - at;
            else
                out.push_back(Run{at, end - at, now[j].colour});
        }
        at = end;
        if (at == was[i].start + was[i].length) ++i;
        if (at == now[j].start + now[j].length) ++j;
    }
    return out;
}

}  // namespace

void FormView::syncRichText(Entry& e) {
    auto& rich = static_cast<RichTextBox&>(*e.control);
    auto* edit = static_cast<QTextEdit*>(e.widget);
    const std::string& text = rich.text();
    std::vector<Run> runs = rich.runs();
    QScrollBar* bar = edit->verticalScrollBar();
    const bool showedEnd = bar->value() == bar->maximum();
    const std::size_t old = e.richText.size();
    const bool grows = text.size() >= old && text.compare(0, old, e.richText) == 0;
    if (!grows) {
        edit->clear();
        e.richText.clear();
        e.richRuns.clear();
    }
    if (text != e.richText || runs != e.richRuns) {
        QTextCursor cursor(edit->document());
        cursor.beginEditBlock();
        // What was shown and changed colour since.
        const int kept = charCount(e.richText);
        int from = 0, position = 0;
        for (const Run& r : recoloured(e.richRuns, runs, kept)) {
            position += shown(text, from, r.start).size();
            const int length = shown(text, r.start, r.start + r.length).size();
            cursor.setPosition(position);
            cursor.setPosition(position + length, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(inColour(r.colour));
            from = r.start + r.length;
            position += length;
        }
        // What was added at the end, in its colours.
        cursor.movePosition(QTextCursor::End);
        for (const Run& r : runs) {
            const int start = std::max(r.start, kept), end = r.start + r.length;
            if (end <= start) continue;
            cursor.insertText(shown(text, start, end), inColour(r.colour));
        }
        cursor.endEditBlock();
        e.richText = text;
        e.richRuns = std::move(runs);
    }
    // The game scrolls the ticker by moving its caret (to the newest line);
    // a selection it makes to recolour lines moves nothing. Otherwise the
    // ticker stays where it was, at its end when it showed its end.
    const int end = edit->document()->characterCount() - 1;
    const bool caretMoved = rich.selLength() == 0 && rich.selStart() != e.richCaret;
    if (rich.selLength() == 0) e.richCaret = rich.selStart();
    if (!caretMoved && !showedEnd) return;
    const int selStart = rich.selStart();
    const int at = !caretMoved || selStart >= charCount(text)
                       ? end
                       : std::min<int>(shown(text, 0, selStart).size(), end);
    QTextCursor cursor(edit->document());
    cursor.setPosition(at);
    edit->setTextCursor(cursor);
    edit->ensureCursorVisible();
    if (at == end) bar->setValue(bar->maximum());  // its bottom margin too
}

}  // namespace qlb::qt
