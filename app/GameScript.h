#pragma once
namespace App {

// Script commands that look at the game's own state:
//   expect-use-count NODE N [S]   the scripted node on the active entity NODE has completed at
//                                 least N times within S seconds (default 10)
//   expect-gold N [S]             the purse holds at least N gold within S seconds (default 10)
//   pop-object [S]                a finger taps an uncovered flying object of the pop-object
//                                 game within S seconds (default 10); it must pop
void RegisterGameScriptCommands();

// The demo scenes' commands (app/DemoScript.cpp):
//   resize W H                    the headless screen becomes W x H pixels, as a resized window
void RegisterDemoScriptCommands();
// The cabinet's commands (app/CabinetScript.cpp):
//   play-visit PATH               stores the visit record PATH under "SelectedTask" and opens
//                                 the cabinet
void RegisterCabinetScriptCommands();
// Taps of the score-bar games (app/ScoreGamesScript.cpp): tap-microbe [S], tap-product [S],
// tap-sweet [S], scrub ITEM TARGET S, and expect-shown NAME [S] (an entity on screen, logged
// with the picture it shows).
void RegisterScoreGamesScriptCommands();
// Commands of the mini-games whose targets are drawn at random (app/ClinicGamesScript.cpp):
//   scan-armed-tooth [S]    the scanner is dragged onto a tooth the game armed; it must be
//                           photographed within S seconds (default 10)
//   solve-photo [S]         a finger taps every difference of the x-ray photo on screen, each
//                           of which must count as found, within S seconds (default 10)
//   kill-microbes N [S]     a finger holds the anti-microbe game's instrument in play (the
//                           stage's, or the one last chosen on the spray and swab panel) on
//                           live microbes, following them, until N died (S default 20)
//   heal-gum-spots N [S]    the same on the gum spots, until N are healed
void RegisterClinicGamesScriptCommands();
// Script commands of the microbe hunt (app/MicrobeHuntingScript.cpp):
//   hunt-microbe [S]       steers the hunter with the stick towards the nearest free microbe,
//                          presses the capture button once one is targeted, and passes when the
//                          catch is counted within S seconds (default 20)
//   expect-hunt-over [S]   the hunt has ended on its window within S seconds (default 90)
void RegisterMicrobeHuntingScriptCommands();
// The instrument kit's commands (app/KitScript.cpp): expect-instrument-skin ITEM SPRITE [S].
void RegisterKitScriptCommands();

}  // namespace App
