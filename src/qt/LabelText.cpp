#include "qt/LabelText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

namespace qlb::qt {

LabelText::LabelText(QString caption, const QFont& font, qreal width, Qt::Alignment horizontal) {
    caption.replace("\r\n", "\n");
    caption.replace('\n', QChar::LineSeparator);
    layout_.setText(caption);
    layout_.setFont(font);
    QTextOption option(horizontal);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_.setTextOption(option);
    // Lines one below the other with the font's leading between them, as
    // Qt spaces the lines of a text it draws in a rectangle.
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading, widest = 0;
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(width);
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout_.endLayout();
    size_ = QSizeF(widest, std::max<qreal>(0, height));
}

void LabelText::draw(QPainter& p, QPointF at) const { layout_.draw(&p, at); }

}  // namespace qlb::qt
