#pragma once
#include <cstddef>
#include <string_view>

namespace qlb {

// Text is UTF-8 inside; where the game counts characters (a selection in a
// rich text) it counts them as the player sees them, one per code point,
// not bytes: "é" is one character.

inline bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

inline int charCount(std::string_view text) {
    int n = 0;
    for (char c : text)
        if (!isContinuationByte(c)) ++n;
    return n;
}

// The byte offset where character `chars` starts (the text's end when it
// has fewer characters).
inline std::size_t byteOffset(std::string_view text, int chars) {
    std::size_t at = 0;
    for (int n = 0; at < text.size(); ++at) {
        if (isContinuationByte(text[at])) continue;
        if (n++ == chars) return at;
    }
    return text.size();
}

}  // namespace qlb
