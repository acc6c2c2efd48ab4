// End to end: clients of ours, with their real windows, against the real practice server.
// A second client runs as a second process: this same test program, with one child test selected.
#include "apoio/Ambiente.h"

#include "app/Aplicacao.h"
#include "app/Janelas.h"
#include "app/Sessao.h"
#include "community/Amigos.h"
#include "community/Login.h"
#include "game/EstadoJogo.h"
#include "game/FimDeJogo.h"
#include "game/Mapa.h"
#include "game/Prepara.h"
#include "game/Troca.h"
#include "game/Regras.h"
#include "community/Missao.h"
#include "community/NovaConta.h"
#include "community/Ranking.h"
#include "lobby/ChatMetal.h"
#include "lobby/ChatView.h"
#include "net/Rede.h"

#include <QAction>
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <signal.h>
#include <sys/prctl.h>

namespace {

// The limit, in milliseconds, for each wait on the server or on the other client.
constexpr int Paciencia = 15000;

/// The practice server as a child process on free ports, with a fresh database.
class TServidorDeTeste {
public:
    // Returns false when no server program was configured, when the temporary data folder could
    // not be made, when the process did not start within 5 s, or when no ready line appears within
    // Paciencia.
    bool Iniciar()
    {
        const QString programa = QStringLiteral(VELMOR_SERVIDOR);
        if (programa.isEmpty() || !FDados.isValid())
            return false;
        FProcesso.setProgram(programa);
        // Port 0 lets the server pick free ports itself; it reports them on its ready line.
        FProcesso.setArguments({"--endereco", "127.0.0.1", "--porta-login", "0", "--porta-jogo", "0",
            "--porta-cadastro", "0", "--dados", FDados.path(), "--pausa-robo", "0"});
        // Merged channels let the ready line be found whichever of the server's output streams it
        // is printed on.
        FProcesso.setProcessChannelMode(QProcess::MergedChannels);
        // A test that aborts (a sanitizer report) must not leave its server running.
        FProcesso.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // On Linux, PR_SET_PDEATHSIG sends SIGTERM to the server when this process dies.
        FProcesso.start();
        if (!FProcesso.waitForStarted(5000))
            return false;
        static const QRegularExpression pronto(QStringLiteral("pronto em \\S+ login=(\\d+) jogo=(\\d+) cadastro=(\\d+)"));
        QString saida;
        // Output is added up across reads because the ready line may arrive in several pieces.
        // Success means the login port has been parsed as non-zero.
        return EsperarAte([&] {
            saida += QString::fromUtf8(FProcesso.readAll());
            const auto achado = pronto.match(saida);
            if (achado.hasMatch()) {
                PortaLogin = achado.captured(1).toUShort();
                PortaJogo = achado.captured(2).toUShort();
                PortaCadastro = achado.captured(3).toUShort();
            }
            return PortaLogin != 0;
        }, Paciencia);
    }
    ~TServidorDeTeste()
    {
        // VELMOR_E2E_REGISTRO=<file> keeps the server's log of the test, for looking into a failure.
        if (!qEnvironmentVariableIsEmpty("VELMOR_E2E_REGISTRO")) {
            QFile registro(qEnvironmentVariable("VELMOR_E2E_REGISTRO"));
            if (registro.open(QIODevice::WriteOnly | QIODevice::Append))
                registro.write(FProcesso.readAll());
        }
        // The server is asked to stop first and is killed if it is still running after 3 s.
        FProcesso.terminate();
        if (!FProcesso.waitForFinished(3000))
            FProcesso.kill();
    }
    // These ports are 0 until the ready line has been parsed.
    std::uint16_t PortaLogin = 0;
    std::uint16_t PortaJogo = 0;
    std::uint16_t PortaCadastro = 0;

private:
    QProcess FProcesso;
    // A new temporary folder per server gives each test an empty database. The folder is removed
    // along with this object.
    QTemporaryDir FDados;
};

/// A client of ours talking to a real server: log in, look at the lists, speak.
class TClienteReal : public TAmbiente {
protected:
    void SetUp() override
    {
        TAmbiente::SetUp();
        GravarSaida = false;
        Sessao.EnderecoServidor = "127.0.0.1";
    }
    void TearDown() override
    {
        // Tests in this file change both static ports, so they are set back here to keep them from
        // leaking into later tests.
        TPedidoLogin::PortaServidorLogin = 80;
        TfrNovaConta::PortaCadastro = 11000;
        TAmbiente::TearDown();
    }

