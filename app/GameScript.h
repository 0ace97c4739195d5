#pragma once
namespace App {

// Script commands that look at the game's own state:
//   expect-use-count NODE N [S]   the scripted node on the active entity NODE has completed at
//                                 least N times within S seconds (default 10)
//   expect-gold N [S]             the purse holds at least N gold within S seconds (default 10)
//   pop-object [S]                a finger taps an uncovered flying object of the pop-object
//                                 game within S seconds (default 10); it must pop
void RegisterGameScriptCommands();

// Commands of the mini-games whose targets are drawn at random (app/ClinicGamesScript.cpp):
//   scan-armed-tooth [S]    the scanner is dragged onto a tooth the game armed; it must be
//                           photographed within S seconds (default 10)
//   solve-photo [S]         a finger taps every difference of the x-ray photo on screen, each
//                           of which must count as found, within S seconds (default 10)
//   kill-microbes N [S]     a finger holds the anti-microbe game's instrument of the stage on
//                           live microbes, following them, until N died (S default 20)
void RegisterClinicGamesScriptCommands();

}  // namespace App
