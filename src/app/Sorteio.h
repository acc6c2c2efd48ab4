// The program's one random source: the dice and the advertisement page take their numbers here.
#pragma once

#include <deque>

namespace Sorteio {

/// A uniform integer of minimo..maximo (both included).
int Entre(int minimo, int maximo);

/// Seeds the generator anew from the system; the board does it each time it opens.
void Semear();

/// Tests: each draw takes the next of these values (kept within its range) instead of the
/// generator, while any are left. nullptr: the generator only.
void DefinirValoresDeTeste(std::deque<int>* valores);

} // namespace Sorteio
