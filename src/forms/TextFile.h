#pragma once
#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/RuntimeError.h"

namespace qlb {

// Bytes as text. A UTF-8 byte-order mark is dropped; UTF-16 (little- or
// big-endian) with its byte-order mark is converted to UTF-8. Bytes without
// a mark are kept when they are valid UTF-8, otherwise read as
// Windows-1252 and converted to UTF-8.
std::string decodeText(std::string_view bytes);
// The same, but a text without a mark that is not valid UTF-8 is read line
// by line: each line kept when it is valid UTF-8, otherwise each piece
// between slashes kept or read as Windows-1252 by its own bytes, as a
// path's names are. A file of UTF-8 lines with one line of other bytes (a
// file's name that an earlier version wrote as the bytes it was given)
// keeps its UTF-8; a file all in Windows-1252 reads as decodeText reads it.
std::string decodeTextByLine(std::string_view bytes);
// Bytes as the letters they read as: kept when they are valid UTF-8,
// otherwise read as Windows-1252. A file's name given as bytes (by a
// dialog, by a folder) is named in text so.
std::string utf8OrWindows1252(std::string_view bytes);
// A path as the letters it reads as, each name by its own bytes: a folder
// named in UTF-8 that holds a file named in Windows-1252 reads as both
// names are meant. What the game shows of a path, and what it saves.
std::string pathInLetters(const std::filesystem::path& path);
bool isValidUtf8(std::string_view bytes);
// Bytes that are UTF-16 text without its byte-order mark: every other byte
// a NUL, as plain letters in UTF-16 are. Such a file cannot be read as
// 8-bit text, and no mark says which UTF-16 it is.
bool isUtf16WithoutMark(std::string_view bytes);

// The largest file any reader takes in: a ballpark layout file, the
// picture of a photograph of up to some 85 megapixels (24 bits a pixel)
// with its marker lines behind it. Readers of kinds of file whose real
// files are smaller pass their own, smaller limit.
inline constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

// The file of a folder whose name reads as `name` reads: names are
// compared by their letters, whatever bytes each is in. A name that is
// valid UTF-8 reads as itself; any other reads as Windows-1252 (as an old
// archive unpacks names). A byte-order mark is part of a name, as any
// other bytes are. None when no name reads so. Names that lead to one file
// (a link to it, a hard link; the same device and inode) are that file,
// taken by the very name asked, else by a name that is no link, else by
// the first name's bytes. Two files whose names read alike are not guessed
// between, even when one is that very name: RuntimeError 53 says they read
// alike, naming both.
std::optional<std::filesystem::path> fileNamedAs(const std::filesystem::path& folder, const std::string& name);
// Every file of `folder` whose name reads as `name`, one name for each
// thing they lead to (taken as fileNamedAs takes it), in the order of their
// bytes; none when no name reads so. For asking whether a file found
// elsewhere is one of them, two alike or not.
std::vector<std::filesystem::path> filesNamedAs(const std::filesystem::path& folder, const std::string& name);
// The folder a full path names, found folder by folder from its root, each
// name by its letters as fileNamedAs finds it, among the folders (and links
// to folders) there. None when a name on the way leads to no folder, or the
// path is not absolute. A folder and a link to it whose names read alike
// are one folder, taken as fileNamedAs takes a file. Two folders whose
// names read alike on the way are not guessed between, even when one is
// that very name: RuntimeError 53 says they read alike, naming both by
// their bytes.
std::optional<std::filesystem::path> folderNamedAs(const std::filesystem::path& folder);

// Text read from a file, shown in a message: its control characters (a
// NUL, a tab) written as "\x00", as names in other bytes are shown.
std::string controlsShown(std::string_view text);

// Whole files. Every refusal names the file: a missing file (or a link to
// one) throws RuntimeError 53 "File not found"; a folder, a named pipe or a
// device throws 75 "Path/File access error" without waiting for it; a file
// that may not be read throws 70 "Permission denied"; a file larger than
// `maxBytes` is refused before it is read, with RuntimeError 7 whose
// description gives its size. The game writes files only through
// forms/AtomicFile.h, whose writers refuse the same targets.
std::string readBytes(const std::filesystem::path& file, std::uintmax_t maxBytes = kMaxFileBytes);
std::string readTextFile(const std::filesystem::path& file, std::uintmax_t maxBytes = kMaxFileBytes);
// Refuses, as readBytes does and at once, a file that is not there or is
// no regular file (a link is followed); for a file handed to a reader of
// another kind, which would wait on a named pipe.
void requireRegularFile(const std::filesystem::path& file);
// The refusal of a name that stands for something other than a regular
// file (its mode says what: a folder, a named pipe, a socket or a device),
// naming it: RuntimeError 75 "Path/File access error".
RuntimeError notAFile(const std::filesystem::path& file, unsigned mode);

// The bytes of the first `lines` lines of a text, line ends included (CR LF,
// CR alone or LF alone ends a line; in UTF-16 with its byte-order mark the
// line ends are UTF-16 units), the mark included. Nothing behind the last
// of those lines is read. Undecoded: decodeText makes text of them.
// From a stream: nullopt when those lines hold more than `maxBytes` bytes.
std::optional<std::string> readLeadingLines(std::istream& in, std::size_t lines, std::uintmax_t maxBytes);
// From a file: a file readBytes refuses fails as readBytes fails.
std::string readLeadingLines(const std::filesystem::path& file, std::size_t lines, std::uintmax_t maxBytes);

}  // namespace qlb
