// The ranking windows: the top ten and the duel ranking.
#pragma once

#include "app/Controles.h"

#include <QTreeWidget>

#include <array>

class TFrRanking2 : public TFormulario {
    Q_OBJECT
public:
    TFrRanking2();

    /// Appends one row: f1 + "°", the title picture f3 - 1 (f3 not a number counts as 1), player f4,
    /// title f5, points f2.
    void AdicionarLinhaDuelo(const QString& f1, const QString& f2, const QString& f3, const QString& f4, const QString& f5);

    TImagem* Image1;
    TImagem* imVoltar;
    QTreeWidget* RankJog;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormShow();
};

class TFrRanking : public TFormulario {
    Q_OBJECT
public:
    TFrRanking();

    /// The controls of one position 1..10.
    struct TPosicao {
        QLabel* Nome = nullptr;
        TImagem* pat = nullptr;
        QLabel* Grau = nullptr;
        QLabel* pontos = nullptr;
    };
    const TPosicao& Posicao(int n) const { return FPosicoes[size_t(n - 1)]; }
    /// Writes position n (1..10; others change nothing): points, rank name and picture, player.
    void MostrarPosicao(int n, int patente, const QString& pontos, const QString& nome);

    TImagem* Image4;
    QLabel* Label3;

private:
    std::array<TPosicao, 10> FPosicoes;
};
