#include "forms/ErrorBox.h"

namespace qlb {

std::string programErrorText(const std::string& code, int number, const std::string& description) {
    // A procedure without a code of its own begins directly with the error.
    return code + (code.empty() ? "" : " ") + "The following error has occurred: " + std::to_string(number) + ", " + description +
           "\n\nPlease send any numeric error codes to " + kSupportAddress;
}

void showProgramError(Runtime& rt, const std::string& code, int number, const std::string& description) {
    rt.countProgramError();
    rt.platform().messageBox(programErrorText(code, number, description), mb::Critical, "Program Error");
}

}  // namespace qlb
