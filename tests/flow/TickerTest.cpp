/*
 * Drives the play hub ResultsTicker and ResultsTicker_StolenBase with a play's result captions set
 * by hand. It checks everything one call writes: the ticker line and its colour runs, the play
 * log, the box-score grids, the hit count, the change of half, and the lineup window. TickerTest's
 * SetUp fixes the game state, puts vC on the batter card for "Visitors" and hArm on the pitcher
 * card, and disables lbl_Command3. play() sets the three captions the hub reads and then calls it.
 */
#include "FlowFixture.h"
#include "forms/RichTextBox.h"
#include "forms/Utf8.h"

using namespace qlb;

namespace {

const std::string kSeparatorT3 =
    "******************************************* [End T3] *******************************************";

struct TickerTest : FlowTest {
    void SetUp() override {
        FlowTest::SetUp();
        state("3", "T", "1", "1", "12");
        M.Text1(0).setText("vC");
        // The batter card's team line matches S.lbl_VisTeam; the stolen-base test shows that
        // credit depends on this match.
        M.Text1(1).setText("Visitors");
        M.Text2(0).setText("hArm");
        S.lbl_VisTeam.setCaption("Visitors");
        // Disabled here so that the hub's re-enabling of it can be seen.
        M.lbl_Command3.setEnabled(false);
    }
    void play(const char* call, const char* text, const char* word) {
        M.lbl_Result_2.setCaption(call);
        M.lbl_Result.setCaption(text);
        M.lbl_PureResult.setCaption(word);
        ResultsTicker(g);
    }
};

}  // namespace

TEST_F(TickerTest, HubWritesTheTickerLineThePlayLogAndTheBoxScore) {
    M.lb_ResultsTicker.setText("");
    play("", "Groundball-SS.......vC", "Groundball");
    // Each play line starts with "\r\n* ", so even an empty ticker gets a leading break. The log
    // line instead starts with "__" and ends with "\r\n".
    EXPECT_EQ(M.lb_ResultsTicker.text(), "\r\n* Groundball-SS.......vC");
    EXPECT_EQ(M.tb_ResultsTracker.text(), "__Groundball-SS.......vC\r\n");
    EXPECT_EQ(cell(S.grd_VisStats, 1, 1), "vC");
    EXPECT_EQ(cell(S.grd_VisStats, 1, 10), "1");
    EXPECT_TRUE(M.lbl_Command3.enabled());
    EXPECT_TRUE(P.windowEnabled);
    EXPECT_EQ(M.lb_NowBatting.list(0), "vC_C");
    // The caret lands at the end. Byte size serves as the length only because this text is all
    // ASCII; the accented test needs charCount.
    EXPECT_EQ(M.lb_ResultsTicker.selStart(), static_cast<int>(M.lb_ResultsTicker.text().size()));

    play("Single for vC---", "Single-LF", "Single");
    EXPECT_EQ(M.lb_ResultsTicker.text(),
              "\r\n* Groundball-SS.......vC\r\n* Single for vC---Single-LF");
    EXPECT_EQ(M.lbl_VisHit.caption(), "1");
    EXPECT_EQ(cell(S.grd_HomeStats, 1, 14), "1");
    // The recolouring before the new line: the whole ticker is one colour.
    const auto runs = M.lb_ResultsTicker.runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].colour, rgb(239, 235, 61));
}

// The recolouring takes the first 1000 characters, however many bytes the
// accented names in them take.
TEST_F(TickerTest, RecolouringTakesTheFirstThousandCharactersOfAnAccentedTicker) {
    std::string ticker;
    while (ticker.size() < 3000) ticker += "\r\n* Single for Zoë Ørsted---Single-LF";
    auto& T = M.lb_ResultsTicker;
    T.setText(ticker);
    T.setSelStart(0);  // all of it white, to see what the play recolours
    T.setSelLength(charCount(ticker));
    T.setSelColor(colours::White);
    play("", "Groundball-SS.......Zoë", "Groundball");
    const auto runs = M.lb_ResultsTicker.runs();
    // At least two runs: the recoloured first 1000 characters, then the white rest.
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[0], (RichTextBox::Run{0, 1000, rgb(239, 235, 61)}));
    EXPECT_EQ(M.lb_ResultsTicker.selStart(), charCount(M.lb_ResultsTicker.text()));
}

