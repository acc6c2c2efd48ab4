// The two volumes and "Opcoes.ini", the options window, and the drawn controls that go with it.
#include "media/Opcoes.h"

#include "app/Controles.h"
#include "media/Radio.h"
#include "media/Som.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QSlider>

// Both volumes start at their defaults. LerOpcoes and the options window overwrite them in place.
int VolumeEfeitos = VolumeEfeitosPadrao;
int VolumeRadio = VolumeRadioPadrao;

namespace {

// A relative name, so it is resolved against the process's working folder both for reading and for
// saving.
const QString ArquivoOpcoes = QStringLiteral("Opcoes.ini");

const QColor Fundo(0x1D, 0x15, 0x0C);
const QColor FundoRealcado(0x55, 0x3A, 0x14);
const QColor Dourado(0xE0, 0xA5, 0x26);
const QColor Creme(0xF3, 0xE6, 0xC4);

/// The integer of a decimal text with an optional sign; nullopt for anything else.
std::optional<int> Inteiro(const QByteArray& texto)
{
    bool ok = false;
    // Blanks around the number are dropped first: " 70 " gives 70, while "7a" or an empty text
    // fails and gives nullopt.
    const int valor = texto.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(valor) : std::nullopt;
}

int DentroOuPadrao(int valor, int padrao)
{
    // 0 to 100 inclusive are kept. For example, 150 or -1 becomes `padrao`.
    return valor < 0 || valor > 100 ? padrao : valor;
}

QLabel* Rotulo(QWidget* pai, const QString& texto, QRect lugar, int pontos, const QColor& cor)
{
    QLabel* rotulo = CriarRotulo(pai, {}, lugar, texto);
    QFont fonte = FontePontos(QStringLiteral("Segoe UI"), pontos, true);
    // The face that stands in for Segoe UI may be wider: the caption stays whole.
    while (fonte.pointSize() > 7 && QFontMetrics(fonte).horizontalAdvance(texto) > lugar.width())
        fonte.setPointSize(fonte.pointSize() - 1);
    rotulo->setFont(fonte);
    PintarRotulo(rotulo, cor);
    return rotulo;
}

QSlider* Deslizante(QWidget* pai, const QString& nome, int topo, int valor)
{
    auto* barra = new QSlider(Qt::Horizontal, pai);
    barra->setObjectName(nome);
    barra->setGeometry(24, topo, 300, 30);
    barra->setRange(0, 100);
    barra->setTickPosition(QSlider::TicksBelow);
    barra->setTickInterval(10);
    barra->setPageStep(10);
    // Set after setRange so that 100 is not clamped by the slider's default range, and before any
    // connect, so no handler runs for it.
    barra->setValue(valor);
    return barra;
}

QPushButton* Botao(QWidget* pai, const QString& texto, int esquerda)
{
    auto* botao = new QPushButton(texto, pai);
    // Every button shares this row near the bottom of the 228-pixel window; only the left edge
    // differs.
    botao->setGeometry(esquerda, 184, 120, 30);
    return botao;
}

} // namespace

void ReiniciarOpcoes()
{
    // LerOpcoes does not reset by itself: keys missing from its text keep whatever values were
    // held before, so a fresh read needs this first.
    VolumeEfeitos = VolumeEfeitosPadrao;
    VolumeRadio = VolumeRadioPadrao;
}

void LerOpcoes(const QByteArray& texto)
{
    QByteArray secao;
    for (const QByteArray& bruta : texto.split('\n')) {
        // Trimming also removes the CR of CR LF lines, as SalvarOpcoes writes them.
        const QByteArray linha = bruta.trimmed();
        if (linha.startsWith('[') && linha.endsWith(']')) {
            // Section names are compared in lower case, so "[Volume]" and "[VOLUME]" both open the
            // volume section.
            secao = linha.mid(1, linha.size() - 2).trimmed().toLower();
            continue;
        }
        const qsizetype igual = linha.indexOf('=');
        // Skips lines before any section, in other sections, without '=' (-1), or with an empty
        // key ('=' at 0).
        if (secao != "volume" || igual <= 0)
            continue;
        const QByteArray chave = linha.left(igual).trimmed().toLower();
        // A value that is not an integer leaves the variable as it was; keys are compared in lower
        // case and a later duplicate wins.
        const std::optional<int> valor = Inteiro(linha.mid(igual + 1));
        if (!valor)
            continue;
        if (chave == "efeitos")
            VolumeEfeitos = *valor;
        else if (chave == "radio")
            VolumeRadio = *valor;
    }
    // Range is checked after the loop, so it also covers values held from before the call:
    // "Efeitos=120" ends as VolumeEfeitosPadrao.
    VolumeEfeitos = DentroOuPadrao(VolumeEfeitos, VolumeEfeitosPadrao);
    VolumeRadio = DentroOuPadrao(VolumeRadio, VolumeRadioPadrao);
}

