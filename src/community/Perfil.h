// The profile window: statistics, personal data and the password change.
#pragma once

#include "app/Controles.h"
#include "community/DadosPessoais.h"

class TfrPerfil : public TFormulario {
    Q_OBJECT
public:
    TfrPerfil();

    // Event handlers.
    void Image3Click();
    void Image2Click();

    TImagem* Image1;
    TCamposPessoais Campos;
    TImagem* Image3; ///< send the personal data
    QLabel* lbPartidas;
    QLabel* lbVitorias;
    QLabel* lbPercentual;
    QLabel* lbAbandonos;
    QLabel* lbPontos;
    QLabel* lbRanking;
    TEdicao* edSenhaAtual;
    TEdicao* edNovaSenhaA;
    TEdicao* edNovaSenhaB;
    TImagem* Image2; ///< change the password

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormShow();
};
