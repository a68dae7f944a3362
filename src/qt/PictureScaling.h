#pragma once
#include <QImage>
#include <QSize>

namespace qlb::qt {

// The picture stretched to `size`, smoothly, as QImage::scaled scales it;
// but never converted whole: Qt's smooth scaling makes a copy of the whole
// picture at 32 bits a pixel first (a 1-bit picture of 16384 x 16384
// pixels, 32 MB, would take 1 GB). It is scaled across in bands of a few
// rows and the rows averaged down, so that nothing but the picture and
// copies of the size asked for are held at once.
QImage scaledInBands(const QImage& picture, QSize size);

}  // namespace qlb::qt
