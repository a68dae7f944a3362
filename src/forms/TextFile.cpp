#include "forms/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

#include "forms/RuntimeError.h"

namespace qlb {
namespace {

// Windows-1252 code points for 0x80..0x9F; the rest map to Latin-1.
constexpr char32_t kHigh[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// UTF-16 code units after the mark; a lone surrogate or an odd last byte
// becomes the replacement character.
std::string fromUtf16(std::string_view bytes, bool bigEndian) {
    auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (char32_t{a} << 8 | b) : (char32_t{b} << 8 | a);
    };
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i + 1 < n; i += 2) {
        char32_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < n) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        if (u >= 0xD800 && u < 0xE000) u = 0xFFFD;
        appendUtf8(out, u);
    }
    if (n % 2 != 0) appendUtf8(out, 0xFFFD);
    return out;
}

}  // namespace

std::string utf8OrWindows1252(std::string_view bytes) {
    if (isValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    // Runs of ASCII bytes are the same in both; only the others convert.
    for (std::size_t i = 0; i < bytes.size();) {
        std::size_t ascii = i;
        while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
        out.append(bytes.substr(i, ascii - i));
        if (ascii == bytes.size()) break;
        const auto c = static_cast<unsigned char>(bytes[ascii]);
        appendUtf8(out, c < 0xA0 ? kHigh[c - 0x80] : c);
        i = ascii + 1;
    }
    return out;
}

namespace {

// Each piece of text between slashes read by its own bytes, as the names
// of a path are; a slash is ASCII in both readings.
std::string piecesInLetters(std::string_view bytes) {
    if (isValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    for (std::size_t at = 0; at <= bytes.size();) {
        const std::size_t end = std::min(bytes.find('/', at), bytes.size());
        out += utf8OrWindows1252(bytes.substr(at, end - at));
        if (end < bytes.size()) out += '/';
        at = end + 1;
    }
    return out;
}

// Text with the bytes `written` picks out written as "\xE9".
template <typename Pick>
std::string bytesWritten(std::string_view text, Pick written) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (!written(b)) out += c;
        else out += std::string("\\x") + kHex[b >> 4] + kHex[b & 0xF];
    }
    return out;
}

// A name that is not UTF-8 with its bytes above ASCII written as "\xE9":
// two names that read alike are told apart so.
std::string bytesShown(std::string_view name) {
    if (isValidUtf8(name)) return std::string(name);
    return bytesWritten(name, [](unsigned char b) { return b >= 0x80; });
}

std::string quoted(const std::filesystem::path& file) { return "\"" + pathInLetters(file) + "\""; }

RuntimeError tooLarge(const std::filesystem::path& file, std::optional<std::uintmax_t> size, std::uintmax_t maxBytes) {
    const std::string held = size ? std::to_string(*size) + " bytes" : "more than " + std::to_string(maxBytes) + " bytes";
    return {7, "File too large: " + quoted(file) + " is " + held + "; at most " + std::to_string(maxBytes) +
                   " bytes are read"};
}

// Two names of `folder` that both read as `name`: files, or folders on the
// way to one. Both are there, and the message says so with their bytes;
// the number is that of a file not found, as the one file or folder the
// name stands for is not.
RuntimeError readAlike(const char* what, const std::filesystem::path& folder, const std::filesystem::path& one,
                       const std::filesystem::path& other, const std::string& name) {
    return {53, std::string("Two ") + what + " read alike: " + quoted(folder / bytesShown(one.filename().native())) +
                    " and " + quoted(folder / bytesShown(other.filename().native())) + " both read as \"" + name +
                    "\"; rename one of them"};
}

// Why a file that could not be opened cannot be read, naming it.
RuntimeError cannotOpen(const std::filesystem::path& file, int error) {
    if (error == ENOENT || error == ENOTDIR) {
        std::error_code ec;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec)))
            return {53, "File not found: " + quoted(file) + " is a link to " +
                            quoted(std::filesystem::read_symlink(file, ec)) + ", which is not there"};
        return {53, "File not found: " + quoted(file)};
    }
    if (error == EACCES || error == EPERM) return {70, "Permission denied: " + quoted(file) + " may not be read"};
    return {75, "Path/File access error: " + quoted(file) + " cannot be read"};
}

