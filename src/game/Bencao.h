// Ares's blessing: asked through the room's advertisement, kept in "AresBless.sav" per game.
#pragma once

/// Asks the blessing for the current game: tells the room and remembers the game in the file.
void PedirBencao();
/// Writes the current game as the only line of "AresBless.sav".
void GravarBencao();
/// Restores the blessing when the file names the current game (only while it is not asked yet).
void VerificarBencao();
