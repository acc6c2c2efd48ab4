// The chat view: layout of words and pictures, painting, scrolling and word-wise selection.
#include "lobby/ChatView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <limits>

namespace {

// Styles 0 and 6 use this colour, and DesenharFileira resolves it at each paint, so those styles
// follow the palette even after it changes.
const QColor CorDoTema; // invalid: the palette's text colour

constexpr qint64 PalavrasPorLinha = 100000;
// Far below int's limit, so sums of heights and the scroll range never overflow.
constexpr qint64 AlturaMaxima = std::numeric_limits<int>::max() / 4;

// Faces installed on our Linux machines that stand in for the Windows faces of the table.
const QHash<QString, QString> Substitutas = {
    {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
    {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")},
    {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")},
};

// The family list tries the table's face first, then its substitute. A face with no substitute is
// listed twice, which does no harm. Size and the bold, italic and underline flags come straight
// from the style.
QFont FonteDoEstilo(const TEstiloChat& estilo)
{
    QFont fonte;
    fonte.setFamilies({estilo.Fonte, Substitutas.value(estilo.Fonte, estilo.Fonte)});
    fonte.setPointSize(estilo.Tamanho);
    fonte.setBold(estilo.Estilo.testFlag(TEstiloFonte::Negrito));
    fonte.setItalic(estilo.Estilo.testFlag(TEstiloFonte::Italico));
    fonte.setUnderline(estilo.Estilo.testFlag(TEstiloFonte::Sublinhado));
    return fonte;
}

// Only the ASCII space splits words. Tabs and other whitespace stay inside a word.
bool EhBranco(QChar c)
{
    return c == QLatin1Char(' ');
}

// Blanks and control characters, as the copy trims them.
bool EhAparavel(QChar c)
{
    return c.unicode() <= 0x20 || c.category() == QChar::Other_Control;
}

// Both ends are trimmed, so "  ab\t" gives "ab". A string made only of blanks or controls gives an
// empty string.
QString Aparar(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && EhAparavel(texto[inicio]))
        ++inicio;
    while (fim > inicio && EhAparavel(texto[fim - 1]))
        --fim;
    return texto.mid(inicio, fim - inicio);
}

} // namespace

// The table is indexed by style number, always through EstiloChatValido. Each entry gives the
// face, point size, colour (invalid means the theme's text colour) and font flags.
const std::array<TEstiloChat, NumeroEstilosChat> EstilosChat = {{
    {QStringLiteral("Arial"), 10, CorDoTema, {}},
    {QStringLiteral("Verdana"), 10, QColor(128, 0, 128), TEstiloFonte::Negrito},
    {QStringLiteral("Verdana"), 10, QColor(0, 0, 0), TEstiloFonte::Negrito},
    {QStringLiteral("Arial"), 10, QColor(128, 0, 0), TEstiloFonte::Italico},
    {QStringLiteral("Arial"), 10, QColor(0, 128, 0), TEstiloFonte::Sublinhado},
    {QStringLiteral("Arial"), 10, QColor(0, 128, 0), TEstiloFonte::Sublinhado},
    {QStringLiteral("Verdana"), 10, CorDoTema, {}},
    {QStringLiteral("Verdana"), 10, QColor(0, 128, 0), {}},
    {QStringLiteral("Verdana"), 10, QColor(255, 0, 0), {}},
    {QStringLiteral("Verdana"), 10, QColor(0, 0, 255), {}},
}};

// Out-of-range styles fall back to an end of the table instead of indexing outside it: -3 gives 0,
// and 99 gives the last style.
int EstiloChatValido(int estilo)
{
    return std::clamp(estilo, 0, NumeroEstilosChat - 1);
}

qint64 ChaveChat(qint64 linha, qint64 palavra)
{
    return linha * PalavrasPorLinha + std::min(palavra, PalavrasPorLinha - 1);
}

// Leading blanks become a piece of their own, and each later word keeps its trailing blanks. So "
// oi  tudo" gives ["  ", "oi  ", "tudo"], and an empty text gives an empty list. Joining the
// pieces rebuilds the text exactly, which the copy relies on.
QStringList DividirPalavras(const QString& texto)
{
    QStringList palavras;
    const qsizetype n = texto.size();
    qsizetype i = 0;
    while (i < n && EhBranco(texto[i]))
        ++i;
    if (i > 0)
        palavras << texto.left(i);
    while (i < n) {
        const qsizetype inicio = i;
        while (i < n && !EhBranco(texto[i]))
            ++i;
        while (i < n && EhBranco(texto[i]))
            ++i;
        palavras << texto.mid(inicio, i - inicio);
    }
    return palavras;
}

// Lines wrap greedily at `limite`. The layout records that width so the caches can tell which
// width it was made for. Word numbers run across the whole line and count pictures as well,
// matching the count in TextoDasLinhas.
TDiagramaLinha DiagramarLinha(const TLinhaChat& linha, int margemEsquerda, int limite,
    const TMedidasChat& medidas)
{
    TDiagramaLinha diagrama;
    diagrama.Limite = limite;
    TFileira fileira;
    int x = margemEsquerda;
    int palavra = 0;

    // A row is as tall as its tallest ascent plus its deepest descent, and it sits just below the
    // rows before it. An empty row is skipped, so the final call after the loop is harmless.
    const auto fecharFileira = [&] {
        if (fileira.Pecas.empty())
            return;
        int ascendente = 0;
        int descendente = 0;
        for (const TPeca& peca : fileira.Pecas) {
            ascendente = std::max(ascendente, peca.Ascendente);
            descendente = std::max(descendente, peca.Descendente);
        }
        fileira.Topo = diagrama.Altura;
        fileira.Ascendente = ascendente;
        fileira.Altura = ascendente + descendente;
        diagrama.Altura += fileira.Altura;
        diagrama.Fileiras.push_back(std::move(fileira));
        fileira = {};
    };
    const auto colocar = [&](TPeca peca) {
        // A piece that does not fit starts a new row, unless it is the first piece of its row. A
        // word wider than the view therefore sits alone and overflows instead of looping.
        if (x + peca.Largura > limite && x > margemEsquerda) {
            fecharFileira();
            x = margemEsquerda;
        }
        peca.X = x;
        peca.Palavra = palavra++;
        x += peca.Largura;
        fileira.Pecas.push_back(std::move(peca));
    };

    for (const TTrechoChat& trecho : linha) {
        if (trecho.Imagens) {
            // A picture has no descent, so its whole height stands above the baseline.
            colocar({.Largura = trecho.Imagens->Largura(),
                .Ascendente = trecho.Imagens->Altura(),
                .Imagens = trecho.Imagens,
                .Indice = trecho.Indice});
            continue;
        }
        const int ascendente = medidas.Ascendente(trecho.Estilo);
        const int descendente = medidas.Descendente(trecho.Estilo);
        for (const QString& texto : DividirPalavras(trecho.Texto))
            colocar({.Largura = medidas.Largura(trecho.Estilo, texto),
                .Ascendente = ascendente,
                .Descendente = descendente,
                .Estilo = trecho.Estilo,
                .Texto = texto});
    }
    fecharFileira();
    return diagrama;
}

// Gives a cheap height without wrapping. Example: 250 characters at an average of 6 px is 1500 px;
// with an area of 500 px that is 3 rows, and with ascent 12 and descent 4 it is 48 px.
int EstimarAlturaLinha(const TLinhaChat& linha, int margemEsquerda, int limite, const TMedidasChat& medidas)
{
    if (linha.empty())
        return 0;
    qint64 largura = 0;
    int ascendente = 0;
    int descendente = 0;
    for (const TTrechoChat& trecho : linha) {
        if (trecho.Imagens) {
            largura += trecho.Imagens->Largura();
            ascendente = std::max(ascendente, trecho.Imagens->Altura());
            continue;
        }
        if (trecho.Texto.isEmpty())
            continue;
        largura += qint64(trecho.Texto.size()) * medidas.LarguraMedia(trecho.Estilo);
        ascendente = std::max(ascendente, medidas.Ascendente(trecho.Estilo));
        descendente = std::max(descendente, medidas.Descendente(trecho.Estilo));
    }
    // The area is at least 1 pixel, so a view narrower than its margin cannot divide by zero.
    const qint64 area = std::max(1, limite - margemEsquerda);
    const qint64 fileiras = std::max<qint64>(1, (largura + area - 1) / area);
    return int(std::min<qint64>(fileiras * (ascendente + descendente), AlturaMaxima));
}

// Returns the key of the box nearest the point, or -1 when no box has been painted. On a tie the
// earlier box wins. A point inside a box costs 0.
qint64 AcertarCaixa(const std::vector<TCaixaChat>& caixas, QPoint ponto)
{
    // Distance from a coordinate to the half-open span [inicio, fim).
    const auto distancia = [](qint64 v, qint64 inicio, qint64 fim) -> qint64 {
        if (v < inicio)
            return inicio - v;
        if (v >= fim)
            return v - fim + 1;
        return 0;
    };
    qint64 chave = -1;
    qint64 melhor = std::numeric_limits<qint64>::max();
    for (const TCaixaChat& caixa : caixas) {
        const QRect& r = caixa.Retangulo;
        // Vertical distance is weighted by PalavrasPorLinha, so any box in the pointer's row band
        // beats a box even one pixel above or below it.
        const qint64 custo = distancia(ponto.y(), r.top(), qint64(r.top()) + r.height()) * PalavrasPorLinha
            + distancia(ponto.x(), r.left(), qint64(r.left()) + r.width());
        if (custo < melhor) {
            melhor = custo;
            chave = caixa.Chave;
        }
    }
    return chave;
}

// The endpoints may come in either order; -1 means no selection. Each line's selected words are
// joined, cleaned and trimmed. Lines that end up empty are dropped, and the rest are joined with
// CRLF.
QString TextoDasLinhas(const std::deque<TLinhaChat>& linhas, qint64 inicio, qint64 fim)
{
    if (inicio == -1)
        return {};
    const qint64 menor = std::min(inicio, fim);
    const qint64 maior = std::max(inicio, fim);
    QString resultado;
    for (size_t i = 0; i < linhas.size(); ++i) {
        // Keys grow with the line index, so once a line's first key is past the range, no later
        // line can match.
        if (ChaveChat(qint64(i), 0) > maior)
            break;
        if (ChaveChat(qint64(i), PalavrasPorLinha) < menor)
            continue;
        qint64 palavra = 0;
        QString selecionado;
        for (const TTrechoChat& trecho : linhas[i]) {
            if (trecho.Imagens) {
                // Pictures use up a word number without adding text, which keeps the keys aligned
                // with DiagramarLinha.
                ++palavra;
                continue;
            }
            for (const QString& texto : DividirPalavras(trecho.Texto)) {
                const qint64 chave = ChaveChat(qint64(i), palavra++);
                if (chave >= menor && chave <= maior)
                    selecionado += texto;
            }
        }
        // The wire's undefined byte 0x81 arrives as U+0081 and is noise in a copy.
        selecionado.remove(QChar(0x81));
        selecionado = Aparar(selecionado);
        if (selecionado.isEmpty())
            continue;
        if (!resultado.isEmpty())
            resultado += QLatin1String("\r\n");
        resultado += selecionado;
    }
    return resultado;
}

// ---------------------------------------------------------------------------------------------

TChatView::TFontes::TFontes(const QPaintDevice* dispositivo)
{
    // There is one font and one metrics object per style, made for this widget's paint device, so
    // measured widths match what the painter draws. FLarguras holds a separate width cache for
    // each style.
    for (const TEstiloChat& estilo : EstilosChat) {
        FFontes.push_back(FonteDoEstilo(estilo));
        FMetricas.emplace_back(FFontes.back(), dispositivo);
    }
    FLarguras.resize(EstilosChat.size());
}

// Widths are cached per word and style. When a style's cache reaches 4096 words, it is emptied all
// at once instead of evicting single entries.
int TChatView::TFontes::Largura(int estilo, const QString& texto) const
{
    constexpr qsizetype PalavrasGuardadas = 4096;
    const size_t e = size_t(EstiloChatValido(estilo));
    QHash<QString, int>& larguras = FLarguras[e];
    if (const auto achada = larguras.constFind(texto); achada != larguras.constEnd())
        return *achada;
    if (larguras.size() >= PalavrasGuardadas)
        larguras.clear();
    return larguras[texto] = FMetricas[e].horizontalAdvance(texto);
}

int TChatView::TFontes::Ascendente(int estilo) const
{
    return FMetricas[size_t(EstiloChatValido(estilo))].ascent();
}

int TChatView::TFontes::Descendente(int estilo) const
{
    return FMetricas[size_t(EstiloChatValido(estilo))].descent();
}

int TChatView::TFontes::LarguraMedia(int estilo) const
{
    return FMetricas[size_t(EstiloChatValido(estilo))].averageCharWidth();
}

const QFont& TChatView::TFontes::Fonte(int estilo) const
{
    return FFontes[size_t(EstiloChatValido(estilo))];
}

// The scroll bar starts hidden at the right edge. AtualizarRolagem shows it only when the content
// is taller than the view.
TChatView::TChatView(QWidget* pai)
    : QWidget(pai)
    , FFontes(this)
    , FBarra(new QScrollBar(Qt::Vertical, this))
{
    setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    // Every pixel is painted (background, then rows), so nothing needs erasing first; Qt's
    // backing store already double-buffers the paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FBarra->setObjectName(QStringLiteral("Barra"));
    FBarra->setGeometry(width() - FBarra->sizeHint().width(), 0, FBarra->sizeHint().width(), height());
    FBarra->hide();
    connect(FBarra, &QScrollBar::valueChanged, this, &TChatView::BarraMudou);
}

TChatView::~TChatView() = default;

// Text joins the last line, and the first line is created if there is none. Only AdicionarImagem
// starts new lines and trims the history. Neither method schedules a paint.
void TChatView::AdicionarTexto(const QString& texto, int estilo)
{
    if (FLinhas.empty()) {
        FLinhas.emplace_back();
        FDiagramas.emplace_back();
    }
    FLinhas.back().push_back({texto, EstiloChatValido(estilo), nullptr, -1});
    LinhaMudou();
}

void TChatView::AdicionarImagem(const TListaImagens* imagens, int indice, bool novaLinha)
{
    // FDiagramas stays parallel to FLinhas, index for index. When trimming, the count is cut to
    // one below MaximoLinhas before appending: with a maximum of 500 and 500 lines, one line goes,
    // and the total returns to 500.
    if (novaLinha || FLinhas.empty()) {
        if (FLinhas.size() >= size_t(MaximoLinhas)) {
            const size_t excesso = FLinhas.size() - size_t(MaximoLinhas - 1);
            FLinhas.erase(FLinhas.begin(), FLinhas.begin() + qsizetype(excesso));
            FDiagramas.erase(FDiagramas.begin(), FDiagramas.begin() + qsizetype(excesso));
            // Keys count lines from the oldest, so every key has just moved.
            LimparSelecao();
        }
        FLinhas.emplace_back();
        FDiagramas.emplace_back();
    }
    FLinhas.back().push_back({QString(), 0, imagens, indice});
    LinhaMudou();
}

// Clearing also drops a pending scroll to the end and the selection, then resets the range and
// asks for a frame.
void TChatView::Limpar()
{
    FLinhas.clear();
    FDiagramas.clear();
    FTopo = 0;
    FRolarAoFim = false;
    LimparSelecao();
    AtualizarRolagem();
    Redesenhar();
}

void TChatView::RolarParaFim()
{
    // The scroll is deferred: PintarQuadro turns this flag into the largest top, and
    // AtualizarRolagem clamps that to the end.
    FRolarAoFim = true;
    FQuadro.Marcar();
}

void TChatView::Redesenhar()
{
    FQuadro.Marcar();
}

// Called before input that depends on painted state (hit boxes, the scroll position), so a marked
// frame is applied first.
void TChatView::AtualizarAgora()
{
    FQuadro.Concluir();
}

void TChatView::PintarQuadro()
{
    // The order matters: the pending scroll to the end is applied first, then the range is
    // computed (which clamps FTopo), and then the synchronous repaint rebuilds FCaixas.
    if (FRolarAoFim) {
        FRolarAoFim = false;
        FTopo = std::numeric_limits<int>::max();
    }
    AtualizarRolagem();
    repaint();
}

QString TChatView::TextoSelecionado() const
{
    return TextoDasLinhas(FLinhas, FInicioSelecao, FFimSelecao);
}

void TChatView::DefinirFundo(const QPixmap& figura)
{
    // Clearing the stretched copy makes the next paint rescale the new picture.
    FFundo = figura;
    FFundoEsticado = QPixmap();
    update();
}

void TChatView::LimparSelecao()
{
    FInicioSelecao = -1;
    FFimSelecao = -1;
}

void TChatView::LinhaMudou()
{
    // Resetting drops both cached layouts and the cached estimate of the last line. Only the last
    // line ever changes.
    FDiagramas.back() = {};
}

bool TChatView::Selecionada(qint64 chave) const
{
    // Both ends of the selection are inclusive, and they may be in either order.
    return FInicioSelecao != -1 && chave >= std::min(FInicioSelecao, FFimSelecao)
        && chave <= std::max(FInicioSelecao, FFimSelecao);
}

int TChatView::LimiteDireito() const
{
    // The wrap width depends on whether the bar is visible, so showing or hiding it changes which
    // cached layouts apply.
    return width() - (FBarraVisivel ? FBarra->width() : 0) - MargemDireita;
}

bool TChatView::Diagramada(size_t linha, int limite) const
{
    // Each line keeps layouts for two widths, so alternating between two widths (such as with and
    // without the bar) reuses both.
    const auto& [recente, anterior] = FDiagramas[linha].Diagramas;
    return recente.Limite == limite || anterior.Limite == limite;
}

int TChatView::AlturaDaLinha(size_t linha, int limite)
{
    // An exact height is used if the line was laid out at this width. Otherwise an estimate is
    // used, which is cached for one width.
    TDiagramasGuardados& guardados = FDiagramas[linha];
    for (const TDiagramaLinha& diagrama : guardados.Diagramas)
        if (diagrama.Limite == limite)
            return diagrama.Altura;
    if (guardados.LimiteEstimado != limite) {
        guardados.AlturaEstimada = EstimarAlturaLinha(FLinhas[linha], MargemEsquerda, limite, FFontes);
        guardados.LimiteEstimado = limite;
    }
    return guardados.AlturaEstimada;
}

// Lays out the last lines, up to the ones that fill the view at the end of the content; true
// when that took every line, so the whole height is exact.
bool TChatView::DiagramarFim(int limite)
{
    // Walks back from the newest line, adding each exact height and its gap, and stops once the
    // view is overfilled. Example: with a 300 px view and 4 px gaps, lines of 100, 120 and 90 px
    // reach 330 and return false.
    qint64 altura = EspacoEntreLinhas;
    for (size_t i = FLinhas.size(); i-- > 0;) {
        altura += Diagrama(i, limite).Altura + EspacoEntreLinhas;
        if (altura > height())
            return false;
    }
    return true;
}

// Whether the content is taller than the view at any width: the least height of each line (its
// tallest piece) already passes it. Spares laying out the last lines at the width without the bar.
bool TChatView::PassaDaAltura() const
{
    qint64 altura = EspacoEntreLinhas;
    for (size_t i = FLinhas.size(); i-- > 0;) {
        int minima = 0;
        for (const TTrechoChat& trecho : FLinhas[i])
            if (trecho.Imagens)
                minima = std::max(minima, trecho.Imagens->Altura());
            else if (!trecho.Texto.isEmpty())
                minima = std::max(minima, FFontes.Ascendente(trecho.Estilo) + FFontes.Descendente(trecho.Estilo));
        // Each line counts only its tallest piece, so this sum never exceeds the true height at
        // any width.
        altura += minima + EspacoEntreLinhas;
        if (altura > height())
            return true;
    }
    return false;
}

const TDiagramaLinha& TChatView::Diagrama(size_t linha, int limite)
{
    // The two slots act as a most-recent-first pair: a hit on the older one swaps it to the front.
    // A miss lays the line out again, overwriting the layout used least recently.
    auto& [recente, anterior] = FDiagramas[linha].Diagramas;
    if (recente.Limite != limite) {
        std::swap(recente, anterior);
        if (recente.Limite != limite)
            recente = DiagramarLinha(FLinhas[linha], MargemEsquerda, limite, FFontes);
    }
    return recente;
}

qint64 TChatView::Medir()
{
    const int limite = LimiteDireito();
    // Lines not yet laid out count with their estimates. The total is capped at AlturaMaxima, so
    // the int cast and the range stay valid.
    qint64 altura = EspacoEntreLinhas;
    for (size_t i = 0; i < FLinhas.size(); ++i)
        altura += AlturaDaLinha(i, limite) + EspacoEntreLinhas;
    return std::min(altura, AlturaMaxima);
}

void TChatView::AtualizarRolagem()
{
    // The flag blocks nested calls. It also makes BarraMudou ignore the valueChanged signals that
    // setRange and setValue emit here, so only the clamp below sets FTopo.
    if (FMedindo)
        return;
    FMedindo = true;
    const auto fim = qScopeGuard([this] { FMedindo = false; });

    // Lines above the view keep a guessed height until they are painted; the ones that fill the
    // view at the end are laid out, so whether the bar is needed, and where the end is, are exact.
    FBarraVisivel = false;
    bool barra = PassaDaAltura();
    if (!barra) {
        const bool todas = DiagramarFim(LimiteDireito());
        FAlturaTotal = int(Medir());
        // The bar is needed if the last lines did not all fit, or if the estimated total height
        // exceeds the view.
        barra = !todas || height() < FAlturaTotal;
    }
    if (barra) {
        FBarraVisivel = true;
        DiagramarFim(LimiteDireito());
        FAlturaTotal = int(Medir());
    }
    // The bar is toggled only when its state differs, which avoids redundant show and hide events.
    if (FBarra->isHidden() == FBarraVisivel)
        FBarra->setVisible(FBarraVisivel);

    const int altura = std::max(1, height());
    // Example: a total of 1200 px in a 400 px view gives a range of 0..800 and a page step of 380.
    const int maximo = std::max(0, FAlturaTotal - height());
    FBarra->setRange(0, maximo);
    // Qt's page step is both the slider's page and the trough click's step; keep 20 pixels of
    // context on a trough click.
    FBarra->setPageStep(std::max(1, altura - 20));
    FBarra->setSingleStep(16);
    FTopo = std::clamp(FTopo, 0, maximo);
    FBarra->setValue(FTopo);
}

void TChatView::BarraMudou(int posicao)
{
    if (FMedindo)
        return;
    // Dragging the bar only moves the top and repaints. The range is not remeasured.
    FTopo = posicao;
    update();
}

void TChatView::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    const int largura = FBarra->sizeHint().width();
    // The bar keeps its preferred width along the right edge at the full height. The range is then
    // recomputed, since wrap widths and the view height changed.
    FBarra->setGeometry(width() - largura, 0, largura, height());
    AtualizarRolagem();
}

void TChatView::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(evento);
        return;
    }
    AtualizarAgora(); // select among what is current
    // The anchor and the end both start on the word nearest the click. With no painted boxes the
    // key is -1, and no selection starts.
    FInicioSelecao = FFimSelecao = AcertarCaixa(FCaixas, evento->position().toPoint());
    FSelecionando = FInicioSelecao != -1;
    FArrastou = false;
    update();
}

