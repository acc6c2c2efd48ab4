// Sound effects across the game's events, the volume law, "Opcoes.ini" and the options window.
#include "apoio/Ambiente.h"

#include "app/Janelas.h"
#include "app/Sessao.h"
#include "app/Windows1252.h"
#include "community/Login.h"
#include "community/NovaConta.h"
#include "community/Perfil.h"
#include "game/EstadoJogo.h"
#include "game/Mapa.h"
#include "game/Prepara.h"
#include "lobby/ChatMetal.h"
#include "media/Opcoes.h"
#include "media/Radio.h"
#include "media/Som.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

namespace {

class Som : public TAmbiente {
protected:
    void SetUp() override
    {
        TAmbiente::SetUp();
        CriarJanelas();
        FrLogin->LgUsuario->setText("Ana");
        EstadoJogo.JogoAtual = "G042";
    }
    // Incoming server text goes through the login window's receive path, which takes both the text
    // and its code-page bytes, as a real message does.
    void Receber(const QString& texto) { FrLogin->MensagemRecebida(texto, ParaWindows1252(texto)); }

    /// A game of Ana (colour 1) and Bia (colour 3): territory t belongs to colour t % 6 + 1.
    void ComecarPartida()
    {
        // IniPar gives six seats, each a colour digit followed by the nick padded to 18
        // characters. Seats with colour 0 have blank nicks. A final '4' is appended after the
        // seats.
        QString iniPar = QStringLiteral("IniPar ");
        for (const auto& [cor, nick] : std::vector<std::pair<QString, QString>>{{"1", "Ana"}, {"3", "Bia"}, {"0", ""},
                 {"0", ""}, {"0", ""}, {"0", ""}})
            iniPar += cor + nick.leftJustified(18, QLatin1Char(' '));
        Receber(iniPar + QLatin1Char('4'));
        QString mapa = QStringLiteral("MapJog ");
        for (int t = 1; t <= 42; ++t)
            mapa += QString::number(t % 6 + 1) + QStringLiteral("%1").arg(t, 3, 10, QLatin1Char('0'));
        Receber(mapa);
    }

    /// The effects each step of a game plays, in order.
    struct TPasso {
        // Evento is used only to label a failing expectation.
        const char* Evento;
        std::function<void()> Acao;
        // The exact list of effects recorded for this step alone, in order. An empty list means
        // the step must be silent.
        QStringList Efeitos;
    };
    // The steps share the game state and must run in order. For example, "PodJog 1" must come
    // before Ana marks territory 02, and the "AlvMar 06" and "AlvMar 02" targets rely on the
    // ownership set up by ComecarPartida.
    std::vector<TPasso> Partida()
    {
        auto msg = [this](const char* texto) { return [this, texto] { Receber(QString::fromUtf8(texto)); }; };
        return {
            {"login aceito", msg("0000LogAce AB12,Ana,M03,17"), {"Bemvindo"}},
            {"outro jogador troca de lugar na sala", msg("MovJog 5,Bia,,"), {"Andando"}},
            {"sinal da sala", msg("TocSom G042,3"), {"Som_03"}},
            {"a partida começa", [this] { ComecarPartida(); }, {}},
            {"vez de Bia", msg("PodJog 3"), {}},
            {"Bia marca um território de Ana", msg("AlvMar 06"), {"Atacado"}},
            {"Bia marca o atacante", msg("AtaMar 04"), {"Andando"}},
            {"dados de ataque de Bia", msg("DadAta 63"), {"Dados"}},
            {"Bia desmarca o atacante", msg("AtaDes 04"), {"Desmarca"}},
            {"Bia desmarca o alvo", msg("AlvDes 06"), {"Desmarca"}},
            {"vez de Ana", msg("PodJog 1"), {"Suavez"}},
            {"Ana marca um território de Bia", msg("AlvMar 02"), {"Alvo"}},
            {"vitória do ataque", msg("VitAta 3,02"), {"Ataque"}},
            {"vitória da defesa", msg("VitDef 06"), {"Defesa"}},
            {"carta recebida", msg("RecCar 07"), {"NovaCarta"}},
            {"exércitos movidos", msg("MovEx2 06,12,1"), {"Andando"}},
            {"o objetivo aberto", [] { FrMapa->ImObjetivoClick(); }, {"Objetivo"}},
        };
    }
};

} // namespace

