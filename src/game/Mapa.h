// The board window: the map with its 42 markers, the players, the counters, the dice area, the
// in-game chat and the turn controls.
#pragma once

#include "app/Controles.h"
#include "app/RitmoQuadros.h"
#include "game/Tabuleiro.h"

#include <QCheckBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSlider>

#include <QHash>

#include <array>
#include <bitset>

/// A territory's marker over the map: its picture, its number in Tag, its clicks. It paints its picture
/// alone, without style or frame: a whole-board update repaints 42 of them.
class TMarcadorPais : public QWidget {
    Q_OBJECT
public:
    TMarcadorPais(QWidget* pai, const QString& nome, QRect lugar);
    int Tag = 0;
    /// A picture with the map already under it is opaque: the map needs no painting below it.
    void DefinirFigura(const QPixmap& figura, bool opaca);
    const QPixmap& Figura() const { return FFigura; }

signals:
    void Clique();
    void MouseSolto(Qt::MouseButton botao);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    QPixmap FFigura;
    bool FPressionado = false;
};

class TFrMapa : public TFormulario {
    Q_OBJECT
public:
    TFrMapa();

    // Operations of the dispatcher and of the turn.
    /// Shows the board; when it is already shown, its opening steps run again.
    void Abrir();
    /// Redraws the marker of territory n (1..42) and the six territory counters at the next frame
    /// (a whole-board update or a burst of moves paints once).
    void RedesenharPais(int n);
    /// Paints now what waits for the next frame.
    void PintarPendentes();
    /// Holds the window's paint until the next frame: a game message changes labels and markers
    /// all over it, and a burst of them must not paint once per message.
    void SegurarPintura() { FQuadro.Marcar(); }
    /// The marker control of territory n (1..42), nullptr outside.
    TMarcadorPais* ImagemPais(int n) const;
    /// 1, 5, 10 or 25: the selector's choice.
    int ExercitosPorClique() const;
    void LimparSeletor();
    void SeletorPara1();
    /// Loads a picture into the status lamp of colour c (1..6; others ignored); optionally sets its Tag to 1.
    void IconeStatus(int cor, const QString& figura, bool marcar);
    /// Shows the step's picture with its hint.
    void DefinirAcao(const char* figura, const QString& dica);

    // The turn's actions.
    /// What a click on territory n does in the current step.
    void CliqueTerritorio(int n);
    /// Adds or removes territory n in the attack slots and tells the server; `registrar` also writes
    /// the choice into the attack record.
    void MarcarAtacante(int n, bool registrar);
    void MostrarAtacantes();
    void EnviarDistribuicao(int n);
    /// The lines of the current attack's record (`ThashBox`).
    QStringList RegistroAtaque() const;
    void LancarDadosAtaque();
    void LancarDadosDefesa();
    /// The super attack: replays the recorded target and attackers, 100 ms a line, then throws.
    void RepetirAtaque();

    // Event handlers.
    void CliquePais(int n);
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Image5Click();
    void CopoAtaClick();
    void CopoDefClick();
    void imgSuperClick();
    void ImObjetivoClick();
    /// The turn clock's one-second tick.
    void tmrPlayTimeTimer();
    void Pais01MouseUp(Qt::MouseButton botao);
    void Edit1Enter();
    void cbPausaChatClick();
    void cbSemSomClick();
    void SeletorClick(int indice);
    void Nome1Click(int cor);
    void Image6Click();
    void imChamaStaffClick();
    void tbVolumeMPChange(int posicao);
    /// The 50 ms animation tick.
    void MoveMsgTimer();

    TImagem* Image1;
    std::array<TMarcadorPais*, 42> Paises{}; ///< Pais01..Pais42
    QLabel* Label8;
    QLabel* TempoJogo;
    std::array<QLabel*, 6> Territorios{}; ///< TAmarelo..TVermelho
    std::array<TImagem*, 6> Status{};      ///< Status1..Status6
    std::array<TImagem*, 6> Soldados{};    ///< SoldadoAmarelo..SoldadoVermelho
    std::array<QLabel*, 6> Nome{};         ///< Nome1..Nome6
    QLabel* Panel2;
    TImagem* Jogando;
    TImagem* Acao;
    QLabel* ADistribuir;
    QLabel* Label1;
    QLabel* CartaB;
    QLabel* CartaQ;
    QLabel* CartaT;
    QLabel* CartaC;
    QLabel* NRodada;
    QLabel* NTroca;
    QLabel* ExTroca;
    QLabel* Label10;
    QLabel* Label11;
    TImagem* CopoAta;
    TImagem* CopoDef;
    std::array<TImagem*, 3> DadosAta{}; ///< Dadoa1, Dadoa2, dadoa3
    std::array<TImagem*, 3> DadosDef{}; ///< Dadod1, Dadod2, Dadod3
    std::array<QLabel*, 3> Atk{};       ///< Atk1..Atk3
    QLabel* Label5;
    TImagem* imgSuper;
    std::array<QLabel*, 4> Seletor{}; ///< lb1ex, lb5ex, lb10ex, lb25ex
    QLabel* Label13;
    TImagem* Image8;
    TImagem* imBar;
    QLabel* Label12;
    TImagem* Image2; ///< "Parar de Atacar"
    TImagem* Image3; ///< "Parar de Mover"
    TImagem* Image4; ///< "Ver Cartas Recebidas"
    TImagem* Image5; ///< "Não Efetuar Troca"
    TImagem* ImObjetivo;
    TImagem* Image6;
    TImagem* imChamaStaff;
    QPlainTextEdit* ChatInGame;
    QLineEdit* Edit1;
    QCheckBox* cbPausaChat;
    QCheckBox* cbSemSom;
    QLabel* Label7;
    QSlider* tbVolumeMP;
    QLabel* Label14;
    QCheckBox* AutoDefesa;
    QProgressBar* pbPlayTime;
    QPlainTextEdit* ThashBox;
    QProgressBar* ProgressBar1;
    TTemporizador* MoveMsg;
    TTemporizador* tmrPlayTime;
    QMenu* PopupMenu1;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormShow();
    void CriarPainelDireito();
    void CriarAreaDosDados();
    void CriarChat();
    void AtualizarContadores();
    /// The frame's work: the markers changed since the last frame and the counters.
    void PintarMarcadores();
    void DesenharPais(int n);
    void MoverNoPasso(int n);
    void AnimarCopo(TImagem* copo, TImagem* dado, bool ataque);
    void RolarDadosAtaque();
    void RolarDadosDefesa();
    void DesligarSuperAtaque();
    void AcrescentarRegistro(const QString& palavra, int territorio);
    void PintarSeletor(int indice, bool amarelo);
    /// The marker with the map's piece under it, when the map covers its place.
    QPixmap SobreOMapa(int n, const QPixmap& marcador);
    std::array<bool, 4> FSeletorAmarelo{};
    /// Markers already laid on the map, per territory: their looks repeat all game long.
    std::array<QHash<qint64, QPixmap>, 42> FSobreOMapa;
    qint64 FChaveDoMapa = 0;
    std::array<int, 6> FContagem{};
    std::bitset<NumeroTerritorios + 1> FPaisesSujos;
    TVistaAdiada FQuadro{this, [this] { PintarMarcadores(); }};
};
