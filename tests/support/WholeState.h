#pragma once
#include <functional>
#include <map>
#include <string>

namespace qlb {

class Game;

// Everything the game holds that the user sees now or meets later, keyed by
// window and control: whether each window is loaded and shown, its caption,
// place, colour and focus; every property of every control of every loaded
// window (text, caption, colours, fonts, place, visibility, enabled state,
// list entries, selection and scroll position, grid cells and their
// colours, shapes, pictures, menus); every timer's enabled state, interval
// and whether it runs; and the few flags a window keeps outside its
// controls. A window that is not loaded is described as such alone: its
// controls are in their design state, and describing them must not load it.
// A control's place ("<key>@place") and picture ("<key>@picture") are
// entries of their own, so that the ballpark the user laid out can be told
// apart from the rest.
//
// Nothing is named here on purpose, so that a state compared whole covers
// what nobody thought of. Left out: where a running timer stands in its
// interval, and the numbers of the flight last flown, which the next
// flight writes before it reads them.
using WholeState = std::map<std::string, std::string>;
WholeState wholeState(Game& g);

// The entries that hold the ballpark as the user laid it out: its
// picture, its name, and the places of the field's markers (walls, poles,
// measuring lines, fielders, runners, batter); and those entries alone.
bool parkKey(const std::string& key);
WholeState park(const WholeState& state);

// The entries that differ, one line each ("key: expected | actual"),
// skipping keys for which `ignore` says true; "" when none. Two pictures
// differ when their files' bytes do: each program shows a picture from a
// file of its own.
std::string differences(const WholeState& expected, const WholeState& actual,
                        const std::function<bool(const std::string& key)>& ignore = {});

}  // namespace qlb
