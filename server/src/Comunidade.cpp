// The game port's community requests.
#include "Comunidade.h"

#include "Lobby.h"
#include "Patente.h"
#include "Validacao.h"
#include "app/Texto.h"

#include <QLoggingCategory>
#include <QRandomGenerator>

#include <algorithm>

// Log category for mission completions and country membership changes.
Q_LOGGING_CATEGORY(lcComunidade, "velmor.comunidade")

namespace {

// How many lines the duel ranking sends; the points and honour rankings ask for 10.
constexpr int LinhasRankingDuelos = 30;
// Cap on one friend list: AmiPan counts the stored friends before adding, so with 50 stored the
// 51st is refused.
constexpr int AmigosMaximos = 50;

// Briefings travel as one comma-separated field: they hold no comma.
constexpr TMissao MissoesFaceis[] = {
    {"FSNN30?0000", "Jogue uma partida de pelo menos 3 jogadores até o fim."},
    {"FSNN05?0000", "Termine uma partida dominando toda a América do Sul."},
    {"FSNN06?0000", "Termine uma partida dominando toda a Oceania."},
    {"FSNN00?0900", "Termine uma partida ocupando o Brasil."},
};
// In each catalogue, every pattern's first letter is the table's difficulty letter, which
// Dificuldade maps to an index: F 0, M 1, D 2.
constexpr TMissao MissoesMedias[] = {
    {"MSSN40?0000", "Elimine um exército na sua vez numa partida de pelo menos 4 jogadores e jogue até o fim."},
    {"MSNN02?0000", "Termine uma partida dominando toda a África."},
    {"MSNN03?0000", "Termine uma partida dominando toda a Europa."},
    {"MSNS30?0000", "Vença uma partida de pelo menos 3 jogadores."},
};
constexpr TMissao MissoesDificeis[] = {
    {"DSNS50?0000", "Vença uma partida de pelo menos 5 jogadores."},
    {"DSNS01?0000", "Vença uma partida dominando toda a Ásia."},
    {"DSSS40?0000", "Vença uma partida de pelo menos 4 jogadores eliminando um exército na sua vez."},
    {"DSNS04?0000", "Vença uma partida dominando toda a América do Norte."},
};

// Indexed by that difficulty: an F mission names the 3rd class, a D mission the 1st.
const char* const ClassesDeMedalha[] = {"3a Classe", "2a Classe", "1a Classe"};

/// The duel titles by the victories they need, lowest first; the title picture is its index + 1.
constexpr struct {
    // Minimum victories for the title; TituloDuelo needs the thresholds in rising order.
    int Vitorias;
    const char* Nome;
} TitulosDuelo[] = {
    {0, "Aprendiz de Duelo"}, {1, "Duelista"}, {3, "Duelista Veterano"}, {5, "Espadachim"}, {10, "Gladiador"},
    {20, "Campeão da Arena"}, {35, "Mestre de Duelos"}, {50, "Grão-Mestre"}, {75, "Lenda da Arena"},
    {100, "Senhor da Guerra"},
};

// Scans every entry and keeps the last one reached. With 12 victories the thresholds 0, 1, 3, 5
// and 10 are reached, so 4 (Gladiador) is returned. Any count below 1, negatives included, gives
// 0.
int TituloDuelo(int vitorias)
{
    int titulo = 0;
    for (int i = 0; i < int(std::size(TitulosDuelo)); ++i)
        if (vitorias >= TitulosDuelo[i].Vitorias)
            titulo = i;
    return titulo;
}

/// The difficulty of a mission: the first letter of its pattern, as an index 0..2 (-1 unknown).
int Dificuldade(const QString& padrao)
{
    // The index of the first letter in "FMD": "MSNN02?0000" gives 1, "DSNS50?0000" gives 2, and a
    // letter outside the three gives -1.
    return int(QStringLiteral("FMD").indexOf(padrao.left(1)));
}

// Searches the catalogue of the pattern's own first letter for the whole pattern. A pattern found
// in no catalogue gives an empty briefing, so the MisDat line ends with an empty field.
QString BriefingDe(const QString& padrao)
{
    for (const TMissao& m : MissoesDe(padrao.left(1)))
        if (padrao == QLatin1String(m.Padrao))
            return QString::fromUtf8(m.Briefing);
    return {};
}

/// A nick from the wire, as the database is asked for it.
QString NickPedido(const QString& campo)
{
    // Control characters go before trimming. The result is cut to 20 characters, so a longer name
    // is looked up by its first 20.
    return SemControles(campo).trimmed().left(20);
}

} // namespace

