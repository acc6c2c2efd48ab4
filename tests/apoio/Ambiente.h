// The fixture of the client's tests: a fresh working folder, fake dialogs, recorded sends and sounds.
#pragma once

#include "apoio/Impressao.h"
#include "apoio/Provisorios.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

class TAmbiente : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Creates the program's windows as a start from the shortcut does (or with other arguments).
    void CriarJanelas(const QStringList& argumentos = {QStringLiteral("velmor"), QStringLiteral("_dqtekp")});
    /// Creates the windows with the user `nick` in the game room `jogo`.
    void EntrarNoJogo(const QString& nick = QStringLiteral("Ana"), const QString& jogo = QStringLiteral("G042"));
    /// The texts sent, without the token and the sequence number of numbered sends.
    QStringList EnviadasSemNumero() const;
    /// A whole text file of the working folder ("" when missing).
    static QString LerArquivo(const QString& nome);

    TDialogosFalsos Dialogos;
    QStringList Enviadas;  ///< every outbound wire text, in order
    QStringList Sons;      ///< every sound effect played
    bool GravarSaida = true; ///< record sends instead of using the connection
    std::vector<int> Pausas; ///< the length of every pause of a paced sequence (they take no time)
    std::deque<int> Sorteados; ///< values the random source gives before its own

private:
    QTemporaryDir FPasta;
    QString FPastaAnterior;
};

/// Pumps events until the condition holds or the time runs out.
bool EsperarAte(const std::function<bool()>& condicao, int ms = 5000);