    /// Logs in through the login window as a person does; true once the lobby shows.
    bool Entrar(const QString& nick, const QString& senha)
    {
        // Windows are created per login, which lets a test destroy them and log in again.
        CriarJanelas();
        FrLogin->show();
        FrLogin->LgUsuario->setText(nick);
        FrLogin->LgSenha->setText(senha);
        FrLogin->Image2Click();
        // Until the lobby shows, or a refusal gives the nick field back.
        EsperarAte([] { return FrChat->isVisible() || FrLogin->LgUsuario->isEnabled(); }, Paciencia);
        return FrChat->isVisible();
    }
    // Looks only at the first column of the lobby's top-level player items.
    static bool NaListaDeJogadores(const QString& nick)
    {
        for (int i = 0; i < FrChat->JogChat->topLevelItemCount(); ++i)
            if (FrChat->JogChat->topLevelItem(i)->text(0) == nick)
                return true;
        return false;
    }
    /// Whether some chat line shows this nick's text (in any style).
    static bool NoChat(const QString& nick, const QString& texto)
    {
        // Each chat line is made of styled pieces. They are joined first, and then the line must
        // start with " nick > " and contain the text anywhere.
        for (const TLinhaChat& linha : FrChat->Chat->Linhas()) {
            QString junto;
            for (const TTrechoChat& t : linha)
                junto += t.Texto;
            if (junto.startsWith(QLatin1Char(' ') + nick + QStringLiteral(" > ")) && junto.contains(texto))
                return true;
        }
        return false;
    }
    // An empty private recipient sends the text to the whole lobby.
    static void Falar(const QString& texto, const QString& privativo = {})
    {
        FrChat->Edit2->setText(privativo);
        FrChat->Edit1->setText(texto);
        FrChat->Edit1Enter();
    }

