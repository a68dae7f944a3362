#pragma once
#include <QFile>
#include <QImageReader>
#include <filesystem>
#include <memory>

namespace qlb::qt {

// Qt names files by text, and a name whose bytes are not UTF-8 (a file or a
// folder named in Windows-1252, as an old archive unpacks them) has no text
// that leads back to it: Qt neither opens nor lists it. The game's paths are
// bytes, so every file Qt reads is opened here by its bytes.

// The file open for reading, or null when it cannot be opened or is no
// regular file (a named pipe is never waited on).
std::unique_ptr<QFile> openByBytes(const std::filesystem::path& file);

// A picture reader over the file, which decides the picture's format from
// its content. It owns the open file; a file that cannot be opened gives a
// reader that reads nothing.
class PictureReader {
public:
    explicit PictureReader(const std::filesystem::path& file);
    QImageReader& operator*() { return reader_; }
    QImageReader* operator->() { return &reader_; }

private:
    std::unique_ptr<QFile> file_;
    QImageReader reader_;
};

}  // namespace qlb::qt
