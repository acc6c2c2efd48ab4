// The blacklist window: the players the user will not play with.
#pragma once

#include "app/Controles.h"

#include <QListWidget>

class TfrBlackList : public TFormulario {
    Q_OBJECT
public:
    TfrBlackList();

    /// Adds a nick to the list, which keeps itself in alphabetical order (case ignored).
    void AdicionarInimigo(const QString& nick);

    // Event handlers.
    void Button2Click(); ///< add the nick
    void Button1Click(); ///< remove the nick
    void lbInimigosDblClick();

    TImagem* Image1;
    QListWidget* lbInimigos;
    QLabel* Label1;
    TEdicao* Jogador;
    TImagem* Image2;
    TImagem* Image3;
    QLabel* Status;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormShow();
    /// "BlkLis op,nick" when the nick is long enough; otherwise the status asks for it.
    void Pedir(const QString& operacao);
};
