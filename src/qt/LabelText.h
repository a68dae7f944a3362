#pragma once
#include <QFont>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

class QPainter;

namespace qlb::qt {

// A caption laid out as a label that wraps shows it: in lines of at most
// `width` pixels, wrapped at spaces and at its own line breaks, and a word
// longer than a line (a path) wherever it must, so nothing of it runs past
// the label's edge. Its size is what the lines take, which is what a box
// is sized by.
class LabelText {
public:
    LabelText(QString caption, const QFont& font, qreal width, Qt::Alignment horizontal);
    QSizeF size() const { return size_; }
    void draw(QPainter& p, QPointF at) const;

private:
    QTextLayout layout_;
    QSizeF size_;
};

}  // namespace qlb::qt