TEST_F(TickerTest, RestoredTickerEndingInALineBreakGetsNoBlankLine) {
    M.lb_ResultsTicker.setText("\r\n* Old play\r\n");
    play("", "Flyball-LF.....vC", "Flyball");
    // The restored text already ends in "\r\n", so the new line follows it with only "* " and no
    // extra break.
    EXPECT_EQ(M.lb_ResultsTicker.text(), "\r\n* Old play\r\n* Flyball-LF.....vC");
    // Setting the text with three more breaks stores just one of them, as the expectation shows.
    M.lb_ResultsTicker.setText(M.lb_ResultsTicker.text() + "\r\n\r\n\r\n");
    EXPECT_EQ(M.lb_ResultsTicker.text(), "\r\n* Old play\r\n* Flyball-LF.....vC\r\n")
        << "the ticker holds no blank line";
}

TEST_F(TickerTest, ThirdOutClosesTheHalfWithTheSeparator) {
    M.lb_ResultsTicker.setText("");
    // Outs already at 3 before the hub, as after a third out. The hub then writes the separator,
    // hands the bat to the home side and clears the outs.
    M.tb_OUTS.setText("3");
    play("", "K", "K");
    EXPECT_EQ(M.lb_ResultsTicker.text(), "\r\n* K\r\n" + kSeparatorT3);
    EXPECT_EQ(M.tb_INN_status.text(), "B");
    EXPECT_EQ(M.tb_AtBat.text(), "2");
    EXPECT_EQ(M.tb_OUTS.text(), "0");
    EXPECT_EQ(cell(S.grd_VisStats, 1, 2), "1");
    EXPECT_EQ(M.lb_NowBatting.list(0), "hC_C") << "the side now at bat";
}

TEST_F(TickerTest, StretchIsOfferedOnlyWithTheBasesEmpty) {
    M.tb_RawHit.setText("Single");
    M.lbl_1B.setBackColor(colours::Green);
    // Green on first base means no offer, and no draw is taken.
    play("", "Single-LF", "Single");  // no draw planned: none is made
    M.lbl_1B.setBackColor(colours::DarkGrey);
    // With first base grey, drawing 2 on a single shows no box. Drawing 1 on a double shows the
    // second-base stretch box, and only that one.
    t.scripted().plan(2);
    play("", "Single-LF", "Single");
    EXPECT_TRUE(t.platform.modalsShown.empty());
    t.scripted().plan(1);
    M.tb_RawHit.setText("Double");
    play("", "Double-LF", "Double");
    EXPECT_EQ(t.platform.modalsShown, Items{"CustMsgBoxStretch2B"});
}

TEST_F(TickerTest, StolenBaseIsNarratedAndCreditedToTheRunner) {
    M.lb_ResultsTicker.setText("");
    M.lbl_1B.setBackColor(colours::Green);
    M.lbl_1Brunner.setCaption("vSS");
    M.lbl_Result.setCaption("vSS is SAFE at 2nd with a stolen base!");
    ResultsTicker_StolenBase(g);
    // A steal line joins "*" to the text with no space, unlike the "* " of play lines. The result
    // caption is cleared after it is written.
    EXPECT_EQ(M.lb_ResultsTicker.text(), "\r\n*vSS is SAFE at 2nd with a stolen base!");
    EXPECT_EQ(M.tb_ResultsTracker.text(), "__vSS is SAFE at 2nd with a stolen base!\r\n");
    EXPECT_EQ(M.lbl_Result.caption(), "");
    const int row = FindStatsRow(S.grd_VisStats, 1, "vSS");
    EXPECT_EQ(cell(S.grd_VisStats, row, 8), "1");

    // Another team's line on the batter card: narrated, not credited.
    M.Text1(1).setText("Elsewhere");
    M.lbl_Result.setCaption("vSS is SAFE at 2nd with a stolen base!");
    ResultsTicker_StolenBase(g);
    // Still 1: the team line no longer matches S.lbl_VisTeam, so the second steal is narrated and
    // not credited.
    EXPECT_EQ(cell(S.grd_VisStats, row, 8), "1");
}