TEST_F(Som, CadaEventoDoJogoTocaOSeuEfeito)
{
    for (const TPasso& passo : Partida()) {
        // Sons is cleared before every step, so each step is checked only against its own effects.
        Sons.clear();
        passo.Acao();
        EXPECT_EQ(Sons, passo.Efeitos) << passo.Evento;
    }
}

TEST_F(Som, SemSomOuVolumeZeroNadaToca)
{
    for (const bool mudo : {true, false}) {
        Sessao.SemSom = mudo;
        // The first pass is muted with volume 50 and the second is unmuted with volume 0. Either
        // one alone must silence every step of the game.
        VolumeEfeitos = mudo ? 50 : 0;
        for (const TPasso& passo : Partida())
            passo.Acao();
        EXPECT_TRUE(Sons.isEmpty()) << (mudo ? "mudo: " : "volume 0: ") << Sons.join(' ').toStdString();
        // The windows are rebuilt between passes because the first pass leaves the game running
        // and the second needs a fresh login and game start.
        DestruirJanelas();
        CriarJanelas();
        FrLogin->LgUsuario->setText("Ana");
    }
}

TEST_F(Som, CaixaSemSomDesenhadaLigaEDesligaOsEfeitos)
{
    // The painted box stands in for the real checkbox, which stays hidden. A click on it toggles
    // the session's mute switch.
    auto* desenho = FrLogin->findChild<TCaixaPintada*>("cbSemSomDesenho");
    ASSERT_NE(desenho, nullptr);
    EXPECT_FALSE(FrLogin->cbSemSom->isVisibleTo(FrLogin));
    EXPECT_EQ(desenho->geometry(), QRect(554, 165, 13, 13));
    QTest::mouseClick(desenho, Qt::LeftButton);
    EXPECT_TRUE(Sessao.SemSom);
    TocarSom("Dados");
    EXPECT_TRUE(Sons.isEmpty());

    // The board's box (copied from the login window's when it was made) sets the one switch.
    auto* doMapa = FrMapa->findChild<TCaixaPintada*>("cbSemSomDesenho");
    ASSERT_NE(doMapa, nullptr);
    // The board's painted box and the login window's box drive one shared state. Clicking the
    // board's box checks the board's checkbox, and clicking it again clears the login checkbox and
    // Sessao.SemSom.
    QTest::mouseClick(doMapa, Qt::LeftButton);
    EXPECT_TRUE(FrMapa->cbSemSom->isChecked());
    QTest::mouseClick(doMapa, Qt::LeftButton);
    EXPECT_FALSE(FrLogin->cbSemSom->isChecked());
    EXPECT_FALSE(Sessao.SemSom);

    // A disabled box (no audio output) does not change.
    FrLogin->cbSemSom->setChecked(true);
    // Once the checkbox is disabled, clicks on its painted box leave it checked.
    FrLogin->cbSemSom->setEnabled(false);
    QTest::mouseClick(desenho, Qt::LeftButton);
    EXPECT_TRUE(Sessao.SemSom);
}

TEST_F(Som, SemSaidaDeAudioAInicialFicaMuda)
{
    DestruirJanelas();
    // The false passed with the recorder has to be set before CriarJanelas. The login checkbox
    // built afterwards then starts checked and disabled, and no radio player is created.
    DefinirRegistroSons(&Sons, false);
    CriarJanelas();
    EXPECT_TRUE(FrLogin->cbSemSom->isChecked());
    EXPECT_FALSE(FrLogin->cbSemSom->isEnabled());
    EXPECT_TRUE(Sessao.SemSom);
    TocarSom("Bemvindo");
    EXPECT_TRUE(Sons.isEmpty());
    EXPECT_EQ(PlayerRadio, nullptr) << "no audio output: the radio panel stays empty";
}

