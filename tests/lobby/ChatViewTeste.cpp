// The chat view: word layout, hit test, line bound, scrolling, selection and copy.
#include "lobby/ChatView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

// Every character 10 pixels wide; style 1 is taller, to show the shared baseline.
class TMedidasFixas final : public TMedidasChat {
public:
    // Fixed metrics make every width predictable. A word is 10 pixels per character, style 1 spans
    // 12 + 3 = 15 pixels, and any other style spans 10 + 2 = 12.
    int Largura(int, const QString& texto) const override { return 10 * int(texto.size()); }
    int Ascendente(int estilo) const override { return estilo == 1 ? 12 : 10; }
    int Descendente(int estilo) const override { return estilo == 1 ? 3 : 2; }
    int LarguraMedia(int) const override { return 10; }
};

// "h<height>b<baseline> X'word' X[picture]" per row, rows joined by " / ".
QString Descrever(const TDiagramaLinha& diagrama)
{
    // Describes each row by its height and baseline, then each piece by its x and either its
    // quoted text or its picture index in brackets.
    QStringList fileiras;
    for (const TFileira& fileira : diagrama.Fileiras) {
        QString texto = QStringLiteral("h%1b%2").arg(fileira.Altura).arg(fileira.Ascendente);
        for (const TPeca& peca : fileira.Pecas)
            texto += peca.Imagens ? QStringLiteral(" %1[%2]").arg(peca.X).arg(peca.Indice)
                                  : QStringLiteral(" %1'%2'").arg(peca.X).arg(peca.Texto);
        fileiras << texto;
    }
    return fileiras.join(QStringLiteral(" / "));
}

// A solid square, so a pixel read back tells a drawn picture from the background.
QPixmap Quadrado(int largura, int altura, QColor cor)
{
    QPixmap figura(largura, altura);
    figura.fill(cor);
    return figura;
}

} // namespace

