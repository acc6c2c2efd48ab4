// Bursts of lobby messages: every change kept and in order, one paint per frame.
#include "apoio/Ambiente.h"
#include "apoio/ContadorPinturas.h"

#include "app/Janelas.h"
#include "app/RitmoQuadros.h"
#include "app/Sessao.h"
#include "community/Login.h"
#include "game/EstadoJogo.h"
#include "game/Mapa.h"
#include "game/Prepara.h"
#include "lobby/ChatMetal.h"
#include "lobby/ChatView.h"
#include "lobby/IndiceJogadores.h"

#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <random>

namespace {

// The fixture replaces the frame scheduler with a counter, so frames run only when a test calls
// Quadro, and Quadros tells how many were asked for.
class Rajadas : public TAmbiente {
protected:
    void SetUp() override
    {
        TAmbiente::SetUp();
        RitmoQuadros().DefinirAgendador([this] { ++Quadros; });
        CriarJanelas();
        FrLogin->LgUsuario->setText("Ana");
        Sessao.NoLobby = true;
        FrChat->show();
        // Waits until the chat window is on screen, since a hidden widget gets no paint events and
        // the paint counts would mean nothing.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FrChat));
        // Runs any frame already pending from setup and zeroes the count, so each test sees only
        // its own requests.
        Quadro();
        Quadros = 0;
    }
    void TearDown() override
    {
        TAmbiente::TearDown();
        // After the base teardown, the scheduler is cleared by passing null.
        RitmoQuadros().DefinirAgendador(nullptr);
    }

    /// One inbound message as the reader delivers it, then back to the event loop.
    void Receber(const QString& texto)
    {
        // The text goes in both as a string and as Latin-1 bytes. Processing events afterwards
        // lets work queued by the message run before the next one arrives.
        FrLogin->MensagemRecebida(texto, texto.toLatin1());
        QCoreApplication::processEvents();
    }
    void Quadro() { RitmoQuadros().Quadro(); }

    /// The text segments of chat line i, joined.
    static QString TextoDaLinha(const TLinhaChat& linha)
    {
        QString texto;
        for (const TTrechoChat& t : linha)
            texto += t.Texto;
        return texto;
    }

    int Quadros = 0; ///< frames asked for
};

} // namespace

TEST_F(Rajadas, ChatGuardaTodaLinhaEmOrdemEFicaNoFimComUmaPintura)
{
    TContadorPinturas contador(FrChat->Chat);
    const int n = TChatView::MaximoLinhas + 50;
    for (int i = 0; i < n; ++i)
        Receber(QStringLiteral("EnvMsg Bia,linha numero %1 de uma rajada que passa da largura da vista e quebra "
                               "em duas fileiras :003 com um emote no meio")
                    .arg(i));
    EXPECT_EQ(contador.Pinturas, 0) << "nothing paints before the frame";
    EXPECT_EQ(Quadros, 1) << "one frame for the whole burst";

    Quadro();
    EXPECT_EQ(contador.Pinturas, 1);
    const TChatView& chat = *FrChat->Chat;
    ASSERT_EQ(chat.Linhas().size(), size_t(TChatView::MaximoLinhas));
    // Line i must be message n - MaximoLinhas + i; with n = MaximoLinhas + 50, the first kept line
    // is message 50.
    for (size_t i = 0; i < chat.Linhas().size(); ++i)
        ASSERT_TRUE(TextoDaLinha(chat.Linhas()[i]).startsWith(
            QStringLiteral(" Bia > linha numero %1 ").arg(n - TChatView::MaximoLinhas + int(i))))
            << i;
    EXPECT_TRUE(chat.BarraVisivel());
    // The view sits at the scroll bar's maximum. The last box's key divided by 100000 gives its
    // line, the newest one.
    EXPECT_EQ(chat.Topo(), chat.Barra()->maximum());
    ASSERT_FALSE(chat.Caixas().empty());
    EXPECT_EQ(chat.Caixas().back().Chave / 100000, TChatView::MaximoLinhas - 1) << "the newest line is in view";
    // bottom() + 1 turns QRect's inclusive bottom into the edge just below the box.
    int fundo = 0;
    for (const TCaixaChat& caixa : chat.Caixas())
        fundo = std::max(fundo, caixa.Retangulo.bottom() + 1);
    EXPECT_EQ(fundo, chat.height() - TChatView::EspacoEntreLinhas) << "its last row at the bottom edge";
}

