/*
 * A scripted platform: each call records what was asked in a public vector, then answers from the
 * front of a planned deque, falling back to a callback or a default when nothing is planned.
 * runModal works with the scheduler: once a responder has acted, virtual time advances 10 ms at a
 * time until the window is hidden, and a window still shown when there is no scheduler or the
 * limit has passed throws.
 */
#include "FakePlatform.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "forms/Form.h"
#include "forms/Grid.h"

namespace qlb {

int FakePlatform::messageBox(const std::string& text, int style, const std::string& title) {
    messages.push_back({text, style, title});
    // whileShown sees the box before any answer is taken, and when the queue is empty the box
    // answers mb::Ok.
    if (whileShown) whileShown(messages.back());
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
    } else if (modalUser) {
        modalUser(form);
    } else {
        form.hide();
    }
    // The wait counts virtual milliseconds; with the default 60'000 limit that allows 6000
    // advances before the throw.
    Scheduler::Ms waited = 0;
    while (form.isShown()) {
        // Without a scheduler, a window still shown after its responder throws at once.
        if (!scheduler_ || waited >= modalLimitMs)
            throw std::logic_error("modal window " + form.name() + " was never closed");
        scheduler_->advance(10);
        waited += 10;
    }
}

std::optional<std::filesystem::path> FakePlatform::openFile(const FileDialogRequest& r) {
    openRequests.push_back(r);
    // With no planned answer, fileUser is asked with save false; without it the dialog reads as
    // cancelled.
    if (openAnswers.empty()) return fileUser ? fileUser(r, false) : std::nullopt;
    auto a = openAnswers.front();
    openAnswers.pop_front();
    return a;
}

std::optional<std::filesystem::path> FakePlatform::saveFile(const FileDialogRequest& r) {
    saveRequests.push_back(r);
    if (saveAnswers.empty()) return fileUser ? fileUser(r, true) : std::nullopt;
    auto a = saveAnswers.front();
    saveAnswers.pop_front();
    return a;
}

// The initial colour is ignored, and an empty plan means the dialog was cancelled.
std::optional<Colour> FakePlatform::chooseColour(Colour) {
    if (colourAnswers.empty()) return std::nullopt;
    auto a = colourAnswers.front();
    colourAnswers.pop_front();
    return a;
}

void FakePlatform::printPictures(const std::vector<PrintedPicture>& pictures) {
    printed.insert(printed.end(), pictures.begin(), pictures.end());
}

std::optional<std::string> FakePlatform::gridPicture(const Grid& grid) {
    // When pictures fail, the grid is not recorded.
    if (!gridPicturesWork) return std::nullopt;
    gridPictures.push_back(grid.name());
    return "picture of " + grid.name();
}

namespace {

std::string headOf(const std::filesystem::path& file) {
    // At most two bytes are read; gcount keeps a short or unopenable file to the bytes actually
    // read, possibly none, so such a file is no picture.
    std::ifstream in(file, std::ios::binary);
    char head[2] = {};
    in.read(head, 2);
    return std::string(head, static_cast<size_t>(in.gcount()));
}

}  // namespace

bool FakePlatform::isPicture(const std::filesystem::path& file) {
    const std::string head = headOf(file);
    return head == "BM" || head == "\xFF\xD8";
}

std::optional<std::string> FakePlatform::bmpPicture(const std::filesystem::path& from) {
    if (!isPicture(from)) return std::nullopt;
    if (headOf(from) == "BM") {
        // Read in one piece: photographs of tens of megabytes pass here.
        std::ifstream in(from, std::ios::binary | std::ios::ate);
        // The file was opened at its end, so tellg gives its size.
        std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }
    // A 1 x 1 picture, 24 bits, one white pixel.
    static const unsigned char bmp[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0,
                                        0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0,
                                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 0};
    return std::string(reinterpret_cast<const char*>(bmp), sizeof bmp);
}

bool FakePlatform::setHandCursor() {
    // Every call is counted, even one that reports no hand cursor.
    ++handCursorCalls;
    return hasHandCursor;
}

bool FakePlatform::openDocument(const std::string& target) {
    // Every target is recorded, and the result is true.
    documentsOpened.push_back(target);
    return true;
}

bool FakePlatform::startProgram(const std::filesystem::path& program) {
    programsStarted.push_back(program);
    return programStarts;
}

std::optional<std::string> FakePlatform::settingsValue(const std::string& key, const std::string& name) {
    // Settings are looked up by the (key, name) pair, and an absent pair gives nullopt.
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