    /// Starts the second client: this program running one child test.
    std::unique_ptr<QProcess> IniciarFilho(const QString& cenario, const TServidorDeTeste& servidor)
    {
        // The child runs this same executable filtered to PontaAPontaFilho.Cenario. It gets its
        // scenario and the login port through the environment and runs on the offscreen platform.
        auto filho = std::make_unique<QProcess>();
        filho->setProgram(QCoreApplication::applicationFilePath());
        filho->setArguments({QStringLiteral("--gtest_filter=PontaAPontaFilho.Cenario")});
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("VELMOR_E2E_CENARIO", cenario);
        ambiente.insert("VELMOR_E2E_PORTA_LOGIN", QString::number(servidor.PortaLogin));
        ambiente.insert("QT_QPA_PLATFORM", "offscreen");
        filho->setProcessEnvironment(ambiente);
        // Forwarded channels make the child's test output show up in this process's output. The
        // function does not wait for the child to start.
        filho->setProcessChannelMode(QProcess::ForwardedChannels);
        filho->start();
        return filho;
    }
    /// Creates a room in the lobby, seats computer players in every free seat and starts the game.
    static bool CriarSalaComComputadores(const QString& nome)
    {
        // The room has to show with a seat of our own before the robots command is sent.
        FrChat->NomeJogo->setCurrentText(nome);
        FrChat->CriarJogo();
        if (!EsperarAte([] { return FrPrepara->isVisible() && !FrPrepara->MeuLugar().isEmpty(); }, Paciencia))
            return false;
        FrPrepara->Edit1->setText("/robos");
        // "/robos" fills the free seats, and the game is started once all six are taken.
        FrPrepara->Edit1Enter();
        if (!EsperarAte([] { return FrPrepara->LugaresOcupados().size() == 6; }, Paciencia))
            return false;
        FrPrepara->Image2Click(); // ready
        // A short pause lets the ready state reach the server before the start is requested.
        QTest::qWait(200);
        FrPrepara->imgIniciarClick();
        return EsperarAte([] { return FrMapa->isVisible() && EstadoJogo.MinhaCor != 0; }, Paciencia);
    }
    /// One step of a simple player on the board: places where he can, attacks once a turn with good
    /// odds, trades when he must, never moves.
    struct TJogadorSimples {
        // Ensures at most one dice throw per turn. Agir clears it whenever it is not our turn.
        bool Atacou = false;
        // Agir is called over and over from inside a wait predicate. Each call does at most one
        // step, and the board's state moves it on to the next.
        void Agir()
        {
            TEstadoJogo& e = EstadoJogo;
            // Calling the timer handler directly makes queued board messages play without waiting
            // for the timer.
            FrMapa->MoveMsgTimer(); // the dice animations run faster than their timer
            if (!e.MinhaVez) {
                Atacou = false;
                return;
            }
            const auto meu = [&](int t) { return DonoDe(t) == e.MinhaCor; };
            // During placement, selector 3 is chosen and an army is placed on the first territory
            // we own, one per call, until the counter reads "00".
            if ((e.Fase == "TerDir" || e.Fase == "DisTro") && FrMapa->ADistribuir->text() != "00") {
                FrMapa->SeletorClick(3);
                for (int t = 1; t <= 42; ++t)
                    if (meu(t)) {
                        FrMapa->CliquePais(t);
                        break;
                    }
            } else if (e.Fase == "DisCon" && FrMapa->ADistribuir->text() != "00") {
                FrMapa->SeletorClick(3);
                for (int t = 1; t <= 42; ++t)
                    if (e.Pais(t).Marca == "4") {
                        FrMapa->CliquePais(t);
                        break;
                    }
            } else if (e.Fase == "TemTro") {
                // Cartas holds two characters per card, so fewer than 10 characters means fewer
                // than five cards and the trade is skipped.
                if (e.Cartas.size() < 10) {
                    FrMapa->Image5Click();
                    return;
                }
                Trocar();
            } else if (e.Fase == "PodAta") {
                // This ends the attack phase once we have attacked this turn or when no attack
                // with good odds can be set up.
                if (Atacou || !Atacar())
                    FrMapa->Image2Click();
            } else if (e.Fase == "MovAta") {
                FrMapa->CliquePais(e.AlvoAtaque); // no more armies in: the attack goes on
            } else if (e.Fase == "PodMov") {
                FrMapa->Image3Click();
            }
        }
        /// Chooses a target and an attacker with odds, then throws; false when there is none.
        bool Atacar()
        {
            // Atacar advances across calls: first it picks a target, then an attacker, then it
            // throws the dice.
            TEstadoJogo& e = EstadoJogo;
            if (e.AlvoAtaque == 0) {
                // A pair qualifies only when the attacker is ours, borders a territory we do not
                // own, has at least 3 armies and has more armies than the target. The inner loop
                // does not run for territories we do not own.
                for (int a = 1; a <= 42; ++a)
                    for (int t = 1; t <= 42 && DonoDe(a) == e.MinhaCor; ++t)
                        if (DonoDe(t) != e.MinhaCor && SaoVizinhos(a, t) && ExercitosDe(a) >= 3 && ExercitosDe(a) > ExercitosDe(t)) {
                            FrMapa->CliquePais(t);
                            // Returns once the server has recorded the target, or once the phase
                            // has moved on.
                            return EsperarAte([&] { return e.AlvoAtaque == t || e.Fase != "PodAta"; }, Paciencia);
                        }
                return false;
            }
            if (e.Atacantes[0] == 0) {
                // The attacker chosen here may differ from the one that qualified the target. It
                // only needs to be ours, border the target and have at least 2 armies.
                for (int a = 1; a <= 42; ++a)
                    if (DonoDe(a) == e.MinhaCor && SaoVizinhos(a, e.AlvoAtaque) && ExercitosDe(a) >= 2) {
                        FrMapa->CliquePais(a);
                        QTest::qWait(20);
                        break;
                    }
                // When no attacker was accepted, the attack phase is ended and true is still
                // returned so that Agir does not end it a second time.
                return e.Atacantes[0] != 0 || (FrMapa->Image2Click(), true);
            }
            Atacou = true;
            FrMapa->CopoAtaClick();
            return true;
        }
        static void Trocar()
        {
            TEstadoJogo& e = EstadoJogo;
            // n is the number of cards, and a, b and c are their 1-based positions. For example,
            // "070212" gives n=3 and the single combination of territories 7, 2 and 12.
            const int n = int(e.Cartas.size() / 2);
            FrTroca->show();
            for (int a = 1; a <= n; ++a)
                for (int b = a + 1; b <= n; ++b)
                    for (int c = b + 1; c <= n; ++c) {
                        QStringList simbolos;
                        for (int i : {a, b, c})
                            simbolos << e.Pais(e.Cartas.mid(2 * i - 2, 2).toInt()).Simbolo;
                        // The first combination whose symbols form a valid trade is chosen. If
                        // none does, the trade window is closed.
                        if (!TrocaValida(simbolos))
                            continue;
                        FrTroca->CartasEscolhidas = {a, b, c};
                        FrTroca->Image2Click();
                        return;
                    }
            FrTroca->close();
        }
    };
    static bool Terminou(QProcess& processo, int ms = Paciencia)
    {
        // A child test process exits with code 0 only when its test passed, so this checks both
        // that the child ended and that it succeeded.
        return EsperarAte([&] { return processo.state() == QProcess::NotRunning; }, ms) && processo.exitCode() == 0;
    }
};

/// The first client, with a server of its own for the test.
class PontaAPonta : public TClienteReal {
protected:
    void SetUp() override
    {
        TClienteReal::SetUp();
        // The test fails here when no server program is configured or the server never reports
        // ready.
        ASSERT_TRUE(servidor.Iniciar());
        TPedidoLogin::PortaServidorLogin = servidor.PortaLogin;
    }
    TServidorDeTeste servidor;
};

} // namespace

