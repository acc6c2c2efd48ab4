// The new-account window: the form, the nick check and the account creation.
#pragma once

#include "app/Controles.h"
#include "community/DadosPessoais.h"

class TfrNovaConta : public TFormulario {
    Q_OBJECT
public:
    TfrNovaConta();

    /// The account port of the game server.
    static inline int PortaCadastro = 11000;

    /// Sends the personal data of the new account once the server said the nick is free.
    void EnviarCadastro();

    // Event handlers.
    void Image3Click();
    void tmrCloseTimer();

    TImagem* Image1;
    TEdicao* LgUsuario;
    TEdicao* edSenhaAtual;
    TEdicao* edNovaSenhaA;
    TCamposPessoais Campos;
    TImagem* Image3; ///< send button
    QLabel* Label10;
    QLabel* lbStatus;
    QLabel* lbRegulamento; ///< opens the rules
    TTemporizador* tmrClose;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormShow();
    /// The status line, painted at once: the next step may block the window.
    void MostrarStatus(const QString& texto);
};
