#pragma once
namespace App {

// Script commands that look at the game's own state:
//   expect-use-count NODE N [S]   the scripted node on the active entity NODE has completed at
//                                 least N times within S seconds (default 10)
//   expect-gold N [S]             the purse holds at least N gold within S seconds (default 10)
//   pop-object [S]                a finger taps an uncovered flying object of the pop-object
//                                 game within S seconds (default 10); it must pop
void RegisterGameScriptCommands();

// Taps of the score-bar games (app/ScoreGamesScript.cpp): tap-microbe [S], tap-product [S],
// tap-sweet [S], scrub ITEM TARGET S.
void RegisterScoreGamesScriptCommands();

}  // namespace App
