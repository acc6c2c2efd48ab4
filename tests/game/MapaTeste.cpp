// The board window: markers, counters, opening and closing, chat pause, selector and small controls.
#include "apoio/Ambiente.h"

#include "app/Erros.h"
#include "app/Janelas.h"
#include "app/Recursos.h"
#include "app/Sessao.h"
#include "community/BlackList.h"
#include "community/Login.h"
#include "game/EstadoJogo.h"
#include "game/Mapa.h"
#include "game/Marcador.h"
#include "game/Prepara.h"
#include "lobby/ChatMetal.h"

#include <QTest>

#include <map>

namespace {

// Each test starts inside a game, so EstadoJogo and FrMapa already refer to game G042.
class Mapa : public TAmbiente {
protected:
    void SetUp() override
    {
        TAmbiente::SetUp();
        EntrarNoJogo();
    }
};

/// The colours of a marker's opaque pixels, most frequent first.
std::vector<std::pair<QRgb, int>> CoresOpacas(const QImage& figura)
{
    // Counts opaque pixels by their RGB with alpha masked off; partly transparent pixels are left
    // out.
    std::map<QRgb, int> contagem;
    const QImage img = figura.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) == 255)
                ++contagem[img.pixel(x, y) & 0xFFFFFF];
    std::vector<std::pair<QRgb, int>> cores(contagem.begin(), contagem.end());
    // Sorting by count, largest first, makes entry 0 the plate colour and entry 1 the digits,
    // since the plate covers more pixels.
    std::sort(cores.begin(), cores.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return cores;
}

} // namespace

TEST_F(Mapa, MarcadorComAsCoresDoDono)
{
    // The placeholders of the troop pictures are one colour: all of it is their transparent key, so
    // only the plate and the digits are left opaque.
    struct Caso { int cor; QRgb placa; QRgb digitos; };
    // Each colour number 1 to 6 has its own plate and digit colours; 3 and 5 use black digits.
    // Both 0 and 9 give the grey 0x808080 plate.
    const Caso casos[] = {{1, 0x008000, 0xFFFBF0}, {2, 0x0000FF, 0xFFFBF0}, {3, 0xFFFBF0, 0x000000},
        {4, 0x000000, 0xFFFBF0}, {5, 0xFFFF00, 0x000000}, {6, 0xFF0000, 0xFFFBF0}, {0, 0x808080, 0xFFFBF0},
        {9, 0x808080, 0xFFFBF0}};
    EstadoJogo.JogoAtual = "G042";
    FrMapa->show();
    for (const Caso& c : casos) {
        EstadoJogo.Pais(1).Dono = QString::number(c.cor);
        EstadoJogo.Pais(1).Exercitos = "5";
        // The picture is read only after PintarPendentes, as in the next test, which paints all 42
        // at once.
        FrMapa->RedesenharPais(1);
        FrMapa->PintarPendentes();
        const auto cores = CoresOpacas(FrMapa->ImagemPais(1)->Figura().toImage());
        ASSERT_GE(cores.size(), 2u) << c.cor;
        EXPECT_EQ(cores[0].first, c.placa) << c.cor;
        EXPECT_EQ(cores[1].first, c.digitos) << c.cor;
    }
}

TEST_F(Mapa, TabuleiroComSeisDonos)
{
    FrMapa->show();
    for (int t = 1; t <= 42; ++t) {
        // Owners cycle by t % 6 + 1; territory 6 gives 6 % 6 + 1 = 1. Each of the six owners gets
        // 42 / 6 = 7 territories, so every counter reads "07".
        EstadoJogo.Pais(t).Dono = QString::number(t % 6 + 1);
        EstadoJogo.Pais(t).Exercitos = QString::number(t);
        FrMapa->RedesenharPais(t);
    }
    FrMapa->PintarPendentes();
    for (int t = 1; t <= 42; ++t) {
        const auto cores = CoresOpacas(FrMapa->ImagemPais(t)->Figura().toImage());
        const TCoresPlaca esperadas = CoresDaPlaca(t % 6 + 1);
        ASSERT_GE(cores.size(), 2u);
        EXPECT_EQ(cores[0].first, esperadas.Placa.rgb() & 0xFFFFFF) << t;
        EXPECT_EQ(cores[1].first, esperadas.Digitos.rgb() & 0xFFFFFF) << t;
    }
    for (QLabel* contagem : FrMapa->Territorios)
        EXPECT_EQ(contagem->text(), "07");
}