// The span views a static table. The match is exact: "f" or "FM" gets an empty span.
std::span<const TMissao> MissoesDe(const QString& dificuldade)
{
    if (dificuldade == QLatin1String("F"))
        return MissoesFaceis;
    if (dificuldade == QLatin1String("M"))
        return MissoesMedias;
    if (dificuldade == QLatin1String("D"))
        return MissoesDificeis;
    return {};
}

// The default draw is uniform in [0, quantas). FBanco takes the clock's current time, so FRelogio
// must be initialised before it; the declaration order FContas, FRelogio, FPresenca, FBanco gives
// that.
TComunidade::TComunidade(TBancoContas& contas, TRelogio relogio, TPresenca presenca)
    : Sortear([](int quantas) { return int(QRandomGenerator::global()->bounded(quantas)); })
    , FContas(contas)
    , FRelogio(std::move(relogio))
    , FPresenca(std::move(presenca))
    , FBanco(contas, FRelogio.Agora().toSecsSinceEpoch())
{
}

// A request from an account no longer in the database, or with a code not in the table, is dropped
// without any answer.
void TComunidade::Recebeu(qint64 conta, ICanal* canal, const TPedido& p)
{
    static const std::pair<const char*, TTratar> Tabela[] = {
        {"Rankin", &TComunidade::Rankin}, {"Ranki2", &TComunidade::Ranki2}, {"Missao", &TComunidade::Missao},
        {"AmiLis", &TComunidade::AmiLis}, {"AmiPan", &TComunidade::AmiPan}, {"LidLis", &TComunidade::LidLis},
        {"LidDet", &TComunidade::LidDet}, {"LidCon", &TComunidade::LidCon}, {"LidExp", &TComunidade::LidExp},
        {"LidCom", &TComunidade::LidCom}, {"LidAba", &TComunidade::LidAba}, {"LidAce", &TComunidade::LidAce},
        {"LidNeg", &TComunidade::LidNeg},
    };
    // Fresh from the database: another session or the rooms may have changed it.
    const std::optional<TConta> c = FContas.BuscarId(conta);
    if (!c)
        return;
    // Linear search over the 13 codes. The first match handles the request and nothing else runs.
    for (const auto& [codigo, tratar] : Tabela)
        if (p.Codigo == QLatin1String(codigo)) {
            (this->*tratar)(*c, canal, p);
            return;
        }
}

void TLobby::PedidoComunidade(TSessao& s, const TPedido& p)
{
    // Only the account id is passed; Recebeu reads the account row again.
    FComunidade->Recebeu(s.Conta->Id, s.Canal, p);
}

// Reaches online accounts only; offline ones are skipped silently. LinhasDeAviso may split the
// text, and each part goes out as its own numbered SrvMsg line.
void TComunidade::Avisar(qint64 conta, const QString& texto)
{
    if (ICanal* canal = FPresenca.Canal(conta))
        for (const QString& linha : LinhasDeAviso(texto))
            canal->Enviar(QStringLiteral("SrvMsg ") + linha);
}

// ---- rankings ----

void TComunidade::Rankin(const TConta&, ICanal* canal, const TPedido&)
{
    int posicao = 0;
    // Positions count from 1, in the database's order. Each line is the patent for the points, the
    // position and the points, with the nick after the trailing comma.
    for (const TLinhaRanking& l : FBanco.RankingPontos(10))
        canal->Enviar(QStringLiteral("Rankin %1,%2,%3,").arg(PatenteDosPontos(l.Valor)).arg(++posicao).arg(l.Valor) + l.Nick);
}

void TComunidade::Ranki2(const TConta&, ICanal* canal, const TPedido&)
{
    int posicao = 0;
    for (const TLinhaRanking& l : FBanco.RankingDuelos(LinhasRankingDuelos)) {
        // The number sent is the index + 1, matching the picture numbering. 12 victories send 5
        // and "Gladiador" after the nick.
        const int titulo = TituloDuelo(l.Vitorias);
        canal->Enviar(QStringLiteral("Ranki2 %1,%2,%3,").arg(++posicao).arg(l.Valor).arg(titulo + 1) + l.Nick + QLatin1Char(',')
            + QString::fromUtf8(TitulosDuelo[titulo].Nome));
    }
}