void CarregarOpcoes()
{
    QFile arquivo(ArquivoOpcoes);
    // A missing or unreadable file reads as empty text. At most 64 KiB are read.
    LerOpcoes(arquivo.open(QIODevice::ReadOnly) ? arquivo.read(64 * 1024) : QByteArray());
}

void SalvarOpcoes()
{
    // Written whole or not at all: a full disk must not leave half a file that reads as defaults.
    QSaveFile arquivo(ArquivoOpcoes);
    if (!arquivo.open(QIODevice::WriteOnly))
        return;
    // The same section, keys and CR LF lines that LerOpcoes reads back.
    arquivo.write(QStringLiteral("[Volume]\r\nEfeitos=%1\r\nRadio=%2\r\n").arg(VolumeEfeitos).arg(VolumeRadio).toLatin1());
    arquivo.commit();
}

// ---- the options window ----

TJanelaOpcoes::TJanelaOpcoes(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TJanelaOpcoes"));
    setWindowTitle(QStringLiteral("Opções - Velmor"));
    setFixedSize(400, 228);
    // Without auto-fill the palette's Window colour set below would not be painted behind the
    // controls.
    setAutoFillBackground(true);
    QPalette cores = palette();
    cores.setColor(QPalette::Window, Fundo);
    cores.setColor(QPalette::WindowText, Creme);
    cores.setColor(QPalette::Button, FundoRealcado);
    cores.setColor(QPalette::ButtonText, Creme);
    cores.setColor(QPalette::Highlight, Dourado);
    setPalette(cores);

    Rotulo(this, QStringLiteral("Opções de som"), QRect(24, 14, 352, 30), 14, Creme);
    Rotulo(this, QStringLiteral("Rádio Velmor"), QRect(24, 56, 300, 20), 10, Creme);
    Rotulo(this, QStringLiteral("Efeitos sonoros (dados, ataque, defesa, botões...)"), QRect(24, 116, 370, 20), 10, Creme);
    // The sliders start from the current globals, before their valueChanged signals are connected.
    tbRadio = Deslizante(this, QStringLiteral("tbRadio"), 78, VolumeRadio);
    tbEfeitos = Deslizante(this, QStringLiteral("tbEfeitos"), 138, VolumeEfeitos);
    lbRadio = Rotulo(this, QStringLiteral("%1%").arg(VolumeRadio), QRect(330, 82, 50, 20), 11, Dourado);
    lbRadio->setObjectName(QStringLiteral("lbRadio"));
    lbEfeitos = Rotulo(this, QStringLiteral("%1%").arg(VolumeEfeitos), QRect(330, 142, 50, 20), 11, Dourado);
    lbEfeitos->setObjectName(QStringLiteral("lbEfeitos"));
    btnTestar = Botao(this, QStringLiteral("Testar efeito"), 24);
    btnFechar = Botao(this, QStringLiteral("Fechar"), 256);
    btnFechar->setDefault(true);

    // The radio's value is handed to AjustarVolumeRadio, while the effects value is stored
    // straight into VolumeEfeitos.
    connect(tbRadio, &QSlider::valueChanged, this, &TJanelaOpcoes::tbRadioChange);
    connect(tbEfeitos, &QSlider::valueChanged, this, &TJanelaOpcoes::tbEfeitosChange);
    // The filter is used so the sample effect plays once when the thumb is let go, not on every
    // value step of a drag.
    tbEfeitos->installEventFilter(this);
    connect(btnTestar, &QPushButton::clicked, this, &TJanelaOpcoes::btnTestarClick);
    // Esc closes the dialog too (reject): there is no cancel, the sliders' values stay either way.
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
}

void TJanelaOpcoes::tbRadioChange(int posicao)
{
    lbRadio->setText(QStringLiteral("%1%").arg(posicao));
    AjustarVolumeRadio(posicao);
}

void TJanelaOpcoes::tbEfeitosChange(int posicao)
{
    VolumeEfeitos = posicao;
    lbEfeitos->setText(QStringLiteral("%1%").arg(posicao));
}

void TJanelaOpcoes::tbEfeitosMouseUp()
{
    // By the release, valueChanged has already stored the dragged value in VolumeEfeitos.
    TocarSom(QStringLiteral("Dados"));
}

void TJanelaOpcoes::btnTestarClick()
{
    TocarSom(QStringLiteral("Ataque"));
}

bool TJanelaOpcoes::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == tbEfeitos && evento->type() == QEvent::MouseButtonRelease)
        tbEfeitosMouseUp();
    // The base filter lets the release through, so the slider still handles it.
    return QDialog::eventFilter(objeto, evento);
}