void TChatView::mouseMoveEvent(QMouseEvent* evento)
{
    if (!FSelecionando)
        return;
    const QPoint ponto = evento->position().toPoint();
    // Dragging above or below the view scrolls by PassoArrasto on each move event. The hit point
    // is clamped into the view, so it lands on the top or bottom row.
    if (FBarraVisivel && ponto.y() < 0)
        FBarra->setValue(std::max(0, FBarra->value() - PassoArrasto));
    else if (FBarraVisivel && ponto.y() > height())
        FBarra->setValue(std::min(FBarra->maximum(), FBarra->value() + PassoArrasto));
    const qint64 chave = AcertarCaixa(FCaixas, {ponto.x(), std::clamp(ponto.y(), 0, std::max(0, height() - 1))});
    // A repaint happens only when the nearest word changes.
    if (chave != -1 && chave != FFimSelecao) {
        FFimSelecao = chave;
        FArrastou = true;
        update();
    }
}

void TChatView::mouseReleaseEvent(QMouseEvent* evento)
{
    if (evento->button() != Qt::LeftButton || !FSelecionando) {
        QWidget::mouseReleaseEvent(evento);
        return;
    }
    FSelecionando = false;
    // A click without a drag clears the selection. A drag copies the selected text to the
    // clipboard at once on release.
    if (!FArrastou && FInicioSelecao == FFimSelecao) {
        LimparSelecao();
        update();
        return;
    }
    const QString texto = TextoSelecionado();
    if (!texto.isEmpty())
        QGuiApplication::clipboard()->setText(texto);
}

