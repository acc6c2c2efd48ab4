// The frame pacer: views changed by inbound messages paint at most once per display frame.
#include "app/RitmoQuadros.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <utility>

TRitmoQuadros& RitmoQuadros()
{
    static TRitmoQuadros ritmo;
    return ritmo;
}

void TRitmoQuadros::Quadro()
{
    if (FTemporizador)
        FTemporizador->stop();
    FAgendado = false;
    std::vector<TPinturaAdiada*> vez;
    vez.swap(FMarcadas);
    size_t i = 0;
    // A paint step that throws must not leave the views after it marked but never painted.
    auto restantes = qScopeGuard([&] {
        for (size_t j = i + 1; j < vez.size(); ++j)
            if (vez[j]) {
                vez[j]->FMarcada = false;
                vez[j]->Marcar();
            }
    });
    FEmQuadro = &vez;
    const auto fim = qScopeGuard([this] { FEmQuadro = nullptr; });
    for (; i < vez.size(); ++i)
        if (vez[i])
            vez[i]->Pintar();
    restantes.dismiss();
}

void TRitmoQuadros::DefinirAgendador(TAgendador agendador)
{
    if (FTemporizador)
        FTemporizador->stop();
    FAgendador = std::move(agendador);
    FAgendado = false;
    if (!FMarcadas.empty())
        Agendar();
}

void TRitmoQuadros::Marcar(TPinturaAdiada* vista)
{
    FMarcadas.push_back(vista);
    if (!FAgendado)
        Agendar();
}

void TRitmoQuadros::Agendar()
{
    FAgendado = true;
    if (FAgendador) {
        FAgendador();
        return;
    }
    if (!FTemporizador) {
        // Owned by the application object: this pacer outlives it.
        FTemporizador = new QTimer(qApp);
        FTemporizador->setSingleShot(true);
        FTemporizador->setTimerType(Qt::PreciseTimer);
        QObject::connect(FTemporizador, &QTimer::timeout, [this] { Quadro(); });
    }
    FTemporizador->start(IntervaloMs);
}

void TRitmoQuadros::Esquecer(TPinturaAdiada* vista)
{
    std::erase(FMarcadas, vista);
    if (FEmQuadro)
        std::replace(FEmQuadro->begin(), FEmQuadro->end(), vista, static_cast<TPinturaAdiada*>(nullptr));
}

// ---- TPinturaAdiada ----

TPinturaAdiada::TPinturaAdiada(std::function<void()> pintar)
    : FPintar(std::move(pintar))
{
}

TPinturaAdiada::~TPinturaAdiada()
{
    RitmoQuadros().Esquecer(this);
}

void TPinturaAdiada::Marcar()
{
    if (FMarcada)
        return;
    FMarcada = true;
    RitmoQuadros().Marcar(this);
}

void TPinturaAdiada::Concluir()
{
    if (!FMarcada)
        return;
    RitmoQuadros().Esquecer(this);
    Pintar();
}

void TPinturaAdiada::Pintar()
{
    FMarcada = false;
    FPintar();
}

// ---- TVistaAdiada ----

/// Holds the update request Qt posts to a window when one of its controls changes. Until that
/// request is handled, the window's changed regions add up and no further request is posted.
class TVistaAdiada::TRetencaoJanela final : public QObject {
public:
    explicit TRetencaoJanela(QWidget* janela) { janela->installEventFilter(this); }
    bool Segurando = false;
    bool Retido = false; ///< a request came while held

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (!Segurando || evento->type() != QEvent::UpdateRequest)
            return false;
        Retido = true;
        return true;
    }
};

TVistaAdiada::TVistaAdiada(QWidget* vista, std::function<void()> antes)
    : FVista(vista)
    , FJanela(vista->isWindow() ? std::make_unique<TRetencaoJanela>(vista) : nullptr)
    , FPintura([this, antes = std::move(antes)] {
        if (antes)
            antes();
        if (!FVista)
            return;
        if (FJanela) {
            FJanela->Segurando = false;
            if (std::exchange(FJanela->Retido, false)) {
                QEvent pedido(QEvent::UpdateRequest);
                QCoreApplication::sendEvent(FVista, &pedido);
            }
            return;
        }
        FVista->setUpdatesEnabled(true); // also asks for the paint of the whole view
        if (FVista->isVisible())
            FVista->repaint();
    })
{
}

TVistaAdiada::~TVistaAdiada() = default;

void TVistaAdiada::Marcar()
{
    if (!FPintura.Marcada() && FVista) {
        if (FJanela)
            FJanela->Segurando = true;
        else
            FVista->setUpdatesEnabled(false);
    }
    FPintura.Marcar();
}
