#pragma once

namespace qlb {

class Game;

// Managerial strategies: steal, hit-and-run, bunt, squeeze and intentional
// walk.

// Outcomes the swing hands over when a called play is resolved.
void Negative_HitNRun_Result(Game& g);
void Bunt_Fail(Game& g);
void SqueezeBunt_Success(Game& g);
void SqueezeBunt_Fail(Game& g);
// After a dropped ball during a play mode: the runners by the base state.
void ERR_During_HitNRun(Game& g);
// The runner moves of a hit-and-run by its variant colour.
void BaseMove_HitNRun(Game& g);

}  // namespace qlb