TEST(Volume, LeiDoVolumeEApelidos)
{
    // These cases fit (v/100)^2 cut to three decimals. For example 65 gives 0.4225, stored as
    // 0.422, and 3 gives 0.0009, stored as 0.
    const std::pair<int, double> casos[] = {{0, 0}, {3, 0}, {10, 0.01}, {50, 0.25}, {65, 0.422}, {100, 1}};
    for (const auto& [valor, esperado] : casos)
        EXPECT_DOUBLE_EQ(VolumeDoEfeito(valor), esperado) << valor;
    // Aliases are lower-cased and lose any character that is not a letter or a digit, then take
    // the "wm" prefix. So "Nova Carta!" becomes "wmnovacarta".
    EXPECT_EQ(AliasDoEfeito("Dados"), "wmdados");
    EXPECT_EQ(AliasDoEfeito("dados"), "wmdados");
    EXPECT_EQ(AliasDoEfeito("Som_03"), "wmsom03");
    EXPECT_EQ(AliasDoEfeito("Nova Carta!"), "wmnovacarta");
}

TEST_F(Som, EfeitoSemArquivoNaoFalha)
{
    // The real player, with no file behind the name: silence, and nothing thrown.
    DefinirRegistroSons(nullptr);
    Sessao.SemSom = false;
    TocarSom("Som_099");
    // An empty name must also be accepted without an exception.
    TocarSom(QString());
    EncerrarSons();
    DefinirRegistroSons(&Sons);
}

TEST_F(Som, OpcoesIniIdaEVolta)
{
    struct Caso {
        const char* Texto;
        int Efeitos;
        int Radio;
    };
    const Caso casos[] = {
        {"[Volume]\r\nEfeitos=30\r\nRadio=80\r\n", 30, 80},
        {"[volume]\n  efeitos = 0 \nRADIO=100\n", 0, 100},
        {"[Volume]\nEfeitos=150\nRadio=-5\n", 50, 65},
        {"[Volume]\nEfeitos=abc\nRadio=\n", 50, 65},
        {"[Outra]\nEfeitos=10\n[Volume]\nRadio=20", 50, 20},
        {"lixo \x01\x02 sem seção = 7\n[Volume\nEfeitos=9", 50, 65},
        {"", 50, 65},
    };
    for (const Caso& c : casos) {
        // The volumes are reset before each load, so a value that is not read shows up as the
        // default and not as a leftover from the previous case.
        ReiniciarOpcoes();
        QFile arquivo("Opcoes.ini");
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(c.Texto);
        arquivo.close();
        CarregarOpcoes();
        EXPECT_EQ(VolumeEfeitos, c.Efeitos) << c.Texto;
        EXPECT_EQ(VolumeRadio, c.Radio) << c.Texto;
    }

    VolumeEfeitos = 7;
    VolumeRadio = 93;
    SalvarOpcoes();
    // The file is written with CRLF line endings and contains only the [Volume] section with its
    // two keys.
    EXPECT_EQ(LerArquivo("Opcoes.ini"), "[Volume]\r\nEfeitos=7\r\nRadio=93\r\n");
    ReiniciarOpcoes();
    CarregarOpcoes();
    EXPECT_EQ(VolumeEfeitos, 7);
    EXPECT_EQ(VolumeRadio, 93);

    // A missing file leaves the defaults in place.
    QFile::remove("Opcoes.ini");
    ReiniciarOpcoes();
    CarregarOpcoes();
    EXPECT_EQ(VolumeEfeitos, 50);
    EXPECT_EQ(VolumeRadio, 65);
}

