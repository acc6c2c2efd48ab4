// The lobby's radio and the web pages shown inside windows: player, browsers, addresses, volume.
#include "media/Radio.h"

#include "app/Erros.h"
#include "app/Registro.h"
#include "app/Sessao.h"
#include "community/Login.h"
#include "media/Opcoes.h"
#include "media/PlayerRadio.h"
#include "media/Som.h"
#include "net/Url.h"

#include <QVBoxLayout>

#include <algorithm>
#include <exception>

// QPointer turns null when Qt deletes the widget, so the "if (PlayerRadio)" checks stay valid
// after its panel is gone.
QPointer<TPlayerRadio> PlayerRadio;
QPointer<TNavegador> NavegadorRadio;
bool RadioLigado = false;

namespace {

TCriadorPlayer CriadorPlayer;
// Stays empty unless the program sets it, and then CriarNoPainel returns nullptr and the panels
// stay empty.
TCriadorNavegador CriadorNavegador;

TPlayerRadio* PlayerDoPrograma(QWidget* painel)
{
    return new TPlayerQt(painel);
}

/// The control made by `criador`, filling the panel; nullptr when it could not be made.
template <typename T, typename TCriador>
T* CriarNoPainel(QWidget* painel, const TCriador& criador)
{
    // Only std::exception is caught: it is logged to "Erros" and counts as nullptr. A panel that
    // already has a layout keeps it, and the control is added after what is there.
    if (!painel || !criador)
        return nullptr;
    T* controle = nullptr;
    try {
        controle = criador(painel);
    } catch (const std::exception& e) {
        RegistrarLinha(QStringLiteral("Erros"), NomeClasse(e) + QStringLiteral(": ") + MensagemDe(e));
    }
    if (!controle)
        return nullptr;
    if (!painel->layout()) {
        auto* disposicao = new QVBoxLayout(painel);
        disposicao->setContentsMargins(0, 0, 0, 0);
    }
    painel->layout()->addWidget(controle);
    controle->show();
    return controle;
}

/// Runs a browser event's handler; what it throws is logged and goes no further.
void Avisar(const std::function<void()>& tratador)
{
    // An empty handler is skipped; one that throws only writes a line to "Erros".
    if (!tratador)
        return;
    try {
        tratador();
    } catch (const std::exception& e) {
        RegistrarLinha(QStringLiteral("Erros"), NomeClasse(e) + QStringLiteral(": ") + MensagemDe(e));
    }
}

} // namespace

void DefinirCriadorPlayer(TCriadorPlayer criador)
{
    // An empty creator goes back to the program's own player, unlike DefinirCriadorNavegador,
    // which keeps an empty one.
    CriadorPlayer = criador ? std::move(criador) : TCriadorPlayer(PlayerDoPrograma);
}

void DefinirCriadorNavegador(TCriadorNavegador criador)
{
    CriadorNavegador = std::move(criador);
}

void ReiniciarRadio()
{
    RadioLigado = false;
}

void CriarRadio(QWidget* painelPlayer, QWidget* painelPagina)
{
    // Covers a run where DefinirCriadorPlayer was never called.
    if (!CriadorPlayer)
        CriadorPlayer = PlayerDoPrograma;
    // Without an audio output a player could only fail: the panel stays empty, as without one.
    PlayerRadio = HaSaidaDeAudio() ? CriarNoPainel<TPlayerRadio>(painelPlayer, CriadorPlayer) : nullptr;
    // The new player starts at the stored VolumeRadio, the value read from "Opcoes.ini".
    if (PlayerRadio)
        PlayerRadio->DefinirVolume(VolumeRadio);
    // The page is made even when there is no audio output.
    NavegadorRadio = CriarNavegador(painelPagina);
}

void TocarRadio(const QString& endereco)
{
    RadioLigado = true;
    if (PlayerRadio)
        PlayerRadio->Tocar(endereco);
}

void NavegarRadio(const QString& endereco)
{
    Navegar(NavegadorRadio, endereco);
}

int LerVolumeRadio()
{
    return PlayerRadio ? PlayerRadio->Volume() : VolumeRadio;
}

void AjustarVolumeRadio(int valor)
{
    // The stored value is clamped first, so "Opcoes.ini" gets 0..100 even without a player.
    VolumeRadio = std::clamp(valor, 0, 100);
    if (PlayerRadio)
        PlayerRadio->DefinirVolume(VolumeRadio);
}

TNavegador* CriarNavegador(QWidget* painel, std::function<void()> aoCompletar, std::function<void()> aoNovaJanela)
{
    TNavegador* navegador = CriarNoPainel<TNavegador>(painel, CriadorNavegador);
    if (!navegador)
        return nullptr;
    // The browser is the context of the connection, so it ends with the browser; the handler is
    // copied into it.
    if (aoCompletar)
        QObject::connect(navegador, &TNavegador::DocumentoCompleto, navegador, [aoCompletar] { Avisar(aoCompletar); });
    if (aoNovaJanela)
        QObject::connect(navegador, &TNavegador::NovaJanela, navegador, [aoNovaJanela] { Avisar(aoNovaJanela); });
    return navegador;
}

void Navegar(TNavegador* navegador, const QString& endereco)
{
    if (navegador)
        navegador->Navegar(endereco);
}

QString EnderecoStreamRadio()
{
    return QStringLiteral("http://") + ServidorPadrao() + QStringLiteral("/radio.mp3");
}

QString EnderecoPaginaRadio()
{
    // The game port goes in as it stands; only the nick passes through CodificarURL.
    return QStringLiteral("http://") + ServidorPadrao() + QStringLiteral("/velmor/radio?server=") + Sessao.PortaJogo
        + QStringLiteral("&nick=") + CodificarURL(NickProprio());
}

QString EnderecoPaginaAnuncio(const QString& pagina)
{
    return QStringLiteral("http://") + ServidorPadrao() + QStringLiteral("/adsense/") + pagina;
}