TEST_F(Rajadas, LinhaSozinhaEhPintadaNoQuadroSeguinte)
{
    TContadorPinturas contador(FrChat->Chat);
    Receber("EnvMsg Bia,oi");
    EXPECT_EQ(Quadros, 1);
    EXPECT_TRUE(FrChat->Chat->Caixas().empty());

    Quadro();
    EXPECT_EQ(contador.Pinturas, 1);
    ASSERT_FALSE(FrChat->Chat->Caixas().empty());
    // Piece 6 is "oi", after the insignia, spacer, " ", "Bia", " " and "> ".
    EXPECT_EQ(FrChat->Chat->Caixas().back().Chave, ChaveChat(0, 6)) << "the word \"oi\"";
}

TEST_F(Rajadas, ChatPausadoPintaSemSairDoLugar)
{
    for (int i = 0; i < 100; ++i)
        Receber(QStringLiteral("EnvMsg Bia,linha %1").arg(i));
    Quadro();
    // Checking cbRolagem stops the view from following new lines, so the user's scroll to the top
    // must survive the next burst.
    FrChat->cbRolagem->setChecked(true);
    FrChat->Chat->Barra()->setValue(0);
    QCoreApplication::processEvents(); // the paint of the user's scroll
    Quadro();
    TContadorPinturas contador(FrChat->Chat);
    for (int i = 100; i < 150; ++i)
        Receber(QStringLiteral("EnvMsg Bia,linha %1").arg(i));
    Quadro();
    EXPECT_EQ(contador.Pinturas, 1);
    EXPECT_EQ(FrChat->Chat->Topo(), 0);
    EXPECT_EQ(FrChat->Chat->Linhas().size(), 150u);
}

TEST_F(Rajadas, JogadoresChegamTodosEmOrdemComUmaPintura)
{
    TContadorPinturas contador(FrChat->JogChat->viewport());
    QStringList esperados;
    for (int i = 0; i < 300; ++i) {
        const QString nick = QStringLiteral("jog%1").arg(1000 + i);
        esperados << nick;
        // The first field is the value PatenteDoJogador later returns: 1 + i % 60, so jog1299,
        // with i = 299, gets 60.
        Receber(QStringLiteral("LisJog %1,1,%2,%3,20,1,%4,10,Jogador").arg(1 + i % 60).arg(nick).arg(1000 + i).arg(i + 1));
    }
    // A nick already listed moves to the end and takes its new first field, 5.
    Receber("LisJog 5,1,jog1000,9,20,1,1,10,Jogador"); // again: it moves to the end
    esperados.move(0, esperados.size() - 1);
    EXPECT_EQ(contador.Pinturas, 0);
    Quadro();
    EXPECT_EQ(contador.Pinturas, 1);
    QStringList lista;
    for (int i = 0; i < FrChat->JogChat->topLevelItemCount(); ++i)
        lista << FrChat->JogChat->topLevelItem(i)->text(0);
    EXPECT_EQ(lista, esperados);
    EXPECT_EQ(FrChat->PatenteDoJogador("jog1000"), 5);
    EXPECT_EQ(FrChat->PatenteDoJogador("jog1299"), 60);

    // Emptied by the list refresh: the nicks are read from the list again.
    FrChat->JogChat->clear();
    // After the list is emptied, the lookup for jog1000 gives 61; a new LisJog entry brings back
    // its value, 7.
    EXPECT_EQ(FrChat->PatenteDoJogador("jog1000"), 61);
    Receber("LisJog 7,1,jog1000,9,20,1,1,10,Jogador");
    EXPECT_EQ(FrChat->PatenteDoJogador("jog1000"), 7);
}

