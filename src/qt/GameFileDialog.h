#pragma once
#include <QFileDialog>
#include <filesystem>
#include <optional>
#include <vector>

#include "forms/Platform.h"
#include "qt/CommonDialogs.h"

namespace qlb::qt {

// The game's file dialog: Qt's own on every desktop, so that what the user
// meets is what is tested here, whatever platform theme the desktop loads
// (GTK's chooser neither lists nor gives back a name that is not UTF-8).
//
// It opens in the folder the request asks for (else where the last dialog
// stood), and whichever way the user moves in it (Up, Back, Forward, "Look
// in", the sidebar, a folder typed or double-clicked), it stands in a real
// folder: a folder above one shown through a link is the one above the real
// folder, and Back and Forward retrace the real folders stood in, never the
// folders of links Qt passed through. A file the request's flags stop is
// not taken: the user is told or asked over the open dialog, and chooses
// again or cancels.
class GameFileDialog : public QFileDialog {
public:
    // `lastFolder` is where the last dialog stood; it is set to where this
    // one stands when it closes. `shown` holds the folders shown through
    // links while the dialog lives, the one it opens in first of all.
    GameFileDialog(QWidget* parent, const FileDialogRequest& request, bool save, PathsShown& shown,
                   std::filesystem::path& lastFolder);
    ~GameFileDialog() override;
    GameFileDialog(const GameFileDialog&) = delete;
    GameFileDialog& operator=(const GameFileDialog&) = delete;

    // Waits for the user: the file taken, by its real path; none when he
    // cancels.
    std::optional<std::filesystem::path> choose();

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Qt has set the dialog in `path`, by whatever way.
    void moved(const QString& path);
    // Where the dialog stands once a move is over: a real folder, which
    // Back goes back to.
    void settle();
    // One step back or forward along the real folders stood in.
    void retrace(int step);
    // The file name box, emptied when a folder typed in it is entered.
    void clearName();
    // Closes the list of completions Qt opens under the name box.
    void hideCompletions();

    FileDialogPlan plan_;
    PathsShown& shown_;
    std::filesystem::path& lastFolder_;
    // The path, as shown, the dialog was set in last, and the one before.
    QString root_, before_;
    // The real folders stood in ("Computer" as no path), and the place in
    // them, for Back and Forward.
    std::vector<std::filesystem::path> trail_;
    std::size_t place_ = 0;
    bool retracing_ = false;
    bool settling_ = false;
    std::optional<std::filesystem::path> taken_;
};

}  // namespace qlb::qt
