/*
 * Turns a whole game into a flat map from keys such as "Main.Text1(18)" or "Main.lbl_Pitch@place"
 * to one-line strings, so tests can compare two states entry by entry. wholeState walks every form
 * and its controls and builds each value through describe and the small formatters above it, then
 * adds the flags a window keeps outside its controls. park keeps only the ballpark entries,
 * choosing them through parkKey and marker. differences compares two such maps key by key and
 * counts two picture paths as equal when their files hold the same bytes.
 */
#include "WholeState.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "core/Bunt.h"
#include "core/Game.h"
#include "core/LoadTeamsForm.h"
#include "core/Main.h"
#include "core/PlayerDataForm.h"
#include "core/SqueezeBunt.h"
#include "core/StealForm.h"
#include "forms/Grid.h"
#include "forms/RichTextBox.h"
#include "forms/Timer.h"

namespace qlb {
namespace {

// Name and size, then only the styles that are set, e.g. "Arial 10 bold"; a plain font has no
// trailing words.
std::string font(const Font& f) {
    std::ostringstream s;
    s << f.name << ' ' << f.size << (f.bold ? " bold" : "") << (f.italic ? " italic" : "")
      << (f.underline ? " underline" : "");
    return s.str();
}

// Left,top then width x height, e.g. "10,20 300x40".
std::string place(const Control& c) {
    std::ostringstream s;
    s << c.left() << ',' << c.top() << ' ' << c.width() << 'x' << c.height();
    return s.str();
}

// The properties shared by every kind but Timer; describe starts from this string and appends the
// kind's own properties.
std::string common(const Control& c) {
    std::ostringstream s;
    s << "visible=" << c.visible()
      << " enabled=" << c.enabled() << " back=" << c.backColor() << " fore=" << c.foreColor()
      << " backStyle=" << c.backStyle() << " border=" << c.borderStyle()
      << " align=" << static_cast<int>(c.alignment()) << " font=" << font(c.font()) << " tip=" << c.toolTip()
      << " pointer=" << c.mousePointer();
    return s.str();
}

std::string list(const ListBox& l) {
    std::ostringstream s;
    s << " entry=" << l.listIndex() << " top=" << l.topIndex() << " items=";
    // Each item is bracketed so empty items and items with spaces stay visible, e.g. "[a][][b c]".
    for (const std::string& item : l.items()) s << '[' << item << ']';
    return s.str();
}

std::string grid(const Grid& g) {
    const Grid::Data d = g.contents();
    std::ostringstream s;
    s << " cols=" << d.cols << " fixed=" << d.fixedRows << ',' << d.fixedCols << " cell=" << d.row << ',' << d.col
      << " sel=" << d.rowSel << ',' << d.colSel << " topRow=" << d.topRow << " highLight=" << d.highLight
      << " widths=";
    for (float w : d.colWidths) s << w << ';';
    s << " aligns=";
    for (int a : d.colAligns) s << a << ';';
    s << " rows=" << d.cells.size();
    for (const auto& row : d.cells) {
        s << "\n  ";
        // One line per row; a cell's back colour is appended as "@<colour>" only when it is
        // nonzero, so uncoloured cells show their text alone.
        for (const Grid::Cell& cell : row) s << cell.text << (cell.back ? "@" + std::to_string(cell.back) : "") << '|';
    }
    return s.str();
}

std::string describe(const Control& c) {
    using K = Control::Kind;
    // Timers have no place, colours or font, so they return early with their three timing values
    // only.
    if (c.kind() == K::Timer) {
        const auto& t = static_cast<const Timer&>(c);
        return "timer enabled=" + std::to_string(t.enabled()) + " interval=" + std::to_string(t.interval()) +
               " running=" + std::to_string(t.running());
    }
    std::string s = common(c);
    switch (c.kind()) {
    case K::Label: {
        const auto& l = static_cast<const Label&>(c);
        s += " autoSize=" + std::to_string(l.autoSize) + " wrap=" + std::to_string(l.wordWrap) +
             " caption=" + l.caption();
        break;
    }
    case K::TextBox: {
        const auto& t = static_cast<const TextBox&>(c);
        s += " text=" + t.text();
        // A rich text box is of kind TextBox too; only the dynamic cast tells it apart, and it
        // adds its selection and its coloured runs as start+length@colour.
        if (const auto* r = dynamic_cast<const RichTextBox*>(&c)) {
            s += " sel=" + std::to_string(r->selStart()) + "+" + std::to_string(r->selLength()) + " runs=";
            for (const RichTextBox::Run& run : r->runs())
                s += std::to_string(run.start) + "+" + std::to_string(run.length) + "@" + std::to_string(run.colour) +
                     ";";
        }
        break;
    }
    case K::ComboBox:
        s += " text=" + static_cast<const ComboBox&>(c).text();
        // A combo box adds its text, then falls through so its list is added as for a list box.
        [[fallthrough]];
    case K::ListBox:
        s += list(static_cast<const ListBox&>(c));
        break;
    case K::Grid:
        s += grid(static_cast<const Grid&>(c));
        break;
    case K::CheckBox: {
        const auto& b = static_cast<const CheckBox&>(c);
        s += " caption=" + b.caption() + " value=" + std::to_string(b.value());
        break;
    }
    case K::OptionButton: {
        const auto& b = static_cast<const OptionButton&>(c);
        s += " caption=" + b.caption() + " value=" + std::to_string(b.value());
        break;
    }
    case K::PictureBox:
    case K::Frame:
        s += " caption=" + static_cast<const Frame&>(c).caption();
        break;
    case K::Image: {
        const auto& i = static_cast<const Image&>(c);
        s += " stretch=" + std::to_string(i.stretch);
        break;
    }
    case K::CommandButton:
        s += " caption=" + static_cast<const CommandButton&>(c).caption();
        break;
    case K::Shape: {
        const auto& sh = static_cast<const Shape&>(c);
        s += " shape=" + std::to_string(sh.shape()) + " borderColour=" + std::to_string(sh.borderColor()) +
             " borderWidth=" + std::to_string(sh.borderWidth()) + " fill=" + std::to_string(sh.fillColor()) + "/" +
             std::to_string(sh.fillStyle());
        break;
    }
    case K::Menu: {
        const auto& m = static_cast<const Menu&>(c);
        s += " caption=" + m.caption() + " checked=" + std::to_string(m.checked());
        break;
    }
    default:
        break;
    }
    return s;
}

std::string window(const Form& f) {
    // An unloaded window gets this value alone; none of its other properties are read.
    if (!f.isLoaded()) return "not loaded";
    std::ostringstream s;
    // Focus is written as name(index), or "none" when no control is active.
    s << "shown=" << f.isShown() << " modal=" << f.isModal() << " caption=" << f.caption() << " at " << f.left()
      << ',' << f.top() << ' ' << f.width() << 'x' << f.height() << " state=" << static_cast<int>(f.windowState())
      << " back=" << f.backColor() << " topmost=" << f.topmost() << " focus="
      << (f.activeControl() ? f.activeControl()->name() + "(" + std::to_string(f.activeControl()->index()) + ")"
                            : std::string("none"));
    return s.str();
}

std::string key(const Form& f, const Control& c) {
    std::string k = f.name() + "." + c.name();
    // A negative index means the control is not in a control array and gets no suffix; Text1 at
    // index 18 on Main gives "Main.Text1(18)".
    if (c.index() >= 0) k += "(" + std::to_string(c.index()) + ")";
    return k;
}

// The flags a window keeps beside its controls: whether a play is kept to
// be finished or undone, and the windows' own switches.
void hiddenFlags(Game& g, WholeState& out) {
    const Main& M = g.Main();
    // True only when a whole play is kept and has not yet been told.
    out["Main#UntoldPlay"] = std::to_string(M.WholePlay && !M.WholePlay->told);
    out["Main#WholePlay"] = std::to_string(M.WholePlay.has_value());
    out["Main#PlayEventsRunning"] = std::to_string(M.PlayEventsRunning);
    out["PlayerDataForm#windowEnabled"] = std::to_string(g.PlayerDataForm().windowEnabled);
    out["LoadTeamsForm#teamsBefore"] = std::to_string(g.LoadTeamsForm().teamsBefore.has_value());
    out["Bunt#openingForPlay"] = std::to_string(g.Bunt().openingForPlay);
    out["SqueezeBunt#openingForPlay"] = std::to_string(g.SqueezeBunt().openingForPlay);
    out["StealForm#openingForSteal"] = std::to_string(g.StealForm().openingForSteal);
}

// The field's markers the user lays out, by name.
bool marker(const std::string& name) {
    // Wall labels are control arrays, so they match by prefix with any index; the other markers
    // must match their names exactly.
    for (const char* prefix : {"lbl_TopWall(", "lbl_BottomWall("})
        if (name.rfind(prefix, 0) == 0) return true;
    for (const char* m : {"lbl_Lpole", "lbl_Rpole", "lbl_NormalField", "lbl_HomeToCF", "lbl_Pitch", "lbl_Catch",
                          "lbl_1st", "lbl_2nd", "lbl_3rd", "lbl_SS", "lbl_LF", "lbl_CF", "lbl_RF", "lbl_1Brunner",
                          "lbl_2Brunner", "lbl_3Brunner", "lbl_Batter"})
        if (name == m) return true;
    return false;
}

}  // namespace

bool parkKey(const std::string& key) {
    // The ballpark's picture and its name are matched whole; every other park key must be the
    // place of a marker on Main.
    if (key == "Main.Image1@picture" || key == "PlayerDataForm.lbl_BallparkPathPart2") return true;
    const std::string main = "Main.", at = "@place";
    // The key must start with "Main." and end with "@place"; the length check also ensures the
    // name between them has a length of zero or more.
    if (key.rfind(main, 0) != 0 || key.size() < main.size() + at.size() ||
        key.compare(key.size() - at.size(), at.size(), at) != 0)
        return false;
    // E.g. "Main.lbl_TopWall(3)@place" leaves "lbl_TopWall(3)", a marker; "Main.lbl_Pitch@picture"
    // already fails the suffix test above.
    return marker(key.substr(main.size(), key.size() - main.size() - at.size()));
}

WholeState park(const WholeState& state) {
    WholeState out;
    for (const auto& [k, v] : state)
        if (parkKey(k)) out[k] = v;
    return out;
}

// Every form gets its window entry, loaded or not, so an unloaded window still appears, as "not
// loaded".
WholeState wholeState(Game& g) {
    WholeState out;
    for (Form* f : g.forms()) {
        out[f->name()] = window(*f);
        for (const Control* c : f->controls()) {
            // Controls of an unloaded window are skipped, but timers are described in any window.
            if (!f->isLoaded() && c->kind() != Control::Kind::Timer) continue;
            const std::string k = key(*f, *c);
            out[k] = describe(*c);
            if (c->kind() == Control::Kind::Timer) continue;
            out[k + "@place"] = place(*c);
            // Only images and picture boxes get a picture entry; same compares those entries by
            // the bytes of their files.
            if (c->kind() == Control::Kind::Image) out[k + "@picture"] = static_cast<const Image*>(c)->picture();
            if (c->kind() == Control::Kind::PictureBox)
                out[k + "@picture"] = static_cast<const PictureBox*>(c)->picture();
        }
    }
    // The flags go into the same map under "Form#flag" keys.
    hiddenFlags(g, out);
    return out;
}

namespace {

std::optional<std::string> bytesOfFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives no value, so same counts the two pictures as different.
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A picture is what it shows: each program shows a picture from a file of
// its own, so two files of the same bytes are one picture.
bool same(const std::string& key, const std::string& e, const std::string& a) {
    // Equal strings match for any key, two empty picture values included.
    if (e == a) return true;
    const std::string picture = "@picture";
    // Only "@picture" keys with two non-empty values fall back to comparing file contents.
    if (e.empty() || a.empty() || key.size() < picture.size() ||
        key.compare(key.size() - picture.size(), picture.size(), picture) != 0)
        return false;
    const auto expectedBytes = bytesOfFile(e), actualBytes = bytesOfFile(a);
    return expectedBytes && actualBytes && *expectedBytes == *actualBytes;
}

}  // namespace

std::string differences(const WholeState& expected, const WholeState& actual,
                        const std::function<bool(const std::string& key)>& ignore) {
    std::string out;
    auto line = [&](const std::string& k, const std::string& e, const std::string& a) {
        // An empty ignore function skips nothing.
        if (ignore && ignore(k)) return;
        // Expected first, then actual on an indented line, e.g. "k: 1\n    | 0\n".
        out += k + ": " + e + "\n    | " + a + "\n";
    };
    // Keys of expected are checked first, in map order; keys found only in actual follow in the
    // loop below, each marked "(missing)" on the side that lacks it.
    for (const auto& [k, e] : expected) {
        auto it = actual.find(k);
        if (it == actual.end())
            line(k, e, "(missing)");
        else if (!same(k, e, it->second))
            line(k, e, it->second);
    }
    for (const auto& [k, a] : actual)
        if (!expected.count(k)) line(k, "(missing)", a);
    return out;
}

}  // namespace qlb
