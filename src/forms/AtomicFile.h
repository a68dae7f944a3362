#pragma once
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qlb {

// Makes `bytes` the whole content of `file`, all or nothing: they are
// written into a new file of their own beside it, flushed to the disk, and
// that file then takes the place of `file` in one step. Whatever fails on
// the way (a full disk, a folder that cannot be written, the program ended
// midway) leaves an existing `file` as it was. A failure removes the new
// file and throws RuntimeError 75 "Path/File access error" naming `file`.
// A symbolic link is followed: the file it points to is replaced, the link
// stays. Only a regular file is replaced: a folder, a named pipe, a socket
// or a device under that name is refused, naming it (RuntimeError 75, as
// the readers refuse it), and so is an existing file that is read-only, as
// opening it for output would be; nothing is written then.
void writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);
// The same for a file made of `parts`, one after the other: a large file
// is written from the pieces it is made of, not put together in memory.
void writeFileAtomically(const std::filesystem::path& file, std::initializer_list<std::string_view> parts);

// Writes `bytes` into a file that did not exist before, in `folder`, named
// `prefix`, a random number and `suffix`, readable by this user alone, and
// returns its path. Never opens an existing file or a link put in its way,
// so it is safe in a folder that others can write, such as the temporary
// one. A failure removes the file and throws RuntimeError 75.
std::filesystem::path writeNewFile(const std::filesystem::path& folder, const std::string& prefix,
                                   const std::string& suffix, std::string_view bytes);

}  // namespace qlb