// A file open for reading. It is opened without waiting (a named pipe with
// no writer would otherwise hold the program), and only a regular file is
// read: a folder, a pipe or a device is refused before a byte is taken.
// Its size is checked first, so an oversize file is refused unread.
class ReadFile : public std::streambuf {
public:
    ReadFile(const std::filesystem::path& file, std::uintmax_t maxBytes) : file_(file) {
        fd_ = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) throw cannotOpen(file, errno);
        struct stat st {};
        if (::fstat(fd_, &st) != 0) {
            const int error = errno;
            ::close(fd_);
            throw cannotOpen(file, error);
        }
        if (!S_ISREG(st.st_mode)) {
            ::close(fd_);
            throw notAFile(file, st.st_mode);
        }
        size = static_cast<std::uintmax_t>(st.st_size);
        if (size > maxBytes) {
            ::close(fd_);
            throw tooLarge(file, size, maxBytes);
        }
    }
    ReadFile(const ReadFile&) = delete;
    ReadFile& operator=(const ReadFile&) = delete;
    ~ReadFile() override { ::close(fd_); }

    std::uintmax_t size = 0;

protected:
    int_type underflow() override {
        ssize_t n;
        do n = ::read(fd_, chunk_, sizeof chunk_);
        while (n < 0 && errno == EINTR);
        if (n < 0) throw RuntimeError(57, "Device I/O error: " + quoted(file_) + " cannot be read to its end");
        if (n == 0) return traits_type::eof();
        setg(chunk_, chunk_, chunk_ + n);
        return traits_type::to_int_type(*gptr());
    }

private:
    std::filesystem::path file_;
    int fd_ = -1;
    char chunk_[1 << 16];
};

}  // namespace

bool isValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 0 : (c >= 0xC2 && c < 0xE0) ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c >= 0xF0 && c < 0xF5) ? 3 : -1;
        if (n < 0) return false;
        for (int k = 1; k <= n; ++k)
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n + 1;
    }
    return true;
}

bool isUtf16WithoutMark(std::string_view bytes) {
    if (bytes.starts_with(kUtf16LeMark) || bytes.starts_with(kUtf16BeMark)) return false;
    // The first units decide: in UTF-16 letters, digits and line ends have
    // a NUL byte beside them, always on the same side.
    const std::size_t units = std::min<std::size_t>(bytes.size() / 2, 256);
    if (units < 2) return false;
    std::size_t low = 0, high = 0;
    for (std::size_t i = 0; i < units; ++i) {
        const bool first = bytes[2 * i] == '\0', second = bytes[2 * i + 1] == '\0';
        if (first && !second) ++high;
        if (second && !first) ++low;
    }
    return std::max(low, high) * 10 >= units * 9;
}

std::string decodeText(std::string_view bytes) {
    if (bytes.starts_with(kUtf16LeMark)) return fromUtf16(bytes.substr(kUtf16LeMark.size()), false);
    if (bytes.starts_with(kUtf16BeMark)) return fromUtf16(bytes.substr(kUtf16BeMark.size()), true);
    if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
    return utf8OrWindows1252(bytes);
}

std::string decodeTextByLine(std::string_view bytes) {
    if (bytes.starts_with(kUtf16LeMark) || bytes.starts_with(kUtf16BeMark)) return decodeText(bytes);
    if (bytes.starts_with(kUtf8Mark)) bytes.remove_prefix(kUtf8Mark.size());
    if (isValidUtf8(bytes)) return std::string(bytes);
    // A line end is ASCII in both, and never inside a UTF-8 letter.
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size() - 1) + 1;
        // A path an earlier version wrote as the dialog gave it may name a
        // folder in one encoding and its file in the other.
        out += piecesInLetters(bytes.substr(at, end - at));
        at = end;
    }
    return out;
}

