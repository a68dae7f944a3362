#include "qt/Application.h"

#include <QCoreApplication>

namespace qlb::qt {

void prepareApplication() {
    // Qt's own dialogs, and nothing of the desktop's behind them. Where the
    // desktop is GNOME, Xfce, MATE or Cinnamon, Qt's GTK platform theme
    // makes GTK's file chooser for each file dialog as the dialog is made,
    // before the dialog's own option can turn it down, and GTK's colour
    // chooser, made so for the colour dialog, writes the colour it is given
    // into the desktop's settings. The game keeps no settings of its own.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

}  // namespace qlb::qt
