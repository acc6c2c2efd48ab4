// The lobby's radio and the web pages shown inside windows: player, browsers, addresses, volume.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

/// A radio player living in a panel: plays a stream address at a 0..100 volume.
class TPlayerRadio : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void Tocar(const QString& endereco) = 0;
    virtual void DefinirVolume(int volume) = 0;
    virtual int Volume() const = 0;
};

/// A web page living in a panel. It reports a page that finished loading and a page that asked
/// for a new window (a link opened in another window, say).
class TNavegador : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void Navegar(const QString& endereco) = 0;

signals:
    void DocumentoCompleto();
    void NovaJanela();
};

/// Makes the control of a panel, filling it; nullptr when it cannot be made.
using TCriadorPlayer = std::function<TPlayerRadio*(QWidget* painel)>;
using TCriadorNavegador = std::function<TNavegador*(QWidget* painel)>;

/// The player of the radio: by default the program's own, which needs an audio output.
void DefinirCriadorPlayer(TCriadorPlayer criador);
/// The browser of the panels: none by default (the panels stay empty) until the program gives one.
void DefinirCriadorNavegador(TCriadorNavegador criador);

/// The lobby's player and page, none while not created or when they could not be.
extern QPointer<TPlayerRadio> PlayerRadio;
extern QPointer<TNavegador> NavegadorRadio;
/// Whether the radio was started in this run.
extern bool RadioLigado;

/// Back to the start of a run: not started (test fixtures).
void ReiniciarRadio();

/// Creates the lobby's player and radio page in their panels (once, with the lobby window).
void CriarRadio(QWidget* painelPlayer, QWidget* painelPagina);
/// Starts the stream (the radio counts as started even without a player).
void TocarRadio(const QString& endereco);
/// Shows the radio page.
void NavegarRadio(const QString& endereco);
/// The player's volume, or the stored one without a player.
int LerVolumeRadio();
/// Sets the radio volume (kept for "Opcoes.ini" when the options window closes) and the player's.
void AjustarVolumeRadio(int valor);

/// A browser filling the panel whose two events run the given handlers (either may be empty);
/// nullptr when it cannot be made. Errors thrown by a handler end there.
TNavegador* CriarNavegador(QWidget* painel, std::function<void()> aoCompletar = {}, std::function<void()> aoNovaJanela = {});
/// Shows the address in the browser, when there is one.
void Navegar(TNavegador* navegador, const QString& endereco);

/// "http://" + server + "/radio.mp3".
QString EnderecoStreamRadio();
/// "http://" + server + "/velmor/radio?server=" + game port + "&nick=" + the encoded own nick.
QString EnderecoPaginaRadio();
/// "http://" + server + "/adsense/" + page.
QString EnderecoPaginaAnuncio(const QString& pagina);