TEST_F(TickerTest, CaughtStealingForTheThirdOutGetsTheSeparatorAndNoCredit) {
    M.lb_ResultsTicker.setText("");
    M.tb_OUTS.setText("3");
    M.lbl_Result.setCaption("vSS is caught stealing 2nd--he's OUT!");
    ResultsTicker_StolenBase(g);
    EXPECT_EQ(M.lb_ResultsTicker.text(), "\r\n*vSS is caught stealing 2nd--he's OUT!\r\n" + kSeparatorT3);
    // The grid keeps only its single row, so no runner is credited for a caught stealing.
    EXPECT_EQ(S.grd_VisStats.rows(), 1);
    EXPECT_EQ(M.tb_AtBat.text(), "1") << "the steal dialog changes sides itself";
}

TEST_F(FlowTest, HitCallsNameTheBatter) {
    struct Case {
        void (*call)(Game&);
        int k;
        const char* line;
    };
    const Case cases[] = {
        {Comment_Single, 1, "That's a base hit for Ann Lee---"},
        {Comment_Single, 4, "Base hit for Ann Lee...textbook hitting---"},
        {Comment_Single, 15, "Base hit for Ann Lee---"},
        {Comment_Double, 8, "Ann Lee had to slap at that pitch but he nailed it...DOUBLE on a full count---"},
        {Comment_Triple, 9, "Ann Lee hits one deep and long...it's a triple all the way to the warning track---"},
        {Comment_Homer, 5, "Looks like a DINGER!  HOME RUN for Ann Lee---"},
        {Comment_Homer, 14, "ROUND TRIPPER Ann Lee---"},
    };
    M.Text1(0).setText("Ann Lee");
    for (const Case& c : cases) {
        // The planned draw picks the phrasing. For example, Comment_Single gives three different
        // lines for draws 1, 4 and 15, each with Text1(0)'s name.
        t.scripted().plan(c.k);
        c.call(g);
        EXPECT_EQ(M.lbl_Result_2.caption(), c.line);
    }
}

// A run scored before the play reaches the hub (here a ground-ball out's
// runner) ends the game in the bottom of the ninth with that play.
TEST_F(TickerTest, HomeLeadTakenBeforeTheHubEndsTheGameWithThePlay) {
    score(3, 3);
    state("9", "B", "2", "1", "51");
    M.Text1(0).setText("hC");
    M.Text2(0).setText("vArm");
    // The score was 3 to 3, and the home caption is now 4, so the home side leads before the hub
    // runs. With two out in the bottom of the ninth, the hub ends the game and adds no out.
    M.lbl_HomeScore.setCaption("4");
    M.tb_OUTS.setText("2");
    play("", "Groundball-SS.......hC     runner scores", "Groundball");
    EXPECT_TRUE(M.lbl_GameOver.visible());
    EXPECT_EQ(M.tb_OUTS.text(), "2");
    EXPECT_EQ(M.tb_INN_status.text(), "B");
    EXPECT_EQ(cell(S.grd_HomeStats, 1, 10), "1");
    // The poller's final innings disable the lineup window for good, even
    // when a play that ended the game reaches the hub after them.
    t.clock().advance(1);
    EXPECT_FALSE(P.windowEnabled);
    play("", "Groundball-SS.......hC", "Groundball");
    EXPECT_FALSE(P.windowEnabled);
}
