#pragma once
#include <QImage>
#include <cstdint>
#include <optional>
#include <string>

namespace qlb::qt {

// The BMP file Qt's writer makes of the picture, byte for byte, but for the
// bits that fill each row to four bytes, which are all zero (Qt's writer
// copies them from memory the picture's rows never used), and made
// without the copies Qt's writer makes on the way: Qt converts a picture
// of any other format than the four it stores whole first (a 16-bit
// photograph takes twice its 32-bit copy), and its file grows in a byte
// array that the caller copies again. Here the file is written row by row
// straight into the string returned, its size known before; a picture of
// more bits a pixel than it is stored in is converted in place, and one of
// fewer a band of rows at a time. Empty for a null picture.
std::string bmpFileOf(QImage picture);

// The bytes of a BMP file whose headers (its first 54 bytes) are
// `headers`, when it is of the kind bmpFileOf writes: a header of 40 bytes,
// its palette right behind it, its rows bottom up and not compressed, at
// the bits a pixel bmpFileOf stores its palette at, and its resolution
// given. None for a file of any other kind.
std::optional<std::uint64_t> bmpFileBytesOfItsKind(const std::string& headers);

// The BMP file bmpFileOf makes of the picture Qt's reader decodes of
// `file`, a file of that kind, made of the file's own bytes: its headers
// are written anew and the bits that fill its rows cleared, in place, so
// the picture is never held twice. None for a file of another kind, which
// is decoded instead.
std::optional<std::string> bmpFileRefilled(std::string file);

}  // namespace qlb::qt
