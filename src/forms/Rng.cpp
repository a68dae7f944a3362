/*
 * Turns uniform numbers into draws from 1 to n. They come from a seeded 64-bit Mersenne Twister
 * or, in tests, from a queue of planned values that draw and uniform both consume in the order
 * they are called.
 */
#include "forms/Rng.h"

#include <stdexcept>
#include <string>

namespace qlb {

int Rng::draw(int n) {
    float u = uniform();
    // Example: n 6 and u 0.5 give 3 + 1 = 4.
    return static_cast<int>(static_cast<float>(n) * u) + 1;
}

SeededRng::SeededRng(std::uint64_t seed) : engine_(seed) {}

float SeededRng::uniform() {
    // 24 random bits give every single-precision value in [0, 1) its due weight.
    return static_cast<float>(engine_() >> 40) / 16777216.0f;
}

int ScriptedRng::draw(int n) {
    if (plan_.empty()) throw UnplannedDraw("unplanned random draw of 1.." + std::to_string(n));
    int v = plan_.front();
    plan_.pop_front();
    if (v < 1 || v > n)
        throw UnplannedDraw("planned draw " + std::to_string(v) + " outside 1.." + std::to_string(n));
    return v;
}

float ScriptedRng::uniform() {
    if (plan_.empty()) throw UnplannedDraw("unplanned uniform draw");
    int v = plan_.front();
    plan_.pop_front();
    // A planned 250 gives 0.25; unlike draw, this checks no range.
    return static_cast<float>(v) / 1000.0f;
}

}  // namespace qlb
