#pragma once
#include <QImage>
#include <string>

namespace qlb::qt {

// The BMP file Qt's writer makes of the picture, byte for byte, but made
// without the copies Qt's writer makes on the way: Qt converts a picture
// of any other format than the four it stores whole first (a 16-bit
// photograph takes twice its 32-bit copy), and its file grows in a byte
// array that the caller copies again. Here the file is written row by row
// straight into the string returned, its size known before; a picture of
// more bits a pixel than it is stored in is converted in place, and one of
// fewer a band of rows at a time. Empty for a null picture.
std::string bmpFileOf(QImage picture);

}  // namespace qlb::qt
