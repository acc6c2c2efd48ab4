// The leaders windows: the countries overview and one country's detail.
#pragma once

#include "app/Controles.h"

#include <QTreeWidget>

class TfrLiderDetalhe : public TFormulario {
    Q_OBJECT
public:
    TfrLiderDetalhe();

    // Operations of the dispatcher.
    /// Replaces the member's entry: his role and rank pictures, points and rank position.
    void AdicionarIntegrante(const QString& nick, const QString& pontos, const QString& rank, int patente, int papel);
    /// Deletes the first member whose nick begins with `nick`.
    void RemoverIntegrante(const QString& nick);
    /// Shows the four buttons of a leader (invite, expel, promote, demote).
    void MostrarGestao();

    // Event handlers.
    void imAbandonarClick();
    void imConvidarClick();
    void imExpulsarClick();
    void imPromoverClick();
    void imDemitirClick();

    TImagem* Image1;
    TImagem* Image3;
    TImagem* imAbandonar;
    QLabel* lbPais;
    QLabel* lbRank;
    QLabel* lbVitorias;
    QLabel* lbPartidas;
    QLabel* lbDesercoes;
    QTreeWidget* LiderJog;
    TEdicao* edConvida;
    TImagem* imConvidar;
    TImagem* imExpulsar;
    TImagem* imPromover;
    TImagem* imDemitir;
    QLabel* Status;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormShow();
    /// The selected member's nick; empty when none is selected.
    QString Selecionado() const;
};

class TfrLiderEntrada : public TFormulario {
    Q_OBJECT
public:
    TfrLiderEntrada();

    // Event handlers.
    void imMeuPaisClick();
    void lvPaisesDblClick();

    TImagem* Image1;
    TImagem* imMeuPais;
    TImagem* Image3;
    QTreeWidget* lvPaises;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormShow();
};

/// Empties the detail window, asks for one country (",S" for the user's own) and shows it in
/// place of the overview.
void AbrirDetalheLider(const QString& pais, bool proprio);