// ---- missions ----

void TComunidade::EnviarMissao(const TConta& c, ICanal* canal, const QString& info)
{
    const TMedalhas m = FBanco.Medalhas(c.Id);
    // Fields in order: honour, honour position, bronze, silver, gold, mission code, info,
    // briefing. The briefings hold no comma, so the field count holds for them.
    canal->Enviar(QStringLiteral("MisDat ") + QStringList{QString::number(m.Honra), QString::number(FBanco.PosicaoHonra(c.Id)),
        QString::number(m.Bronze), QString::number(m.Prata), QString::number(m.Ouro), c.Missao, info, BriefingDe(c.Missao)}
                                                  .join(QLatin1Char(',')));
}

void TComunidade::Missao(const TConta& c, ICanal* canal, const TPedido& p)
{
    // A copy, so the reply shows the mission as this request left it, without reading the database
    // again. Field 1 picks the action: S status, P pick, C cancel, F finish.
    TConta conta = c;
    const QString pedido = p.Campo(1);
    // Every answer carries the mission code: the client waits for it after asking ("?").
    if (pedido == QLatin1String("S")) {
        EnviarMissao(conta, canal, {});
        // Status also sends the honour top 10, positions from 1, after the MisDat line.
        int posicao = 0;
        for (const TLinhaRanking& l : FBanco.RankingHonra(10))
            canal->Enviar(QStringLiteral("Top10H %1,%2,").arg(++posicao).arg(l.Valor) + l.Nick);
    } else if (pedido == QLatin1String("P")) {
        // Field 2 is the difficulty letter. An unknown one is refused only after the check for a
        // mission in progress.
        const std::span<const TMissao> missoes = MissoesDe(p.Campo(2));
        if (!conta.Missao.isEmpty())
            return EnviarMissao(conta, canal, QStringLiteral("Você já tem uma missão em curso."));
        if (missoes.empty())
            return EnviarMissao(conta, canal, QStringLiteral("Escolha a dificuldade da missão."));
        // The clamp keeps a replaced Sortear inside the table: with 4 missions, 7 becomes 3 and -1
        // becomes 0.
        const TMissao& missao = missoes[size_t(std::clamp(Sortear(int(missoes.size())), 0, int(missoes.size()) - 1))];
        // Only games that end from now on count for it.
        if (!FBanco.DefinirMissao(conta.Id, QString::fromLatin1(missao.Padrao), FBanco.UltimaPartida()))
            return EnviarMissao(conta, canal, QStringLiteral("Não foi possível registrar a missão agora."));
        // The copy changes only after the store succeeded, so a failed store replies with no
        // mission.
        conta.Missao = QString::fromLatin1(missao.Padrao);
        EnviarMissao(conta, canal, QStringLiteral("Missão recebida. Boa sorte!"));
    } else if (pedido == QLatin1String("C")) {
        if (conta.Missao.isEmpty())
            return EnviarMissao(conta, canal, QStringLiteral("Não há missão para cancelar."));
        // Cancelling stores an empty pattern with 0 as its starting game.
        if (!FBanco.DefinirMissao(conta.Id, {}, 0))
            return EnviarMissao(conta, canal, QStringLiteral("Não foi possível cancelar a missão agora."));
        conta.Missao.clear();
        EnviarMissao(conta, canal, QStringLiteral("Missão cancelada."));
    } else if (pedido == QLatin1String("F")) {
        if (conta.Missao.isEmpty())
            return EnviarMissao(conta, canal, QStringLiteral("Não há missão em curso."));
        // The server's own records decide, not what the client believes.
        const int dificuldade = Dificuldade(conta.Missao);
        // Reads the games recorded after the mission's starting point and checks them against the
        // pattern. A pattern whose letter is unknown is refused with the same text as an unmet
        // mission.
        if (dificuldade < 0 || !MissaoCumprida(conta.Missao, FBanco.RegistrosApos(conta.Id, FBanco.MissaoApos(conta.Id))))
            return EnviarMissao(conta, canal, QStringLiteral("Nenhuma partida sua cumpre esta missão ainda."));
        // The medal kind is difficulty + 1 and the honour is HonraPorMedalha at the same index; a
        // D mission stores kind 3 and HonraPorMedalha[2].
        if (!FBanco.CumprirMissao(conta.Id, dificuldade + 1, HonraPorMedalha[dificuldade]))
            return EnviarMissao(conta, canal, QStringLiteral("Não foi possível entregar a missão agora."));
        qCInfo(lcComunidade) << conta.Nick << "cumpriu a missão" << conta.Missao;
        conta.Missao.clear();
        EnviarMissao(conta, canal, QStringLiteral("Missão cumprida! Medalha de Guerra %1 e %2 pontos de honra.")
                                       .arg(QString::fromLatin1(ClassesDeMedalha[dificuldade]))
                                       .arg(HonraPorMedalha[dificuldade]));
    } else {
        // Any other action, empty included, still gets a MisDat line, with the account unchanged.
        EnviarMissao(conta, canal, QStringLiteral("Pedido de missão inválido."));
    }
}

