// velmor_vitrine PASTA SAIDA [SERVIDOR]: the game windows in typical states, offscreen, saved as PNG
// pictures for review (PASTA is the folder with the generated Imagens/ and Sons/; SAIDA the folder for
// the PNGs). With the address of a running practice server the lobby's radio page and the room's
// advertisement are shown from it too, on the display there is (Xvfb, say).
#include "app/Aplicacao.h"
#include "app/Controles.h"
#include "app/Janelas.h"
#include "app/RitmoQuadros.h"
#include "app/Pausas.h"
#include "app/Sessao.h"
#include "app/Windows1252.h"
#include "community/Login.h"
#include "game/EstadoJogo.h"
#include "game/FimDeJogo.h"
#include "game/Troca.h"
#include "game/Mapa.h"
#include "game/Prepara.h"
#include "lobby/ChatMetal.h"
#include "media/NavegadorWeb.h"
#include "media/Opcoes.h"
#include "media/Som.h"

#include <QElapsedTimer>

#include <QDir>

namespace {

void Receber(const QString& texto)
{
    FrLogin->MensagemRecebida(texto, ParaWindows1252(texto));
}

bool ComPaginas = false;

void Salvar(QWidget* janela, const QString& arquivo)
{
    QCoreApplication::processEvents();
    // Web pages come from the server: give them time to arrive and be drawn.
    QElapsedTimer relogio;
    relogio.start();
    while (ComPaginas && relogio.elapsed() < 4000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // What the windows put off to the next frame.
    RitmoQuadros().Quadro();
    janela->grab().save(arquivo);
}

QString IniPar(const QStringList& nicks)
{
    QString texto = QStringLiteral("IniPar ");
    for (int i = 0; i < 6; ++i)
        texto += (i < nicks.size() ? QString::number(i + 1) : QStringLiteral("0"))
            + nicks.value(i).leftJustified(18, QLatin1Char(' '), true);
    return texto + QString::number(nicks.size());
}

} // namespace

int main(int argc, char** argv)
{
    ComPaginas = argc > 3;
    if (!ComPaginas || qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStringList linha;
    for (int i = 0; i < argc; ++i)
        linha << QString::fromLocal8Bit(argv[i]);
    if (ComPaginas)
        PrepararNavegadorWeb(linha);
    TAplicacao aplicacao(argc, argv);
    const QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() < 3)
        return 2;
    if (ComPaginas) {
        InstalarNavegadorWeb();
        Sessao.EnderecoServidor = argumentos[3];
        Sessao.PortaJogo = QStringLiteral("10800");
    }
    QDir().mkpath(argumentos[2]);
    const QString saida = QDir(argumentos[2]).absolutePath() + QLatin1Char('/');
    QDir::setCurrent(argumentos[1]);
    RegistrarFontes();
    QStringList sons;
    DefinirRegistroSons(&sons);
    std::vector<int> pausas;
    DefinirPausasDeTeste(&pausas);
    TFrLogin::SaidaDeTeste = [](const QString&) {};
    CriarJanelas({QStringLiteral("velmor"), QStringLiteral("_dqtekp")});
    FrLogin->LgUsuario->setText(QStringLiteral("general_ana"));

    // The lobby with its radio, and the options window over it.
    FrChat->show();
    Receber(QStringLiteral("LisJog 1,7,tenente_rui,0,0,0,0,0,"));
    Receber(QStringLiteral("EnvMsg tenente_rui,boa noite, generais!"));
    Salvar(FrChat, saida + QStringLiteral("lobby.png"));
    {
        TJanelaOpcoes opcoes(FrChat);
        opcoes.show();
        Salvar(&opcoes, saida + QStringLiteral("opcoes.png"));
    }
    FrChat->hide();

    // The room: four seated players, Normal mode, two ready, the roulette stopped on seat 3.
    Receber(QStringLiteral("JogCri 0007,Brasil,general_ana"));
    const char* lugares[][3] = {{"1", "general_ana", ""}, {"2", "tenente_rui", "2"}, {"3", "capitao_zeca", ""},
        {"5", "sgt_pimenta", "1"}};
    for (const auto& l : lugares)
        Receber(QStringLiteral("EntJog %1,%2,%3,Lider do Brasil").arg(QString::fromLatin1(l[0]), QString::fromLatin1(l[1]), QString::fromLatin1(l[2])));
    Receber(QStringLiteral("GamMod 0"));
    Receber(QStringLiteral("MsgJog tenente_rui,boa noite, pessoal!"));
    Receber(QStringLiteral("MsgJog capitao_zeca,bora que hoje a Oceania é minha"));
    Receber(QStringLiteral("MsgJog Velmor,Digite /robo para chamar um jogador do computador"));
    Receber(QStringLiteral("Pronto 112010"));
    Receber(QStringLiteral("ValSor 07"));
    Salvar(FrPrepara, saida + QStringLiteral("sala.png"));

    // The board in the middle of a turn: an attack with both cups and dice shown.
    FrChat->NomeJogo->setCurrentText(QStringLiteral("Brasil"));
    Receber(IniPar({QStringLiteral("general_ana"), QStringLiteral("tenente_rui"), QStringLiteral("capitao_zeca"),
        QStringLiteral("mariana"), QStringLiteral("sgt_pimenta"), QStringLiteral("o_conde")}));
    QString mapa = QStringLiteral("MapJog ");
    for (int t = 1; t <= 42; ++t)
        mapa += QString::number((t * 5 + t / 7) % 6 + 1) + QStringLiteral("%1").arg((t * 7) % 13 + 1, 3, 10, QLatin1Char('0'));
    Receber(mapa);
    Receber(QStringLiteral("TemJog 12:47"));
    Receber(QStringLiteral("HorSer 21:14:03"));
    Receber(QStringLiteral("DatSer 12/12/2026"));
    for (int i = 0; i < 4; ++i)
        Receber(QStringLiteral("ProRod"));
    Receber(QStringLiteral("PodJog 2"));
    Receber(QStringLiteral("PodAta"));
    Receber(QStringLiteral("AlvMar 31"));
    Receber(QStringLiteral("AtaMar 27"));
    Receber(QStringLiteral("JogDaA 3"));
    Receber(QStringLiteral("DadAta 653"));
    Receber(QStringLiteral("JogDaD 2"));
    Receber(QStringLiteral("DadDef 52"));
    Receber(QStringLiteral("MsgJog tenente_rui,vou pegar o Oriente Médio"));
    Receber(QStringLiteral("MsgJog o_conde,boa sorte com isso"));
    EstadoJogo.Cartas = QStringLiteral("0714432109");
    FrMapa->CartaB->setText(QStringLiteral("2"));
    FrMapa->CartaT->setText(QStringLiteral("1"));
    FrMapa->CartaQ->setText(QStringLiteral("1"));
    FrMapa->CartaC->setText(QStringLiteral("1"));
    FrMapa->Atk[0]->setText(QStringLiteral("Moscou"));
    FrMapa->Atk[1]->setText(QStringLiteral("Moscou"));
    FrMapa->Atk[2]->setText(QStringLiteral("Moscou"));
    FrMapa->ADistribuir->setText(QStringLiteral("00"));
    Salvar(FrMapa, saida + QStringLiteral("tabuleiro.png"));

    // The card window with a hand of five, two of them chosen.
    EstadoJogo.MinhaVez = true;
    FrTroca->show();
    FrTroca->CartaDuploClique(1);
    FrTroca->CartaDuploClique(3);
    Salvar(FrTroca, saida + QStringLiteral("troca.png"));
    FrTroca->close();

    // An army eliminated, then the victory.
    Receber(QStringLiteral("ObjRev 4,12"));
    Salvar(FrEliminado, saida + QStringLiteral("eliminado.png"));
    Receber(QStringLiteral("MeuObj 05"));
    Receber(QStringLiteral("JogVit 050211080113,261354,2,0,010000"));
    Salvar(FrVitoria, saida + QStringLiteral("vitoria.png"));

    DefinirRegistroSons(nullptr);
    DefinirPausasDeTeste(nullptr);
    TFrLogin::SaidaDeTeste = nullptr;
    DestruirJanelas();
    return 0;
}