std::string controlsShown(std::string_view text) {
    return bytesWritten(text, [](unsigned char b) { return b < 0x20 || b == 0x7F; });
}

std::string pathInLetters(const std::filesystem::path& path) { return piecesInLetters(path.native()); }

namespace {

// Names that lead to one thing (the same device and inode, links followed)
// are one name: reading either gives the same bytes, entering either the
// same folder, so there is nothing to guess between. The one kept is the
// very name asked, else one that is no link (the thing itself), else the
// first by its bytes. A name that leads nowhere (a link to nothing) stands
// alone. `names` are in the order of their bytes, and so is what is kept.
std::vector<std::filesystem::path> oneNameEach(const std::vector<std::filesystem::path>& names,
                                               const std::string& asked) {
    struct Thing {
        std::optional<std::pair<dev_t, ino_t>> leadsTo;
        std::vector<std::filesystem::path> names;
    };
    std::vector<Thing> things;
    for (const std::filesystem::path& name : names) {
        struct stat st {};
        std::optional<std::pair<dev_t, ino_t>> leadsTo;
        if (::stat(name.c_str(), &st) == 0) leadsTo = std::pair(st.st_dev, st.st_ino);
        const auto same = std::find_if(things.begin(), things.end(),
                                       [&](const Thing& t) { return leadsTo && t.leadsTo == leadsTo; });
        if (same == things.end()) things.push_back({leadsTo, {name}});
        else same->names.push_back(name);
    }
    std::vector<std::filesystem::path> kept;
    for (const Thing& t : things) {
        auto take = std::find_if(t.names.begin(), t.names.end(),
                                 [&](const std::filesystem::path& p) { return p.filename().native() == asked; });
        if (take == t.names.end())
            take = std::find_if(t.names.begin(), t.names.end(), [](const std::filesystem::path& p) {
                struct stat st {};
                return ::lstat(p.c_str(), &st) == 0 && !S_ISLNK(st.st_mode);
            });
        kept.push_back(take == t.names.end() ? t.names.front() : *take);
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

// The names of `folder` that read as `name`, those `counts` takes, one for
// each thing they lead to, in the order of their bytes; none when nothing
// there reads so. A folder that may be passed through but not listed can
// only be asked for the very name (a link to nothing is there too).
template <typename Counts>
std::vector<std::filesystem::path> namedAs(const std::filesystem::path& folder, const std::string& name, Counts counts) {
    const std::string letters = utf8OrWindows1252(name);
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    std::vector<std::filesystem::path> found;
    if (ec) {
        std::error_code missing;
        const auto there = std::filesystem::symlink_status(folder / name, missing);
        if (std::filesystem::exists(there) && counts(folder / name)) found.push_back(folder / name);
        return found;
    }
    for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec))
        if (utf8OrWindows1252(it->path().filename().native()) == letters && counts(it->path()))
            found.push_back(it->path());
    std::sort(found.begin(), found.end());
    return found.size() < 2 ? found : oneNameEach(found, name);
}

}  // namespace

std::vector<std::filesystem::path> filesNamedAs(const std::filesystem::path& folder, const std::string& name) {
    return namedAs(folder, name, [](const std::filesystem::path&) { return true; });
}

std::optional<std::filesystem::path> fileNamedAs(const std::filesystem::path& folder, const std::string& name) {
    const auto found = filesNamedAs(folder, name);
    if (found.size() < 2) return found.empty() ? std::nullopt : std::optional(found.front());
    // The order of a folder's files is no choice: the user renames one.
    throw readAlike("files", folder, found[0], found[1], utf8OrWindows1252(name));
}

