#pragma once
#include <exception>
#include <string>

#include "forms/Rng.h"
#include "forms/RuntimeError.h"
#include "forms/Runtime.h"

namespace qlb {

inline constexpr const char* kSupportAddress = "support@quillembury-baseball.example";

// The text of the "Program Error" box: the error code, the error and where
// to send the code. An empty code leaves the text beginning with the error.
std::string programErrorText(const std::string& code, int number, const std::string& description);

// Shows the "Program Error" box (critical icon).
void showProgramError(Runtime& rt, const std::string& code, int number, const std::string& description);

// Runs a procedure body under its error handler: a run-time error (or any
// other exception) shows the "Program Error" box with the procedure's code
// and ends the procedure; the caller goes on. Ending the program passes.
template <class Body>
void guarded(Runtime& rt, const char* code, Body&& body) {
    try {
        body();
    } catch (const RuntimeError& e) {
        showProgramError(rt, code, e.number, e.description);
    } catch (const UnplannedDraw&) {
        throw;  // a broken test plan, never a game error
    } catch (const std::exception& e) {
        showProgramError(rt, code, 5, e.what());
    }
}

}  // namespace qlb
