// Paced steps on the GUI thread.
#include "app/Pausas.h"

#include <QPointer>
#include <QTimer>

#include <deque>
#include <memory>

namespace {

// Retencoes counts the active holds, and Esperando keeps the completions deferred while any hold
// is active. Both are used from the GUI thread only and have no locking.
int Retencoes = 0;
std::deque<std::function<void()>> Esperando;
std::vector<int>* RegistroDeTeste = nullptr;
bool PausasDeTeste = false;

/// The remaining steps of one sequence; keeps its hold until it ends or its window goes away.
class TSequencia : public QObject {
public:
    TSequencia(QObject* contexto, int ms, std::vector<TPasso> passos)
        : QObject(contexto)
        , FMs(ms)
        , FPassos(std::move(passos))
    {
        // The hold is taken before the first step runs, so messages arriving during the pauses
        // wait behind the last step.
        Retencao::Reter();
    }
    ~TSequencia() override
    {
        if (FRetendo)
            Retencao::Liberar();
    }

    void Proximo()
    {
        // A step may throw (a missing picture): the sequence ends there, like the handler would.
        const TPasso passo = std::move(FPassos[FIndice++]);
        try {
            passo();
        } catch (...) {
            Encerrar();
            throw;
        }
        if (FIndice >= FPassos.size())
            Encerrar();
        else
            QTimer::singleShot(FMs, this, [this] { Proximo(); });
    }

private:
    void Encerrar()
    {
        // FRetendo is cleared first so the destructor that runs after deleteLater does not release
        // the same hold a second time.
        FRetendo = false;
        deleteLater();
        Retencao::Liberar();
    }

    int FMs;
    std::vector<TPasso> FPassos;
    size_t FIndice = 0;
    bool FRetendo = true;
};

} // namespace

namespace Retencao {

void Reter()
{
    ++Retencoes;
}

void Liberar()
{
    if (Retencoes > 0)
        --Retencoes;
    // The count is checked again after each completion because a completion may take a new hold,
    // which stops the draining and leaves the rest queued in order.
    while (Retencoes == 0 && !Esperando.empty()) {
        auto f = std::move(Esperando.front());
        Esperando.pop_front();
        f();
    }
}

bool Ativa()
{
    return Retencoes > 0;
}

void QuandoLivre(std::function<void()> f)
{
    if (Retencoes == 0)
        f();
    else
        Esperando.push_back(std::move(f));
}

} // namespace Retencao

void ExecutarComPausas(QObject* contexto, int ms, std::vector<TPasso> passos)
{
    if (passos.empty())
        return;
    if (PausasDeTeste) {
        // In test mode the pause is logged between steps only: three steps log two entries of
        // `ms`.
        for (size_t i = 0; i < passos.size(); ++i) {
            if (i > 0 && RegistroDeTeste)
                RegistroDeTeste->push_back(ms);
            passos[i]();
        }
        return;
    }
    auto* sequencia = new TSequencia(contexto, ms, std::move(passos));
    sequencia->Proximo();
}

void DefinirPausasDeTeste(std::vector<int>* registro)
{
    PausasDeTeste = registro != nullptr;
    RegistroDeTeste = registro;
}
