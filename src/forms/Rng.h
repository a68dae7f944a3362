#pragma once
#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>

namespace qlb {

// The random source. A draw is the whole part of n times a uniform number
// in [0, 1), plus 1: a whole number from 1 to n.
class Rng {
public:
    virtual ~Rng() = default;
    // A uniform number in [0, 1), single precision as the game's draws are.
    virtual float uniform() = 0;
    virtual int draw(int n);
    // "Re-seed from the clock": the generator is seeded once at start-up and
    // its sequence keeps running, so this changes nothing.
    void reseedFromClock() {}
};

class SeededRng : public Rng {
public:
    explicit SeededRng(std::uint64_t seed);
    float uniform() override;

private:
    std::mt19937_64 engine_;
};

// A draw that a test did not plan: fails the test, never a game error.
struct UnplannedDraw : std::logic_error {
    using std::logic_error::logic_error;
};

// A scripted source for tests: each draw returns the next planned result;
// a draw that nobody planned (or a plan outside 1..n) fails the test by
// throwing UnplannedDraw.
class ScriptedRng : public Rng {
public:
    ScriptedRng() = default;
    ScriptedRng(std::initializer_list<int> plan) : plan_(plan) {}
    void plan(int result) { plan_.push_back(result); }
    void plan(std::initializer_list<int> results) { plan_.insert(plan_.end(), results); }
    std::size_t remaining() const { return plan_.size(); }
    int draw(int n) override;
    // A plain uniform draw takes the next planned value as thousandths.
    float uniform() override;

private:
    std::deque<int> plan_;
};

}  // namespace qlb
