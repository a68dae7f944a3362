#pragma once
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <cstdint>
#include <optional>

namespace qlb::qt {

// What a picture file's header says, read without decoding the picture: its
// size in pixels and the format Qt's reader decodes it to.
struct PictureHeader {
    QSize size;
    QImage::Format decoded = QImage::Format_Invalid;  // invalid: the reader does not say
};
std::optional<PictureHeader> pictureHeader(QImageReader& reader);

// The fewest bytes the BMP file Qt's writer makes of the picture can have:
// never more than it writes, so a picture is refused by it only when its
// layout cannot fit.
std::uintmax_t fewestBmpBytes(const PictureHeader& header);

// The picture `reader` reads, decoded. Qt refuses to decode a picture it
// counts larger than its allocation limit; one whose header says its BMP
// can fit a layout file is read with a limit of its own, what its header's
// size and format take as Qt counts them.
QImage readPicture(QImageReader& reader);

}  // namespace qlb::qt
