#include "qt/PaintedControl.h"

#include <QPainter>
#include <QPainterPath>
#include <optional>

#include "forms/Form.h"
#include "qt/Convert.h"
#include "qt/LabelText.h"
#include "qt/PictureReading.h"
#include "qt/PictureScaling.h"

namespace qlb::qt {

PaintedControl::PaintedControl(Control& control, QWidget* parent) : QWidget(parent), control_(control) {
    // Shapes never take the mouse; what lies beneath them does.
    if (control.kind() == Control::Kind::Shape) setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PaintedControl::paintEvent(QPaintEvent*) {
    // An unloaded window's controls are not read: reading would load it.
    if (!control_.owner().isLoaded()) return;
    QPainter p(this);
    switch (control_.kind()) {
    case Control::Kind::Label: paintLabel(p, static_cast<const Label&>(control_)); break;
    case Control::Kind::Shape: paintShape(p, static_cast<const Shape&>(control_)); break;
    case Control::Kind::Image: {
        auto& image = static_cast<const Image&>(control_);
        paintPicture(p, image.picture(), image.stretch);
        break;
    }
    case Control::Kind::PictureBox: {
        auto& box = static_cast<const PictureBox&>(control_);
        p.fillRect(rect(), toQColor(box.backColor()));
        paintPicture(p, box.picture(), false);
        if (box.borderStyle() == 1) {
            p.setPen(QColor(105, 105, 105));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        break;
    }
    case Control::Kind::Frame: paintFrame(p, static_cast<const Frame&>(control_)); break;
    default: break;
    }
}

void PaintedControl::paintLabel(QPainter& p, const Label& l) {
    QRect area = rect();
    if (l.backStyle() == 1) p.fillRect(area, toQColor(l.backColor()));
    if (l.borderStyle() == 1) {
        p.setPen(Qt::black);
        p.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    Qt::Alignment horizontal = Qt::AlignLeft;
    switch (l.alignment()) {
    case Align::Left: horizontal = Qt::AlignLeft; break;
    case Align::Right: horizontal = Qt::AlignRight; break;
    case Align::Center: horizontal = Qt::AlignHCenter; break;
    }
    QString text = qs(l.caption());
    text.replace("\r\n", "\n");
    const QFont font = toQFont(l.font());
    p.setFont(font);
    // Neither way reads markup: the caption is shown as it is. A label that
    // wraps is laid out as a box measures its text (QtPlatform::textSize).
    std::optional<LabelText> wrapped;
    if (l.wordWrap) wrapped.emplace(text, font, area.width(), horizontal);
    const auto draw = [&](QRect in) {
        if (wrapped) wrapped->draw(p, in.topLeft());
        else p.drawText(in, Qt::AlignTop | horizontal, text);
    };
    // A label the user cannot press, disabled itself or held by a disabled
    // container (the play panel), says so: its caption is engraved, as
    // disabled captions are drawn on the desktop, whatever its face.
    if (isEnabled()) {
        p.setPen(toQColor(l.foreColor()));
        draw(area);
    } else {
        p.setPen(Qt::white);
        draw(area.translated(1, 1));
        p.setPen(QColor(160, 160, 160));
        draw(area);
    }
}

void PaintedControl::paintShape(QPainter& p, const Shape& s) {
    int bw = std::max(0, s.borderWidth());
    QRectF box = rect();
    int kind = s.shape();
    if (kind == Shape::Square || kind == Shape::Circle) {
        qreal side = std::min(box.width(), box.height());
        box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    // The outline is drawn inside the control's bounds.
    QRectF inner = box.adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
    QPainterPath path;
    if (kind == Shape::Oval || kind == Shape::Circle)
        path.addEllipse(inner);
    else if (kind == Shape::RoundedRectangle)
        path.addRoundedRect(inner, std::min(inner.width(), inner.height()) / 6, std::min(inner.width(), inner.height()) / 6);
    else
        path.addRect(inner);
    p.setRenderHint(QPainter::Antialiasing, kind != Shape::Rectangle && kind != Shape::Square);
    if (s.backStyle() == 1) p.fillPath(path, toQColor(s.backColor()));
    if (s.fillStyle() == 0) p.fillPath(path, toQColor(s.fillColor()));
    if (bw > 0) {
        QPen pen(toQColor(s.borderColor()), bw);
        pen.setJoinStyle(Qt::MiterJoin);
        p.strokePath(path, pen);
    }
}

void PaintedControl::paintPicture(QPainter& p, const std::string& path, bool stretch) {
    // The game shows a new picture under a new name (a picture taken out of
    // a layout file gets a name of its own), so the name alone says when to
    // read the file again; a paint never asks the file system. The name is
    // kept by its bytes: two names that are not UTF-8 may have one text.
    if (path != picturePath_) {
        picturePath_ = path;
        PictureReader reader(path);
        picture_ = path.empty() ? QImage() : readPicture(*reader);
        shown_ = QPixmap();
    }
    if (picture_.isNull()) return;
    // Only copies of the control's size are made: a copy of the whole
    // picture at the screen's 32 bits a pixel would take up to 32 times
    // what the picture takes.
    if (shown_.isNull() || shownFor_ != size() || shownStretched_ != stretch) {
        shownFor_ = size();
        shownStretched_ = stretch;
        shown_ = QPixmap::fromImage(stretch ? scaledInBands(picture_, size())
                                            : picture_.copy(rect().intersected(picture_.rect())));
    }
    p.drawPixmap(0, 0, shown_);
}

void PaintedControl::paintFrame(QPainter& p, const Frame& f) {
    p.fillRect(rect(), toQColor(f.backColor()));
    QFont font = toQFont(f.font());
    p.setFont(font);
    QFontMetrics fm(font);
    QString caption = qs(f.caption());
    int lineY = caption.isEmpty() ? 0 : fm.height() / 2;
    p.setPen(QColor(160, 160, 160));
    p.drawRect(QRect(0, lineY, width() - 1, height() - lineY - 1));
    if (!caption.isEmpty()) {
        QRect textRect(8, 0, fm.horizontalAdvance(caption) + 4, fm.height());
        p.fillRect(textRect, toQColor(f.backColor()));
        p.setPen(f.enabled() ? toQColor(f.foreColor()) : QColor(128, 128, 128));
        p.drawText(textRect, Qt::AlignCenter, caption);
    }
}

}  // namespace qlb::qt
