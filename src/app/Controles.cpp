// Thin controls shared by every window.
#include "app/Controles.h"

#include "app/Caminhos.h"
#include "app/Erros.h"
#include "app/Recursos.h"

#include <QBitmap>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QProxyStyle>
#include <QScreen>
#include <QValidator>

void RegistrarFontes()
{
    for (const char* arquivo : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(QString::fromLatin1(arquivo)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(arquivo));
    const struct {
        const char* face;
        const char* substituta;
    } substituicoes[] = {
        {"Tahoma", "DejaVu Sans"},
        {"Verdana", "DejaVu Sans"},
        {"Courier New", "Liberation Mono"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
    };
    // The families are read after the Wine files are added, so a Tahoma loaded from them counts as
    // installed and is not replaced.
    const QStringList instaladas = QFontDatabase::families();
    for (const auto& s : substituicoes)
        if (!instaladas.contains(QString::fromLatin1(s.face)))
            QFont::insertSubstitution(QString::fromLatin1(s.face), QString::fromLatin1(s.substituta));
}

QColor CorBGR(quint32 bgr)
{
    // The low byte is red, the next green, the third blue, and bits above 23 are ignored; for
    // example, 0x0000FF gives pure red and 0xFF0000 pure blue.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QFont FontePixels(const QString& familia, int pixels, bool negrito)
{
    QFont fonte(familia);
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}

QFont FontePontos(const QString& familia, int pontos, bool negrito)
{
    QFont fonte(familia);
    fonte.setPointSize(pontos);
    fonte.setBold(negrito);
    return fonte;
}

TFormulario::TFormulario(const QString& nomeClasse, const QString& titulo, int largura, int altura,
    Qt::WindowFlags botoes, TPosicao posicao, QWidget* pai)
    : QWidget(pai, Qt::Window | botoes)
    , FPosicao(posicao)
{
    setObjectName(nomeClasse);
    setWindowTitle(titulo);
    setFixedSize(largura, altura);
}

void TFormulario::showEvent(QShowEvent* evento)
{
    // Placement happens on the first show only, so a window the user moved keeps its place when
    // shown again. Centring subtracts half the size: an area centred at (960,520) and a 400×300
    // window give (760,370).
    if (!FPosicionado && FPosicao != TPosicao::Livre) {
        FPosicionado = true;
        // Falls back to the primary screen while the widget has none; with no screen at all the
        // window is not moved.
        const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
        if (tela) {
            const QRect area = tela->availableGeometry();
            if (FPosicao == TPosicao::CentroDaTela)
                move(area.center() - QPoint(width() / 2, height() / 2));
            else
                move(area.topLeft());
        }
    }
    QWidget::showEvent(evento);
}

namespace {

// Bumped by EsquecerFiguras. CarregarFigura compares its own copy of it, so the cache is cleared
// lazily on the next load rather than at the moment of forgetting.
int Geracao = 0;

} // namespace

void EsquecerFiguras()
{
    ++Geracao;
}

int GeracaoFiguras()
{
    return Geracao;
}

// Pictures are cached by the name passed in, not by the resolved path. A load that fails throws
// before inserting, so the next call tries the file again.
QPixmap CarregarFigura(const QString& caminho)
{
    static QHash<QString, QPixmap> cache;
    static int geracao = Geracao;
    if (geracao != Geracao) {
        cache.clear();
        geracao = Geracao;
    }
    const auto achada = cache.constFind(caminho);
    if (achada != cache.constEnd())
        return *achada;
    QPixmap figura;
    if (!figura.load(CaminhoRecurso(caminho)))
        throw EErro(QStringLiteral("Não foi possível abrir a figura \"%1\"").arg(caminho));
    cache.insert(caminho, figura);
    return figura;
}

TImagem::TImagem(QWidget* pai, const QString& nome, QRect lugar)
    : QLabel(pai)
{
    setObjectName(nome);
    if (!lugar.isNull())
        setGeometry(lugar);
}

void TImagem::Carregar(const QString& caminho, bool transparente)
{
    QPixmap figura = CarregarFigura(caminho);
    if (transparente && !figura.isNull()) {
        const QImage imagem = figura.toImage();
        // The bottom-left pixel gives the background colour, and every pixel of exactly that
        // colour is masked out.
        const QColor fundo = imagem.pixelColor(0, imagem.height() - 1);
        figura.setMask(figura.createMaskFromColor(fundo, Qt::MaskInColor));
    }
    // Only pictures loaded by name record their name; DefinirFigura clears it.
    FCaminho = caminho;
    setPixmap(figura);
}

void TImagem::DefinirFigura(const QPixmap& figura)
{
    FCaminho.clear();
    setPixmap(figura);
}

void TImagem::DefinirEsticar(bool esticar)
{
    setScaledContents(esticar);
}

void TImagem::DefinirMaozinha(bool mao)
{
    setCursor(mao ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TImagem::mousePressEvent(QMouseEvent* evento)
{
    FPressionado = evento->button() == Qt::LeftButton;
    QLabel::mousePressEvent(evento);
}

void TImagem::mouseReleaseEvent(QMouseEvent* evento)
{
    // A click needs the left button pressed on this control and released inside its rectangle.
    // MouseSolto is emitted on every release, before Clique.
    const bool clique = FPressionado && evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint());
    FPressionado = false;
    emit MouseSolto(evento->button(), evento->position().toPoint());
    if (clique)
        emit Clique();
}

void TImagem::mouseDoubleClickEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton)
        emit DuploClique();
}

TTemporizador::TTemporizador(QObject* pai, const QString& nome, int intervaloMs, bool ligado)
    : QTimer(pai)
{
    setObjectName(nome);
    setInterval(intervaloMs);
    if (ligado)
        start();
}

void TTemporizador::DefinirLigado(bool ligado)
{
    if (ligado)
        start();
    else
        stop();
}

namespace {

// Commas separate message fields: they never enter an edit, typed or pasted.
class TSemVirgula final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int& posicao) const override
    {
        // Scans from the end, so removing a comma never shifts the indices still to visit. The
        // cursor moves back once for each comma before it: "a,b,c" with the cursor at 5 becomes
        // "abc" with it at 3. Returning Acceptable means no input is refused.
        for (int i = texto.size() - 1; i >= 0; --i)
            if (texto[i] == QLatin1Char(',')) {
                texto.remove(i, 1);
                if (i < posicao)
                    --posicao;
            }
        return Acceptable;
    }
};

class TEstiloSenha final : public QProxyStyle {
public:
    int styleHint(StyleHint dica, const QStyleOption* opcao, const QWidget* controle, QStyleHintReturn* retorno) const override
    {
        // Masks with '#' and shows no typed character before masking it.
        if (dica == SH_LineEdit_PasswordCharacter)
            return '#';
        if (dica == SH_LineEdit_PasswordMaskDelay)
            return 0;
        return QProxyStyle::styleHint(dica, opcao, controle, retorno);
    }
};

} // namespace

