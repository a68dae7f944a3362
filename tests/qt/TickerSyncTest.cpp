// The results ticker on screen: what the game adds at its end reaches the
// widget as an addition, once per turn of the event loop; anything else is
// shown afresh.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBlock>
#include <QTextEdit>

#include "forms/Form.h"
#include "forms/RichTextBox.h"
#include "forms/Rng.h"
#include "forms/Runtime.h"
#include "qt/FormView.h"
#include "qt/QtPlatform.h"
#include "ViewSupport.h"

using namespace qlb;

namespace {

struct TickerForm : Form {
    explicit TickerForm(Runtime& rt) : Form(rt, "TickerForm") {
        ticker.setGeometry(0, 0, 4500, 1500);
        finishDesign();
    }
    RichTextBox ticker{*this, "ticker"};
};

struct Change {
    int position, removed, added;
};

using viewtest::App;

struct TickerSyncTest : ::testing::Test, FormObserver {
    TickerSyncTest() {
        rt.setObserver(this);
        form.show();
        edit = static_cast<QTextEdit*>(view.widgetOf(form.ticker));
        QObject::connect(edit->document(), &QTextDocument::contentsChange,
                         [this](int position, int removed, int added) { changes.push_back({position, removed, added}); });
    }
    ~TickerSyncTest() override { rt.setObserver(nullptr); }
    void formChanged(Form&) override { view.formChanged(); }
    void controlChanged(Control& c) override { view.controlChanged(c); }

    // What the game shows, and the widget's changes in showing it.
    std::vector<Change> show(const std::string& text) {
        changes.clear();
        form.ticker.setText(text);
        form.ticker.setSelStart(static_cast<int>(text.size()));
        QApplication::processEvents();
        return changes;
    }
    QColor colourAt(int position) {
        QTextCursor at(edit->document());
        at.setPosition(position + 1);  // the format of the character before
        return at.charFormat().foreground().color();
    }

    App app;
    qt::QtPlatform platform;
    SeededRng rng{1};
    Runtime rt{platform, rng};
    TickerForm form{rt};
    qt::FormView view{form, platform, nullptr};
    QTextEdit* edit = nullptr;
    std::vector<Change> changes;
};

}  // namespace

TEST_F(TickerSyncTest, APlayLineIsAddedAtTheEndAndARewriteShowsWhole) {
    show("\r\n* Single to left");
    // A mark on the first line stays as long as the line is not made anew.
    edit->document()->firstBlock().setUserState(7);
    auto added = show("\r\n* Single to left\r\n* Fly out to center");
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].position, 17);  // after "\n* Single to left"
    EXPECT_EQ(added[0].removed, 0);
    EXPECT_EQ(edit->toPlainText(), "\n* Single to left\n* Fly out to center");
    EXPECT_EQ(edit->document()->firstBlock().userState(), 7);
    EXPECT_EQ(edit->textCursor().position(), edit->toPlainText().size());

    // A text that is not the old one and more (the blank-line collapse after
    // a loaded text, the new-game reset) is shown anew, whole.
    show("* Walk");
    EXPECT_EQ(edit->toPlainText(), "* Walk");
    EXPECT_EQ(edit->document()->firstBlock().userState(), -1);
    show("");
    EXPECT_EQ(edit->toPlainText(), "");
}

TEST_F(TickerSyncTest, ALoadAppendingLineByLineReachesTheWidgetAsOneAddition) {
    show("");
    changes.clear();
    std::string text;
    for (int i = 0; i < 2000; ++i) {
        text += "* Line " + std::to_string(i) + "\r\n";
        form.ticker.setText(text);
    }
    QApplication::processEvents();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].removed, 0);
    EXPECT_EQ(edit->document()->blockCount(), 2001);
    EXPECT_EQ(edit->document()->findBlockByNumber(1999).text(), "* Line 1999");
}

TEST_F(TickerSyncTest, TheHubsRecolouringChangesOnlyColoursAndTheNewLineTakesThem) {
    show("\r\n* Single\r\n* Out");
    // The hub: the head of the ticker recoloured, then the play's line.
    form.ticker.setSelStart(0);
    form.ticker.setSelLength(5);
    form.ticker.setSelColor(0x3DEBEF);
    edit->document()->firstBlock().next().setUserState(7);
    show("\r\n* Single\r\n* Out\r\n* Double");
    EXPECT_EQ(edit->document()->firstBlock().next().userState(), 7);
    EXPECT_EQ(edit->toPlainText(), "\n* Single\n* Out\n* Double");
    const QColor yellow(239, 235, 61);
    EXPECT_EQ(colourAt(0), yellow);  // the model's first 5 bytes are the
    EXPECT_EQ(colourAt(3), yellow);  // widget's first 4 characters
    EXPECT_EQ(colourAt(4), QColor(0, 0, 0));
    EXPECT_EQ(colourAt(edit->toPlainText().size() - 1), QColor(0, 0, 0));
}