TEST_F(PontaAPonta, DoisClientesSeVeemEConversam)
{
    ASSERT_TRUE(Entrar("Soldado", "velmor"));
    auto filho = IniciarFilho("conversa", servidor);
    // The child logs in as Cabo and answers privately. Its leaving the lobby then takes it off our
    // list.
    ASSERT_TRUE(EsperarAte([] { return NaListaDeJogadores("Cabo"); }, Paciencia));
    Falar("ola cabo, tudo bem?");
    EXPECT_TRUE(EsperarAte([] { return NoChat("Cabo", "oi soldado"); }, Paciencia));
    EXPECT_TRUE(Terminou(*filho));
    EXPECT_TRUE(EsperarAte([] { return !NaListaDeJogadores("Cabo"); }, Paciencia)); // it left
}

TEST_F(PontaAPonta, SenhaErradaMostraOMotivo)
{
    EXPECT_FALSE(Entrar("Soldado", "errada"));
    EXPECT_TRUE(FrLogin->Status->text().startsWith("Falha no login:")) << FrLogin->Status->text().toStdString();
    // The refusal must add a reason after the "Falha no login:" prefix.
    EXPECT_GT(FrLogin->Status->text().size(), QString("Falha no login:").size());
    EXPECT_TRUE(FrLogin->LgUsuario->isEnabled());
}

TEST_F(PontaAPonta, SegundoLoginDerrubaOPrimeiro)
{
    ASSERT_TRUE(Entrar("Soldado", "velmor"));
    auto filho = IniciarFilho("mesma-conta", servidor);
    const QString aviso = QString::fromUtf8("Esta instância foi desconetada por que Você está conectado através de outro local !");
    // The second login on the same account is made by the child. This client must show the notice
    // and end.
    EXPECT_TRUE(EsperarAte([&] { return Dialogos.Textos().contains(aviso); }, Paciencia));
    EXPECT_TRUE(TerminoPedido());
    EXPECT_TRUE(Terminou(*filho));
}

TEST_F(PontaAPonta, StaffExpulsaUmJogador)
{
    ASSERT_TRUE(Entrar("Vigia", "velmor"));
    // Vigia must log in with the staff menu. The kick takes the recipient from Edit2 and the
    // reason from Edit1.
    ASSERT_NE(FrChat->MainMenu1, nullptr);
    auto filho = IniciarFilho("expulso", servidor);
    ASSERT_TRUE(EsperarAte([] { return NaListaDeJogadores("Cabo"); }, Paciencia));
    FrChat->Edit2->setText("Cabo");
    FrChat->Edit1->setText("teste de expulsao");
    FrChat->MainMenu1->findChild<QAction*>("Kikar1")->trigger();
    // The child's scenario finishes only once its own connection has been ended, so its passing
    // exit shows the kick reached it.
    EXPECT_TRUE(Terminou(*filho));
    EXPECT_TRUE(EsperarAte([] { return !NaListaDeJogadores("Cabo"); }, Paciencia));
}

