// Paced steps on the GUI thread: the window keeps painting between steps, while the next inbound
// message waits for the last step, as it would behind a blocking pause.
#pragma once

#include <QObject>

#include <functional>
#include <vector>

namespace Retencao {

/// Holds back the completion of the message being handled (nestable). GUI thread.
void Reter();
/// Ends one hold; when none is left, the waiting completions run in order.
void Liberar();
bool Ativa();
/// Runs `f` as soon as no hold is active: at once when none is.
void QuandoLivre(std::function<void()> f);

} // namespace Retencao

using TPasso = std::function<void()>;

/// Runs the steps in order with a pause of `ms` between two steps: the first at once, the others
/// on a timer of `contexto` (dropped with it). Inbound messages wait until the last step has run.
void ExecutarComPausas(QObject* contexto, int ms, std::vector<TPasso> passos);

/// Tests: pauses take no time, every step runs at once, and each pause's length is appended to
/// `registro`. nullptr: real timers.
void DefinirPausasDeTeste(std::vector<int>* registro);