TEST_F(Mapa, MarcadorComDestaqueEExercitos)
{
    // A highlight picture in one colour with a different bottom-left key shows under the troop.
    QImage destaque(32, 32, QImage::Format_RGB32);
    // Fills the picture with one colour and gives the bottom-left pixel a different value, which
    // acts as the key.
    destaque.fill(QColor(0x12, 0x34, 0x56));
    destaque.setPixel(0, 31, qRgb(1, 2, 3));
    destaque.save("Imagens/NovoFundo3.bmp");
    // With highlight "3", the top-right pixel takes the highlight's fill and the bottom-left key
    // pixel is fully transparent.
    const QImage com = DesenharMarcador(2, 0, 123, "3");
    EXPECT_EQ(com.pixel(31, 0) & 0xFFFFFF, 0x123456u);
    EXPECT_EQ(qAlpha(com.pixel(0, 31)), 0);
    // With "0" or an empty highlight, the top-right pixel stays transparent.
    for (const char* sem : {"0", ""}) {
        const QImage img = DesenharMarcador(2, 0, 7, QString::fromLatin1(sem));
        EXPECT_EQ(qAlpha(img.pixel(31, 0)), 0) << sem;
    }
    // Three digits take more room than two: the plate is wider.
    const auto largura = [](const QImage& img) {
        // Finds the rightmost x of opaque pure-blue pixels, owner 2's plate colour, so 123 troops
        // must reach further right than 5.
        int maior = 0;
        for (int x = 0; x < 32; ++x)
            for (int y = 0; y < 32; ++y)
                if (qAlpha(img.pixel(x, y)) == 255 && (img.pixel(x, y) & 0xFFFFFF) == 0x0000FF)
                    maior = std::max(maior, x);
        return maior;
    };
    EXPECT_GT(largura(DesenharMarcador(2, 0, 123, "0")), largura(DesenharMarcador(2, 0, 5, "0")));
    // Highlight "7" has no picture file saved, so drawing must throw EErro.
    EXPECT_THROW(DesenharMarcador(2, 0, 5, "7"), EErro) << "a highlight without picture fails like a missing file";
}

