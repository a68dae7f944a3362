#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace qlb {

// Runs `body` in a child process in which no file can grow beyond `limit`
// bytes: a write past it fails, as it does on a full disk or over a quota.
// The child's files are the parent's, so the test looks at them afterwards;
// the text `body` returns (e.g. the messages shown) is handed back.
std::string withFileSizeLimit(std::size_t limit, const std::function<std::string()>& body);

}  // namespace qlb