std::optional<std::filesystem::path> folderNamedAs(const std::filesystem::path& folder) {
    if (!folder.is_absolute()) return std::nullopt;
    std::filesystem::path found = folder.root_path();
    for (const std::filesystem::path& part : folder.relative_path()) {
        // "." and ".." are the system's own names, not looked for: "." is
        // the folder itself, and ".." is walked as the system walks it (out
        // of a link it goes where the link leads), so it stays in the path.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            found /= part;
            continue;
        }
        // Only a folder (or a link to one) can be passed through: a file
        // named alike beside it is no other way there.
        const auto next = namedAs(found, part.native(), [](const std::filesystem::path& p) {
            std::error_code ec;
            return std::filesystem::is_directory(p, ec);
        });
        if (next.empty()) return std::nullopt;
        if (next.size() > 1) throw readAlike("folders", found, next[0], next[1], utf8OrWindows1252(part.native()));
        found = next.front();
    }
    return found;
}

std::string readBytes(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    ReadFile in(file, maxBytes);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(in.size));
    char chunk[1 << 16];
    // A file that grows while it is read stops at the limit all the same.
    for (std::streamsize n; (n = in.sgetn(chunk, sizeof chunk)) > 0;) {
        bytes.append(chunk, static_cast<std::size_t>(n));
        if (bytes.size() > maxBytes) throw tooLarge(file, std::nullopt, maxBytes);
    }
    return bytes;
}

std::string readTextFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    return decodeText(readBytes(file, maxBytes));
}

void requireRegularFile(const std::filesystem::path& file) {
    ReadFile opened(file, std::numeric_limits<std::uintmax_t>::max());
}

std::optional<std::string> readLeadingLines(std::istream& in, std::size_t lines, std::uintmax_t maxBytes) {
    std::streambuf& buf = *in.rdbuf();
    std::string bytes;
    // A UTF-16 mark makes the units two bytes wide; any other first bytes
    // are units of one byte.
    int unitBytes = 1;
    bool bigEndian = false;
    if (const int first = buf.sgetc(); first == 0xFF || first == 0xFE) {
        bytes += static_cast<char>(buf.sbumpc());
        const int second = buf.sgetc();
        if (second == (first == 0xFF ? 0xFE : 0xFF)) {
            bytes += static_cast<char>(buf.sbumpc());
            unitBytes = 2;
            bigEndian = first == 0xFE;
        }
    }
    std::size_t ended = 0;
    char32_t previous = 0;
    while (ended < lines && bytes.size() <= maxBytes) {
        char32_t unit = 0;
        bool whole = true;
        for (int k = 0; k < unitBytes; ++k) {
            const int c = buf.sbumpc();
            if (c == std::char_traits<char>::eof()) {
                whole = false;
                break;
            }
            bytes += static_cast<char>(c);
            const bool high = unitBytes == 2 && (bigEndian ? k == 0 : k == 1);
            unit |= static_cast<char32_t>(c) << (high ? 8 : 0);
        }
        if (!whole) break;
        // The LF of a CR LF belongs to the line end the CR began.
        if (unit == '\r' || (unit == '\n' && previous != '\r')) ++ended;
        previous = unit == '\n' && previous == '\r' ? 0 : unit;
    }
    if (bytes.size() > maxBytes) return std::nullopt;
    return bytes;
}

std::string readLeadingLines(const std::filesystem::path& file, std::size_t lines, std::uintmax_t maxBytes) {
    ReadFile buf(file, maxBytes);
    std::istream in(&buf);
    auto bytes = readLeadingLines(in, lines, maxBytes);
    if (!bytes) throw tooLarge(file, std::nullopt, maxBytes);
    return std::move(*bytes);
}

RuntimeError notAFile(const std::filesystem::path& file, unsigned mode) {
    const char* what = S_ISDIR(mode)    ? "a folder"
                       : S_ISFIFO(mode) ? "a named pipe"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "a device";
    return {75, "Path/File access error: " + quoted(file) + " is " + what + ", not a file"};
}

}  // namespace qlb
