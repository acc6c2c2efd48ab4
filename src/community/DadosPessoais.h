// The six personal-data fields shared by the new-account and profile windows.
#pragma once

#include "app/Controles.h"

#include <QComboBox>

struct TCamposPessoais {
    TEdicao* pfNome = nullptr;
    TEdicao* pfNascimento = nullptr;
    QComboBox* pfSexo = nullptr;
    TEdicao* pfEmail = nullptr;
    TEdicao* pfCidade = nullptr;
    QComboBox* pfUF = nullptr;

    /// Creates the fields and their titles at the window's places (name, e-mail, birth date, city,
    /// sex, state) on the given field colour.
    void Criar(QWidget* janela, QPoint nome, QPoint email, QPoint nascimento, QPoint cidade, QPoint sexo, QPoint uf,
        const QColor& fundo);
    /// Selects the state whose text is `uf` (none when absent).
    void SelecionarUF(const QString& uf);
    /// The birth date as "aaaa-mm-dd"; an invalid one shows "Data Inválida", empties the field
    /// and gives an empty text.
    QString ValidarData() const;
    /// The message of the first empty field (name, birth date, sex, e-mail, city, state); empty
    /// when all are filled.
    QString PrimeiraFalta() const;
    /// The six values in item order, the birth date already in its wire form `data`.
    QStringList Valores(const QString& data) const;
};

/// The states offered by pfUF, in list order.
const QStringList& ListaUF();
