// The lobby's radio and its page, the radio volume in step everywhere, the advertisement's blessing.
#include "apoio/Ambiente.h"
#include "apoio/MidiaFalsa.h"

#include "app/Erros.h"
#include "app/Janelas.h"
#include "app/Sessao.h"
#include "community/Login.h"
#include "game/EstadoJogo.h"
#include "game/Mapa.h"
#include "game/Prepara.h"
#include "lobby/ChatMetal.h"
#include "media/Opcoes.h"
#include "media/PlayerRadio.h"
#include "media/Radio.h"

#include <QSlider>

namespace {

// Each test rebuilds the windows. The nick and the game port set here feed the radio page address
// that the tests expect, so the expected strings depend on these two values.
class Radio : public TAmbiente {
protected:
    void SetUp() override
    {
        TAmbiente::SetUp();
        CriarJanelas();
        FrLogin->LgUsuario->setText(QString::fromUtf8("Zé Ação"));
        Sessao.PortaJogo = "10800";
    }
    // A dynamic_cast yields null when the installed player or browser is not the fake type, which
    // is why the tests assert non-null before using them.
    static TPlayerFalso* Player() { return dynamic_cast<TPlayerFalso*>(PlayerRadio.data()); }
    static TNavegadorFalso* Pagina() { return dynamic_cast<TNavegadorFalso*>(NavegadorRadio.data()); }
    static TNavegadorFalso* Anuncio() { return dynamic_cast<TNavegadorFalso*>(FrPrepara->NavegadorAnuncio.data()); }
};

} // namespace

TEST_F(Radio, PrimeiroLobbyLigaARadioECadaUmRecarregaAPagina)
{
    ASSERT_NE(Player(), nullptr);
    ASSERT_NE(Pagina(), nullptr);
    // The player and the page browser are placed inside the lobby's two radio panels, not in
    // separate windows.
    EXPECT_EQ(Player()->parentWidget(), FrChat->MPlayer);
    EXPECT_EQ(Pagina()->parentWidget(), FrChat->webRadio);
    EXPECT_EQ(Player()->Volume(), 65) << "the player starts at the stored volume";
    // Only creating the windows does not turn the radio on; showing the lobby does.
    EXPECT_FALSE(RadioLigado);

    // server=10800 comes from the game port set in SetUp, and the nick from SetUp appears
    // percent-encoded in the nick parameter.
    const QString pagina = "http://127.0.0.1/velmor/radio?server=10800&nick=%5A%E9%20%41%E7%E3%6F";
    // Showing the lobby twice starts the stream only once but loads the page on every showing. So
    // Tocados holds one entry and Enderecos holds two identical ones.
    FrChat->show();
    FrChat->hide();
    FrChat->show();
    EXPECT_TRUE(RadioLigado);
    EXPECT_EQ(Player()->Tocados, QStringList{"http://127.0.0.1/radio.mp3"});
    EXPECT_EQ(Pagina()->Enderecos, (QStringList{pagina, pagina}));
}

TEST_F(Radio, EnderecoDaPaginaSemPortaAntesDaConexao)
{
    // With no game port yet, the server parameter stays empty rather than being left out. In admin
    // mode both addresses take their host from EnderecoAdministradores.
    Sessao.PortaJogo.clear();
    Sessao.ModoAdmin = true;
    EXPECT_EQ(EnderecoPaginaRadio(), "http://" + EnderecoAdministradores() + "/velmor/radio?server=&nick=%5A%E9%20%41%E7%E3%6F");
    EXPECT_EQ(EnderecoStreamRadio(), "http://" + EnderecoAdministradores() + "/radio.mp3");
}

TEST_F(Radio, VolumeEmSintoniaComOTabuleiroEAsOpcoes)
{
    FrMapa->show();
    EXPECT_EQ(FrMapa->tbVolumeMP->value(), 65);
    // Moving the board's slider both stores VolumeRadio and sets the player's volume.
    FrMapa->tbVolumeMP->setValue(30);
    EXPECT_EQ(VolumeRadio, 30);
    EXPECT_EQ(Player()->Volume(), 30);
    // What the player says is what the board shows next time.
    Player()->FVolume = 44;
    FrMapa->hide();
    FrMapa->show();
    EXPECT_EQ(FrMapa->tbVolumeMP->value(), 44);
    EXPECT_EQ(VolumeRadio, 30) << "reading does not store";
}