TEST_F(Som, JanelaDeOpcoes)
{
    VolumeEfeitos = 40;
    VolumeRadio = 70;
    TJanelaOpcoes janela;
    EXPECT_EQ(janela.windowTitle(), QString::fromUtf8("Opções - Velmor"));
    EXPECT_EQ(janela.size(), QSize(400, 228));
    EXPECT_EQ(janela.tbRadio->value(), 70);
    EXPECT_EQ(janela.tbEfeitos->value(), 40);
    EXPECT_EQ(janela.lbRadio->text(), "70%");
    EXPECT_EQ(janela.tbEfeitos->geometry(), QRect(24, 138, 300, 30));
    EXPECT_TRUE(janela.btnFechar->isDefault());

    // Each slider stores its volume and updates its percentage label as it moves. The radio slider
    // also reaches the player at once.
    janela.tbRadio->setValue(20);
    EXPECT_EQ(VolumeRadio, 20);
    EXPECT_EQ(janela.lbRadio->text(), "20%");
    EXPECT_EQ(PlayerRadio->Volume(), 20) << "the radio follows at once";
    janela.tbEfeitos->setValue(90);
    EXPECT_EQ(VolumeEfeitos, 90);
    EXPECT_EQ(janela.lbEfeitos->text(), "90%");
    // Moving the effects slider plays nothing by itself.
    EXPECT_TRUE(Sons.isEmpty());
    QTest::mouseRelease(janela.tbEfeitos, Qt::LeftButton);
    QTest::mouseClick(janela.btnTestar, Qt::LeftButton);
    // After the mouse release on the effects slider and the test button, exactly "Dados" and then
    // "Ataque" have been recorded.
    EXPECT_EQ(Sons, (QStringList{"Dados", "Ataque"}));
}

TEST_F(Som, BotaoOpcoesNasQuatroJanelasEFecharGrava)
{
    const std::pair<QWidget*, QRect> lugares[] = {{FrLogin, {552, 78, 78, 22}}, {FrChat->Painel, {474, 64, 68, 20}},
        {FrPrepara, {18, 58, 80, 22}}, {FrMapa, {836, 42, 76, 18}}};
    for (const auto& [janela, lugar] : lugares) {
        // The button must be a direct child of each window or panel, at its own place in each one.
        auto* botao = janela->findChild<TCaixaPintada*>("pbOpcoes", Qt::FindDirectChildrenOnly);
        ASSERT_NE(botao, nullptr) << janela->objectName().toStdString();
        EXPECT_EQ(botao->geometry(), lugar);
        EXPECT_EQ(botao->toolTip(), QString::fromUtf8("Volume da rádio e dos efeitos sonoros"));
    }
    auto* botao = FrPrepara->findChild<TCaixaPintada*>("pbOpcoes");
    QEnterEvent entrada(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(botao, &entrada);
    // Hovering sets Tag to 1, and leaving sets it back to 0.
    EXPECT_EQ(botao->Tag, 1);
    QEvent saida(QEvent::Leave);
    QCoreApplication::sendEvent(botao, &saida);
    EXPECT_EQ(botao->Tag, 0);

    // The window is modal: close it with the title bar as soon as it shows; the volumes are saved.
    QTimer::singleShot(0, [] {
        auto* janela = qobject_cast<TJanelaOpcoes*>(QApplication::activeModalWidget());
        ASSERT_NE(janela, nullptr);
        janela->tbEfeitos->setValue(33);
        janela->close();
    });
    QTest::mouseClick(botao, Qt::LeftButton);
    // Closing from the title bar still saves the file. Radio stays at the default 65 because only
    // the effects slider was moved.
    EXPECT_EQ(LerArquivo("Opcoes.ini"), "[Volume]\r\nEfeitos=33\r\nRadio=65\r\n");
}

TEST_F(Som, ItensDasCombosDesenhados)
{
    // All three combos get a styled item delegate.
    for (QComboBox* combo : {frPerfil->Campos.pfSexo, frPerfil->Campos.pfUF, frNovaConta->Campos.pfSexo})
        EXPECT_NE(dynamic_cast<QStyledItemDelegate*>(combo->itemDelegate()), nullptr);
    QComboBox* sexo = frNovaConta->Campos.pfSexo;
    QImage imagem(100, 20, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    QStyleOptionViewItem opcao;
    opcao.rect = QRect(0, 0, 100, 20);
    opcao.state = QStyle::State_Selected;
    // The item is painted in the selected state, and the pixel at (90, 1) is checked against the
    // palette's highlight colour.
    sexo->itemDelegate()->paint(&pintor, opcao, sexo->model()->index(0, 0));
    pintor.end();
    EXPECT_EQ(imagem.pixelColor(90, 1), sexo->palette().color(QPalette::Highlight));
}
