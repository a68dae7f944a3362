// The text size a platform without fonts reckons: every character the same
// width, somewhat more than Arial's letters take on average, so that a box
// sized by it holds its text.
#include <algorithm>
#include <cmath>

#include "forms/Control.h"
#include "forms/Platform.h"

namespace qlb {

Platform::TextSize Platform::textSize(const std::string& text, const Font& font, float width) {
    // In twips: a point is 20 of them.
    const float character = 12 * font.size, line = 24 * font.size;
    const std::size_t most = std::max<std::size_t>(1, static_cast<std::size_t>(width / character));
    std::size_t lines = 0, widest = 0;
    // Counted in characters, not bytes: the continuation bytes of UTF-8 are
    // not counted.
    const auto characters = [](std::string_view s) {
        return static_cast<std::size_t>(
            std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    };
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string_view paragraph(text.data() + at, end - at);
        if (paragraph.ends_with('\r')) paragraph.remove_suffix(1);
        // Words go on the line while they fit; a word longer than a line is
        // cut into lines of its own.
        std::size_t filled = 0;
        ++lines;
        for (std::size_t from = 0; from <= paragraph.size();) {
            std::size_t cut = paragraph.find(' ', from);
            if (cut == std::string_view::npos) cut = paragraph.size();
            std::size_t word = characters(paragraph.substr(from, cut - from));
            if (filled > 0 && filled + 1 + word > most) {
                widest = std::max(widest, filled);
                ++lines;
                filled = 0;
            } else if (filled > 0) {
                ++filled;
            }
            for (; filled + word > most; word -= most - filled, filled = 0) {
                widest = most;
                ++lines;
            }
            filled += word;
            from = cut + 1;
        }
        widest = std::max(widest, filled);
        at = end + 1;
    }
    return {static_cast<float>(widest) * character, static_cast<float>(lines) * line};
}

}  // namespace qlb
