// The card window: the hand, the three cards chosen for a trade, and the trade.
#pragma once

#include "app/Controles.h"

#include <QFrame>

#include <array>

class TFrTroca : public TFormulario {
    Q_OBJECT
public:
    TFrTroca();

    /// Draws the five places of the hand view from `PrimeiraCarta`.
    void DesenharMao();

    // Event handlers.
    void BtAnteriorClick();
    void BtProximaClick();
    /// Double click on place 1..5 of the hand view.
    void CartaDuploClique(int lugar);
    /// Double click on chosen card 1..3.
    void SelDuploClique(int escolha);
    /// The trade.
    void Image2Click();
    /// Close without trading.
    void Image1Click();

    QFrame* Panel1;
    QLabel* Label1;
    std::array<TImagem*, 5> Carta{}; ///< Carta1..Carta5
    QLabel* Label2;
    TImagem* BtAnterior;
    TImagem* BtProxima;
    std::array<TImagem*, 3> Sel{}; ///< Sel1..Sel3
    TImagem* Image2;
    TImagem* Image1;

    /// Hand index shown in the first place.
    int PrimeiraCarta = 1;
    /// Hand index of each chosen card, 0 = empty.
    std::array<int, 3> CartasEscolhidas{};

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormShow();
    /// Card number i (1-based) of the hand.
    static int CartaDaMao(int i);
    static int CartasNaMao();
};