bool TComunidade::RegistrarPartida(const TResultadoPartida& r)
{
    // One stored game per player. The facts become summary lines in RegistrosDaPartida, and the
    // row is stamped with the clock's time.
    TPartidaJogada partida;
    partida.Conta = r.Conta;
    partida.Tipo = r.Tipo;
    partida.Venceu = r.Venceu;
    partida.Abandonou = r.Abandonou;
    partida.Pontos = r.Pontos;
    // A player who left holds no colour at the end: his summary line says so.
    TFatosPartida fatos = r.Fatos;
    if (r.Abandonou)
        fatos.TerminouComCor = false;
    partida.Registros = RegistrosDaPartida(fatos);
    // True whenever the database returned a value; the value itself is not used.
    return FBanco.RegistrarPartida(partida, FRelogio.Agora().toSecsSinceEpoch()).has_value();
}

// ---- friends ----

QString TComunidade::LinhaAmigo(qint64 amigo) const
{
    const std::optional<TConta> c = FContas.BuscarId(amigo);
    // An empty line means the account no longer exists. AmiLis skips such lines and Saiu stops on
    // one.
    if (!c)
        return {};
    // Online means presence has a connection; the line then adds where the friend is.
    if (FPresenca.Canal(amigo))
        return QStringLiteral("AmiLis ") + c->Nick + QStringLiteral(",Online,") + FPresenca.Local(amigo);
    // The last-seen day is added only when a time above 0 is stored. It is formatted in the
    // server's local time.
    const qint64 visto = FBanco.VistoEm(amigo);
    return QStringLiteral("AmiLis ") + c->Nick + QStringLiteral(",Offline")
        + (visto > 0 ? QStringLiteral(",visto em ") + QDateTime::fromSecsSinceEpoch(visto).toString(QStringLiteral("dd/MM/yyyy"))
                     : QString());
}

void TComunidade::AmiLis(const TConta& c, ICanal* canal, const TPedido&)
{
    // Friends whose account is gone give an empty line and are left out.
    for (qint64 amigo : FBanco.Amigos(c.Id))
        if (const QString linha = LinhaAmigo(amigo); !linha.isEmpty())
            canal->Enviar(linha);
}

void TComunidade::AmiPan(const TConta& c, ICanal* canal, const TPedido& p)
{
    // Every outcome of AmiPan ends with one AmiMsg notice.
    const auto aviso = [&](const QString& texto) { canal->Enviar(QStringLiteral("AmiMsg ") + texto); };
    const QString nick = NickPedido(p.Campo(1));
    const QString operacao = p.Campo(2);
    if (operacao != QLatin1String("I") && operacao != QLatin1String("D"))
        return aviso(QStringLiteral("Pedido inválido"));
    const std::optional<TConta> amigo = FContas.Buscar(nick);
    if (!amigo)
        return aviso(QStringLiteral("Jogador não encontrado: ") + nick);
    if (operacao == QLatin1String("D")) {
        // Removal needs neither the self check nor the size check. A false result is read as the
        // pair not being stored.
        if (!FBanco.ExcluirAmigo(c.Id, amigo->Id))
            return aviso(amigo->Nick + QStringLiteral(" não está na sua lista de amigos"));
        // AmiRet makes the client drop the friend's line before the notice.
        canal->Enviar(QStringLiteral("AmiRet ") + amigo->Nick);
        return aviso(amigo->Nick + QStringLiteral(" saiu da sua lista de amigos"));
    }
    if (amigo->Id == c.Id)
        return aviso(QStringLiteral("Você não pode pôr a si mesmo na sua lista de amigos"));
    // Counted before inserting, so the list never passes AmigosMaximos through this path.
    if (FBanco.ContarAmigos(c.Id) >= AmigosMaximos)
        return aviso(QStringLiteral("Sua lista de amigos está cheia"));
    // A false result is read as the pair already being stored.
    if (!FBanco.IncluirAmigo(c.Id, amigo->Id))
        return aviso(amigo->Nick + QStringLiteral(" já está na sua lista de amigos"));
    // The friend's current line goes out at once, so the list shows him without a new AmiLis.
    canal->Enviar(LinhaAmigo(amigo->Id));
    aviso(amigo->Nick + QStringLiteral(" agora é seu amigo"));
}

