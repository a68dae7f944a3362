/*
 * Converts the game's colours, fonts, twips, texts and pipe-separated file filters into Qt's
 * values and back. The three filter functions each split the game's "description|patterns|..."
 * string and read it two parts at a time. qtFileFilter and qtFilterAt share filterPairs, which
 * gives one Qt filter entry per pair; filterDescriptions keeps each description as written.
 */
#include "qt/Convert.h"

#include <QStringList>
#include <cmath>

namespace qlb::qt {
namespace {

// The system colours of a standard desktop theme, by system colour index.
constexpr unsigned kSystemColours[] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
    0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
    0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xFFFFE1,
};

QStringList filterPairs(const std::string& pipeFilter) {
    QStringList parts = qs(pipeFilter).split('|');
    QStringList pairs;
    // A final description with no patterns after it is dropped. For example, "Teams|*.csv;*.txt"
    // gives "Teams (*.csv *.txt)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(';', ' ');
        // Qt reads the patterns from the parentheses of the description.
        if (!desc.contains('(' + patterns + ')')) desc += " (" + patterns + ")";
        pairs << desc;
    }
    return pairs;
}

}  // namespace

QColor toQColor(Colour c) {
    if (isSystemColour(c)) {
        int i = systemIndex(c);
        // An index past the table's end gives one fixed colour rather than reading out of bounds.
        unsigned rgbValue = i < int(std::size(kSystemColours)) ? kSystemColours[i] : 0xF0F0F0;
        return QColor::fromRgb(rgbValue);
    }
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

Colour fromQColor(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

QFont toQFont(const Font& f) {
    QString family = qs(f.name);
    if (family == "MS Sans Serif" || family == "@Arial Unicode MS" || family.isEmpty()) family = "Arial";
    // Only the leading '@' is dropped, so the rest of the name is looked up as a family.
    if (family.startsWith('@')) family.remove(0, 1);
    QFont q(family);
    // Points become pixels at 96 per inch: 12 pt gives 16 px. The result is kept at 1 or more,
    // because a zero size would round to 0.
    q.setPixelSize(std::max(1, int(std::lround(f.size * 96.0 / 72.0))));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

QString wrappable(const QString& text) {
    // A word as long as this fits any box's line; a longer one may not.
    constexpr int kLongWord = 30;
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = at;
        while (end < text.size() && !text[end].isSpace()) ++end;
        // A word of 31 characters gets breaks; one of 30 does not.
        const bool longWord = end - at > kLongWord;
        for (; at < end; ++at) {
            out += text[at];
            // A letter outside the first plane stays whole.
            if (longWord && at + 1 < end && !text[at].isHighSurrogate()) out += QChar(0x200B);
        }
        for (; at < text.size() && text[at].isSpace(); ++at) out += text[at];
    }
    return out;
}

// Rounded, not truncated: 1440 twips give 96 px, and 22 twips (1.47) give 1.
int px(float twips) { return int(std::lround(twips / 15.0)); }

QString qtFileFilter(const std::string& pipeFilter) { return filterPairs(pipeFilter).join(";;"); }

QStringList filterDescriptions(const std::string& pipeFilter) {
    const QStringList parts = qs(pipeFilter).split('|');
    QStringList descriptions;
    // Unlike filterPairs, the descriptions are neither trimmed nor given their patterns.
    for (int i = 0; i + 1 < parts.size(); i += 2) descriptions << parts[i];
    return descriptions;
}

QString qtFilterAt(const std::string& pipeFilter, int index) {
    QStringList pairs = filterPairs(pipeFilter);
    // Indices start at 1; 0 or anything past the last pair gives an empty string.
    if (index < 1 || index > pairs.size()) return {};
    return pairs[index - 1];
}

}  // namespace qlb::qt
