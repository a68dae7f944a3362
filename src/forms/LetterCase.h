#pragma once
#include <algorithm>
#include <string>
#include <string_view>

namespace qlb {

// Letter case as the game's lists and keys ignore it: the ASCII letters
// only, whatever the locale; every other byte stands as it is.
inline char lowerLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string lowerCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), lowerLetter);
    return s;
}

inline bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerLetter(x) == lowerLetter(y); });
}

}  // namespace qlb
