#pragma once
// What the sweeps over changed files share: the values put into a line or
// a field, and the two outcomes a changed file may have.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "SavegameFixture.h"
#include "forms/RuntimeError.h"

namespace qlb::savegametest {

// Values that no number holds, either way, and one only too close to 0 to
// hold, which reads as 0; the largest numbers, either way, and the next
// below them, whose 15-digit shown form ("1.79769313486232E+308") no number
// holds, and the largest whose shown form one does.
inline const std::vector<std::string>& extremeValues() {
    static const std::vector<std::string> values = {"1E400",
                                                    "-1E400",
                                                    "1e-999",
                                                    "1.7976931348623157e308",
                                                    "-1.7976931348623157e308",
                                                    "1.7976931348623155e308",
                                                    "1.797693134862315e308"};
    return values;
}

// Empty, a word, numbers from small to far too large, a value far longer
// than any real one, a NUL, bytes that are no text, and the extremes.
inline const std::vector<std::string>& mutatedValues() {
    static const std::vector<std::string> values = [] {
        std::vector<std::string> v = {"",    "abc",   "-1", "0", "1.5", "1e10", "1e308", std::string(100'000, 'W'),
                                      std::string(1, '\0'), "\x01\x80\xfe\xff\x1b"};
        v.insert(v.end(), extremeValues().begin(), extremeValues().end());
        return v;
    }();
    return values;
}

// A value as a message may show it: short, and its odd bytes as codes.
inline std::string shown(const std::string& value) {
    std::string out;
    for (char c : value.substr(0, 20)) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f)
            out += c;
        else
            out += "\\x" + std::string(1, "0123456789abcdef"[u >> 4]) + "0123456789abcdef"[u & 15];
    }
    return value.size() > 20 ? out + "... (" + std::to_string(value.size()) + " bytes)" : out;
}

// The long form of the sweeps (QLB_MUTATED_FILES_LONG=1): every file taken
// is played on to "GAME OVER" after it has been saved and loaded again, and
// the saved games are changed in a save taken with the batter up too.
inline bool longSweep() {
    const char* v = std::getenv("QLB_MUTATED_FILES_LONG");
    return v && *v && std::string(v) != "0";
}

// The outcomes of a sweep, counted, and what went wrong.
struct Sweep {
    int tried = 0, refused = 0, played = 0;
    std::vector<std::string> faults;

    // Refused: one message, naming the file and the line (`where`), in the
    // game's words, and nothing changed.
    void checkRefusal(TestGame& t, const std::string& what, const std::string& where,
                 const std::map<std::string, std::string>& untouched) {
        ++tried;
        ++refused;
        const std::string& text = t.platform.messages[0].text;
        if (t.platform.messages.size() != 1) faults.push_back(what + ": more than one message: " + text);
        if (text.find(where) == std::string::npos) faults.push_back(what + ": refused without the line: " + text);
        for (const char* library : {"basic_", "std::", "stoi", "stod", "filesystem", "No such file"})
            if (text.find(library) != std::string::npos) faults.push_back(what + ": a library's words: " + text);
        if (snapshot(t.g()) != untouched) faults.push_back(what + ": refused after a change: " + text);
    }
    // Taken: the game plays on through `changes` changes of sides, then
    // saves and loads again (in the long form, then plays on to the end).
    void checkPlaysOn(TestGame& t, const std::string& what, const fs::path& folder, int changes) {
        ++tried;
        ++played;
        try {
            if (std::string f = playOnThroughChangesOfSides(t, changes); !f.empty())
                faults.push_back(what + ": loaded, then " + f);
            else if (std::string s = savesAndLoadsAgain(t, folder); !s.empty())
                faults.push_back(what + ": played on, then " + s);
            else if (longSweep())
                if (std::string e = playOnThroughChangesOfSides(t, 1000); !e.empty())
                    faults.push_back(what + ": saved and loaded again, then " + e);
        } catch (const ProgramEnd&) {
            faults.push_back(what + ": loaded, then the program ends: " + lastWords(t));
        }
    }

    // What the program said last, as it ended.
    static std::string lastWords(TestGame& t) {
        return t.platform.messages.empty() ? t.platform.modalsShown.empty() ? "" : t.platform.modalsShown.back()
                                           : t.platform.messages.back().text;
    }

    void report() const {
        std::cout << tried << " tried, " << refused << " refused, " << played << " loaded and played, "
                  << faults.size() << " faults\n";
        for (std::size_t i = 0; i < faults.size() && i < 60; ++i) ADD_FAILURE() << faults[i].substr(0, 400);
        if (faults.size() > 60) ADD_FAILURE() << faults.size() - 60 << " more faults";
    }
};

}  // namespace qlb::savegametest
