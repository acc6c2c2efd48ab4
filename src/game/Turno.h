// The steps of a turn that the messages and the board share: marks, the automatic advance, the battle.
#pragma once

#include <QString>

/// Every territory with a mark loses it and is redrawn.
void LimparMarcas();
/// Marks every territory of the continent as selectable.
void MarcarContinente(const QString& codigo);
/// Marks every own territory as selectable.
void MarcarMeusPaises();
/// A step code held back with "*" becomes usable.
void LiberarFase();
/// Ends the current step by itself ("AvaScr"), counted so that it is sent once per step.
void AvancarEtapa();
/// The attacker's client compares the dice and reports each comparison, then the conquest or the
/// next battle.
void ResolverDados(const QString& ataque, const QString& defesa);