// Stamps the last-seen time first. One line is built and sent to every online account that lists
// this one, with an AmiMsg notice and a SrvMsg warning.
void TComunidade::Entrou(qint64 conta)
{
    const std::optional<TConta> c = FContas.BuscarId(conta);
    if (!c)
        return;
    FBanco.MarcarVisto(conta, FRelogio.Agora().toSecsSinceEpoch());
    const QString linha = LinhaAmigo(conta);
    for (qint64 dono : FBanco.QuemTemComoAmigo(conta))
        if (ICanal* canal = FPresenca.Canal(dono)) {
            canal->Enviar(linha);
            canal->Enviar(QStringLiteral("AmiMsg ") + c->Nick + QStringLiteral(" entrou no Velmor"));
            Avisar(dono, QStringLiteral("Seu amigo ") + c->Nick + QStringLiteral(" entrou no Velmor."));
        }
}

void TComunidade::Saiu(qint64 conta)
{
    FBanco.MarcarVisto(conta, FRelogio.Agora().toSecsSinceEpoch());
    // Drops every pending invitation where the account is either the invited or the inviter, so
    // none outlives the session.
    FConvites.removeIf([&](const TConvite& v) { return v.Convidado == conta || v.Lider == conta; });
    // Told after the session is gone, so the line says offline.
    const QString linha = LinhaAmigo(conta);
    // An account that no longer exists tells nobody.
    if (linha.isEmpty())
        return;
    for (qint64 dono : FBanco.QuemTemComoAmigo(conta))
        if (ICanal* canal = FPresenca.Canal(dono))
            canal->Enviar(linha);
}

// ---- countries ----

QString TComunidade::LinhaIntegrante(const TIntegrante& i) const
{
    // LidJog carries the nick, the points, the ranking position those points hold, the patent and
    // the role as its integer value.
    return QStringLiteral("LidJog ") + i.Nick + QStringLiteral(",%1,%2,%3,%4")
                                                    .arg(i.Pontos)
                                                    .arg(FContas.PosicaoRanking(i.Pontos))
                                                    .arg(PatenteDosPontos(i.Pontos))
                                                    .arg(int(i.Papel));
}

void TComunidade::LidLis(const TConta&, ICanal* canal, const TPedido&)
{
    int posicao = 0;
    // Positions follow the order Paises returns. LidDet with ",N" indexes the same list, so both
    // rely on the database giving the same order each time. A country without a leader shows "-".
    for (const TDadosPais& p : FBanco.Paises())
        canal->Enviar(QStringLiteral("LidLis %1,").arg(++posicao) + p.Nome + QLatin1Char(',')
            + (p.Lider.isEmpty() ? QStringLiteral("-") : p.Lider) + QStringLiteral(",%1,%2").arg(p.Membros).arg(p.Vitorias));
}

void TComunidade::LidDet(const TConta& c, ICanal* canal, const TPedido& p)
{
    // ",S" asks for the user's own country; ",N" for the country at that place of the overview.
    const std::vector<TDadosPais> paises = FBanco.Paises();
    std::optional<TDadosPais> pais;
    int posicao = 0;
    if (p.Campo(2) == QLatin1String("S")) {
        // The loop keeps the last country with the user's code; its position counts from 1.
        for (size_t i = 0; i < paises.size(); ++i)
            if (paises[i].Codigo == c.PaisLiderado) {
                pais = paises[i];
                posicao = int(i) + 1;
            }
        if (!pais)
            return canal->Enviar(QStringLiteral("LidMsg Você não defende nenhum país."));
    } else {
        // Field 1 is the place from 1. Text that is not a number becomes 0, and that is refused
        // like a place out of range: with 5 countries, 0 and 6 both fail.
        posicao = InteiroOpcional(p.Campo(1)).value_or(0);
        if (posicao < 1 || posicao > int(paises.size()))
            return canal->Enviar(QStringLiteral("LidMsg País não encontrado."));
        pais = paises[size_t(posicao - 1)];
    }
    // The final S or N tells the client the user leads this country. It needs both the code match
    // and the Lider role in the database.
    const bool lider = c.PaisLiderado == pais->Codigo && FBanco.PapelDe(c.Id) == TPapel::Lider;
    canal->Enviar(QStringLiteral("LidDet ") + pais->Nome
        + QStringLiteral(",%1,%2,%3,%4,").arg(posicao).arg(pais->Vitorias).arg(pais->Partidas).arg(pais->Desercoes)
        + (lider ? QLatin1Char('S') : QLatin1Char('N')));
    for (const TIntegrante& i : FBanco.Integrantes(pais->Codigo))
        canal->Enviar(LinhaIntegrante(i));
}

