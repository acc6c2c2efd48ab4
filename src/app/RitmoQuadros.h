// The frame pacer: views changed by inbound messages paint at most once per display frame.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class TPinturaAdiada;

/// Inbound messages are handled one at a time, each its own trip through the event loop, so a
/// view that painted on every change would paint (and push to the screen) once per message of a
/// burst. Views mark themselves instead, and one frame later each marked view paints once: a
/// lone message is on screen within a frame, a burst costs one paint a frame. GUI thread only.
class TRitmoQuadros {
public:
    static constexpr int IntervaloMs = 16; ///< one frame at 60 Hz

    /// Asks for the frame handler `Quadro` to run `IntervaloMs` from now.
    using TAgendador = std::function<void()>;

    /// Runs the paint step of every marked view, in the order they were marked. A view marked
    /// again while this runs paints at the next frame. Tests call it to drive the frames.
    void Quadro();
    /// Whether a frame has been asked for and has not run yet.
    bool QuadroPendente() const { return FAgendado; }

    /// Tests: replaces the single-shot timer that asks for frames (nullptr restores it).
    void DefinirAgendador(TAgendador agendador);

private:
    friend class TPinturaAdiada;
    void Marcar(TPinturaAdiada* vista);
    void Esquecer(TPinturaAdiada* vista);
    void Agendar();

    std::vector<TPinturaAdiada*> FMarcadas;
    std::vector<TPinturaAdiada*>* FEmQuadro = nullptr; ///< the views the running frame paints
    bool FAgendado = false;
    TAgendador FAgendador;
    QPointer<QTimer> FTemporizador;
};

/// The program's one pacer.
TRitmoQuadros& RitmoQuadros();

/// A view's place in the pacer: `Marcar` on every change, and `pintar` runs once at the next
/// frame however many marks came before it. Owned by the view; leaving the pacer on destruction.
class TPinturaAdiada {
public:
    explicit TPinturaAdiada(std::function<void()> pintar);
    ~TPinturaAdiada();
    TPinturaAdiada(const TPinturaAdiada&) = delete;
    TPinturaAdiada& operator=(const TPinturaAdiada&) = delete;

    /// Cheap when already marked: the usual case inside a burst.
    void Marcar();
    bool Marcada() const { return FMarcada; }
    /// Runs the paint step now when marked (user input must act on what is current).
    void Concluir();

private:
    friend class TRitmoQuadros;
    void Pintar();

    std::function<void()> FPintar;
    bool FMarcada = false;
};

/// A standard Qt view (list, tree, label, or a whole window) whose every change would post a paint
/// of its own: `Marcar` before changing it holds its updates until the next frame, which runs
/// `antes` (the view's own deferred work) and then paints it once.
class TVistaAdiada {
public:
    explicit TVistaAdiada(QWidget* vista, std::function<void()> antes = {});
    ~TVistaAdiada();
    TVistaAdiada(const TVistaAdiada&) = delete;
    TVistaAdiada& operator=(const TVistaAdiada&) = delete;

    void Marcar();
    bool Marcada() const { return FPintura.Marcada(); }
    void Concluir() { FPintura.Concluir(); }

private:
    class TRetencaoJanela;
    QPointer<QWidget> FVista;
    /// A window keeps the regions its controls ask to repaint; only its request to paint them
    /// waits for the frame, so the frame paints just what changed.
    std::unique_ptr<TRetencaoJanela> FJanela;
    TPinturaAdiada FPintura;
};
