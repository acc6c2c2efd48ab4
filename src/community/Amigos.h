// The friends window: the user's friends and their state.
#pragma once

#include "app/Controles.h"

#include <QTreeWidget>

class TfrAmigos : public TFormulario {
    Q_OBJECT
public:
    TfrAmigos();

    // Operations of the dispatcher.
    /// Replaces the friend's entry: online ("Online" first) with his whereabouts, else the whole state.
    void AdicionarAmigo(const QString& nick, const QString& estado);
    /// Deletes the first entry whose nick begins with `nick`.
    void RemoverAmigo(const QString& nick);

    // Event handlers.
    void Image2Click();
    void Image3Click();

    TImagem* Image1;
    TImagem* imVoltar;
    QTreeWidget* Amigos;
    TEdicao* edConvida;
    TImagem* Image2;
    TImagem* Image3;
    QLabel* Status;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormShow();
};
