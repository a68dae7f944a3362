#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "forms/Colour.h"
#include "forms/Control.h"

namespace qlb::qt {

// The game keeps colours as red in the low byte and blue in the third, and
// system colours as negative values; Qt wants QColor.
QColor toQColor(Colour c);
Colour fromQColor(const QColor& c);

// The game's fonts as Qt fonts. Sizes are points at 96 dots per inch, given
// in pixels so the layout does not depend on the screen's dpi. The two
// fonts the windows name that a Linux system lacks become Arial (which
// fontconfig maps to a metric-compatible face).
QFont toQFont(const Font& f);

// Twips to pixels (15 twips a pixel).
int px(float twips);

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
// A standard box's text, its long words (a path without a space) free to
// break after any character: a zero-width space, which Qt's box wraps at
// and shows as nothing, stands between their characters. Qt's box wraps
// only at spaces, and cuts off at its edge a word longer than a line.
QString wrappable(const QString& text);
// A button's, check box's or menu item's caption marks its access key with
// '&' and writes a literal ampersand as "&&", as Qt reads its texts: Qt
// underlines the key (as the platform's style does) and presses the control
// on Alt and the key.
inline QString caption(const std::string& s) { return qs(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

// "Teams (*.csv)|*.csv|All (*.*)|*.*" as Qt's "Teams (*.csv);;All (*.*)".
QString qtFileFilter(const std::string& pipeFilter);
// The Qt filter string of the n-th (from 1) pair of a pipe filter.
QString qtFilterAt(const std::string& pipeFilter, int index);
// The descriptions of a pipe filter's pairs as they are written, each the
// text a dialog shows for its filter: "Graphic Files (*.bmp;*.jpg)", of
// which Qt would show its patterns once more in its own way.
QStringList filterDescriptions(const std::string& pipeFilter);

}  // namespace qlb::qt