void MostrarOpcoes(QWidget* pai)
{
    {
        // The inner scope destroys the dialog before saving.
        TJanelaOpcoes janela(pai);
        janela.exec();
    }
    // Saved however the dialog closed, accepted or rejected, since the sliders change the globals
    // live.
    SalvarOpcoes();
}

// ---- drawn controls ----

void TCaixaPintada::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    // The painter exists only during this emit, so handlers must draw while the signal runs.
    emit Pintura(this, pintor);
}

void TCaixaPintada::mousePressEvent(QMouseEvent* evento)
{
    // Only a left press arms the click; any other button disarms it.
    FPressionado = evento->button() == Qt::LeftButton;
}

void TCaixaPintada::mouseReleaseEvent(QMouseEvent* evento)
{
    // A click needs a left press and a left release inside the box; releasing after dragging off
    // cancels it.
    const bool clique = FPressionado && evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint());
    FPressionado = false;
    if (clique)
        emit Clique(this);
}

void TCaixaPintada::enterEvent(QEnterEvent*)
{
    emit Entrada(this);
}

void TCaixaPintada::leaveEvent(QEvent*)
{
    emit Saida(this);
}

bool TCaixaPintada::eventFilter(QObject* objeto, QEvent* evento)
{
    // The event's type first: while the box is being destroyed it is no QCheckBox any more, and the
    // guarded pointer must not be read then.
    if (evento->type() == QEvent::EnabledChange && objeto == Caixa)
        update();
    return QWidget::eventFilter(objeto, evento);
}

TAcoes& Acoes()
{
    // One instance, made at first use, receives the signals of every drawn control.
    static TAcoes acoes;
    return acoes;
}

void TAcoes::pbOpcoesPaint(TCaixaPintada* botao, QPainter& pintor)
{
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Dourado);
    // Tag is 1 while the pointer is over the button, set by pbOpcoesMouseEnter and cleared by
    // pbOpcoesMouseLeave.
    pintor.setBrush(botao->Tag == 1 ? FundoRealcado : Fundo);
    // The half-pixel inset keeps the one-pixel antialiased outline inside the widget.
    pintor.drawRoundedRect(QRectF(botao->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    pintor.setBrush(Qt::NoBrush);

    const QString glifo = QStringLiteral("\u2699");
    const QString texto = QStringLiteral("Opções");
    const QFont fonteGlifo = FontePontos(QStringLiteral("Segoe UI Symbol"), 9);
    const QFont fonteTexto = FontePontos(QStringLiteral("Tahoma"), 8, true);
    const QFontMetrics medidasGlifo(fonteGlifo);
    const QFontMetrics medidasTexto(fonteTexto);
    const int larguraGlifo = medidasGlifo.horizontalAdvance(glifo);
    // Glyph, a 3-pixel gap and the caption are centred as one block. For example, a width of 80
    // and a total of 60 give x = 10.
    const int total = larguraGlifo + medidasTexto.horizontalAdvance(texto) + 3;
    const int x = (botao->width() - total) / 2;
    pintor.setFont(fonteGlifo);
    pintor.drawText(QRect(x, 0, larguraGlifo, botao->height()), Qt::AlignLeft | Qt::AlignVCenter, glifo);
    pintor.setFont(fonteTexto);
    pintor.setPen(Creme);
    // The caption's rectangle starts past the glyph and gap and is left-aligned, so any excess
    // width only clips at the edge.
    pintor.drawText(QRect(x + larguraGlifo + 3, 0, botao->width(), botao->height()), Qt::AlignLeft | Qt::AlignVCenter, texto);
}

void TAcoes::pbOpcoesClick(TCaixaPintada* botao)
{
    // Blocks until the dialog closes, then saves the options.
    MostrarOpcoes(botao->window());
}

void TAcoes::pbOpcoesMouseEnter(TCaixaPintada* botao)
{
    botao->Tag = 1;
    botao->update();
}

void TAcoes::pbOpcoesMouseLeave(TCaixaPintada* botao)
{
    botao->Tag = 0;
    botao->update();
}

void TAcoes::CaixaSemSomPaint(TCaixaPintada* caixa, QPainter& pintor)
{
    // A check box that is gone reads as null, which draws the disabled look with no tick.
    const bool ligada = caixa->Caixa && caixa->Caixa->isEnabled();
    pintor.setPen(QColor(0x50, 0x50, 0x50));
    pintor.setBrush(ligada ? QColor(0xF4, 0xF4, 0xF4) : QColor(0xB0, 0xB0, 0xB0));
    // With the pen, a 12 by 12 rectangle covers 13 by 13 pixels, the size CriarCaixaSemSom gives
    // the drawing.
    pintor.drawRect(0, 0, 12, 12);
    if (caixa->Caixa && caixa->Caixa->isChecked()) {
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setPen(QPen(QColor(0x20, 0x20, 0x20), 2));
        const QPoint marca[] = {{3, 6}, {5, 9}, {10, 3}};
        pintor.drawPolyline(marca, 3);
    }
}

void TAcoes::CaixaSemSomClick(TCaixaPintada* caixa)
{
    // click() runs the check box's own handlers, as a click on the box itself would.
    if (caixa->Caixa && caixa->Caixa->isEnabled())
        caixa->Caixa->click();
    // Repaints even when the box is disabled and nothing changed.
    caixa->update();
}

void TAcoes::DesenharItemCombo(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice,
    const QComboBox* combo) const
{
    const bool selecionado = opcao.state & QStyle::State_Selected;
    const QPalette& cores = combo->palette();
    // The background is filled even for an invalid index.
    pintor->fillRect(opcao.rect, selecionado ? cores.color(QPalette::Highlight) : cores.color(QPalette::Base));
    if (!indice.isValid())
        return;
    pintor->setFont(combo->font());
    pintor->setPen(selecionado ? cores.color(QPalette::HighlightedText) : cores.color(QPalette::Text));
    // "Ag" spans both ascender and descender, giving a line height that is centred in the item's
    // rectangle.
    const int altura = QFontMetrics(combo->font()).boundingRect(QStringLiteral("Ag")).height();
    const QRect linha(opcao.rect.left() + 3, opcao.rect.top() + (opcao.rect.height() - altura) / 2,
        opcao.rect.width() - 3, altura);
    pintor->drawText(linha, Qt::AlignLeft | Qt::AlignVCenter, indice.data(Qt::DisplayRole).toString());
}

namespace {

class TDesenhoItemCombo : public QStyledItemDelegate {
public:
    // The combo is the delegate's parent, so the delegate is deleted with it.
    explicit TDesenhoItemCombo(QComboBox* combo)
        : QStyledItemDelegate(combo), FCombo(combo)
    {
    }

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        Acoes().DesenharItemCombo(pintor, opcao, indice, FCombo);
    }

private:
    QComboBox* FCombo;
};

} // namespace