std::optional<TDadosPais> TComunidade::PaisQueComanda(const TConta& c, ICanal* canal, const QString& nome, bool capitao,
    const QString& recusa)
{
    // The name is cleaned and cut to 30 characters before the lookup. The caller only returns on
    // nullopt, since this already sent the refusal.
    std::optional<TDadosPais> pais = FBanco.PaisPorNome(SemControles(nome).left(30));
    const TPapel papel = FBanco.PapelDe(c.Id);
    const bool manda = papel == TPapel::Lider || (capitao && papel == TPapel::Capitao);
    // Refused when the name is unknown, the country is not the user's own, or his role does not
    // command. With capitao false only the leader passes.
    if (!pais || pais->Codigo != c.PaisLiderado || !manda) {
        canal->Enviar(QStringLiteral("LidMsg ") + recusa);
        return std::nullopt;
    }
    return pais;
}

void TComunidade::AosIntegrantes(const QString& codigo, qint64 exceto, const QString& linha)
{
    // The excluded account and offline members get nothing.
    for (const TIntegrante& i : FBanco.Integrantes(codigo))
        if (i.Conta != exceto)
            if (ICanal* canal = FPresenca.Canal(i.Conta))
                canal->Enviar(linha);
}

void TComunidade::LidCon(const TConta& c, ICanal* canal, const TPedido& p)
{
    const std::optional<TDadosPais> pais =
        PaisQueComanda(c, canal, p.Campo(2), true, QStringLiteral("Só o líder e os capitães do país podem convidar."));
    if (!pais)
        return;
    const auto recusa = [&](const QString& texto) { canal->Enviar(QStringLiteral("LidMsg ") + texto); };
    // Field 1 is the nick invited, field 2 the country name checked by PaisQueComanda.
    const QString nick = NickPedido(p.Campo(1));
    const std::optional<TConta> convidado = FContas.Buscar(nick);
    if (!convidado)
        return recusa(QStringLiteral("Jogador não encontrado: ") + nick);
    // The user himself, or someone already in this country.
    if (convidado->Id == c.Id || convidado->PaisLiderado == pais->Codigo)
        return recusa(convidado->Nick + QStringLiteral(" já defende ") + pais->Nome + QLatin1Char('.'));
    // Any PaisLiderado other than "0" is taken as membership in another country.
    if (convidado->PaisLiderado != QLatin1String("0"))
        return recusa(convidado->Nick + QStringLiteral(" já defende outro país."));
    // Only online players can be invited; invitations live in memory only and are lost when the
    // server stops.
    ICanal* destino = FPresenca.Canal(convidado->Id);
    if (!destino)
        return recusa(convidado->Nick + QStringLiteral(" não está online."));
    // A repeat from the same inviter replaces the older one. Invitations from other inviters stay,
    // so one player can hold several.
    FConvites.removeIf([&](const TConvite& v) { return v.Convidado == convidado->Id && v.Lider == c.Id; });
    // Stored as invited, inviter and country code; LidAce must name the same inviter and country.
    FConvites.append({convidado->Id, c.Id, pais->Codigo});
    destino->Enviar(QStringLiteral("LidCon ") + c.Nick + QLatin1Char(',') + pais->Nome);
}

