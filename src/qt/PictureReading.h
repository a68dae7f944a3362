#pragma once
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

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
