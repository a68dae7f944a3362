/*
 * Defines six outcome procedures for the swing; each takes the game and leaves it untouched.
 */
#include "strategy/Strategy.h"

namespace qlb {

// Not written yet.
void Negative_HitNRun_Result(Game&) {}
void Bunt_Fail(Game&) {}
void SqueezeBunt_Success(Game&) {}
void SqueezeBunt_Fail(Game&) {}
void ERR_During_HitNRun(Game&) {}
void BaseMove_HitNRun(Game&) {}

}  // namespace qlb
