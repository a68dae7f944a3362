#pragma once
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace qlb::qt {

// A picture reader over a file opened by its path's bytes: Qt names files by
// text, and a name whose bytes are not UTF-8 (a file or a folder named in
// Windows-1252, as an old archive unpacks them) has no text that leads back
// to it. The reader decides the picture's format from its content and owns
// the open file; a file that cannot be opened, or is no regular file (a
// named pipe is never waited on), gives a reader that reads nothing.
class PictureReader {
public:
    explicit PictureReader(const std::filesystem::path& file);
    QImageReader& operator*() { return reader_; }
    QImageReader* operator->() { return &reader_; }

private:
    std::unique_ptr<QFile> file_;
    QImageReader reader_;
};

// What a picture file's header says, read without decoding the picture:
// the size in pixels, the format Qt's reader decodes it into, and the
// colours of the palette Qt's BMP writer stores it with (none for a
// picture stored at 24 bits a pixel). Where Qt's reader says less than it
// decodes, the header is read as the reader decodes it: a GIF's frames are
// painted on its whole screen, an icon's picture is the PNG it holds,
// whatever its directory says, and a palette has the colours its header
// counts (a PNG's PLTE chunk, a BMP's colour count), as many as 256 where
// the header does not count them.
struct PictureHeader {
    QSize size;
    QImage::Format decoded = QImage::Format_Invalid;
    int colours = 0;
};
std::optional<PictureHeader> pictureHeader(QImageReader& reader);

// The bytes of the BMP file Qt's writer makes of the picture.
std::uintmax_t bmpFileBytes(const PictureHeader& header);

// Whether Qt's BMP reader reads a picture of `width` x `height` pixels: it
// reads none of more than 16384 x 16384 pixels, in any shape.
bool bmpReaderReads(std::int64_t width, std::int64_t height);

// The picture `reader` reads, decoded, when a layout holds it (its BMP fits
// kLayoutPictureBytes and Qt's BMP reader reads it); a null picture when it
// cannot be read or no layout holds it. Its header says so before anything
// is decoded, and Qt decodes it into no more than its header says: a
// picture whose reader decodes more is refused by Qt, not decoded.
// A BMP of two colours comes as its file stores it, its palette in the
// file's order: Qt's reader turns one whose first colour is the darker
// around.
QImage readPicture(QImageReader& reader);

// The bytes of the file `reader` reads when it is a BMP a layout holds, of
// the kind the layout writer makes (bmpFileRefilled), whole: its headers
// tell, and nothing of its picture is decoded. None for any other picture.
std::optional<std::uint64_t> bmpFileOfTheWritersKind(QImageReader& reader);

// The BMP file the layout writer makes of the picture `reader` reads, made
// of the file's bytes without decoding them, when it is a BMP of the
// writer's kind (bmpFileOfTheWritersKind): the file's bytes are all it
// takes. None for any other picture, which is decoded instead.
std::optional<std::string> bmpFileKept(QImageReader& reader);

}  // namespace qlb::qt