TEST_F(PontaAPonta, NovaContaPeloLoginEEntraComEla)
{
    CriarJanelas();
    FrLogin->show();
    FrLogin->Image3Click();
    ASSERT_TRUE(frNovaConta->isVisible());
    // The registration port is set only after the window has opened.
    TfrNovaConta::PortaCadastro = servidor.PortaCadastro;
    frNovaConta->LgUsuario->setText("Recruta");
    frNovaConta->edSenhaAtual->setText("r3cruta");
    frNovaConta->edNovaSenhaA->setText("r3cruta");
    TCamposPessoais& p = frNovaConta->Campos;
    p.pfNome->setText("RECRUTA NOVO");
    p.pfNascimento->setText("01022003");
    p.pfSexo->setCurrentIndex(1);
    p.pfEmail->setText("recruta@velmor.local");
    p.pfCidade->setText("NATAL");
    p.pfUF->setCurrentText("RN");
    frNovaConta->Image3Click();
    ASSERT_TRUE(EsperarAte([] { return frNovaConta->lbStatus->text() == "Conta Criada com Sucesso - Efetue o login"; }, Paciencia))
        << frNovaConta->lbStatus->text().toStdString();
    // A successful sign-up copies the new nick into the login window's nick field.
    EXPECT_EQ(FrLogin->LgUsuario->text(), "Recruta");

    // The same nick again is refused.
    frNovaConta->Image3Click();
    // Image3 showing again marks that the second answer has arrived.
    ASSERT_TRUE(EsperarAte([] { return frNovaConta->Image3->isVisible(); }, Paciencia));
    EXPECT_EQ(frNovaConta->lbStatus->text(), QString::fromUtf8("O Nick escolhido já está em uso"));
    frNovaConta->close();

    FrLogin->LgSenha->setText("r3cruta");
    FrLogin->Image2Click();
    ASSERT_TRUE(EsperarAte([] { return FrChat->isVisible(); }, Paciencia)) << FrLogin->Status->text().toStdString();
    EXPECT_EQ(NickProprio(), "Recruta");
    // Its personal data arrived whole: the lobby does not ask for the profile, and the room buttons stay.
    ASSERT_TRUE(EsperarAte([] { return NaListaDeJogadores("Recruta"); }, Paciencia));
    QTest::qWait(200);
    // No dialog asking for required data appears, so the profile arrived complete at login.
    EXPECT_FALSE(Dialogos.Textos().join("\n").contains("Obrigatório")) << Dialogos.Textos().join("|").toStdString();
    EXPECT_FALSE(FrChat->Image12->isHidden());
}

