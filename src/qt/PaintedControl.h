#pragma once
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QWidget>
#include <string>

#include "forms/Control.h"

namespace qlb::qt {

// The controls the game draws itself rather than as a Qt widget: labels,
// shapes, images, picture boxes and frames. It paints from the control's
// state each time, so a change needs only an update().
class PaintedControl : public QWidget {
public:
    PaintedControl(Control& control, QWidget* parent);
    Control& control() const { return control_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLabel(QPainter& p, const Label& l);
    void paintShape(QPainter& p, const Shape& s);
    void paintPicture(QPainter& p, const std::string& path, bool stretch);
    void paintFrame(QPainter& p, const Frame& f);

    Control& control_;
    std::string picturePath_;
    // The picture as its reader decodes it (a 1-bit picture stays 1 bit),
    // and what the control shows of it, made once per size: the picture
    // stretched to the control, or the part of it the control covers.
    QImage picture_;
    QPixmap shown_;
    QSize shownFor_;
    bool shownStretched_ = false;
};

}  // namespace qlb::qt
