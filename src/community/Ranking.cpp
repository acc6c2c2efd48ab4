// The ranking windows: the top ten and the duel ranking.
#include "community/Ranking.h"

#include "app/Envio.h"
#include "app/Janelas.h"
#include "app/ListaImagens.h"
#include "app/Recursos.h"
#include "app/Sessao.h"
#include "app/Texto.h"
#include "community/Gradua.h"
#include "community/Listas.h"
#include "lobby/ChatMetal.h"

#include <QBitmap>
#include <QHeaderView>
#include <QPainter>
#include <QShowEvent>

namespace {

// The frame both ranking windows share: the Botoes::Fechar buttons plus staying above other
// windows.
constexpr auto Moldura = Botoes::Fechar | Qt::WindowStaysOnTopHint;

/// The title pictures of the duel ranking.
const TListaImagens& FigurasDeTitulo()
{
    // A function-local static, so the 25×25 title pictures are loaded on the first call only and
    // every later row reuses the same list.
    static const TListaImagens lista = CarregarListaDeFiguras(25, 25, Recursos::TitulosDuelo, Recursos::TituloDuelo);
    return lista;
}

} // namespace

// ---- duels ----

TFrRanking2::TFrRanking2()
    : TFormulario(QStringLiteral("TFrRanking2"), QStringLiteral("Ranking Duelos"), 640, 480, Moldura)
{
    // Image1 covers the whole 640×480 client area as the background; FormShow loads its picture
    // again on each show.
    Image1 = new TImagem(this, QStringLiteral("Image1"), QRect(0, 0, 640, 480));
    imVoltar = CriarBotao(this, "TFrRanking2", "imVoltar", {459, 9, 78, 49}, QStringLiteral("Voltar para o chat"));
    // The back button only closes the window; nothing else is reset here.
    connect(imVoltar, &TImagem::Clique, this, &QWidget::close);
    RankJog = CriarListaRelatorio(this, QStringLiteral("RankJog"), {12, 105, 615, 297},
        FontePontos(QStringLiteral("Verdana"), 12, true), Qt::yellow);
    RankJog->setHeaderLabels({QStringLiteral("Rank"), QStringLiteral("Jogador"), QStringLiteral("Titulo"), QStringLiteral("Pontos")});
    // The four widths add up to 588 pixels, which fits inside the list's 615.
    const int larguras[] = {83, 200, 215, 90};
    for (int c = 0; c < 4; ++c)
        RankJog->setColumnWidth(c, larguras[c]);
    // Only the points column is right-aligned: in the header here, and in each row by
    // AdicionarLinhaDuelo.
    RankJog->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    // Matches the 25×25 size of the pictures in FigurasDeTitulo, so the icons are not scaled.
    RankJog->setIconSize(QSize(25, 25));
}

void TFrRanking2::showEvent(QShowEvent* evento)
{
    TFormulario::showEvent(evento);
    // Spontaneous show events come from the window system, such as restoring a minimized window.
    // Only a show the application asks for reloads the list, so restoring keeps the rows already
    // shown.
    if (!evento->spontaneous())
        FormShow();
}

void TFrRanking2::FormShow()
{
    Image1->Carregar(QString::fromLatin1(Recursos::FundoRankingDuelos));
    // Emptied before the request is sent, so rows from an earlier show don't stay above the new
    // ones.
    RankJog->clear();
    EnviarMensagem(QStringLiteral("Ranki2"));
}

void TFrRanking2::AdicionarLinhaDuelo(const QString& f1, const QString& f2, const QString& f3, const QString& f4,
    const QString& f5)
{
    // The field is one-based and the list is zero-based: f3 "3" gives picture 2. An empty or
    // non-numeric f3 counts as 1, so it gives picture 0.
    const int figura = InteiroOpcional(f3).value_or(1) - 1;
    // The fields are reordered into the screen's columns (rank, player, title, points). f1 gets a
    // degree sign, so "5" becomes "5°". A new child of RankJog goes to the end, so rows keep the
    // order of the calls.
    auto* item = new QTreeWidgetItem(RankJog, {f1 + QStringLiteral("°"), f4, f5, f2});
    // The zero-based picture index is also kept in column 0's user data, where it can be read back
    // from the item.
    item->setData(0, Qt::UserRole, figura);
    item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    // A title outside the list shows no picture.
    item->setIcon(0, QIcon(FiguraComposta({{&FigurasDeTitulo(), figura}})));
}

// ---- top ten ----

