#include <array>
#include <string>

#include "core/Game.h"
#include "core/Main.h"
#include "engine/Engine.h"
#include "forms/ErrorBox.h"

namespace qlb {
namespace {

// The field zones from the left-field line to the right-field line.
constexpr std::array<const char*, 7> kZones = {"xLF", "LF", "LC", "CFL", "CFR", "RF", "xRF"};

// One zone, each with the same chance, appended to the play text.
const char* drawZone(Game& g) {
    g.rng().reseedFromClock();
    return kZones.at(static_cast<std::size_t>(g.rng().draw(7) - 1));
}

}  // namespace

void Hit_Loc(Game& g) {
    guarded(g, "[ErrQLB001F-086]", [&] {
        auto& M = g.Main();
        const std::string zone = drawZone(g);
        M.lbl_Result.setCaption(M.lbl_Result.caption() + "-" + zone);
        M.lbl_Hit_Loc.setCaption(zone);
    });
}

void Flyout_Loc(Game& g) {
    guarded(g, "[ErrQLB001F-087]", [&] {
        auto& M = g.Main();
        const std::string zone = drawZone(g);
        M.lbl_Result.setCaption(M.lbl_Result.caption() + "-" + zone + "....." + M.Text1(0).text());
        M.lbl_Hit_Loc.setCaption(zone);
    });
}

}  // namespace qlb
