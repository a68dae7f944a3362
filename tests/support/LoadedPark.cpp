/*
 * Builds the expected ballpark entries of a loaded game from the saving program's state and
 * compares them, through differences(), with park() of the loaded state. For a laid-out park, each
 * marker's left or top is overwritten with the layout's value, paired by index with layoutLines().
 * The loaded picture is judged by reading the file its entry names and comparing the bytes. For a
 * kept park, the picture and the name shown before the load are put back instead.
 */
#include "LoadedPark.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace qlb {
namespace {

const char* const kPicture = "Main.Image1@picture";

// A file that cannot be opened reads as an empty string, so it never matches a non-empty layout
// picture.
std::string bytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A marker's place ("left,top WxH") with its left or its top replaced by a
// layout's value, written as the whole state writes a place.
std::string withLayoutValue(const std::string& place, bool top, const std::string& value) {
    // Example: place "12,34 5x6", value "7.50": with top false it gives "7.5,34 5x6", with top
    // true "12,7.5 5x6". A place not in that form comes back as it was.
    const std::size_t comma = place.find(','), space = place.find(' ');
    if (comma == std::string::npos || space == std::string::npos || space < comma) return place;
    std::ostringstream v;
    try {
        v << std::stof(value);
    } catch (const std::exception&) {
        // A non-numeric layout value stays in the expected text, so the mismatch shows it.
        v << "unreadable " << value;
    }
    return top ? place.substr(0, comma + 1) + v.str() + place.substr(space)
               : v.str() + place.substr(comma);
}

}  // namespace

std::string parkLaidOutDifferences(const WholeState& saving, const WholeState& loaded, const LayoutFile& layout) {
    WholeState expected = park(saving), actual = park(loaded);
    for (std::size_t i = 0; i < layoutLines().size(); ++i) {
        const LayoutLine& line = layoutLines()[i];
        // Marker keys that the expected state lacks are skipped rather than added.
        if (const auto it = expected.find(line.placeKey); it != expected.end())
            it->second = withLayoutValue(it->second, line.top, layout.markerLines[i]);
    }
    const std::string layoutsPicture = "the layout's picture, " + std::to_string(layout.picture.size()) + " bytes";
    // Both sides get this same text when the bytes match, so a correct picture yields no
    // difference; otherwise the loaded entry keeps its path plus the shown size.
    expected[kPicture] = layoutsPicture;
    if (const auto it = actual.find(kPicture); it != actual.end()) {
        const std::string shown = bytesOf(it->second);
        if (shown == layout.picture)
            it->second = layoutsPicture;
        else
            it->second += " (" + std::to_string(shown.size()) + " bytes, not the layout's picture)";
    }
    return differences(expected, actual);
}

std::string parkKeptDifferences(const WholeState& saving, const WholeState& loaded, const std::string& nameBefore,
                                const std::string& pictureBefore) {
    WholeState expected = park(saving);
    expected[kPicture] = pictureBefore;
    // A label's caption ends its entry.
    if (const auto it = expected.find("PlayerDataForm.lbl_BallparkPathPart2"); it != expected.end()) {
        const std::string caption = " caption=";
        // Everything after the last " caption=" is the caption, so it is replaced whole by the
        // name held before the load.
        if (const std::size_t at = it->second.rfind(caption); at != std::string::npos)
            it->second = it->second.substr(0, at + caption.size()) + nameBefore;
    }
    return differences(expected, park(loaded));
}

}  // namespace qlb