void TComunidade::LidAce(const TConta& c, ICanal* canal, const TPedido& p)
{
    // Field 1 is the inviter's nick, field 2 the country name.
    const std::optional<TConta> lider = FContas.Buscar(NickPedido(p.Campo(1)));
    const std::optional<TDadosPais> pais = FBanco.PaisPorNome(SemControles(p.Campo(2)).left(30));
    // A failed lookup of either the inviter or the country leaves no match, since the lambda
    // checks both optionals first.
    const auto convite = std::find_if(FConvites.begin(), FConvites.end(), [&](const TConvite& v) {
        return v.Convidado == c.Id && lider && v.Lider == lider->Id && pais && v.Pais == pais->Codigo;
    });
    if (convite == FConvites.end())
        return Avisar(c.Id, QStringLiteral("Este convite não vale mais."));
    // A false result is read as the player already being in a country.
    if (!FBanco.Juntar(c.Id, pais->Codigo))
        return Avisar(c.Id, QStringLiteral("Você já defende outro país."));
    // Every invitation to this player is dropped, not only the one accepted.
    FConvites.removeIf([&](const TConvite& v) { return v.Convidado == c.Id; });
    qCInfo(lcComunidade) << c.Nick << "agora defende" << pais->Nome;
    canal->Enviar(QStringLiteral("LidAtu ") + pais->Codigo);
    Avisar(c.Id, QStringLiteral("Você agora defende ") + pais->Nome + QLatin1Char('.'));
    // The newcomer starts as Seguidor. The line goes only to the inviter, when online, and not to
    // the other members.
    TIntegrante novo{c.Id, c.Nick, c.Pontos, TPapel::Seguidor};
    if (ICanal* doLider = FPresenca.Canal(lider->Id)) {
        doLider->Enviar(LinhaIntegrante(novo));
        doLider->Enviar(QStringLiteral("LidMsg ") + c.Nick + QStringLiteral(" aceitou o convite e agora defende ") + pais->Nome);
    }
}

// Does nothing when the inviter is unknown or no invitation matched. The player declining never
// gets an answer.
void TComunidade::LidNeg(const TConta& c, ICanal*, const TPedido& p)
{
    const std::optional<TConta> lider = FContas.Buscar(NickPedido(p.Campo(1)));
    if (!lider)
        return;
    const auto removidos = FConvites.removeIf([&](const TConvite& v) { return v.Convidado == c.Id && v.Lider == lider->Id; });
    if (removidos > 0)
        if (ICanal* doLider = FPresenca.Canal(lider->Id))
            doLider->Enviar(QStringLiteral("LidMsg ") + c.Nick + QStringLiteral(" recusou o convite."));
}

void TComunidade::LidExp(const TConta& c, ICanal* canal, const TPedido& p)
{
    // Leader and captains pass here. The role check below keeps captains from expelling the leader
    // or another captain.
    const std::optional<TDadosPais> pais =
        PaisQueComanda(c, canal, p.Campo(2), true, QStringLiteral("Só o líder e os capitães do país podem expulsar."));
    if (!pais)
        return;
    const auto recusa = [&](const QString& texto) { canal->Enviar(QStringLiteral("LidMsg ") + texto); };
    const std::optional<TConta> membro = FContas.Buscar(NickPedido(p.Campo(1)));
    // Membership is read from the member's PaisLiderado code. The refusal repeats the nick as it
    // was asked.
    if (!membro || membro->PaisLiderado != pais->Codigo)
        return recusa(NickPedido(p.Campo(1)) + QStringLiteral(" não faz parte de ") + pais->Nome + QLatin1Char('.'));
    if (membro->Id == c.Id)
        return recusa(QStringLiteral("Para deixar o país use o botão Abandonar."));
    const TPapel papel = FBanco.PapelDe(membro->Id);
    // The leader is never expelled; a captain is expelled only by the leader.
    if (papel == TPapel::Lider || (papel == TPapel::Capitao && FBanco.PapelDe(c.Id) != TPapel::Lider))
        return recusa(QStringLiteral("Você não pode expulsar ") + membro->Nick + QLatin1Char('.'));
    // Only whether Sair succeeded is used here, not the value it returns.
    if (!FBanco.Sair(membro->Id))
        return recusa(QStringLiteral("Não foi possível expulsar agora."));
    // Invitations sent by the expelled member are dropped; his own pending ones as the invited
    // stay.
    FConvites.removeIf([&](const TConvite& v) { return v.Lider == membro->Id; });
    canal->Enviar(QStringLiteral("LidRet ") + membro->Nick);
    canal->Enviar(QStringLiteral("LidMsg ") + membro->Nick + QStringLiteral(" foi expulso de ") + pais->Nome + QLatin1Char('.'));
    // The requester already got his lines, so he is left out. LidAtu 0 then clears the country on
    // the expelled member's side.
    AosIntegrantes(pais->Codigo, c.Id, QStringLiteral("LidRet ") + membro->Nick);
    if (ICanal* doMembro = FPresenca.Canal(membro->Id))
        doMembro->Enviar(QStringLiteral("LidAtu 0"));
    Avisar(membro->Id, QStringLiteral("Você foi expulso de ") + pais->Nome + QStringLiteral(" por ") + c.Nick + QLatin1Char('.'));
}

