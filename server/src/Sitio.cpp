// The web pages of the login web port: the radio page, the advertisements, the toolbar's pages.
#include "Sitio.h"

#include "Http.h"
#include "Transmissao.h"

#include "app/Sessao.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Colours of the game's windows: night brown, parchment and gold.
const char* const Estilo = R"(
body { margin: 0; background: #1d150c; color: #f3e6c4; font-family: "DejaVu Sans", Tahoma, sans-serif; }
a { color: #e0a526; }
h1, h2 { color: #e0a526; font-weight: bold; }
.pagina { max-width: 760px; margin: 0 auto; padding: 16px 24px 32px; line-height: 1.45; }
.pagina h1 { border-bottom: 1px solid #5a4a2a; padding-bottom: 6px; }
table { border-collapse: collapse; width: 100%; }
td, th { border-bottom: 1px solid #3a2c18; padding: 4px 8px; text-align: left; }
th { color: #e0a526; }
.nota { color: #c8b894; font-size: 90%; }
)";

// Wraps a body into a complete 200 answer. Only the title is escaped here; `corpo` and `cabeca`
// are inserted verbatim, so callers must escape any request text they put into them. A page's own
// `cabeca` is placed before the shared Estilo sheet.
QByteArray Html(const QString& titulo, const QString& corpo, const QString& cabeca = {})
{
    // All four placeholders are filled by one arg() call. Text that already went in, such as a
    // title containing "%2", is therefore not substituted again.
    const QString pagina = QStringLiteral("<!DOCTYPE html>\n<html lang=\"pt-BR\"><head><meta charset=\"utf-8\">"
                                          "<title>%1</title>%2<style>%3</style></head><body>%4</body></html>\n")
                               .arg(EscaparHtml(titulo), cabeca, QString::fromUtf8(Estilo), corpo);
    return RespostaHttp("200 OK", "text/html; charset=utf-8", pagina.toUtf8());
}

// Builds the full-size toolbar pages. The title appears both as the window title, with " - Velmor"
// appended, and as the page heading.
QByteArray Documento(const QString& titulo, const QString& conteudo)
{
    // `conteudo` goes in unescaped because it is the page's own markup.
    return Html(titulo + QStringLiteral(" - Velmor"),
        QStringLiteral("<div class=\"pagina\"><h1>%1</h1>%2</div>").arg(EscaparHtml(titulo), conteudo));
}

// ---- the radio page (489 x 86 in the lobby) ----

QByteArray PaginaRadio(const QByteArray& caminho, const TTransmissao& radio)
{
    // Only the first 20 characters of the "nick" query parameter are kept. With no parameter, the
    // greeting omits the name.
    const QString nick = ParametroDaConsulta(caminho, "nick").value_or(QString()).left(20);
    // The nick is escaped because it comes straight from the request's query string.
    const QString saudacao = nick.isEmpty() ? QStringLiteral("Bom jogo!") : QStringLiteral("Bom jogo, %1!").arg(EscaparHtml(nick));
    const QString estilo = QStringLiteral(
        "<style>body{margin:0;overflow:hidden;background:#120d07;}"
        ".r{height:80px;margin:3px;border:1px solid #5a4a2a;border-radius:5px;padding:6px 10px;box-sizing:border-box;"
        "background:linear-gradient(#2a1e10,#120d07);}"
        ".t{color:#e0a526;font-weight:bold;font-size:13px;}.f{font-size:16px;font-weight:bold;margin:3px 0;white-space:nowrap;"
        "overflow:hidden;text-overflow:ellipsis;}.p{font-size:11px;color:#c8b894;}</style>");
    // When off the air, the page still answers 200, with a notice and no refresh tag, so it does
    // not keep reloading itself.
    if (!radio.NoAr())
        return Html(QStringLiteral("Rádio Velmor"),
            QStringLiteral("<div class=\"r\"><div class=\"t\">Rádio Velmor</div><div class=\"f\">Fora do ar</div>"
                           "<div class=\"p\">A música volta logo. %1</div></div>").arg(saudacao),
            estilo);
    // An empty title, from a missing track list or a blank title in it, falls back to a generic
    // name.
    const QString atual = radio.FaixaAtual().isEmpty() ? QStringLiteral("Música do Velmor") : radio.FaixaAtual();
    const QString proxima = radio.ProximaFaixa();
    // The page asks again when the track changes, so it always names what is playing.
    const int recarga = std::clamp(int(std::ceil(radio.SegundosAteATroca())) + 1, 2, 600);
    // The refresh delay above is ceil(seconds left) plus 1, clamped to 2..600. For example, 37.2 s
    // left gives 39, and 0 s left gives 2. The "A seguir" part is left out when it would repeat
    // the current title, as happens with a one-track list.
    return Html(QStringLiteral("Rádio Velmor"),
        QStringLiteral("<div class=\"r\"><div class=\"t\">&#9835; Rádio Velmor &middot; tocando agora</div>"
                       "<div class=\"f\">%1</div><div class=\"p\">%2%3</div></div>")
            .arg(EscaparHtml(atual),
                proxima.isEmpty() || proxima == atual ? QString() : QStringLiteral("A seguir: %1 &middot; ").arg(EscaparHtml(proxima)),
                saudacao),
        QStringLiteral("<meta http-equiv=\"refresh\" content=\"%1\">").arg(recarga) + estilo);
}

// ---- the advertisements (694 x 95 in the preparation room) ----

struct TPatrocinador {
    // The three texts are UTF-8 literals, converted with fromUtf8 when the page is built.
    const char* Nome;
    const char* Chamada;
    const char* Convite;
};

// Advertisement numbers cycle through this table, so its size only decides how often a sponsor
// repeats.
constexpr TPatrocinador Patrocinadores[] = {
    {"Forja do Ferreiro Anão", "Armaduras sob medida para todos os seis exércitos.", "Encomende a sua"},
    {"Cartografia Rosa dos Ventos", "Mapas dos 42 territórios em pergaminho legítimo.", "Veja o catálogo"},
    {"Estalagem do Dado Dourado", "Hidromel gelado e mesas livres depois de cada batalha.", "Reserve uma mesa"},
    {"Escola de Estratégia Velmor", "Aprenda a defender a Oceania como um general.", "Conheça os cursos"},
    {"Estrebaria Vento Leste", "Cavalos rápidos para mover exércitos na última hora.", "Escolha o seu"},
};

/// The page number of "adsense_sN.php", N in 0..99 written without extra zeros.
std::optional<int> NumeroAnuncio(const QByteArray& arquivo)
{
    // The pattern accepts 0 and 1..99 with no leading zero. "adsense_s7.php" gives 7, while
    // "adsense_s07.php" and "adsense_s100.php" give nullopt. The expression is static, so it is
    // compiled only once.
    static const QRegularExpression Forma(QStringLiteral("^adsense_s(0|[1-9][0-9]?)\\.php$"));
    // fromLatin1 turns each byte into one character, so a request with non-ASCII bytes simply
    // fails the match.
    const QRegularExpressionMatch achado = Forma.match(QString::fromLatin1(arquivo));
    return achado.hasMatch() ? std::optional<int>(achado.captured(1).toInt()) : std::nullopt;
}

// With `exibir` false this returns the loading page; with `exibir` true it returns the
// advertisement itself.
QByteArray PaginaAnuncio(int numero, bool exibir)
{
    const QString estilo = QStringLiteral(
        "<style>body{margin:0;overflow:hidden;background:#101010;}"
        ".a{height:89px;margin:3px;border:1px solid #5a4a2a;border-radius:5px;box-sizing:border-box;display:flex;"
        "align-items:center;gap:18px;padding:0 18px;background:linear-gradient(90deg,#3a2812,#1d150c 70%);}"
        ".s{font-size:38px;color:#e0a526;}.n{font-size:18px;font-weight:bold;color:#e0a526;}"
        ".c{font-size:12px;white-space:nowrap;overflow:hidden;text-overflow:ellipsis;max-width:440px;}"
        ".b{margin-left:auto;padding:8px 14px;border:1px solid #e0a526;border-radius:4px;background:#553a14;"
        "color:#f3e6c4;text-decoration:none;font-weight:bold;white-space:nowrap;}"
        ".e{color:#c8b894;font-size:12px;padding:34px 18px;}</style>");
    // About 150 ms after load, the script replaces the current history entry with the same path
    // plus ?exibir=1. That second request takes the branch below.
    if (!exibir) {
        // Advertisements arrive in two steps, as the networks serve them: this stand-in page,
        // then the advertisement itself.
        const QString corpo = QStringLiteral(
            "<div class=\"e\">Carregando anúncio...</div>"
            "<script>window.addEventListener('load', function () {"
            " setTimeout(function () { location.replace(location.pathname + '?exibir=1'); }, 150); });</script>");
        return Html(QStringLiteral("Anúncio"), corpo, estilo);
    }
    // The sponsor index is the number modulo the table size. With 5 sponsors, advertisements 7 and
    // 12 both show index 2, the third entry.
    const TPatrocinador& p = Patrocinadores[size_t(numero) % std::size(Patrocinadores)];
    // The sponsor texts are fixed literals, so they go in unescaped. The button links to the forum
    // page that ResponderPagina serves.
    const QString corpo = QStringLiteral(
        "<div class=\"a\"><div class=\"s\">&#9876;</div><div><div class=\"n\">%1</div><div class=\"c\">%2</div>"
        "<div class=\"c\" style=\"color:#c8b894\">Anúncio %3 &middot; Benção a Ares: +25% na vitória</div></div>"
        "<a class=\"b\" id=\"anuncio\" href=\"/forum\" target=\"_blank\">%4 &raquo;</a></div>")
                              .arg(QString::fromUtf8(p.Nome), QString::fromUtf8(p.Chamada))
                              .arg(numero)
                              .arg(QString::fromUtf8(p.Convite));
    return Html(QStringLiteral("Anúncio"), corpo, estilo);
}

// ---- the toolbar's pages ----

QByteArray PaginaTutorial()
{
    // Fixed text; Documento adds the heading and the page layout.
    return Documento(QStringLiteral("Tutorial"), QStringLiteral(R"(
<p>Bem-vindo ao Velmor! Em poucos minutos você estará conquistando continentes. Este passo a passo
acompanha uma partida do começo ao fim.</p>
<h2>1. O lobby</h2>
<p>Depois do login você chega ao lobby <b>Ziderad Ovarize</b>. À esquerda fica o chat público; à direita,
a lista de jogadores on-line e, abaixo, os jogos em andamento. Para falar em particular, dê um duplo
clique no nome de um jogador ou escreva o nick no campo <i>Privativo</i>.</p>
<h2>2. Criar ou entrar em um jogo</h2>
<p>Escreva um nome no campo do jogo (e, se quiser, uma senha de quatro letras) e clique em
<i>Criar Jogo</i>. Para entrar em um jogo que já existe, escolha-o na lista e clique em <i>Entrar no Jogo</i>.
Quem caiu de uma partida volta com <i>Reentrar no Jogo</i>; quem só quer olhar usa <i>Assistir ao Jogo</i>.</p>
<h2>3. A sala de preparação</h2>
<p>Clique em um soldado para sentar com aquela cor. O criador escolhe o modo (Normal ou Duelos), cada
jogador clica em <i>Pronto</i> e o criador inicia a partida: são precisos pelo menos 3 jogadores
(2 nos duelos). A roleta decide quem começa. Enquanto espera, repare no anúncio no pé da sala:
abrir o anúncio pede a <b>Benção a Ares</b>, que vale 25% a mais de pontos se você vencer.</p>
<h2>4. O seu turno</h2>
<ol>
<li><b>Distribuir:</b> clique nos seus territórios para colocar os exércitos recebidos.</li>
<li><b>Atacar:</b> clique em um território seu com mais de um exército e depois em um vizinho inimigo.
Os dados são lançados; empate é do defensor.</li>
<li><b>Mover:</b> ao terminar os ataques, mova exércitos entre territórios seus vizinhos e passe a vez.</li>
</ol>
<p>Quem conquista ao menos um território no turno ganha uma carta. Três cartas do mesmo símbolo, ou de três
símbolos diferentes, valem exércitos na troca.</p>
<h2>5. Vencer</h2>
<p>Cada jogador recebe um objetivo secreto: clique na carta de objetivo, no painel à direita do mapa, para
lembrá-lo. O primeiro a cumpri-lo vence, e os pontos entram no ranking.</p>
<p class="nota">Dica: o botão <i>Opções</i> ajusta o volume da rádio e dos efeitos sonoros.</p>
)"));
}

QByteArray PaginaPatentes()
{
    // Builds one row per patent, from 1 to NumeroPatentes. Each name comes from NomePatente and is
    // escaped.
    QString linhas;
    for (int patente = 1; patente <= NumeroPatentes; ++patente)
        linhas += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(patente).arg(EscaparHtml(NomePatente(patente)));
    // The closing note uses the same constant as the loop, so the row count and the stated count
    // always agree.
    return Documento(QStringLiteral("Patentes"),
        QStringLiteral("<p>As patentes acompanham os pontos conquistados nas partidas: quanto mais vitórias, mais alto o "
                       "posto. A patente aparece ao lado do nick no lobby e no chat.</p>"
                       "<table><tr><th>Nº</th><th>Patente</th></tr>%1</table>"
                       "<p class=\"nota\">São %2 patentes, do recruta ao mais alto posto.</p>")
            .arg(linhas)
            .arg(NumeroPatentes));
}

QByteArray PaginaRegras()
{
    // Fixed text; nothing in it depends on the request.
    return Documento(QStringLiteral("Regras do jogo"), QStringLiteral(R"(
<h2>O tabuleiro</h2>
<p>O mapa tem 42 territórios em seis continentes: América do Norte, América do Sul, Europa, África,
Ásia e Oceania. De 2 a 6 jogadores comandam os exércitos Amarelo, Azul, Branco, Preto, Verde e Vermelho.
No início os territórios são sorteados entre os jogadores, com um exército em cada.</p>
<h2>Objetivos</h2>
<p>Cada jogador recebe um objetivo secreto: conquistar continentes, ocupar um número de territórios ou
destruir um exército. Vence quem cumprir o seu primeiro. Se o exército que você devia destruir for eliminado
por outro jogador, o objetivo passa a ser conquistar 24 territórios.</p>
<h2>O turno</h2>
<ol>
<li><b>Reforços:</b> no começo do turno você recebe a metade do número dos seus territórios (no mínimo 3),
mais o bônus de cada continente que domina por inteiro, e os exércitos das trocas de cartas.</li>
<li><b>Ataques:</b> de um território seu com pelo menos 2 exércitos você ataca um vizinho inimigo com até
3 dados (nunca mais que os exércitos menos um). O defensor lança até 3 dados. Os maiores dados são comparados
um a um; cada dado perdido custa um exército, e o empate favorece a defesa. Quem esvazia o território
inimigo o conquista e move para lá ao menos um exército.</li>
<li><b>Movimentos:</b> ao fim, mova exércitos entre territórios seus vizinhos; sempre fica ao menos um
exército em cada território.</li>
</ol>
<h2>Cartas e trocas</h2>
<p>Quem conquista ao menos um território no turno recebe uma carta (no máximo uma por turno). Três cartas
com o mesmo símbolo, ou com três símbolos diferentes (o coringa vale qualquer um), são trocadas por exércitos:
4, 6, 8, 10 e 12 nas cinco primeiras trocas da partida e, a partir daí, 5 a mais a cada troca. Com cinco
cartas na mão a troca é obrigatória.</p>
<h2>Tempo</h2>
<p>Cada jogada tem 90 segundos no relógio. Quem deixa o tempo acabar passa a vez.</p>
<h2>Pontuação</h2>
<p>O vencedor recebe 400, 600, 800 ou 1000 pontos em partidas de 3, 4, 5 ou 6 jogadores. Um jogador
destruído perde 100 pontos. Quem pediu a Benção a Ares na sala de preparação recebe 25% a mais.</p>
<h2>Boa conduta</h2>
<p>Uma conta por jogador; nada de ofensas, nomes vulgares, abuso dos sons, jogos combinados ou partidas
iniciadas antes de todos confirmarem. As punições vão de 24 a 96 horas e, depois, ficam a critério da
administração.</p>
)"));
}

QByteArray PaginaForum()
{
    // The topic entries are fixed literals, so they go into the table unescaped.
    struct TTopico {
        const char* Titulo;
        const char* Autor;
        int Respostas;
        const char* Trecho;
    };
    static constexpr TTopico Topicos[] = {
        {"Como segurar a Oceania até o fim da partida?", "Sargento", 14,
            "Três exércitos na entrada da Ásia bastam no começo; depois é só não deixar o vizinho crescer."},
        {"Vale a pena trocar cartas cedo?", "Tenente", 9,
            "Nas primeiras trocas o ganho é pequeno. Eu guardo até a quarta, a não ser que esteja apertado."},
        {"Benção a Ares: dica para quem está começando", "Cabo", 21,
            "Abra o anúncio da sala de preparação antes de iniciar: a benção dá 25% a mais na vitória."},
        {"Torneio de duelos no fim de semana", "Marechal", 32,
            "Inscrições abertas no lobby. Duelos 1x1 em melhor de três, chaves sorteadas no sábado."},
        {"Músicas da Rádio Velmor", "Novato", 6,
            "A Marcha dos Seis Exércitos é a melhor trilha para atacar a Europa."},
    };
    QString lista;
    // The three strings fill %1..%3 in one call, and the reply count fills %4 in a second call.
    // The excerpt sits under the title in the first cell, followed by the author and the reply
    // count.
    for (const TTopico& t : Topicos)
        lista += QStringLiteral("<tr><td><b>%1</b><br><span class=\"nota\">%2</span></td><td>%3</td><td>%4</td></tr>")
                     .arg(QString::fromUtf8(t.Titulo), QString::fromUtf8(t.Trecho), QString::fromUtf8(t.Autor))
                     .arg(t.Respostas);
    return Documento(QStringLiteral("Fórum do Velmor"),
        QStringLiteral("<p>O lugar para trocar estratégias, marcar partidas e conhecer os outros generais.</p>"
                       "<table><tr><th>Tópico</th><th>Autor</th><th>Respostas</th></tr>%1</table>"
                       "<p class=\"nota\">Para escrever no fórum, entre com o seu nick e senha do jogo.</p>")
            .arg(lista));
}

} // namespace

QString EscaparHtml(const QString& texto)
{
    // QString::toHtmlEscaped replaces <, >, & and double quotes with entities. Single quotes are
    // left as they are.
    return texto.toHtmlEscaped();
}

std::optional<QByteArray> ResponderPagina(const QByteArray& caminho, const TTransmissao& radio)
{
    // Routing looks only at the part before '?'. The full `caminho`, query included, is still
    // passed to the builders that read parameters.
    const qsizetype consulta = caminho.indexOf('?');
    const QByteArray pasta = consulta < 0 ? caminho : caminho.left(consulta);
    if (pasta == "/velmor/radio")
        return PaginaRadio(caminho, radio);
    // "/adsense/" is 9 bytes, so mid(9) leaves just the file name: "/adsense/adsense_s3.php" gives
    // "adsense_s3.php".
    if (pasta.startsWith("/adsense/")) {
        const std::optional<int> numero = NumeroAnuncio(pasta.mid(9));
        if (!numero)
            return std::nullopt;
        // Only exibir=1 exactly selects the advertisement. Any other value, or no value, gives the
        // loading page.
        return PaginaAnuncio(*numero, ParametroDaConsulta(caminho, "exibir") == QLatin1String("1"));
    }
    using TGerador = QByteArray (*)();
    // Paths must match exactly. "/forum/" or "/janela/regras/x" gives nullopt, which the login
    // server answers with 404.
    static const std::pair<const char*, TGerador> Paginas[] = {
        {"/janela/tutorial", PaginaTutorial},
        {"/janela/patentes", PaginaPatentes},
        {"/janela/regras", PaginaRegras},
        {"/forum", PaginaForum},
    };
    for (const auto& [nome, gerar] : Paginas)
        if (pasta == nome)
            return gerar();
    // nullopt means no page has this path; it does not signal a failure to build one.
    return std::nullopt;
}
