#pragma once
#include <stdexcept>
#include <string>

namespace qlb {

// A run-time error as the game reports it: a number and a description.
// Everything that would be undefined behaviour in C++ (an index out of
// range, a division by zero, a bad conversion) throws one of these instead.
struct RuntimeError : std::runtime_error {
    int number;
    std::string description;
    RuntimeError(int n, std::string d)
        : std::runtime_error(std::to_string(n) + ", " + d), number(n), description(std::move(d)) {}
};

namespace errors {
inline RuntimeError invalidCall() { return {5, "Invalid procedure call or argument"}; }
inline RuntimeError overflow() { return {6, "Overflow"}; }
inline RuntimeError subscript() { return {9, "Subscript out of range"}; }
inline RuntimeError divisionByZero() { return {11, "Division by zero"}; }
inline RuntimeError typeMismatch() { return {13, "Type mismatch"}; }
inline RuntimeError fileNotFound() { return {53, "File not found"}; }
inline RuntimeError pathNotFound() { return {76, "Path not found"}; }
inline RuntimeError invalidIndex() { return {381, "Invalid property array index"}; }
}  // namespace errors

// Thrown to end the program at once (Exit, a fatal team-data error). It is
// not a std::exception so that no error guard swallows it.
struct ProgramEnd {};

// Thrown out of a modal wait, in an event that belongs to the game of the
// moment, when the game started over while the window waited: what the
// event still had to do belongs to the game thrown away. Not a
// std::exception either: it ends the event, not a procedure in it.
struct GameStartedOver {};

}  // namespace qlb