void TComunidade::LidCom(const TConta& c, ICanal* canal, const TPedido& p)
{
    // With capitao false only the leader passes. Field 3 is P to promote or D to demote.
    const std::optional<TDadosPais> pais =
        PaisQueComanda(c, canal, p.Campo(2), false, QStringLiteral("Só o líder do país pode promover e rebaixar."));
    if (!pais)
        return;
    const auto recusa = [&](const QString& texto) { canal->Enviar(QStringLiteral("LidMsg ") + texto); };
    const QString operacao = p.Campo(3);
    if (operacao != QLatin1String("P") && operacao != QLatin1String("D"))
        return recusa(QStringLiteral("Pedido inválido."));
    const std::optional<TConta> membro = FContas.Buscar(NickPedido(p.Campo(1)));
    if (!membro || membro->PaisLiderado != pais->Codigo)
        return recusa(NickPedido(p.Campo(1)) + QStringLiteral(" não faz parte de ") + pais->Nome + QLatin1Char('.'));
    const TPapel atual = FBanco.PapelDe(membro->Id);
    const bool promover = operacao == QLatin1String("P");
    // The leader's rank is fixed. A promotion needs a Seguidor and a demotion a Capitao.
    if (atual == TPapel::Lider)
        return recusa(QStringLiteral("O líder não muda de posto."));
    if (promover && atual == TPapel::Capitao)
        return recusa(membro->Nick + QStringLiteral(" já é capitão."));
    if (!promover && atual == TPapel::Seguidor)
        return recusa(membro->Nick + QStringLiteral(" não é capitão."));
    const TPapel novo = promover ? TPapel::Capitao : TPapel::Seguidor;
    if (!FBanco.DefinirPapel(membro->Id, novo))
        return recusa(QStringLiteral("Não foi possível mudar o posto agora."));
    // The requester gets the member's line with the new role. The member gets the same text as a
    // SrvMsg.
    canal->Enviar(LinhaIntegrante({membro->Id, membro->Nick, membro->Pontos, novo}));
    const QString texto = membro->Nick + (promover ? QStringLiteral(" agora é capitão de ") : QStringLiteral(" deixou de ser capitão de "))
        + pais->Nome + QLatin1Char('.');
    canal->Enviar(QStringLiteral("LidMsg ") + texto);
    Avisar(membro->Id, texto);
}

void TComunidade::LidAba(const TConta& c, ICanal* canal, const TPedido& p)
{
    // Field 1 is the country name. Any member may leave, whatever his role.
    const std::optional<TDadosPais> pais = FBanco.PaisPorNome(SemControles(p.Campo(1)).left(30));
    if (!pais || pais->Codigo != c.PaisLiderado)
        return canal->Enviar(QStringLiteral("LidMsg Você não faz parte de ") + SemControles(p.Campo(1)).left(30)
            + QLatin1Char('.'));
    // Empty on failure. A value other than 0 is taken as the account of the new leader to warn.
    const std::optional<qint64> sucessor = FBanco.Sair(c.Id);
    if (!sucessor)
        return canal->Enviar(QStringLiteral("LidMsg Não foi possível deixar o país agora."));
    // Invitations this user sent are dropped with his membership.
    FConvites.removeIf([&](const TConvite& v) { return v.Lider == c.Id; });
    qCInfo(lcComunidade) << c.Nick << "deixou" << pais->Nome;
    canal->Enviar(QStringLiteral("LidAtu 0"));
    canal->Enviar(QStringLiteral("LidMsg Você deixou ") + pais->Nome + QLatin1Char('.'));
    // The other online members get LidRet so their lists drop him; he himself is left out.
    AosIntegrantes(pais->Codigo, c.Id, QStringLiteral("LidRet ") + c.Nick);
    if (*sucessor != 0)
        Avisar(*sucessor, QStringLiteral("Você é o novo líder de ") + pais->Nome + QLatin1Char('.'));
}
