// Loaded into the real program (LD_PRELOAD) by the test that sees which
// dialogs the program makes, as it makes its application itself: once the
// program waits for the user, "Load Game" is chosen from its menu, as a user
// does, and when the game's dialog shows, what it is ("a file dialog: " and
// its title, a line break) and the GTK classes of which an object has been
// made in the program by then (one a line) are written to the file
// QLB_PROBE names; then the dialog is cancelled.
#include <dlfcn.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QTimer>

namespace {

// GLib registers a GTK class by its name as the first object of it is made.
QString gtkClassesMade() {
    QString made;
    void* gobject = ::dlopen("libgobject-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!gobject) return made;
    using TypeFromName = std::size_t (*)(const char*);
    if (const auto fromName = reinterpret_cast<TypeFromName>(::dlsym(gobject, "g_type_from_name")))
        for (const char* name : {"GtkFileChooserDialog", "GtkFileChooserWidget", "GtkColorChooserDialog"})
            if (fromName(name) != 0) made += QString(name) + '\n';
    ::dlclose(gobject);
    return made;
}

void probe() {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, chosen = false]() mutable {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            QFile report(qEnvironmentVariable("QLB_PROBE"));
            if (report.open(QIODevice::WriteOnly)) {
                const QString what = qobject_cast<QFileDialog*>(dialog) ? "a file dialog: " : "another dialog: ";
                report.write((what + dialog->windowTitle() + '\n' + gtkClassesMade()).toUtf8());
            }
            poll->stop();
            dialog->reject();
            return;
        }
        if (chosen || QApplication::activeModalWidget()) return;
        for (QWidget* window : QApplication::topLevelWidgets())
            for (QAction* item : window->findChildren<QAction*>())
                if (item->text().remove('&') == "Load Game" && item->isEnabled()) {
                    // The menu item's handler waits in the dialog: the poll
                    // goes on meanwhile.
                    QTimer::singleShot(0, item, &QAction::trigger);
                    chosen = true;
                    return;
                }
    });
    poll->start(20);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(probe)
