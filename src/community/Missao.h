// The missions window: honour, medals, the current mission and the top ten.
#pragma once

#include "app/Controles.h"

#include <QPlainTextEdit>

#include <array>

class TfrMissao : public TFormulario {
    Q_OBJECT
public:
    TfrMissao();

    /// Whether a record of the finished games (the login window's memTokens) meets the current mission.
    bool MissaoCumprida() const;
    /// Row n (1..10) of the top ten.
    QLabel* LinhaTop10(int n) const { return FTop10[size_t(n - 1)]; }

    // Event handlers.
    void imFacilClick();
    void imMediaClick();
    void imDificilClick();
    void imCancelaClick();
    void imEntregaClick();

    TImagem* Image1;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* lbHonra;
    QLabel* lbRanking;
    QLabel* lbBronze;
    QLabel* lbPrata;
    QLabel* lbOuro;
    QLabel* lbToken;
    TImagem* imFacil;
    TImagem* imMedia;
    TImagem* imDificil;
    QPlainTextEdit* memBriefing;
    TImagem* imCancela;
    TImagem* imEntrega;
    QLabel* lbInfo;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormShow();
    /// Asks for a mission of one difficulty, when none is running or pending.
    void PedirMissao(const QString& dificuldade);
    std::array<QLabel*, 10> FTop10{};
};
