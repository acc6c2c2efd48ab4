// Stand-ins the client's tests and fuzz targets share: scripted dialogs and placeholder assets.
#pragma once

#include "app/Dialogos.h"

#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

/// Records every dialog and answers with scripted values.
class TDialogosFalsos final : public IDialogos {
public:
    struct TRegistro {
        QString Tipo; ///< "informacao", "aviso", "erro", "mensagem", "confirmar", "perguntar"
        QString Texto;
    };
    std::vector<TRegistro> Mostrados;
    std::deque<bool> Confirmacoes;
    std::deque<std::optional<QString>> Respostas;

    void Informacao(const QString& texto) override { Mostrados.push_back({QStringLiteral("informacao"), texto}); }
    void Aviso(const QString& texto) override { Mostrados.push_back({QStringLiteral("aviso"), texto}); }
    void Erro(const QString& texto) override { Mostrados.push_back({QStringLiteral("erro"), texto}); }
    void Mensagem(const QString& texto) override { Mostrados.push_back({QStringLiteral("mensagem"), texto}); }
    bool Confirmar(const QString& texto) override;
    std::optional<QString> Perguntar(const QString& titulo, const QString& texto, const QString& inicial) override;
    /// The texts shown, in order.
    QStringList Textos() const;
};

/// Writes a small placeholder for every picture and sound the client can ask for, in the
/// current folder.
void CriarRecursosProvisorios();