TEST_F(Radio, SemPlayerOLobbyAbreEOVolumeSoSeGuarda)
{
    DestruirJanelas();
    // Both factories have to be replaced before CriarJanelas, since the windows ask for the player
    // and the browser when they are built. A null player and a throwing browser factory must not
    // stop the lobby or the room from opening.
    DefinirCriadorPlayer([](QWidget*) -> TPlayerRadio* { return nullptr; });
    DefinirCriadorNavegador([](QWidget*) -> TNavegador* { throw EErro("sem navegador"); });
    CriarJanelas();
    EXPECT_EQ(PlayerRadio, nullptr);
    EXPECT_EQ(NavegadorRadio, nullptr);
    FrChat->show();
    EXPECT_TRUE(RadioLigado);
    // With no player, reading the volume falls back to the stored value, and adjusting it only
    // stores it.
    EXPECT_EQ(LerVolumeRadio(), 65);
    AjustarVolumeRadio(12);
    EXPECT_EQ(LerVolumeRadio(), 12);
    FrPrepara->show();
    EXPECT_EQ(FrPrepara->NavegadorAnuncio, nullptr);
    EXPECT_FALSE(FrPrepara->EnderecoAnuncio.isEmpty()) << "the room opens all the same";
}

TEST_F(Radio, PlayerDoProgramaGuardaOVolume)
{
    TPlayerQt player(FrChat->MPlayer);
    for (int v : {0, 1, 50, 99, 100}) {
        // The values 0 to 100 round-trip unchanged; 140 is clamped to 100. A player with nothing
        // loaded reports the state "Parada".
        player.DefinirVolume(v);
        EXPECT_EQ(player.Volume(), v);
    }
    player.DefinirVolume(140);
    EXPECT_EQ(player.Volume(), 100);
    EXPECT_EQ(player.Estado(), "Parada");
}

TEST_F(Radio, AnuncioEscolhidoUmaVezENavegadoACadaAbertura)
{
    // Sorteados feeds the room's draw of the advertisement. The 37 drawn at the first opening
    // fixes the page as adsense_s37.php, and the 5 queued later is not used. Both openings then
    // navigate to the same address.
    Sorteados = {37};
    FrPrepara->show();
    ASSERT_NE(Anuncio(), nullptr);
    EXPECT_EQ(Anuncio()->parentWidget(), FrPrepara->WebAdsense);
    EXPECT_EQ(FrPrepara->PaginaAnuncio, "adsense_s37.php");
    FrPrepara->hide();
    Sorteados = {5};
    FrPrepara->show();
    EXPECT_EQ(Anuncio()->Enderecos, QStringList(2, "http://127.0.0.1/adsense/adsense_s37.php"));
}

TEST_F(Radio, EventosDoNavegadorDoAnuncioPedemABencao)
{
    // The browser's own events reach the room's counter: two loads, then the link's new window.
    struct Caso {
        const char* Eventos; ///< c: page complete, j: new window
        int Pedidos;
    };
    // The room is reopened before each case, so the count starts fresh each time. "cj" has only
    // one load and asks for nothing. "ccjccj" asks only once within that opening.
    const Caso casos[] = {{"ccj", 1}, {"cj", 0}, {"ccjccj", 1}};
    for (const Caso& c : casos) {
        FrPrepara->hide();
        FrPrepara->show();
        Enviadas.clear();
        for (const char* e = c.Eventos; *e; ++e)
            *e == 'c' ? Anuncio()->Completar() : Anuncio()->AbrirJanela();
        EXPECT_EQ(Enviadas.filter("Pedi a Ben").size(), c.Pedidos) << c.Eventos;
    }
    // The granted blessing is kept in the game state and written to AresBless.sav as the current
    // game id.
    EXPECT_TRUE(EstadoJogo.BencaoAres);
    EXPECT_EQ(LerArquivo("AresBless.sav").trimmed(), EstadoJogo.JogoAtual);
}

TEST_F(Radio, ErroNoTratadorDoNavegadorNaoEscapa)
{
    auto* painel = new QWidget(FrPrepara);
    int chamadas = 0;
    // The handler throws on every call. Completar must still return normally, with the handler run
    // exactly once and its message written to Erros.txt.
    TNavegador* navegador = CriarNavegador(painel, [&] { ++chamadas; throw EErro("falhou"); });
    ASSERT_NE(navegador, nullptr);
    EXPECT_NO_THROW(static_cast<TNavegadorFalso*>(navegador)->Completar());
    EXPECT_EQ(chamadas, 1);
    EXPECT_TRUE(LerArquivo("Erros.txt").contains("falhou"));
}
