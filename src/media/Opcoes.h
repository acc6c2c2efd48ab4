// The two volumes and "Opcoes.ini", the options window, and the drawn controls that go with it.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QStyledItemDelegate>

class QCheckBox;
class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class QSlider;

inline constexpr int VolumeEfeitosPadrao = 50;
inline constexpr int VolumeRadioPadrao = 65;

/// Volume of the sound effects, 0..100.
extern int VolumeEfeitos;
/// Volume of the lobby's radio, 0..100.
extern int VolumeRadio;

/// Both volumes back to their start values (start-up, test fixtures).
void ReiniciarOpcoes();

/// Reads "Opcoes.ini" of the working folder: a missing file, key or number keeps the current
/// value; a number outside 0..100 gives that key's default.
void CarregarOpcoes();
/// The same from the text of such a file.
void LerOpcoes(const QByteArray& texto);
/// Writes both volumes to "Opcoes.ini"; a write that fails is ignored.
void SalvarOpcoes();

/// The options window: the radio and effects volumes, a test of the effects, "Fechar".
class TJanelaOpcoes : public QDialog {
    Q_OBJECT
public:
    explicit TJanelaOpcoes(QWidget* pai = nullptr);

    void tbRadioChange(int posicao);
    void tbEfeitosChange(int posicao);
    void tbEfeitosMouseUp();
    void btnTestarClick();

    QSlider* tbRadio;
    QSlider* tbEfeitos;
    QLabel* lbRadio;
    QLabel* lbEfeitos;
    QPushButton* btnTestar;
    QPushButton* btnFechar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

/// Opens the options window modally over `pai`, then writes "Opcoes.ini".
void MostrarOpcoes(QWidget* pai = nullptr);

/// A drawn control (a paint box): `TAcoes` paints it and answers its mouse.
class TCaixaPintada : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    /// The options button: 1 while the mouse is over it.
    int Tag = 0;
    /// The drawn mute box: the check box it stands for.
    QPointer<QCheckBox> Caixa;

signals:
    void Pintura(TCaixaPintada* caixa, QPainter& pintor);
    void Clique(TCaixaPintada* caixa);
    void Entrada(TCaixaPintada* caixa);
    void Saida(TCaixaPintada* caixa);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void enterEvent(QEnterEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool FPressionado = false;
};

/// The one owner of the drawn controls' handlers.
class TAcoes : public QObject {
    Q_OBJECT
public:
    void pbOpcoesPaint(TCaixaPintada* botao, QPainter& pintor);
    void pbOpcoesClick(TCaixaPintada* botao);
    void pbOpcoesMouseEnter(TCaixaPintada* botao);
    void pbOpcoesMouseLeave(TCaixaPintada* botao);
    void CaixaSemSomPaint(TCaixaPintada* caixa, QPainter& pintor);
    void CaixaSemSomClick(TCaixaPintada* caixa);
    void DesenharItemCombo(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice,
        const QComboBox* combo) const;
};

/// The handler object of the whole program.
TAcoes& Acoes();

/// Puts the options button "pbOpcoes" on a window (or on its client area) at that place.
TCaixaPintada* CriarBotaoOpcoes(QWidget* janela, int esquerda, int topo, int largura, int altura);
/// Puts a drawn 13 x 13 box over a check box, which is hidden and keeps its meaning and handlers.
TCaixaPintada* CriarCaixaSemSom(QCheckBox* caixa);
/// Gives a combo box's list the program's item drawing.
void DesenharItensCombo(QComboBox* combo);