TEdicao::TEdicao(QWidget* pai, const QString& nome, QRect lugar, int maximo)
    : QLineEdit(pai)
{
    setObjectName(nome);
    setGeometry(lugar);
    setMaxLength(maximo);
    setValidator(new TSemVirgula(this));
}

void TEdicao::MostrarComoSenha()
{
    auto* estilo = new TEstiloSenha;
    // Parented to the edit so it is deleted along with it, since setStyle does not take ownership
    // of the style.
    estilo->setParent(this);
    setStyle(estilo);
    setEchoMode(QLineEdit::Password);
}

QLabel* CriarRotulo(QWidget* pai, const QString& nome, QRect lugar, const QString& texto)
{
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(nome);
    rotulo->setGeometry(lugar);
    return rotulo;
}

QLabel* CriarRotulo(QWidget* pai, const QString& nome, QRect lugar, const QString& texto, const QFont& fonte,
    const QColor& cor)
{
    QLabel* rotulo = CriarRotulo(pai, nome, lugar, texto);
    rotulo->setFont(fonte);
    rotulo->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cor.name()));
    // A place with no size is useless as geometry. The label is moved to its corner and sized
    // after the font is set, so adjustSize measures in that font.
    if (lugar.size().isEmpty()) {
        rotulo->move(lugar.topLeft());
        rotulo->adjustSize();
    }
    return rotulo;
}

TImagem* CriarBotao(QWidget* janela, const char* classe, const char* nome, QRect lugar, const QString& dica)
{
    auto* botao = new TImagem(janela, QString::fromLatin1(nome), lugar);
    botao->setToolTip(dica);
    botao->DefinirMaozinha(true);
    QPixmap figura;
    // The load result is ignored, so a missing file leaves an empty picture and the button is
    // still built.
    figura.load(CaminhoRecurso(Recursos::Botao(classe, nome)));
    botao->DefinirFigura(figura);
    return botao;
}

void AcrescentarLinha(QPlainTextEdit* memo, const QString& linha)
{
    memo->appendPlainText(linha);
    // Scrolling to the maximum after the append is what keeps the newest line in view.
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
}

void PintarRotulo(QLabel* rotulo, const QColor& texto, const QColor& fundo)
{
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, texto);
    if (fundo.isValid())
        paleta.setColor(QPalette::Window, fundo);
    rotulo->setPalette(paleta);
    // The background is filled only when a valid colour was given; otherwise the label stays
    // transparent over its parent.
    rotulo->setAutoFillBackground(fundo.isValid());
}