TFrRanking::TFrRanking()
    : TFormulario(QStringLiteral("TFrRanking"), QStringLiteral("Ranking"), 721, 641, Moldura)
{
    setFont(FontePontos(QStringLiteral("Verdana"), 8));
    setStyleSheet(QStringLiteral("TFrRanking { background: black; }"));
    // Without WA_StyledBackground, a QWidget subclass doesn't paint the style sheet's background,
    // and the black would not show.
    setAttribute(Qt::WA_StyledBackground);
    // The 721×153 banner across the top. unsetCursor drops any cursor set on the widget, so it
    // shows the parent's cursor.
    Image4 = CriarBotao(this, "TFrRanking", "Image4", {0, 0, 721, 153}, {});
    Image4->unsetCursor();
    Label3 = CriarRotulo(this, QStringLiteral("Label3"), {76, 157, 543, 45}, QStringLiteral("Os 10 Melhores Combatentes"),
        FontePontos(QStringLiteral("Tahoma"), 28, true), Qt::white);
    Label3->setAlignment(Qt::AlignCenter);

    // Medals for the first three places, numbers for the others.
    const int medalhasY[] = {230, 310, 390};
    // The medals Image1..Image3 sit at x 48 and y 230, 310 and 390. No pointer to them is kept.
    for (int lugar = 1; lugar <= 3; ++lugar) {
        const QByteArray nome = "Image" + QByteArray::number(lugar);
        CriarBotao(this, "TFrRanking", nome.constData(), {48, medalhasY[lugar - 1], 30, 50}, {})->unsetCursor();
    }
    const QFont tahoma18 = FontePontos(QStringLiteral("Tahoma"), 18, true);
    for (int lugar = 4; lugar <= 10; ++lugar) {
        // Places 4 and 5 go in the left column under the medals (y 487 and 567). Places 6 to 10 go
        // in the right column from y 247, 80 apart, so 10 lands at 567.
        const QPoint onde = lugar <= 5 ? QPoint(47, 487 + (lugar - 4) * 80) : QPoint(392, 247 + (lugar - 6) * 80);
        QLabel* numero = CriarRotulo(this, QStringLiteral("Lugar") + FormatarDigitos(lugar, 2), {onde, QSize(32, 32)},
            FormatarDigitos(lugar, 2), tahoma18, Qt::white);
        numero->setAlignment(Qt::AlignCenter);
    }

    const QFont tahoma14 = FontePontos(QStringLiteral("Tahoma"), 14, true);
    const QFont tahoma10 = FontePontos(QStringLiteral("Tahoma"), 10, true);
    for (int n = 1; n <= 10; ++n) {
        // Positions 1..5 make the left column and 6..10 the right one, shifted 345 pixels. Each
        // row is 80 pixels below the one before: n = 7 gives dx 345 and dy 80.
        const int dx = n <= 5 ? 0 : 345;
        const int dy = ((n - 1) % 5) * 80;
        const QColor cor = n == 1 ? Qt::yellow : Qt::white;
        const QString sufixo = QString::number(n);
        TPosicao& p = FPosicoes[size_t(n - 1)];
        // The labels start at zero size; MostrarPosicao's adjustSize calls grow them to fit their
        // text.
        p.Nome = CriarRotulo(this, QStringLiteral("Nome") + sufixo, {94 + dx, 225 + dy, 0, 0}, {}, tahoma14, cor);
        p.pat = new TImagem(this, QStringLiteral("pat") + sufixo, {82 + dx, 250 + dy, 69, 25});
        // The ranks table has no button of its own: a rank picture opens it.
        p.pat->DefinirMaozinha(true);
        p.pat->setToolTip(QStringLiteral("Clique para ver todas as patentes e os seus pontos"));
        // Every rank picture opens the same FrGradua window; the lambda captures nothing.
        connect(p.pat, &TImagem::Clique, this, [] { FrGradua->show(); });
        p.Grau = CriarRotulo(this, QStringLiteral("Grau") + sufixo, {162 + dx, 250 + dy, 0, 0}, {}, tahoma10, cor);
        // The object names differ in case between columns: "pontos1".."pontos5" and
        // "Pontos6".."Pontos10".
        p.pontos = CriarRotulo(this, (n <= 5 ? QStringLiteral("pontos") : QStringLiteral("Pontos")) + sufixo,
            {162 + dx, 262 + dy, 0, 0}, {}, tahoma10, cor);
    }
}

void TFrRanking::MostrarPosicao(int n, int patente, const QString& pontos, const QString& nome)
{
    // Returns before FPosicoes is indexed; it holds exactly ten entries.
    if (n < 1 || n > 10)
        return;
    const TPosicao& p = FPosicoes[size_t(n - 1)];
    // adjustSize comes after each setText, because the labels were made with zero size and must
    // grow to their new text.
    p.pontos->setText(pontos);
    p.pontos->adjustSize();
    p.Grau->setText(NomePatente(patente));
    p.Grau->adjustSize();
    p.Nome->setText(nome);
    p.Nome->adjustSize();
    // The lobby's rank picture on magenta, the magenta then made transparent; a rank outside the
    // list shows nothing.
    const TListaImagens& patentes = FrChat->Patentes;
    // The pixmap is filled with magenta before anything is drawn. If patente is outside
    // 1..NumeroPatentes nothing is drawn, every pixel is masked, and the picture is fully
    // transparent.
    QPixmap figura(patentes.Largura(), patentes.Altura());
    figura.fill(QColor(255, 0, 255));
    QPainter pintor(&figura);
    if (patente >= 1 && patente <= NumeroPatentes)
        patentes.Desenhar(pintor, 0, 0, patente);
    pintor.end();
    // MaskInColor masks every pixel that is exactly this magenta, including any such pixel inside
    // the rank picture itself.
    figura.setMask(figura.createMaskFromColor(QColor(255, 0, 255), Qt::MaskInColor));
    p.pat->DefinirFigura(figura);
    // Resized to the picture so the clickable area that opens FrGradua matches what is drawn.
    p.pat->resize(figura.size());
}
