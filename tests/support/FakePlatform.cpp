#include "FakePlatform.h"

#include <stdexcept>

#include "forms/Form.h"

namespace qlb {

int FakePlatform::messageBox(const std::string& text, int style, const std::string& title) {
    messages.push_back({text, style, title});
    if (answers.empty()) return mb::Ok;
    int a = answers.front();
    answers.pop_front();
    return a;
}

void FakePlatform::runModal(Form& form) {
    modalsShown.push_back(form.name());
    if (!modalResponders.empty()) {
        auto responder = std::move(modalResponders.front());
        modalResponders.pop_front();
        responder(form);
    } else {
        form.hide();
    }
    Scheduler::Ms waited = 0;
    while (form.isShown()) {
        if (!scheduler_ || waited >= modalLimitMs)
            throw std::logic_error("modal window " + form.name() + " was never closed");
        scheduler_->advance(10);
        waited += 10;
    }
}

std::optional<std::filesystem::path> FakePlatform::openFile(const FileDialogRequest& r) {
    openRequests.push_back(r);
    if (openAnswers.empty()) return std::nullopt;
    auto a = openAnswers.front();
    openAnswers.pop_front();
    return a;
}

std::optional<std::filesystem::path> FakePlatform::saveFile(const FileDialogRequest& r) {
    saveRequests.push_back(r);
    if (saveAnswers.empty()) return std::nullopt;
    auto a = saveAnswers.front();
    saveAnswers.pop_front();
    return a;
}

std::optional<Colour> FakePlatform::chooseColour(Colour) {
    if (colourAnswers.empty()) return std::nullopt;
    auto a = colourAnswers.front();
    colourAnswers.pop_front();
    return a;
}

void FakePlatform::printPictures(const std::vector<std::filesystem::path>& pictures) {
    printed.insert(printed.end(), pictures.begin(), pictures.end());
}

bool FakePlatform::setHandCursor() {
    ++handCursorCalls;
    return hasHandCursor;
}

bool FakePlatform::openDocument(const std::string& target) {
    documentsOpened.push_back(target);
    return true;
}

bool FakePlatform::startProgram(const std::filesystem::path& program) {
    programsStarted.push_back(program);
    return programStarts;
}

std::optional<std::string> FakePlatform::settingsValue(const std::string& key, const std::string& name) {
    auto it = settings.find({key, name});
    if (it == settings.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> FakePlatform::messageTexts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
}

}  // namespace qlb