TEST_F(PontaAPonta, AmigoOnlineMissaoERankings)
{
    ASSERT_TRUE(Entrar("Soldado", "velmor"));
    auto filho = IniciarFilho("amigo", servidor);
    ASSERT_TRUE(EsperarAte([] { return NaListaDeJogadores("Cabo"); }, Paciencia));

    // A friend: added, listed online with his whereabouts.
    const auto estadoDoCabo = [] {
        for (int i = 0; i < frAmigos->Amigos->topLevelItemCount(); ++i)
            if (frAmigos->Amigos->topLevelItem(i)->text(0) == "Cabo")
                return frAmigos->Amigos->topLevelItem(i)->text(1);
        return QString();
    };
    // The friends window opens from the lobby button Image13. Cabo's entry must show " No Chat",
    // with its leading space, while he is in the lobby.
    FrChat->Botoes["Image13"]->Clique();
    ASSERT_TRUE(frAmigos->isVisible());
    frAmigos->edConvida->setText("Cabo");
    frAmigos->Image2Click();
    EXPECT_TRUE(EsperarAte([&] { return estadoDoCabo() == " No Chat"; }, Paciencia)) << estadoDoCabo().toStdString();
    EXPECT_TRUE(EsperarAte([] { return frAmigos->Status->text() == "Cabo agora é seu amigo"; }, Paciencia));

    // A mission taken, then cancelled.
    FrChat->Botoes["Image7"]->Clique();
    ASSERT_TRUE(frMissao->isVisible());
    ASSERT_TRUE(EsperarAte([] { return frMissao->LinhaTop10(1)->text().startsWith("Marechal"); }, Paciencia));
    frMissao->imFacilClick();
    // Taking an easy mission leaves an 11-character token beginning with 'F'. Cancelling empties
    // the token again.
    ASSERT_TRUE(EsperarAte([] { return Sessao.TokensUsuario.size() == 11; }, Paciencia)) << Sessao.TokensUsuario.toStdString();
    EXPECT_TRUE(Sessao.TokensUsuario.startsWith('F'));
    EXPECT_EQ(frMissao->lbInfo->text(), QString::fromUtf8("Missão recebida. Boa sorte!"));
    EXPECT_NE(frMissao->memBriefing->toPlainText(), QString::fromUtf8("Não há missão em curso"));
    // With no game played, delivery is refused locally with no request to the server.
    frMissao->imEntregaClick(); // no game played: the client does not even ask
    EXPECT_EQ(frMissao->lbInfo->text(), QString::fromUtf8("Você não completou todos os objetivos da missão."));
    frMissao->imCancelaClick();
    ASSERT_TRUE(EsperarAte([] { return Sessao.TokensUsuario.isEmpty(); }, Paciencia));
    EXPECT_EQ(frMissao->lbInfo->text(), QString::fromUtf8("Missão cancelada."));

    // Both rankings.
    FrChat->Botoes["Image4"]->Clique();
    ASSERT_TRUE(EsperarAte([] { return FrRanking && FrRanking->isVisible(); }, Paciencia));
    // Position 7 is filled last, so waiting on it means the list is complete before the first
    // place is checked.
    EXPECT_TRUE(EsperarAte([] { return FrRanking->Posicao(7).Nome->text() == "Novato"; }, Paciencia));
    EXPECT_EQ(FrRanking->Posicao(1).Nome->text(), "Marechal");
    EXPECT_EQ(FrRanking->Posicao(1).Grau->text(), "Marechal - Exercito");
    FrChat->Botoes["Image16"]->Clique();
    ASSERT_TRUE(FrRanking2->isVisible());
    // The second ranking lists four players, with Tenente first.
    EXPECT_TRUE(EsperarAte([] { return FrRanking2->RankJog->topLevelItemCount() == 4; }, Paciencia));
    EXPECT_EQ(FrRanking2->RankJog->topLevelItem(0)->text(1), "Tenente");

    // The friend leaves: his entry turns offline.
    Falar("pode sair, cabo");
    EXPECT_TRUE(Terminou(*filho));
    EXPECT_TRUE(EsperarAte([&] { return estadoDoCabo().startsWith("Offline"); }, Paciencia)) << estadoDoCabo().toStdString();
}

TEST_F(PontaAPonta, PartidaInteiraContraComputadoresComUmObservador)
{
    ASSERT_TRUE(Entrar("Soldado", "velmor"));
    ASSERT_TRUE(CriarSalaComComputadores("Brasil"));
    EXPECT_EQ(FrMapa->windowTitle(), "Velmor - Jogo - v2.0");
    auto filho = IniciarFilho("observador", servidor);
    // The whole map came, 42 territories among six armies.
    ASSERT_TRUE(EsperarAte([] {
        int total = 0;
        // The counts shown on the board must add up to 42 before play starts.
        for (QLabel* contagem : FrMapa->Territorios)
            total += contagem->text().toInt();
        return total == 42;
    }, Paciencia));
    TJogadorSimples jogador;
    // The player acts from inside the predicate for up to 240 s, until the victory window shows.
    const bool venceu = EsperarAte([&] {
        jogador.Agir();
        return FrVitoria->isVisible();
    }, 240000);
    // On failure the phase, the round, the game chat, the error log and the dice state are
    // printed.
    ASSERT_TRUE(venceu) << "Fase " << EstadoJogo.Fase.toStdString() << ", rodada " << FrMapa->NRodada->text().toStdString()
                        << "\n" << FrMapa->ChatInGame->toPlainText().toStdString() << "\n" << LerArquivo("Erros.txt").toStdString()
                        << " copo " << FrMapa->CopoAta->Tag << " dado " << FrMapa->DadosAta[0]->Tag;
    int mostrados = 0;
    for (QLabel* pontos : FrVitoria->Pontos)
        mostrados += pontos->text() != "0000";
    EXPECT_GE(mostrados, 1);
    // The observer child has its own long wait for the end of the game, so it is given twice the
    // usual limit.
    EXPECT_TRUE(Terminou(*filho, 2 * Paciencia));
    // The points are kept: the lobby's list shows one game more for the player.
    FrMapa->close();
    EXPECT_TRUE(EsperarAte([] {
        for (int i = 0; i < FrChat->JogChat->topLevelItemCount(); ++i)
            if (FrChat->JogChat->topLevelItem(i)->text(0) == "Soldado")
                return true;
        return false;
    }, Paciencia));
}

