// Loaded into the real program (LD_PRELOAD) by the tests that need to see
// its message boxes: each box shown is written, its title and its text as
// the user reads it, to the file QLB_BOXES names, each ended by a NUL, and
// then answered with its default button (or its first), as a user would.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QAbstractButton>
#include <QPushButton>
#include <QTimer>

namespace {

class Reporter : public QObject {
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box || event->type() != QEvent::Show) return false;
        QFile boxes(qEnvironmentVariable("QLB_BOXES"));
        if (boxes.open(QIODevice::Append)) {
            // The marks that let a long path wrap are no letters of it.
            const QString text = box->text().remove(QChar(0x200B));
            boxes.write((box->windowTitle() + '\n' + text).toUtf8() + '\0');
        }
        QTimer::singleShot(0, box, [box] {
            QAbstractButton* answer = box->defaultButton();
            if (!answer && !box->buttons().isEmpty()) answer = box->buttons().first();
            if (answer) answer->click();
        });
        return false;
    }
};

void report() { qApp->installEventFilter(new Reporter); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(report)