TCaixaPintada* CriarBotaoOpcoes(QWidget* janela, int esquerda, int topo, int largura, int altura)
{
    auto* botao = new TCaixaPintada(janela);
    botao->setObjectName(QStringLiteral("pbOpcoes"));
    botao->setGeometry(esquerda, topo, largura, altura);
    botao->setCursor(Qt::PointingHandCursor);
    botao->setToolTip(QStringLiteral("Volume da rádio e dos efeitos sonoros"));
    TAcoes& acoes = Acoes();
    // The receiver is the shared TAcoes, which lives for the rest of the program.
    QObject::connect(botao, &TCaixaPintada::Pintura, &acoes, &TAcoes::pbOpcoesPaint);
    QObject::connect(botao, &TCaixaPintada::Clique, &acoes, &TAcoes::pbOpcoesClick);
    QObject::connect(botao, &TCaixaPintada::Entrada, &acoes, &TAcoes::pbOpcoesMouseEnter);
    QObject::connect(botao, &TCaixaPintada::Saida, &acoes, &TAcoes::pbOpcoesMouseLeave);
    botao->show();
    botao->raise();
    return botao;
}

TCaixaPintada* CriarCaixaSemSom(QCheckBox* caixa)
{
    auto* desenho = new TCaixaPintada(caixa->parentWidget());
    desenho->setObjectName(caixa->objectName() + QStringLiteral("Desenho"));
    // The drawing sits exactly where the hidden check box was, at 13 by 13 pixels.
    desenho->setGeometry(caixa->x(), caixa->y(), 13, 13);
    desenho->setCursor(Qt::PointingHandCursor);
    desenho->setToolTip(caixa->toolTip());
    desenho->Caixa = caixa;
    TAcoes& acoes = Acoes();
    QObject::connect(desenho, &TCaixaPintada::Pintura, &acoes, &TAcoes::CaixaSemSomPaint);
    QObject::connect(desenho, &TCaixaPintada::Clique, &acoes, &TAcoes::CaixaSemSomClick);
    // The box is also checked and disabled by the program (no audio output, the board copying
    // the login window's box): the drawing follows.
    QObject::connect(caixa, &QCheckBox::toggled, desenho, qOverload<>(&QWidget::update));
    // Lets the drawing repaint when the program enables or disables the real box.
    caixa->installEventFilter(desenho);
    // The hidden check box keeps its state and its handlers, and CaixaSemSomClick drives it
    // through click().
    caixa->hide();
    desenho->show();
    desenho->raise();
    return desenho;
}

void DesenharItensCombo(QComboBox* combo)
{
    // The delegate's parent is the combo, which owns it.
    combo->setItemDelegate(new TDesenhoItemCombo(combo));
}
