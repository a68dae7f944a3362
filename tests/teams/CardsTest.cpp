#include "TeamsFixture.h"

namespace qlb {
namespace {

using Cards = TeamsTest;

TEST_F(Cards, BatterRatesTakeThreeDecimalsOnlyDuringAGame) {
    struct Case {
        const char* written;
        const char* shown;
    };
    M.tb_GameInProgress.setText("0");
    M.Text1(18).setText(".2857");
    EXPECT_EQ(M.Text1(18).text(), ".2857");
    M.Text1(18).setText("x");

    for (const char* inProgress : {"1", "999"}) {
        M.tb_GameInProgress.setText(inProgress);
        for (const Case& c : {Case{".2857", ".286"}, Case{"1", "1.000"}, Case{"", ".000"}, Case{"abc", ".000"},
                              Case{".300x", ".300"}, Case{"12.3456", "12.346"}}) {
            M.Text1(18).setText(c.written);
            EXPECT_EQ(M.Text1(18).text(), c.shown) << inProgress << " " << c.written;
        }
    }
    // A change of the name field reformats every rate field of the card.
    M.tb_GameInProgress.setText("0");
    M.Text1(16).setText(".33333");
    M.Text1(19).setText(".98765");
    M.tb_GameInProgress.setText("1");
    M.Text1(0).setText("Somebody");
    EXPECT_EQ(M.Text1(16).text(), ".333");
    EXPECT_EQ(M.Text1(19).text(), ".988");
    EXPECT_EQ(M.Text1(0).text(), "Somebody");
}

TEST_F(Cards, PitcherCardIsAlwaysFormatted) {
    M.tb_GameInProgress.setText("0");
    M.Text2(0).setText("Somebody");
    M.Text2(4).setText("3.456");
    EXPECT_EQ(M.Text2(4).text(), "3.46");
    M.Text2(4).setText("12");
    EXPECT_EQ(M.Text2(4).text(), "12.00");
    M.Text2(3).setText(".2449");
    EXPECT_EQ(M.Text2(3).text(), ".245");
    EXPECT_EQ(M.Text2(19).text(), ".000");  // formatted by the other fields' changes
    M.Text2(0).setText("");
    EXPECT_EQ(M.Text2(1).text(), "");
}

// A card emptied field by field, name first, as the new-game reset empties
// it, is empty: no rates of nobody.
TEST_F(Cards, APitcherCardWithoutAPitcherStaysEmpty) {
    M.tb_GameInProgress.setText("1");
    M.Text2(0).setText("Somebody");
    M.Text2(3).setText(".2449");
    M.Text2(4).setText("3.456");
    M.tb_GameInProgress.setText("0");
    for (int i = 0; i < 20; ++i) M.Text2(i).setText("");
    for (int i = 0; i < 20; ++i) EXPECT_EQ(M.Text2(i).text(), "") << i;
}

}  // namespace
}  // namespace qlb