// Opening as a player sends one SolMap for the game and hides the lobby and preparation windows.
// It resets turn state: MinhaVez off, attackers zero, imgSuper Tag 0, round "000", exchange "04",
// one troop per click. It also starts MoveMsg.
TEST_F(Mapa, AberturaDoJogadorEDoObservador)
{
    FrChat->show();
    FrChat->NomeJogo->setCurrentText("Brasil");
    FrPrepara->show();
    Sessao.SeqEnvio = 1;
    EstadoJogo.MinhaVez = true;
    EstadoJogo.Atacantes = {4, 5, 6};
    FrMapa->imgSuper->Tag = 1;
    FrMapa->NRodada->setText("012");
    Enviadas.clear();
    FrMapa->show();
    // The eight-digit prefix carries SeqEnvio, here 1.
    EXPECT_EQ(Enviadas, QStringList{"00000001SolMap G042"});
    EXPECT_FALSE(FrChat->isVisible());
    EXPECT_FALSE(FrPrepara->isVisible());
    EXPECT_EQ(FrMapa->windowTitle(), "Velmor - Jogo - v2.0");
    EXPECT_EQ(FrMapa->Label8->text(), "Brasil");
    EXPECT_EQ(FrMapa->TempoJogo->text(), "--:--");
    EXPECT_FALSE(EstadoJogo.MinhaVez);
    EXPECT_EQ(EstadoJogo.Atacantes, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(FrMapa->imgSuper->Tag, 0);
    EXPECT_EQ(FrMapa->NRodada->text(), "000");
    EXPECT_EQ(FrMapa->ExTroca->text(), "04");
    EXPECT_EQ(FrMapa->ExercitosPorClique(), 1);
    EXPECT_TRUE(FrMapa->MoveMsg->Ligado());
    EXPECT_EQ(FrMapa->ImObjetivo->Caminho(), Recursos::Objetivo(0));

    FrMapa->hide();
    Enviadas.clear();
    // The second opening, as an observer, sends nothing and uses the TV title.
    Sessao.Observador = true;
    FrMapa->show();
    EXPECT_TRUE(Enviadas.isEmpty()) << "an observer does not ask for the map";
    EXPECT_EQ(FrMapa->windowTitle(), "Velmor - Sala de TV - v2.0");
}

TEST_F(Mapa, FechamentoDoJogadorEDoObservador)
{
    // Closing sends farewells by role, returns to the lobby, clears EmPartida and Observador, and
    // stops MoveMsg. A player also sends JogDes; a moderator who observes skips the MsgJog
    // goodbye.
    struct Caso { bool observador; bool moderador; QStringList esperadas; };
    const Caso casos[] = {
        {false, false, {"MsgJog G042, Saindo do jogo  ...", "JogDes Ana,G042", "SaiSal Ana", "VolCha Ana", "EnvMsg "}},
        {true, false, {"MsgJog G042, estou saindo ...", "SaiSal Ana", "VolCha Ana", "EnvMsg "}},
        {true, true, {"SaiSal Ana", "VolCha Ana", "EnvMsg "}},
    };
    for (const Caso& c : casos) {
        Sessao.Observador = c.observador;
        Sessao.Moderador = c.moderador;
        Sessao.EmPartida = true;
        FrMapa->show();
        Enviadas.clear();
        FrMapa->close();
        QStringList semNumero;
        // JogAnd lines are dropped, and mid(8) strips the eight-digit sequence prefix, so only the
        // commands are compared.
        for (const QString& e : Enviadas)
            if (!e.contains("JogAnd"))
                semNumero << e.mid(8);
        EXPECT_EQ(semNumero, c.esperadas);
        EXPECT_TRUE(FrChat->isVisible());
        EXPECT_FALSE(Sessao.EmPartida);
        // Observador is false after every close, so each case sets it again before opening.
        EXPECT_FALSE(Sessao.Observador);
        EXPECT_FALSE(FrMapa->MoveMsg->Ligado());
    }
}

// While paused, incoming MsgJog lines go to EstadoJogo.ChatPausado and only the pause notice
// shows. Unpausing prints the removal notice, then the held lines in order as "name > text", and
// empties the queue.
TEST_F(Mapa, PausaDoChatGuardaAsLinhas)
{
    Sessao.EmPartida = true;
    FrMapa->show();
    // Feeds a line to the login window's receiver with identical text and bytes.
    const auto receber = [](const QString& t) { FrLogin->MensagemRecebida(t, t.toLatin1()); };
    QTest::mouseClick(FrMapa->cbPausaChat, Qt::LeftButton);
    for (const char* linha : {"MsgJog Bia,um", "MsgJog Caio,dois", "MsgJog Bia,tres"})
        receber(QString::fromLatin1(linha));
    EXPECT_EQ(FrMapa->ChatInGame->toPlainText(), "Pausa do Chat Ativada");
    QTest::mouseClick(FrMapa->cbPausaChat, Qt::LeftButton);
    EXPECT_EQ(FrMapa->ChatInGame->toPlainText(),
        "Pausa do Chat Ativada\nPausa do Chat Removida\nBia > um\nCaio > dois\nBia > tres");
    EXPECT_TRUE(EstadoJogo.ChatPausado.isEmpty());
}

TEST_F(Mapa, SeletorChatENomes)
{
    FrMapa->show();
    // The four selector buttons set 1, 5, 10 and 25 troops per click; LimparSeletor goes back to
    // 1.
    const int esperados[] = {1, 5, 10, 25};
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(FrMapa->Seletor[size_t(i)], Qt::LeftButton);
        EXPECT_EQ(FrMapa->ExercitosPorClique(), esperados[i]);
    }
    FrMapa->LimparSeletor();
    EXPECT_EQ(FrMapa->ExercitosPorClique(), 1);

    Enviadas.clear();
    Sessao.SeqEnvio = 2;
    FrMapa->Edit1->setText("  ");
    // A blank line sends nothing. "gg, wp" is sent whole, comma included, after the game code. The
    // staff button then sends ChaSup with the next sequence number, 3.
    QTest::keyClick(FrMapa->Edit1, Qt::Key_Return);
    FrMapa->Edit1->setText("gg, wp");
    QTest::keyClick(FrMapa->Edit1, Qt::Key_Return);
    QTest::mouseClick(FrMapa->imChamaStaff, Qt::LeftButton);
    EXPECT_EQ(Enviadas, (QStringList{"00000002MsgJog G042,gg, wp", "00000003ChaSup G042"}));

    FrMapa->Nome[2]->setText("Bo");
    QTest::mouseClick(FrMapa->Nome[2], Qt::LeftButton);
    EXPECT_FALSE(frBlackList->isVisible()) << "a two-letter name does nothing";
    FrMapa->Nome[2]->setText("Bia");
    QTest::mouseClick(FrMapa->Nome[2], Qt::LeftButton);
    EXPECT_TRUE(frBlackList->isVisible());
    EXPECT_EQ(frBlackList->Jogador->text(), "Bia");
}

TEST_F(Mapa, LampadasApagamSozinhas)
{
    FrMapa->show();
    // IconeStatus with 2 lights Status[1]. Four MoveMsg ticks keep it lit; the fifth turns it to
    // ConexaoApagada and resets its Tag to 0.
    FrMapa->IconeStatus(2, QString::fromLatin1(Recursos::ConexaoAtividade), true);
    FrMapa->IconeStatus(7, QString::fromLatin1(Recursos::ConexaoAtividade), true);
    for (int i = 0; i < 4; ++i)
        FrMapa->MoveMsgTimer();
    EXPECT_EQ(FrMapa->Status[1]->Caminho(), QString::fromLatin1(Recursos::ConexaoAtividade));
    FrMapa->MoveMsgTimer();
    EXPECT_EQ(FrMapa->Status[1]->Caminho(), QString::fromLatin1(Recursos::ConexaoApagada));
    EXPECT_EQ(FrMapa->Status[1]->Tag, 0);
}