// Each word keeps the blanks after it, and leading blanks form a word of their own. An all-blank
// text is one word, and an empty text has none.
TEST(ChatViewDiagrama, PalavrasLevamSeusBrancos)
{
    struct Caso { const char* texto; QStringList palavras; };
    const Caso casos[] = {
        {"", {}},
        {"a", {"a"}},
        {"ab cd", {"ab ", "cd"}},
        {"  ab  cd ", {"  ", "ab  ", "cd "}},
        {"   ", {"   "}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DividirPalavras(QString::fromUtf8(c.texto)), c.palavras) << '"' << c.texto << '"';
}

TEST(ChatViewDiagrama, QuebraDeFileirasEUmaLinhaDeBase)
{
    // The lists are built with width then height: the insignia is 34 by 12 and the spacer 1 by 19,
    // as the x positions 10, 44 and 45 below show.
    const TListaImagens insignias(34, 12);
    const TListaImagens espacador(1, 19);
    const TMedidasFixas medidas;
    struct Caso { const char* nome; TLinhaChat linha; int limite; const char* esperado; };
    // Traces with a limit of 60 and a left edge of 10. "aa " ends at 40, and "bb " would end at
    // 70, so it opens a new row where "cc" ends exactly at 60 and still fits. With pictures, the
    // baseline is the tallest ascent, 19 from the spacer, and adding style 1's descent of 3 gives
    // h22b19.
    const Caso casos[] = {
        {"quebra antes da palavra que passaria do limite", {{"aa bb cc", 6}}, 60,
            "h12b10 10'aa ' / h12b10 10'bb ' 40'cc'"},
        {"palavra mais larga que a area fica sozinha e inteira", {{"a wwwwwwwwww b", 6}}, 60,
            "h12b10 10'a ' / h12b10 10'wwwwwwwwww ' / h12b10 10'b'"},
        {"brancos iniciais formam uma palavra", {{"  ab cd", 6}}, 200, "h12b10 10'  ' 30'ab ' 60'cd'"},
        {"figuras e estilos dividem a linha de base; o espacador da a altura",
            {{{}, 0, &insignias, 3}, {{}, 0, &espacador, -1}, {" Ana", 1}, {" > ", 6}, {"oi", 6}}, 300,
            "h22b19 10[3] 44[-1] 45' ' 55'Ana' 85' ' 95'> ' 115'oi'"},
        {"figura que nao cabe abre fileira", {{"abcd", 6}, {{}, 0, &insignias, 0}}, 60,
            "h12b10 10'abcd' / h12b12 10[0]"},
        {"linha vazia nao tem fileiras", {}, 60, ""},
    };
    for (const Caso& c : casos) {
        // The second argument, 10, is the x where every row starts.
        const TDiagramaLinha diagrama = DiagramarLinha(c.linha, 10, c.limite, medidas);
        EXPECT_EQ(Descrever(diagrama), QString::fromUtf8(c.esperado)) << c.nome;
        int palavra = 0;
        int altura = 0;
        // Rows must stack with no gap, each Topo being the sum of the heights above it, and pieces
        // are numbered across rows, pictures included.
        for (const TFileira& fileira : diagrama.Fileiras) {
            EXPECT_EQ(fileira.Topo, altura) << c.nome;
            altura += fileira.Altura;
            for (const TPeca& peca : fileira.Pecas)
                EXPECT_EQ(peca.Palavra, palavra++) << c.nome << " (pictures count as words)";
        }
        // The line's height is the sum of its rows' heights, and 0 when it has none.
        EXPECT_EQ(diagrama.Altura, altura) << c.nome;
    }
}

// AcertarCaixa takes the row that holds the point, or the nearest row when the point is above or
// below them all, then the nearest box in that row.
TEST(ChatViewDiagrama, AcertoPelaCaixaMaisProxima)
{
    // Row 0: boxes 1 and 2 with a gap between them; row 1: box 3.
    const std::vector<TCaixaChat> caixas = {
        {QRect(10, 0, 20, 20), 1}, {QRect(41, 0, 30, 20), 2}, {QRect(10, 20, 50, 20), 3}};
    struct Caso { QPoint ponto; qint64 chave; };
    // Gaps are measured from QRect's inclusive right edge, 29 for box 1. At x 35 both gaps are 6
    // and the earlier box wins; at x 36 they are 7 and 5.
    const Caso casos[] = {
        {{15, 5}, 1}, {{45, 19}, 2}, {{45, 20}, 3},
        {{36, 5}, 2},   // nearer to the right box
        {{35, 5}, 1},   // as near to both: the earlier box
        {{500, 5}, 2},  // the same row weighs more than any horizontal distance
        {{15, -50}, 1}, {{15, 100}, 3},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AcertarCaixa(caixas, c.ponto), c.chave) << c.ponto.x() << "," << c.ponto.y();
    // With no boxes the result is -1.
    EXPECT_EQ(AcertarCaixa({}, {5, 5}), -1);
}

// A key is the line times 100000 plus the piece. The piece is capped at 99999, so a key never
// reaches the next line's range.
TEST(ChatViewDiagrama, ChaveNaoInvadeALinhaSeguinte)
{
    EXPECT_EQ(ChaveChat(2, 5), 200005);
    EXPECT_EQ(ChaveChat(0, 150000), 99999);
}

// The fixture adds one picture each to the insignia and emote lists and shows a 645 by 495 view.
// The spacer list stays empty, so its index -1 only reserves room.
class ChatView : public ::testing::Test {
protected:
    void SetUp() override
    {
        Insignias.Adicionar(Quadrado(34, 12, Qt::darkYellow));
        Emotes.Adicionar(Quadrado(19, 19, QColor(255, 0, 255)));
        Vista.resize(645, 495);
        Vista.show();
    }

    /// One message the way the lobby writes it: insignia, spacer, name, separator, text.
    void Mensagem(const QString& nome, const QString& texto)
    {
        // true begins a new chat line, which is why each message starts with its insignia; the
        // later pieces pass false and join that line.
        Vista.AdicionarImagem(&Insignias, 0, true);
        Vista.AdicionarImagem(&Espacador, -1, false);
        // The name's leading blank and the separator's blanks become words of their own. That is
        // why "Ana" is piece 3 and the message text starts at piece 6.
        Vista.AdicionarTexto(QStringLiteral(" ") + nome, 1);
        Vista.AdicionarTexto(QStringLiteral(" > "), 6);
        Vista.AdicionarTexto(texto, 6);
    }

    void Mensagens(int quantas)
    {
        for (int n = 0; n < quantas; ++n)
            Mensagem(QStringLiteral("Ana"), QStringLiteral("linha %1").arg(n));
    }

    // Grabbing runs a full paint, which fills Caixas with the boxes the tests inspect.
    QImage Pintar() { return Vista.grab().toImage(); }

    /// Scrolls to the end without waiting for the frame.
    void RolarParaFim()
    {
        Vista.RolarParaFim();
        // Applies the pending layout and scroll at once, so Topo and the scroll bar can be read
        // right after.
        Vista.AtualizarAgora();
    }

    // Looks the key up among the boxes of the last paint, so the piece must be in view. A missing
    // key fails the test and returns the null point.
    QPoint CentroDe(qint64 chave) const
    {
        for (const TCaixaChat& caixa : Vista.Caixas())
            if (caixa.Chave == chave)
                return caixa.Retangulo.center();
        ADD_FAILURE() << "no box for key " << chave;
        return {};
    }

    // The left button is held during press and move and released on release. The event's own
    // button is left only on press and release, as Qt reports moves.
    void Mouse(QEvent::Type tipo, QPoint ponto)
    {
        const Qt::MouseButtons botoes = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton botao = tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent evento(tipo, ponto, Vista.mapToGlobal(ponto), botao, botoes, Qt::NoModifier);
        QCoreApplication::sendEvent(&Vista, &evento);
    }

    // Press on one piece, move to another and release there, so a selection spans from the first
    // to the second.
    void Arrastar(qint64 de, qint64 ate)
    {
        Mouse(QEvent::MouseButtonPress, CentroDe(de));
        Mouse(QEvent::MouseMove, CentroDe(ate));
        Mouse(QEvent::MouseButtonRelease, CentroDe(ate));
    }

    // A vertical-only wheel event at (100, 100); Qt counts 120 as one notch.
    void Roda(int delta)
    {
        QWheelEvent evento(QPointF(100, 100), Vista.mapToGlobal(QPointF(100, 100)), {}, {0, delta},
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&Vista, &evento);
    }

    TListaImagens Insignias{34, 12};
    TListaImagens Espacador{1, 19};
    TListaImagens Emotes{19, 19};
    TChatView Vista;
};

// Styles are clamped into 0 to 9: -3 and the int minimum become 0, and 12 becomes 9. The paint
// afterwards draws with every stored style.
TEST_F(ChatView, EstiloForaDaTabelaEhTrazidoParaDentro)
{
    struct Caso { int estilo; int guardado; };
    const Caso casos[] = {{-3, 0}, {12, 9}, {0, 0}, {9, 9}, {std::numeric_limits<int>::min(), 0}};
    for (const Caso& c : casos)
        Vista.AdicionarTexto(QStringLiteral("x"), c.estilo);
    ASSERT_EQ(Vista.Linhas().size(), 1u) << "text on an empty view starts the first line";
    for (size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(Vista.Linhas()[0][i].Estilo, casos[i].guardado) << casos[i].estilo;
    Pintar();
}

TEST_F(ChatView, NovaLinhaAlemDoLimiteDescartaAMaisAntigaEASelecao)
{
    // Exactly MaximoLinhas messages fill the view to its limit before a selection is made on the
    // last line.
    Mensagens(TChatView::MaximoLinhas);
    RolarParaFim();
    Pintar();
    const qint64 ultima = ChaveChat(TChatView::MaximoLinhas - 1, 0);
    // Pieces 5 and 6 of the last line: "> " and the first word of its text.
    Arrastar(ultima + 5, ultima + 6);
    ASSERT_NE(Vista.InicioSelecao(), -1);

    // One more line drops "linha 0" from the front, and the selection is cleared along with it.
    Mensagem(QStringLiteral("Beto"), QStringLiteral("nova"));
    ASSERT_EQ(Vista.Linhas().size(), size_t(TChatView::MaximoLinhas));
    // Segment 4 of each line is the message text, after the insignia, spacer, name and separator.
    EXPECT_EQ(Vista.Linhas().front()[4].Texto, "linha 1");
    EXPECT_EQ(Vista.Linhas().back()[4].Texto, "nova");
    EXPECT_EQ(Vista.InicioSelecao(), -1);
    EXPECT_EQ(Vista.FimSelecao(), -1);
    RolarParaFim();
    Pintar();
    ASSERT_FALSE(Vista.Caixas().empty());
    // Piece 6 of the newest line, counted as in the other messages.
    EXPECT_EQ(Vista.Caixas().back().Chave, ChaveChat(TChatView::MaximoLinhas - 1, 6)) << "the word \"nova\"";

    // Clearing empties the lines, scrolls to the top and hides the bar.
    Vista.Limpar();
    EXPECT_TRUE(Vista.Linhas().empty());
    EXPECT_EQ(Vista.Topo(), 0);
    EXPECT_FALSE(Vista.BarraVisivel());
    EXPECT_TRUE(Vista.Barra()->isHidden());
}

// Showing the bar narrows the text area, so wrapped lines need more rows. The scroll range must
// come from heights measured after that narrowing.
TEST_F(ChatView, BarraApareceERefazAQuebraNaMesmaAtualizacao)
{
    // Rows of the first line in the last paint, and how far right they reach.
    const auto fileirasDaPrimeira = [this] {
        std::set<int> topos;
        int direita = 0;
        for (const TCaixaChat& caixa : Vista.Caixas())
            if (caixa.Chave < ChaveChat(1, 0)) {
                topos.insert(caixa.Retangulo.top());
                direita = std::max(direita, caixa.Retangulo.left() + caixa.Retangulo.width());
            }
        return std::pair{int(topos.size()), direita};
    };
    // Narrow words fill each row to within a few pixels of the limit.
    Vista.AdicionarTexto(QStringLiteral("i ").repeated(1000), 6);
    RolarParaFim();
    Pintar();
    ASSERT_FALSE(Vista.BarraVisivel());
    const auto [fileirasLargas, direitaLarga] = fileirasDaPrimeira();

    Mensagens(40);
    RolarParaFim();
    EXPECT_TRUE(Vista.BarraVisivel());
    EXPECT_FALSE(Vista.Barra()->isHidden());
    Pintar();
    // At the bottom the last row ends 2 pixels above the edge only if the height was measured
    // with the narrower area.
    int fundo = 0;
    for (const TCaixaChat& caixa : Vista.Caixas())
        fundo = std::max(fundo, caixa.Retangulo.top() + caixa.Retangulo.height());
    EXPECT_EQ(fundo, Vista.height() - TChatView::EspacoEntreLinhas);

    Vista.Barra()->setValue(0);
    EXPECT_EQ(Vista.Topo(), 0);
    Pintar();
    const auto [fileirasEstreitas, direitaEstreita] = fileirasDaPrimeira();
    // The text limit once the bar shows: the view width less the bar width and the right margin.
    const int limiteEstreito = Vista.width() - Vista.Barra()->width() - TChatView::MargemDireita;
    // Before the bar, the first line ran past that limit; after it, the line stays inside and
    // takes more rows.
    EXPECT_GT(direitaLarga, limiteEstreito);
    EXPECT_LE(direitaEstreita, limiteEstreito);
    ASSERT_GT(fileirasEstreitas, fileirasLargas) << "the long line must need one more row when narrower";
}

// The wheel scrolls 60 pixels per 120 of delta, clamped to the top and the end.
TEST_F(ChatView, RodaRolaSessentaPixelsPorDenteSemPassarDasPontas)
{
    Mensagens(3);
    RolarParaFim();
    Roda(-120);
    // Three lines fit without a bar, so the wheel changes nothing.
    EXPECT_EQ(Vista.Topo(), 0) << "without a scroll bar nothing moves";

    Mensagens(60);
    RolarParaFim();
    const int fim = Vista.Topo();
    ASSERT_GT(fim, 200);
    struct Passo { int delta; int topo; };
    // Trace from the end. -120 cannot go lower, 120 goes up 60, and 240 goes up another 120 to fim
    // - 180. -1200 clamps at fim, and 30 moves 15. A huge delta clamps at 0, and from 0, -120 goes
    // down to 60.
    const Passo passos[] = {
        {-120, fim}, {120, fim - 60}, {240, fim - 180}, {-120, fim - 120}, {-1200, fim},
        {30, fim - 15}, {-30, fim}, {1000000, 0}, {120, 0}, {-120, 60},
    };
    for (const Passo& p : passos) {
        Roda(p.delta);
        EXPECT_EQ(Vista.Topo(), p.topo) << "delta " << p.delta;
    }
}

TEST_F(ChatView, ArrastoCopiaAsPalavrasEntreLinhasComCRLFSemFiguras)
{
    Mensagem(QStringLiteral("Ana"), QStringLiteral("bom dia a to\u0081dos"));
    Vista.AdicionarImagem(&Insignias, 0, true);
    Vista.AdicionarImagem(&Espacador, -1, false);
    Vista.AdicionarTexto(QStringLiteral(" Beto"), 1);
    Vista.AdicionarTexto(QStringLiteral(" > "), 6);
    Vista.AdicionarTexto(QStringLiteral("oi "), 6);
    // The emote sits between "oi " and " tudo" and adds no character to the copy, so their two
    // blanks meet.
    Vista.AdicionarImagem(&Emotes, 0, false);
    Vista.AdicionarTexto(QStringLiteral(" tudo bem"), 6);
    RolarParaFim();
    Pintar();

    // Line 0: insignia 0, spacer 1, " " 2, "Ana" 3, " " 4, "> " 5, "bom " 6, "dia " 7 ...
    // Line 1: ... "oi " 6, emote 7, " " 8, "tudo " 9, "bem" 10.
    const qint64 dia = ChaveChat(0, 7);
    const qint64 tudo = ChaveChat(1, 9);
    const QString esperado = QStringLiteral("dia a todos\r\nBeto > oi  tudo");
    // Dragging backwards copies the same text, and the selection start stays where the press was.
    for (const auto& [de, ate] : {std::pair{dia, tudo}, std::pair{tudo, dia}}) {
        QGuiApplication::clipboard()->clear();
        Arrastar(de, ate);
        EXPECT_EQ(Vista.TextoSelecionado(), esperado);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), esperado);
        EXPECT_EQ(Vista.InicioSelecao(), de) << "the selection stays shown";
    }

    // A plain click ends the selection and copies nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("antes"));
    // The clipboard was preset to "antes", so its text afterwards shows whether the click copied
    // anything.
    Mouse(QEvent::MouseButtonPress, CentroDe(dia));
    Mouse(QEvent::MouseButtonRelease, CentroDe(dia));
    EXPECT_EQ(Vista.InicioSelecao(), -1);
    EXPECT_EQ(Vista.TextoSelecionado(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "antes");
}

// While the button is held, a move above or below the view scrolls 16 pixels, one step per move
// event.
TEST_F(ChatView, ArrastarForaDaVistaRolaDezesseisPixelsPorMovimento)
{
    Mensagens(60);
    RolarParaFim();
    Pintar();
    const int fim = Vista.Topo();
    // The press lands on the last line's text, so the drag starts at the end of the history.
    const QPoint inicio = CentroDe(ChaveChat(59, 6));
    Mouse(QEvent::MouseButtonPress, inicio);
    struct Passo { int y; int topo; };
    // Trace: each move above scrolls up 16 whatever the distance, and a move inside the view does
    // nothing. Moves below scroll back down 16 each and stop at fim.
    const Passo passos[] = {
        {-5, fim - 16}, {-40, fim - 32}, {200, fim - 32}, {Vista.height() + 1, fim - 16},
        {Vista.height() + 1, fim}, {Vista.height() + 1, fim},
    };
    for (const Passo& p : passos) {
        Mouse(QEvent::MouseMove, {inicio.x(), p.y});
        EXPECT_EQ(Vista.Topo(), p.topo) << "y " << p.y;
    }
    Mouse(QEvent::MouseButtonRelease, {inicio.x(), Vista.height() + 1});
    // Releasing outside the view still leaves a selection.
    EXPECT_NE(Vista.InicioSelecao(), -1);
}

// Index 99 is past the one emote and -1 is negative; both keep a 19 by 19 place but draw nothing.
TEST_F(ChatView, FiguraForaDaListaGuardaOLugarSemDesenhar)
{
    Vista.AdicionarImagem(&Emotes, 99, true);
    Vista.AdicionarImagem(&Emotes, -1, false);
    Vista.AdicionarImagem(&Emotes, 0, false);
    RolarParaFim();
    const QImage imagem = Pintar();
    ASSERT_EQ(Vista.Caixas().size(), 3u);
    const QRgb fundo = Vista.palette().color(QPalette::Base).rgb();
    const QRgb emote = QColor(255, 0, 255).rgb();
    const QRgb esperadas[] = {fundo, fundo, emote};
    for (size_t i = 0; i < 3; ++i) {
        const QRect caixa = Vista.Caixas()[i].Retangulo;
        // The boxes sit side by side from x 10, each 19 pixels after the last, at y 2.
        EXPECT_EQ(caixa, QRect(10 + 19 * int(i), 2, 19, 19)) << i;
        EXPECT_EQ(imagem.pixel(caixa.center()), esperadas[i]) << i;
    }
}

// Text added to the last line after a paint is laid out on the next paint.
TEST_F(ChatView, TrechoAcrescentadoDepoisDaPinturaAparece)
{
    Mensagem(QStringLiteral("Ana"), QStringLiteral("oi"));
    RolarParaFim();
    Pintar();
    const size_t antes = Vista.Caixas().size();
    Vista.AdicionarTexto(QStringLiteral(" tudo bem"), 6);
    Vista.update();
    Pintar();
    // " tudo bem" adds three pieces, " ", "tudo " and "bem", numbered on from those already
    // painted, so the last is antes + 2.
    ASSERT_EQ(Vista.Caixas().size(), antes + 3);
    EXPECT_EQ(Vista.Caixas().back().Chave, ChaveChat(0, antes + 2));
}