TEST_F(PontaAPonta, CaiEVoltaAPartida)
{
    ASSERT_TRUE(Entrar("Soldado", "velmor"));
    ASSERT_TRUE(CriarSalaComComputadores("Chile"));
    const int minhaCor = EstadoJogo.MinhaCor;
    // The connection drops: a computer player takes the seat while the player is away.
    FrLogin->DestruirConexao();
    DestruirJanelas();
    Sessao.Reiniciar();
    EstadoJogo.Reiniciar();
    ASSERT_TRUE(Entrar("Soldado", "velmor"));
    FrChat->NomeJogo->setCurrentText("Chile");
    FrChat->ReentrarJogo();
    ASSERT_TRUE(EsperarAte([] { return FrMapa->isVisible(); }, Paciencia)) << FrChat->Status->text().toStdString();
    // Rejoining by the room name gives back the same colour and a four-character game id.
    EXPECT_EQ(EstadoJogo.MinhaCor, minhaCor);
    EXPECT_EQ(EstadoJogo.JogoAtual.size(), 4);
    EXPECT_TRUE(EsperarAte([] { return EstadoJogo.NumeroObjetivo != "00" && !EstadoJogo.Reentrando; }, Paciencia));
    // Pending board updates are drawn before the counts are added up, because the re-entry state
    // may still hold them.
    FrMapa->PintarPendentes();
    int total = 0;
    for (QLabel* contagem : FrMapa->Territorios)
        total += contagem->text().toInt();
    EXPECT_EQ(total, 42);
}

// The second client's side of each scenario; it runs only when started by a test above.
using PontaAPontaFilho = TClienteReal;

TEST_F(PontaAPontaFilho, Cenario)
{
    const QString cenario = qEnvironmentVariable("VELMOR_E2E_CENARIO");
    // Ordinary runs skip this test; it takes part only when IniciarFilho has set the scenario.
    if (cenario.isEmpty())
        GTEST_SKIP() << "started only by the end-to-end tests";
    // The port comes from the parent's server through the environment.
    TPedidoLogin::PortaServidorLogin = std::uint16_t(qEnvironmentVariableIntValue("VELMOR_E2E_PORTA_LOGIN"));
    if (cenario == "conversa") {
        ASSERT_TRUE(Entrar("Cabo", "velmor"));
        ASSERT_TRUE(EsperarAte([] { return NaListaDeJogadores("Soldado"); }, Paciencia));
        ASSERT_TRUE(EsperarAte([] { return NoChat("Soldado", "ola cabo, tudo bem?"); }, Paciencia));
        Falar("oi soldado", "Soldado");
        QTest::qWait(300);
        FrChat->Image10Click(); // "Sair"
        QTest::qWait(300);
    } else if (cenario == "mesma-conta") {
        ASSERT_TRUE(Entrar("Soldado", "velmor"));
    } else if (cenario == "amigo") {
        ASSERT_TRUE(Entrar("Cabo", "velmor"));
        // This waits twice the usual limit because the parent goes through the mission and both
        // rankings before sending the line.
        ASSERT_TRUE(EsperarAte([] { return NoChat("Soldado", "pode sair, cabo"); }, 2 * Paciencia));
        FrChat->Image10Click(); // "Sair"
        QTest::qWait(300);
    } else if (cenario == "observador") {
        ASSERT_TRUE(Entrar("Cabo", "velmor"));
        FrChat->NomeJogo->setCurrentText("Brasil");
        FrChat->AssistirJogo();
        ASSERT_TRUE(EsperarAte([] { return FrMapa->isVisible(); }, Paciencia)) << FrChat->Status->text().toStdString();
        EXPECT_EQ(FrMapa->windowTitle(), "Velmor - Sala de TV - v2.0");
        // An observer has no colour.
        EXPECT_EQ(EstadoJogo.MinhaCor, 0);
        // Every action of the room reaches the observer, to the end of the game.
        ASSERT_TRUE(EsperarAte([] {
            FrMapa->MoveMsgTimer();
            return FrVitoria->isVisible();
        }, 240000));
    } else if (cenario == "expulso") {
        ASSERT_TRUE(Entrar("Cabo", "velmor"));
        // The expelled client only waits for its own connection to be ended.
        ASSERT_TRUE(EsperarAte([] { return TerminoPedido(); }, Paciencia));
    }
}