void TChatView::wheelEvent(QWheelEvent* evento)
{
    AtualizarAgora(); // a pending scroll to the end must not undo this one
    // A standard wheel notch of 120 units scrolls 60 px. The new value is clamped to the bar's
    // range.
    const int passo = evento->angleDelta().y() / 2;
    FBarra->setValue(std::min(std::max(0, FBarra->maximum()), std::max(0, FBarra->value() - passo)));
    evento->accept();
}

const QPixmap& TChatView::FundoEsticado(QSize tamanho)
{
    // The stretched copy is cached by size and ignores the aspect ratio, so it is rescaled only
    // when the view's size changes.
    if (FFundoEsticado.size() != tamanho)
        FFundoEsticado = FFundo.scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return FFundoEsticado;
}

void TChatView::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    // The picture is stretched over the width left of the bar, while the plain fill covers the
    // whole widget.
    const int largura = width() - (FBarraVisivel ? FBarra->width() : 0);
    if (!FFundo.isNull())
        pintor.drawPixmap(0, 0, FundoEsticado({largura, height()}));
    else
        pintor.fillRect(rect(), palette().base());
    Desenhar(pintor);
}

void TChatView::Desenhar(QPainter& pintor)
{
    // Hit boxes are rebuilt on every paint, so a hit test always refers to the last painted frame.
    FCaixas.clear();
    const int limite = LimiteDireito();
    bool alturasMudaram = false;
    qint64 y = EspacoEntreLinhas - qint64(FTopo);
    // Lines above the view advance `y` by their known or estimated height without being laid out,
    // and the loop ends once `y` passes the bottom of the view.
    for (size_t i = 0; i < FLinhas.size() && y < height(); ++i) {
        int altura = AlturaDaLinha(i, limite);
        if (y + altura >= 0) {
            // Only lines in view are laid out; one whose guessed height was wrong moves what
            // follows it, unless it starts above the view: then the view keeps its content.
            const bool sabida = Diagramada(i, limite);
            const TDiagramaLinha& diagrama = Diagrama(i, limite);
            if (!sabida && diagrama.Altura != altura) {
                alturasMudaram = true;
                // Example: a line starting above the view was guessed at 40 px but needs 60 px.
                // Both `y` and FTopo shift by 20, so the content on screen stays still.
                if (y < 0) {
                    const int diferenca = diagrama.Altura - altura;
                    y -= diferenca;
                    FTopo += diferenca;
                }
                altura = diagrama.Altura;
            }
            for (const TFileira& fileira : diagrama.Fileiras) {
                const qint64 topo = y + fileira.Topo;
                if (topo + fileira.Altura >= 0 && topo < height())
                    DesenharFileira(pintor, fileira, i, int(topo));
            }
        }
        y += altura + EspacoEntreLinhas;
    }
    // The scroll bar follows the heights now known at the next frame.
    if (alturasMudaram)
        FQuadro.Marcar();
}

