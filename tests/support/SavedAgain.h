#pragma once
#include <string>
#include <vector>

namespace qlb {

// The lines of a file whose lines end with CR LF, the last one without.
std::vector<std::string> linesOf(const std::string& bytes);

// Where a saved game file, loaded into a fresh program and saved there
// again at once, differs from the file it was loaded from: one line per
// difference ("line n: 'first' then 'second'"), none when they are the same
// file. Two kinds of lines may differ as the load changes them: the batter
// label's place, which the ballpark layout read at the end of a load sets,
// and the blanks at the end of ticker lines, which the load takes off.
// Where the load could not lay out the first file's park, the game went on
// in the park on the screen: the second file names `parkOnTheScreen`.
// Where the first file's markers were not its layout's (`markersOffLayout`:
// kept from a game whose own park could not be laid out), the layout read
// at the end of the load sets every marker's place.
std::vector<std::string> savedAgainDifferences(const std::string& first, const std::string& second,
                                               const std::string& parkOnTheScreen = "",
                                               bool markersOffLayout = false);

}  // namespace qlb
