// The preparation room: seats, mode, ready, start, the ready lamps and the roulette.
#pragma once

#include "app/Controles.h"
#include "app/RitmoQuadros.h"

#include <QPointer>

#include <QPlainTextEdit>

#include <array>

class TFrPrepara : public TFormulario {
    Q_OBJECT
public:
    TFrPrepara();

    // Operations of the dispatcher.
    /// The roulette: lights the occupied seats in turn, `valor` steps of 250 ms, and claims the start
    /// when it stops on the user's seat.
    void GirarRoleta(int valor);
    /// The six seat lamps from a text of one character per seat ("1" is shown as lamp 4).
    void MostrarEsferas(const QString& estados);
    /// Paints the chosen game mode (0..3) yellow and the others white; any other value: all white.
    void DefinirModo(int modo);
    /// Writes a seat's three labels (seat 1..6; others ignored).
    void PreencherLugar(int lugar, const QString& nick, const QString& listaNegra, const QString& lider);

    /// Digits of the occupied seats in ascending order ("1246"); empty when none.
    QString LugaresOcupados() const;
    /// The user's seat digit (the highest when several show the own nick); empty when none.
    QString MeuLugar() const;
    /// Whether the label of mode 0..3 shows in yellow.
    bool ModoEscolhido(int modo) const;
    /// Holds the window's paint until the next frame (a burst of room messages paints once).
    void SegurarPintura() { FQuadro.Marcar(); }

    // Event handlers.
    void SoldadoClick(int lugar);
    void Edit1Enter();
    void Edit1TeclaSolta(int tecla);
    void ModoClick(int modo);
    void Image2Click();
    void imgIniciarClick();
    void Image3Click();
    /// The advertisement browser's two events: a page finished loading, a page asked for a new window.
    void WebAdsenseDocumentoCompleto();
    void WebAdsenseNovaJanela();

    TImagem* prepara = nullptr;
    std::array<QLabel*, 4> Modos{}; ///< Label4..Label7
    TImagem* imgIniciar = nullptr;
    TImagem* Image2 = nullptr;
    TImagem* Image3 = nullptr;
    TImagem* Image1 = nullptr;
    std::array<TImagem*, 6> Soldados{}; ///< SoldadoAmarelo..SoldadoVermelho
    std::array<QLabel*, 6> Jogador{};
    std::array<QLabel*, 6> Lider{};
    std::array<QLabel*, 6> Black{};
    std::array<TImagem*, 6> Roleta{};
    QPlainTextEdit* ChatInGame = nullptr;
    QLineEdit* Edit1 = nullptr;
    /// Host of the advertisement browser; its Tag counts the browser's events.
    QWidget* WebAdsense = nullptr;
    int WebAdsenseTag = 0;
    /// The advertisement page of this run ("adsense_s" + 0..99 + ".php"), chosen on the first opening.
    QString PaginaAnuncio;
    /// The address the advertisement browser shows.
    QString EnderecoAnuncio;
    /// The advertisement browser in `WebAdsense`, made on the first opening; none when it cannot be.
    QPointer<class TNavegador> NavegadorAnuncio;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormShow();
    void AcenderLampada(int lugar, int digito);
    std::array<bool, 4> FModoAmarelo{};
    TVistaAdiada FQuadro{this};
};
