/*
 * Holds the commentary of caught fly balls as data for narrateFlyout. Each FlyoutLines entry gives
 * a routine's name, the label handed to guarded, whether its lines need a fly zone, and the lines
 * themselves. Each FlyLine pairs a draw value with a mask of FlyZone bits and a sequence of
 * pieces. For every routine and every draw 1..4, each of the seven zones is served by exactly one
 * line: the plainer routines use kAllZones, and the two bases-loaded routines split the zones
 * among several lines per draw.
 */
#include "running/FlyoutNarration.h"

namespace qlb::running {

// The commentary of caught fly balls, one entry per routine: a line per
// draw value, for the zones it serves, made of fixed texts and the names
// of the zone's outfielder and of the catcher. The texts are used exactly
// as written, blanks and all.
const std::vector<FlyoutLines>& flyoutLines() {
    // This is a function-local static, built on the first call and shared after that. Its entries
    // must stay in the order of FlyoutPlay, since narrateFlyout uses the enum's value as the
    // index. An entry whose needsZone is false, like the first-and-second double play, must hold
    // no kFielder piece, because no outfielder is chosen for it. In the bases-loaded out-at-home
    // routine, draws 2 and 4 give each zone its own line, so a ball to RF and a ball to xRF read
    // differently.
    static const std::vector<FlyoutLines> table{
        {"FO_FirstOccupied_Advance", "[ErrQLB001F-063]", true,
         {
             {1, kAllZones, {{"Flyball; runner may be able to advance; "}, kFielder, {" makes a perfect throw!---the tag---the ball pops out!---SAFE at 2nd!"}}},
             {2, kAllZones, {{"That's a flyball---runner on 1st is going---"}, kFielder, {" guns for him---he's in there---SAFE!"}}},
             {3, kAllZones, {{"Flyball---"}, kFielder, {" stumbles on the catch---runner is going---SAFE at 2nd!"}}},
             {4, kAllZones, {{"Flyball---runner on first might go---he's going---"}, kFielder, {"'s throw is in there---OUT!---NO....the ball is loose, SAFE!"}}},
         }},
        {"FO_FirstOccupied_DP", "[ErrQLB001F-064]", true,
         {
             {1, kAllZones, {{"Flyball; runner tags; he's going try for 2nd..."}, kFielder, {" nailed him!...OUT at 2nd"}}},
             {2, kAllZones, {{"That's a flyball---runner on 1st is going---bullet throw by "}, kFielder, {"!---he's  OUT!"}}},
             {3, kAllZones, {kFielder, {" stumbles on the catch!---runner is going---he fires a rocket to 2nd---OUT! What a throw!"}}},
             {4, kAllZones, {{"Flyball---runner is going---"}, kFielder, {"'s throw is right on the bag---OUT!---Unbelieveable throw!"}}},
         }},
        {"FO_SecondOccupied_Advance", "[ErrQLB001F-065]", true,
         {
             {1, kAllZones, {{"Flyball; Runner tags; he's trying for 3rd..."}, kFielder, {"'s throw is wide...SAFE!"}}},
             {2, kAllZones, {{"Runner on 2nd is going to take off!---"}, kFielder, {" has it---here's the throw---he's  SAFE! "}}},
             {3, kAllZones, {kFielder, {" stumbles making the catch--runner on 2nd takes off!---he fires a rocket to 3rd---SAFE!"}}},
             {4, kAllZones, {{"Runner is going!---"}, kFielder, {"'s throw is right on the bag---OUT!---Unbelieveable throw! WAIT---the ball is out---he's SAFE!"}}},
         }},
        {"FO_ThirdOccupied_RunScores", "[ErrQLB001F-066]", true,
         {
             {1, kAllZones, {{"Runner tags; he's trying for home...wide throw by "}, kFielder, {"...he's SAFE!"}}},
             {2, kAllZones, {{"Runner on 3rd is going to take off!---"}, kFielder, {"'s throw to the plate---he's  SAFE! "}}},
             {3, kAllZones, {{"Runner on 3rd is taking off!---"}, kFielder, {" throws a rocket to the plate; the throw is high!---SAFE!"}}},
             {4, kAllZones, {{"Runner is going!---"}, kFielder, {"'s throw hits the cutoff; the relay is right on the plate---OUT!---Incredible throw! WAIT---the ball is loose---umpire says SAFE!"}}},
         }},
        {"FO_FirstThirdOccupied_DP_OutAt2nd", "[ErrQLB001F-067]", true,
         {
             {1, kAllZones, {{"Runner on 3rd scores; Runner tries to take 2nd; here's the throw from "}, kFielder, {" bulls-eye---he's OUT!"}}},
             {2, kAllZones, {{"Runner on 3rd is going to take off!---the throw to the plate by "}, kFielder, {"---he's  SAFE! Snap throw to 2nd---they got him---OUT! "}}},
             {3, kAllZones, {{"Runner on 3rd will score---the throw by "}, kFielder, {" is cutoff---snap throw to 2nd---he's OUT!"}}},
             {4, kAllZones, {{"Runner is going!---"}, kFielder, {" puts it right on the plate---he's SAFE!---quick throw to 2nd---he's OUT!"}}},
         }},
        {"FO_FirstThirdOccupied_DP_OutAtHome", "[ErrQLB001F-068]", true,
         {
             {1, kAllZones, {{"Runner on 3rd is going to take off!---the throw to the plate by "}, kFielder, {"---he 's  OUT!"}}},
             {2, kAllZones, {{"Runner on 3rd is going!---"}, kFielder, {" makes a rocket throw to the plate---OUT! "}}},
             {3, kAllZones, {{"Runner on 3rd takes off---"}, kFielder, {" let's iit rip---the relay is dead-on---OUT!"}}},
             {4, kAllZones, {{"Runner is going to try to score!---"}, kFielder, {" puts it right on the plate---OUT!---INCREDIBLE THROW!"}}},
         }},
        {"FO_FirstSecondOccupied_DP_OutAt2nd", "[ErrQLB001F-069]", false,
         {
             {1, kAllZones, {{"Runner heads to 3rd---he's SAFE; Runner breaks for 2nd...OUT at 2nd!"}}},
             {2, kAllZones, {{"Runner moving to 3rd---no chance!---snap throw to 2nd---he's OUT! "}}},
             {3, kAllZones, {{"Runner at 2nd takes off for 3rd---the throw is cutoff---quick toss to 2nd---OUT!"}}},
             {4, kAllZones, {{"Runner on 2nd heads for 3rd---OUT!--snap toss to 2nd OUT! Wait: the ump says 3rd baseman didn't have control of the ball---SAFE at 3rd!"}}},
         }},
        {"FO_SecondThirdOccupied_RunScores", "[ErrQLB001F-070]", true,
         {
             {1, kAllZones, {{"Runner's going to try to score from 3rd---here's the throw from "}, kFielder, {"....there's no cutoff----SAFE; Runner on 2nd moves to 3rd!"}}},
             {2, kAllZones, {{"Man on 3rd tags, here's the throw from "}, kFielder, {"---he 's OUT---WAIT: the ball's loose---SAFE---man on 2nd is SAFE at 3rd! "}}},
             {3, kAllZones, {{"Runner at 3rd takes off---the throw from "}, kFielder, {" is cutoff---quick toss to 3rd---everybody's SAFE!"}}},
             {4, kAllZones, {{"Man on 3rd is tagging up, the throw from "}, kFielder, {" is cut---quick throw to 3rd---OUT! Wait: the ump says 3rd baseman didn't have control of the ball---SAFE at 3rd!"}}},
         }},
        {"FO_BasesLoaded_RunScores_Advance", "[ErrQLB001F-071]", true,
         {
             {1, kxLF | kLC | kCFR, {{"Runner's going to try to score from 3rd---here's the throw from "}, kFielder, {"...."}, kCatcher, {" goes for the tag---he's SAFE!"}}},
             {1, kLF | kCFL | kRF | kxRF, {kFielder, {" makes the catch.The runner on 3rd is going to try to score---here's the throw, "}, kCatcher, {" goes for the tag---he's SAFE!"}}},
             {2, kxLF | kLC | kCFR, {{"Man on 3rd tags, here's the throw from "}, kFielder, {"---OUT at the plate!---HOLD IT: "}, kCatcher, {" dropped the ball---he's SAFE! The run scores!"}}},
             {2, kLF | kCFL | kRF | kxRF, {{"Man on 3rd tags, "}, kFielder, {" makes the throw---OUT at the plate!---HOLD IT: "}, kCatcher, {" dropped the ball---he's SAFE! The run scores!"}}},
             {3, kxLF | kLC | kCFR, {{"Runner on 3rd takes off---the throw to "}, kCatcher, {" is too late---everybody's SAFE!"}}},
             {3, kLF | kCFL | kRF | kxRF, {{"Runner on 3rd is going to try a score---the throw from "}, kFielder, {" is a bullet....."}, kCatcher, {" missed the tag---everybody's SAFE!"}}},
             {4, kxLF | kLC | kCFR, {{"Man on 3rd is tagging up, the throw from "}, kFielder, {" isn't going to make it, "}, kCatcher, {" can't make the play---SAFE at the plate!"}}},
             {4, kLF | kCFL | kRF | kxRF, {{"Man on 3rd is tagging up, the throw isn't going to make it, "}, kCatcher, {" can't make the play---SAFE at the plate!"}}},
         }},
        {"FO_BasesLoaded_OutAtHome", "[ErrQLB001F-072]", true,
         {
             {1, kxLF, {{"Runner's going to try to score from 3rd---here's the throw from "}, kFielder, {"...."}, kCatcher, {" goes for the tag---he's OUT!"}}},
             {1, kLF | kLC | kCFL | kCFR | kRF | kxRF, {kFielder, {" makes the catch.The runner on 3rd is going to try to score---here's the throw, "}, kCatcher, {" goes for the tag---he's OUT!"}}},
             {2, kxLF, {{"Man on 3rd tags, here's the throw from "}, kFielder, {"---OUT at the plate!"}}},
             {2, kLF, {{"Man on 3rd tags, "}, kFielder, {" makes the throw---OUT at the plate!"}}},
             {2, kLC, {{"Man on 3rd tags, "}, kFielder, {" makes the throw---he's a dead man---OUT!"}}},
             {2, kCFL, {{"Man on 3rd tags, "}, kFielder, {" makes the throw---"}, kCatcher, {" makes the tag---he's a dead man---OUT!"}}},
             {2, kCFR, {{"Man on 3rd tags, "}, kFielder, {" makes the throw---he's a dead man---OUT at the plate!"}}},
             {2, kRF, {{"Man on 3rd tags, "}, kFielder, {" makes the throw---OUT at the plate by 8 feet!"}}},
             {2, kxRF, {{"Man on 3rd tags, "}, kFielder, {" makes the throw---OUT at the plate!---what a rocket arm!"}}},
             {3, kxLF, {{"Runner on 3rd takes off---the throw to "}, kCatcher, {" is on target---NAILED HIM----OUT!"}}},
             {3, kLF | kLC | kCFL | kCFR | kRF | kxRF, {{"Runner on 3rd is going to try a score---the throw from "}, kFielder, {" is a bullet....."}, kCatcher, {" makes the tag---OUT!"}}},
             {4, kxLF, {{"Man on 3rd is tagging up, the throw from "}, kFielder, {" may not make it, "}, kCatcher, {" he made the play---OUT at the plate!"}}},
             {4, kLF, {{"Man on 3rd is tagging up, the throw may not be on time, "}, kCatcher, {" makes the play---OUT at the plate!"}}},
             {4, kLC, {{"Man on 3rd is tagging up, the throw doesn't look too good, "}, kCatcher, {" makes the play---OUT at the plate!"}}},
             {4, kCFL, {{"Man on 3rd is tagging up, the throw is a little off target, "}, kCatcher, {" makes the play---OUT at the plate!"}}},
             {4, kCFR, {{"Man on 3rd is tagging up, the throw is slightly off-line, "}, kCatcher, {" makes the play---OUT at the plate!"}}},
             {4, kRF, {{"Man on 3rd is tagging up, the throw looks late, "}, kCatcher, {" makes the play---OUT at the plate!"}}},
             {4, kxRF, {{"Man on 3rd is tagging up, the throw may not make it, "}, kCatcher, {" makes the play---OUT at the plate!"}}},
         }},
    };
    // The reference stays valid for the rest of the program, so callers may keep references into
    // the entries.
    return table;
}

}  // namespace qlb::running