void TChatView::DesenharFileira(QPainter& pintor, const TFileira& fileira, size_t linha, int y)
{
    // Each piece records a hit box as tall as its row. The selection fill is drawn before the text
    // over it.
    const QColor realce = palette().color(QPalette::Highlight);
    const QColor textoRealcado = palette().color(QPalette::HighlightedText);
    const QColor textoDoTema = palette().color(QPalette::Text);
    const int linhaDeBase = y + fileira.Ascendente;
    // Neighbouring words of one style and selection are drawn as one text: each call shapes its
    // text anew, and a paint draws every word in view.
    QString corrida;
    int xCorrida = 0;
    int estiloCorrida = -1;
    bool corridaSelecionada = false;
    const auto desenharCorrida = [&] {
        if (corrida.isEmpty())
            return;
        pintor.setFont(FFontes.Fonte(estiloCorrida));
        const QColor& cor = EstilosChat[size_t(EstiloChatValido(estiloCorrida))].Cor;
        // A selected run uses the highlighted text colour. Otherwise the style's colour is used,
        // or the palette's text colour when the style's colour is invalid.
        pintor.setPen(corridaSelecionada ? textoRealcado : cor.isValid() ? cor : textoDoTema);
        pintor.drawText(xCorrida, linhaDeBase, corrida);
        corrida.clear();
    };
    for (const TPeca& peca : fileira.Pecas) {
        const qint64 chave = ChaveChat(qint64(linha), peca.Palavra);
        const QRect caixa(peca.X, y, peca.Largura, fileira.Altura);
        FCaixas.push_back({caixa, chave});
        const bool selecionada = Selecionada(chave);
        // A picture, a style change or a change in selection ends the current run. A picture also
        // keeps later words from joining text drawn before it.
        if (peca.Imagens || peca.Estilo != estiloCorrida || selecionada != corridaSelecionada)
            desenharCorrida();
        if (selecionada)
            pintor.fillRect(caixa, realce);
        if (peca.Imagens) {
            // The picture's top is placed at the baseline minus its height, so it rests on the
            // row's baseline.
            peca.Imagens->Desenhar(pintor, peca.X, linhaDeBase - peca.Ascendente, peca.Indice);
            continue;
        }
        if (corrida.isEmpty()) {
            xCorrida = peca.X;
            estiloCorrida = peca.Estilo;
            corridaSelecionada = selecionada;
        }
        corrida += peca.Texto;
    }
    desenharCorrida();
}
