// End-of-game windows: an eliminated army's objective, and the victory with every army's points.
#pragma once

#include "app/Controles.h"

#include <QFrame>

#include <array>

class TFrEliminado : public TFormulario {
    Q_OBJECT
public:
    TFrEliminado();

    /// Shows the eliminated army's colour (unchanged outside 1..6) and objective card.
    void MostrarEliminado(const QString& cor, const QString& objetivo);
    /// The countdown's one-second tick.
    void tmrAutoCloseTimer();

    QLabel* Panel1;
    TImagem* Image1;
    QLabel* Label1;
    TTemporizador* tmrAutoClose;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
};

class TFrVitoria : public TFormulario {
    Q_OBJECT
public:
    TFrVitoria();

    /// The panel of finishing position 1..6 in the colour of army `cor`, or grey for none.
    void PintarPosicao(int posicao, int cor);

    QLabel* Label1;
    TImagem* Vencedor;
    std::array<QFrame*, 6> Panel{};  ///< Panel1..Panel6
    std::array<TImagem*, 6> Image{}; ///< Image1..Image6
    std::array<QLabel*, 6> Pontos{}; ///< Pontos1..Pontos6
    QLabel* Label2;

protected:
    void showEvent(QShowEvent* evento) override;
};

/// The window's own colour ($BBGGRR) as its background.
void PintarFundo(QWidget* janela, const QColor& cor);