TEST_F(Rajadas, TabuleiroPintaUmaVezPorQuadroNaDistribuicao)
{
    EstadoJogo.JogoAtual = QStringLiteral("G042");
    Sessao.EmPartida = true;
    FrMapa->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FrMapa));
    QString mapa = QStringLiteral("MapJog ");
    // Each territory's entry is its owner digit, t % 6 + 1, followed by "001". After two DisExe
    // per territory each holds 3, so each entry started at one army.
    for (int t = 1; t <= NumeroTerritorios; ++t)
        mapa += QString::number(t % 6 + 1) + QStringLiteral("001");
    Receber(mapa);
    // Frames run before the counters start, so paints caused by the map message are not counted.
    Quadro();
    Quadro();
    TContadorPinturas noRotulo(FrMapa->ADistribuir);
    TContadorPinturas noMarcador(FrMapa->ImagemPais(7));
    TContadorPinturas noChat(FrMapa->ChatInGame->viewport());
    Quadros = 0;
    // A turn's distribution, two armies on every territory, with the players talking.
    Receber(QStringLiteral("TerDir %1").arg(2 * NumeroTerritorios));
    // TerDir sets 2N armies to place, and each DisExe places one on the named territory, cycling
    // twice through all of them with a chat line after each.
    for (int i = 0; i < 2 * NumeroTerritorios; ++i) {
        // Territory numbers are padded to two digits with zeros.
        Receber(QStringLiteral("DisExe %1").arg(i % NumeroTerritorios + 1, 2, 10, QLatin1Char('0')));
        Receber(QStringLiteral("MsgJog Bia,jogada %1").arg(i));
    }
    EXPECT_EQ(noRotulo.Pinturas + noMarcador.Pinturas + noChat.Pinturas, 0) << "nothing paints before the frame";
    EXPECT_EQ(Quadros, 1);

    Quadro();
    EXPECT_EQ(noRotulo.Pinturas, 1);
    EXPECT_EQ(noMarcador.Pinturas, 1);
    EXPECT_EQ(noChat.Pinturas, 1);
    // Placing all 2N armies leaves "00" to distribute.
    EXPECT_EQ(FrMapa->ADistribuir->text(), "00");
    for (int t = 1; t <= NumeroTerritorios; ++t)
        ASSERT_EQ(EstadoJogo.Pais(t).Exercitos.toInt(), 3) << t;
    EXPECT_TRUE(FrMapa->ChatInGame->toPlainText().endsWith(QStringLiteral("jogada %1").arg(2 * NumeroTerritorios - 1)));
}

TEST_F(Rajadas, SalaPintaUmaVezPorQuadro)
{
    Sessao.NaPreparacao = true;
    FrPrepara->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FrPrepara));
    TContadorPinturas noChat(FrPrepara->ChatInGame->viewport());
    for (int i = 0; i < 200; ++i)
        Receber(QStringLiteral("MsgJog Bia,linha %1").arg(i));
    EXPECT_EQ(noChat.Pinturas, 0);
    Quadro();
    EXPECT_EQ(noChat.Pinturas, 1);
    // All 200 messages reach the room's chat with a single paint.
    EXPECT_EQ(FrPrepara->ChatInGame->blockCount(), 200);
}

TEST(IndiceJogadores, AchaComoAVarreduraDaLista)
{
    // The list's own rule, row by row from the top, against the index, over a seeded mix of
    // appends and removals with nicks that begin one another.
    QStringList lista;
    TIndiceJogadores indice;
    const QStringList nicks = {"a", "an", "ana", "anabel", "b", "bia", "", "ana"};
    // The fixed seed 7 makes the sequence the same on every run.
    std::mt19937 sorteio(7);
    for (int passo = 0; passo < 2000; ++passo) {
        const QString nick = nicks[qsizetype(sorteio() % size_t(nicks.size()))];
        // The expected answers come from a top-down scan: the first row starting with the nick and
        // the first row equal to it, or -1 when there is none.
        int comeca = -1;
        int igual = -1;
        for (int i = 0; i < lista.size(); ++i) {
            // The empty nick is a prefix of every row, so it matches row 0 whenever the list is
            // not empty.
            if (comeca < 0 && lista[i].startsWith(nick))
                comeca = i;
            if (igual < 0 && lista[i] == nick)
                igual = i;
        }
        ASSERT_EQ(indice.PrimeiraQueComeca(nick), comeca) << passo << " " << qPrintable(nick);
        ASSERT_EQ(indice.PrimeiraIgual(nick), igual) << passo << " " << qPrintable(nick);
        // About one step in three removes the first row that starts with the nick, and only when
        // there is one. Otherwise the nick is appended, duplicates included.
        if (sorteio() % 3 == 0 && comeca >= 0) {
            lista.removeAt(comeca);
            indice.RemoverLinha(comeca);
        } else {
            lista << nick;
            indice.Acrescentar(nick);
        }
        // The index's size must track the list's after every step.
        ASSERT_EQ(indice.Tamanho(), lista.size());
    }
}
