// The rank (patente) a player's points give him.
#pragma once

/// Rank 1..60 of a number of points: the army's twenty ranks by the bands of the ranks table
/// (0-2499 Soldado .. 90000-99999 Marechal), then the navy and the air force, one rank every
/// 10000 points from 100000. Rank 61 is never reached by points.
int PatenteDosPontos(int pontos);
