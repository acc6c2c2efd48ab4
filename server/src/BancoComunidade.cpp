// The community's tables in the accounts database.
#include "BancoComunidade.h"

#include "game/Tabuleiro.h"

#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

Q_LOGGING_CATEGORY(lcComunidadeBanco, "velmor.comunidade.banco")

namespace {

// Run in order by CriarEsquema, and IF NOT EXISTS makes a rerun on an existing file harmless. The
// cascades remove a deleted account's friendships and stored games. The (conta, id) index matches
// RegistrosApos, which filters by account and walks ids in order.
const char* const Tabelas[] = {
    "CREATE TABLE IF NOT EXISTS amigos ("
    " dono INTEGER NOT NULL REFERENCES contas(id) ON DELETE CASCADE,"
    " amigo INTEGER NOT NULL REFERENCES contas(id) ON DELETE CASCADE,"
    " PRIMARY KEY (dono, amigo))",
    "CREATE TABLE IF NOT EXISTS paises ("
    " codigo TEXT PRIMARY KEY, nome TEXT NOT NULL UNIQUE COLLATE NOCASE,"
    " vitorias INTEGER NOT NULL DEFAULT 0, partidas INTEGER NOT NULL DEFAULT 0, desercoes INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS partidas_registradas ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " conta INTEGER NOT NULL REFERENCES contas(id) ON DELETE CASCADE,"
    " quando INTEGER NOT NULL, tipo INTEGER NOT NULL, venceu INTEGER NOT NULL, abandonou INTEGER NOT NULL,"
    " pontos INTEGER NOT NULL, registros TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS partidas_registradas_conta ON partidas_registradas (conta, id)",
};

// Columns the community adds to the accounts; an older file gets them with their defaults.
const char* const Colunas[][2] = {
    {"honra", "INTEGER NOT NULL DEFAULT 0"},
    {"bronze", "INTEGER NOT NULL DEFAULT 0"},
    {"prata", "INTEGER NOT NULL DEFAULT 0"},
    {"ouro", "INTEGER NOT NULL DEFAULT 0"},
    {"missao_apos", "INTEGER NOT NULL DEFAULT 0"},
    {"papel_pais", "INTEGER NOT NULL DEFAULT 0"},
    {"visto_em", "INTEGER NOT NULL DEFAULT 0"},
};

// A seed membership: account nick, two-digit country code, role.
struct TSementeIntegrante {
    const char* Nick;
    const char* Pais;
    TPapel Papel;
};

// A few formations, so the leaders windows show something on the first run.
const TSementeIntegrante SementesIntegrantes[] = {
    {"Marechal", "09", TPapel::Lider}, {"Cabo", "09", TPapel::Capitao}, {"Vigia", "21", TPapel::Lider},
    {"Tenente", "34", TPapel::Lider}, {"Sargento", "34", TPapel::Seguidor},
};

struct TSementePais {
    const char* Codigo;
    int Vitorias;
    int Partidas;
    int Desercoes;
};

// The codes match the zero-padded codes Semear inserts for territories 9, 21 and 34.
const TSementePais SementesPaises[] = {{"09", 12, 30, 2}, {"21", 7, 19, 1}, {"34", 4, 15, 0}};

struct TSementeMedalhas {
    const char* Nick;
    int Bronze;
    int Prata;
    int Ouro;
};

// Honour is derived from these in Semear. For Marechal it is 1*10 + 1*20 + 3*30 = 120.
const TSementeMedalhas SementesMedalhas[] = {{"Marechal", 1, 1, 3}, {"Vigia", 2, 2, 0}, {"Tenente", 3, 0, 0}};

struct TSementeDuelo {
    const char* Nick;
    int Tipo;
    bool Venceu;
    int Pontos;
};

// Every type here is above 0, so all of them count in RankingDuelos. Marechal's three wins sum to
// 300 duel points.
const TSementeDuelo SementesDuelos[] = {
    {"Marechal", 1, true, 100}, {"Marechal", 1, true, 100}, {"Marechal", 1, true, 100}, {"Tenente", 2, true, 2000},
    {"Vigia", 1, true, 100}, {"Vigia", 1, false, 0}, {"Cabo", 1, false, 0},
};


// A prepared statement run with its values; the failure is logged.
QSqlQuery Executar(const QSqlDatabase& db, const QString& sql, const QList<QVariant>& valores = {}, bool* ok = nullptr)
{
    // Values bind positionally in list order, so their count must match the ? marks. The query is
    // returned even after a failure, and callers see it through `ok` or a false next(). Only the
    // first 60 characters of the statement are logged.
    QSqlQuery q(db);
    q.prepare(sql);
    for (const QVariant& v : valores)
        q.addBindValue(v);
    const bool feito = q.exec();
    if (!feito)
        qCWarning(lcComunidadeBanco) << "falhou:" << sql.left(60) << q.lastError().text();
    if (ok)
        *ok = feito;
    return q;
}

// A change that must touch exactly one row.
bool MudarUma(const QSqlDatabase& db, const QString& sql, const QList<QVariant>& valores)
{
    // True only when the statement ran and touched exactly one row. An insert the database
    // ignores, or an update whose WHERE matches nothing, gives false.
    bool ok = false;
    const QSqlQuery q = Executar(db, sql, valores, &ok);
    return ok && q.numRowsAffected() == 1;
}

} // namespace

TBancoComunidade::TBancoComunidade(TBancoContas& contas, qint64 agora)
    : FContas(contas)
{
    // Schema creation and seeding run as one EmTransacao call. FPronto keeps its result for
    // Pronto().
    FPronto = FContas.EmTransacao([&] { return CriarEsquema() && Semear(agora); });
    if (!FPronto)
        qCWarning(lcComunidadeBanco) << "as tabelas da comunidade não ficaram prontas";
}

// Stops at the first table statement that fails. It then reads the column names of contas (column
// 1 of table_info) and adds only the community columns not already there.
bool TBancoComunidade::CriarEsquema()
{
    const QSqlDatabase db = FContas.Banco();
    bool ok = true;
    for (const char* comando : Tabelas) {
        Executar(db, QString::fromLatin1(comando), {}, &ok);
        if (!ok)
            return false;
    }
    QStringList existentes;
    QSqlQuery colunas = Executar(db, QStringLiteral("PRAGMA table_info(contas)"));
    while (colunas.next())
        existentes << colunas.value(1).toString();
    for (const auto& [nome, tipo] : Colunas) {
        if (existentes.contains(QString::fromLatin1(nome)))
            continue;
        Executar(db, QStringLiteral("ALTER TABLE contas ADD COLUMN %1 %2").arg(QString::fromLatin1(nome), QString::fromLatin1(tipo)),
            {}, &ok);
        if (!ok)
            return false;
    }
    return true;
}

// Seeds only an empty paises table. When the count query fails, isActive() is false and so is the
// result. When rows already exist, the count succeeded and the result is true.
bool TBancoComunidade::Semear(qint64 agora)
{
    const QSqlDatabase db = FContas.Banco();
    QSqlQuery contagem = Executar(db, QStringLiteral("SELECT COUNT(*) FROM paises"));
    if (!contagem.next() || contagem.value(0).toInt() > 0)
        return contagem.isActive();
    bool ok = true;
    const auto paises = CarregarPaises(ListaPaisesPadrao());
    // One country per territory, coded with two digits (t = 9 gives "09") and named from the
    // default list entry t-1. The `&& ok` stops the loop at the first failed insert.
    for (int t = 1; t <= NumeroTerritorios && ok; ++t)
        Executar(db, QStringLiteral("INSERT INTO paises (codigo, nome) VALUES (?, ?)"),
            {QStringLiteral("%1").arg(t, 2, 10, QLatin1Char('0')), paises[size_t(t - 1)].Nome.trimmed()}, &ok);
    // Each later seed step checks `ok`, so nothing more runs after a failure.
    for (const TSementePais& p : SementesPaises)
        if (ok)
            Executar(db, QStringLiteral("UPDATE paises SET vitorias = ?, partidas = ?, desercoes = ? WHERE codigo = ?"),
                {p.Vitorias, p.Partidas, p.Desercoes, QString::fromLatin1(p.Codigo)}, &ok);
    // Only seed accounts still without a country take part.
    for (const TSementeIntegrante& i : SementesIntegrantes)
        if (ok)
            Executar(db, QStringLiteral("UPDATE contas SET pais_liderado = ?, papel_pais = ? WHERE nick = ? AND pais_liderado = '0'"),
                {QString::fromLatin1(i.Pais), int(i.Papel), QString::fromLatin1(i.Nick)}, &ok);
    // Honour is the medal counts weighted by HonraPorMedalha. A nick without an account updates no
    // row and still counts as success.
    for (const TSementeMedalhas& m : SementesMedalhas)
        if (ok)
            Executar(db, QStringLiteral("UPDATE contas SET bronze = ?, prata = ?, ouro = ?, honra = ? WHERE nick = ?"),
                {m.Bronze, m.Prata, m.Ouro,
                    m.Bronze * HonraPorMedalha[0] + m.Prata * HonraPorMedalha[1] + m.Ouro * HonraPorMedalha[2],
                    QString::fromLatin1(m.Nick)},
                &ok);
    // Inserting through a SELECT on the nick adds nothing for a missing account, without failing.
    // Every seeded game is dated `agora`.
    for (const TSementeDuelo& d : SementesDuelos)
        if (ok)
            Executar(db, QStringLiteral("INSERT INTO partidas_registradas (conta, quando, tipo, venceu, abandonou, pontos, registros)"
                                        " SELECT id, ?, ?, ?, 0, ?, '' FROM contas WHERE nick = ?"),
                {agora, d.Tipo, d.Venceu ? 1 : 0, d.Pontos, QString::fromLatin1(d.Nick)}, &ok);
    return ok;
}

// ---- friends ----

QList<qint64> TBancoComunidade::Amigos(qint64 dono) const
{
    // The join exists only to order friends by nick, ignoring case.
    QSqlQuery q = Executar(FContas.Banco(),
        QStringLiteral("SELECT a.amigo FROM amigos a JOIN contas c ON c.id = a.amigo WHERE a.dono = ? ORDER BY c.nick COLLATE NOCASE"),
        {dono});
    QList<qint64> amigos;
    while (q.next())
        amigos << q.value(0).toLongLong();
    return amigos;
}

// The reverse direction: the owners who listed `amigo`, in no particular order.
QList<qint64> TBancoComunidade::QuemTemComoAmigo(qint64 amigo) const
{
    QSqlQuery q = Executar(FContas.Banco(), QStringLiteral("SELECT dono FROM amigos WHERE amigo = ?"), {amigo});
    QList<qint64> donos;
    while (q.next())
        donos << q.value(0).toLongLong();
    return donos;
}

int TBancoComunidade::ContarAmigos(qint64 dono) const
{
    QSqlQuery q = Executar(FContas.Banco(), QStringLiteral("SELECT COUNT(*) FROM amigos WHERE dono = ?"), {dono});
    return q.next() ? q.value(0).toInt() : 0;
}

// The primary key (dono, amigo) makes a repeated pair an ignored insert of zero rows, so MudarUma
// reports false.
bool TBancoComunidade::IncluirAmigo(qint64 dono, qint64 amigo)
{
    return FContas.EmTransacao([&] {
        return MudarUma(FContas.Banco(), QStringLiteral("INSERT OR IGNORE INTO amigos (dono, amigo) VALUES (?, ?)"),
                       {dono, amigo});
    });
}

bool TBancoComunidade::ExcluirAmigo(qint64 dono, qint64 amigo)
{
    return FContas.EmTransacao([&] {
        return MudarUma(FContas.Banco(), QStringLiteral("DELETE FROM amigos WHERE dono = ? AND amigo = ?"), {dono, amigo});
    });
}

// Returns 0 both for an account never marked and for an unknown id.
qint64 TBancoComunidade::VistoEm(qint64 conta) const
{
    QSqlQuery q = Executar(FContas.Banco(), QStringLiteral("SELECT visto_em FROM contas WHERE id = ?"), {conta});
    return q.next() ? q.value(0).toLongLong() : 0;
}

bool TBancoComunidade::MarcarVisto(qint64 conta, qint64 quando)
{
    return FContas.EmTransacao([&] {
        return MudarUma(FContas.Banco(), QStringLiteral("UPDATE contas SET visto_em = ? WHERE id = ?"), {quando, conta});
    });
}

// ---- countries ----

namespace {

// Members are accounts whose pais_liderado equals the code. The leader is any one of them with
// papel_pais 2 (Lider), or empty text when none exists. Callers append their own WHERE or ORDER
// BY.
const QString ConsultaPaises = QStringLiteral(
    "SELECT p.codigo, p.nome, p.vitorias, p.partidas, p.desercoes,"
    " (SELECT COUNT(*) FROM contas c WHERE c.pais_liderado = p.codigo) AS membros,"
    " COALESCE((SELECT c.nick FROM contas c WHERE c.pais_liderado = p.codigo AND c.papel_pais = 2 LIMIT 1), '')"
    " FROM paises p");

// Reads columns by position, so it must follow the select list of ConsultaPaises.
TDadosPais PaisDe(const QSqlQuery& q)
{
    TDadosPais p;
    p.Codigo = q.value(0).toString();
    p.Nome = q.value(1).toString();
    p.Vitorias = q.value(2).toInt();
    p.Partidas = q.value(3).toInt();
    p.Desercoes = q.value(4).toInt();
    p.Membros = q.value(5).toInt();
    p.Lider = q.value(6).toString();
    return p;
}

} // namespace

std::vector<TDadosPais> TBancoComunidade::Paises() const
{
    QSqlQuery q = Executar(FContas.Banco(),
        ConsultaPaises + QStringLiteral(" ORDER BY p.vitorias DESC, p.partidas DESC, membros DESC, p.nome COLLATE NOCASE"));
    std::vector<TDadosPais> paises;
    while (q.next())
        paises.push_back(PaisDe(q));
    return paises;
}

// nome is declared COLLATE NOCASE, so this equality ignores letter case.
std::optional<TDadosPais> TBancoComunidade::PaisPorNome(const QString& nome) const
{
    QSqlQuery q = Executar(FContas.Banco(), ConsultaPaises + QStringLiteral(" WHERE p.nome = ?"), {nome});
    return q.next() ? std::optional(PaisDe(q)) : std::nullopt;
}

std::optional<TDadosPais> TBancoComunidade::PaisPorCodigo(const QString& codigo) const
{
    QSqlQuery q = Executar(FContas.Banco(), ConsultaPaises + QStringLiteral(" WHERE p.codigo = ?"), {codigo});
    return q.next() ? std::optional(PaisDe(q)) : std::nullopt;
}

// papel_pais DESC puts the leader (2) first, then captains (1), then followers (0).
std::vector<TIntegrante> TBancoComunidade::Integrantes(const QString& codigo) const
{
    QSqlQuery q = Executar(FContas.Banco(),
        QStringLiteral("SELECT id, nick, pontos, papel_pais FROM contas WHERE pais_liderado = ?"
                       " ORDER BY papel_pais DESC, pontos DESC, nick COLLATE NOCASE"),
        {codigo});
    std::vector<TIntegrante> integrantes;
    while (q.next())
        integrantes.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toInt(), TPapel(q.value(3).toInt())});
    return integrantes;
}

TPapel TBancoComunidade::PapelDe(qint64 conta) const
{
    QSqlQuery q = Executar(FContas.Banco(), QStringLiteral("SELECT papel_pais FROM contas WHERE id = ?"), {conta});
    // Seguidor is also the answer for an unknown account or a failed query.
    return q.next() ? TPapel(q.value(0).toInt()) : TPapel::Seguidor;
}

bool TBancoComunidade::Juntar(qint64 conta, const QString& codigo)
{
    return FContas.EmTransacao([&] {
        // Matches only an account whose pais_liderado is '0' (no country) when the code exists in
        // paises. Joining twice, an unknown code or an unknown account all give false.
        return MudarUma(FContas.Banco(),
                       QStringLiteral("UPDATE contas SET pais_liderado = ?, papel_pais = 0 WHERE id = ? AND pais_liderado = '0'"
                                      " AND EXISTS (SELECT 1 FROM paises WHERE codigo = ?)"),
                       {codigo, conta, codigo});
    });
}

bool TBancoComunidade::DefinirPapel(qint64 conta, TPapel papel)
{
    return FContas.EmTransacao([&] {
        // Touches only accounts that already belong to a country. Other members' roles are left as
        // they are.
        return MudarUma(FContas.Banco(), QStringLiteral("UPDATE contas SET papel_pais = ? WHERE id = ? AND pais_liderado <> '0'"),
                       {int(papel), conta});
    });
}

std::optional<qint64> TBancoComunidade::Sair(qint64 conta)
{
    qint64 sucessor = 0;
    const bool feito = FContas.EmTransacao([&] {
        const QSqlDatabase db = FContas.Banco();
        QSqlQuery atual = Executar(db, QStringLiteral("SELECT pais_liderado, papel_pais FROM contas WHERE id = ?"), {conta});
        // '0' means no country, so leaving without one fails and the caller gets nullopt.
        if (!atual.next() || atual.value(0).toString() == QLatin1String("0"))
            return false;
        const QString codigo = atual.value(0).toString();
        const bool eraLider = atual.value(1).toInt() == int(TPapel::Lider);
        // Releases the open read before the updates that follow.
        atual.finish();
        bool ok = false;
        if (!MudarUma(db, QStringLiteral("UPDATE contas SET pais_liderado = '0', papel_pais = 0 WHERE id = ?"), {conta}))
            return false;
        // A non-leader's departure needs no successor, so the result stays 0.
        if (!eraLider)
            return true;
        // The successor is the best remaining member by role, then points, then nick. A country
        // left empty keeps no leader and the result is 0.
        QSqlQuery proximo = Executar(db,
            QStringLiteral("SELECT id FROM contas WHERE pais_liderado = ? ORDER BY papel_pais DESC, pontos DESC, nick COLLATE NOCASE LIMIT 1"),
            {codigo}, &ok);
        if (!ok)
            return false;
        if (!proximo.next())
            return true;
        sucessor = proximo.value(0).toLongLong();
        return MudarUma(db, QStringLiteral("UPDATE contas SET papel_pais = 2 WHERE id = ?"), {sucessor});
    });
    return feito ? std::optional(sucessor) : std::nullopt;
}

// ---- finished games ----

std::optional<qint64> TBancoComunidade::RegistrarPartida(const TPartidaJogada& partida, qint64 quando)
{
    qint64 id = 0;
    // The game row and the country figures are written in one EmTransacao call. The records are
    // stored joined by newlines.
    const bool feito = FContas.EmTransacao([&] {
        const QSqlDatabase db = FContas.Banco();
        bool ok = false;
        QSqlQuery q = Executar(db,
            QStringLiteral("INSERT INTO partidas_registradas (conta, quando, tipo, venceu, abandonou, pontos, registros)"
                           " VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {partida.Conta, quando, partida.Tipo, partida.Venceu ? 1 : 0, partida.Abandonou ? 1 : 0, partida.Pontos,
                partida.Registros.join(QLatin1Char('\n'))},
            &ok);
        if (!ok)
            return false;
        id = q.lastInsertId().toLongLong();
        // The country comes from the account's pais_liderado. For an account without a country
        // ('0') no paises row matches, nothing is counted, and the game is still stored.
        Executar(db,
            QStringLiteral("UPDATE paises SET partidas = partidas + 1, vitorias = vitorias + ?, desercoes = desercoes + ?"
                           " WHERE codigo = (SELECT pais_liderado FROM contas WHERE id = ?)"),
            {partida.Venceu ? 1 : 0, partida.Abandonou ? 1 : 0, partida.Conta}, &ok);
        return ok;
    });
    return feito ? std::optional(id) : std::nullopt;
}

QStringList TBancoComunidade::RegistrosApos(qint64 conta, qint64 aposId) const
{
    QSqlQuery q = Executar(FContas.Banco(),
        QStringLiteral("SELECT registros FROM partidas_registradas WHERE conta = ? AND id > ? ORDER BY id"), {conta, aposId});
    QStringList registros;
    while (q.next())
        registros << q.value(0).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return registros;
}

qint64 TBancoComunidade::UltimaPartida() const
{
    // Returns 0 when no game has been stored yet.
    QSqlQuery q = Executar(FContas.Banco(), QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM partidas_registradas"));
    return q.next() ? q.value(0).toLongLong() : 0;
}

std::vector<TLinhaRanking> TBancoComunidade::RankingDuelos(int limite) const
{
    // Only games with tipo above 0 count. Points and wins are summed per account, and `limite`
    // caps the rows.
    QSqlQuery q = Executar(FContas.Banco(),
        QStringLiteral("SELECT c.nick, SUM(p.pontos) AS pontos, SUM(p.venceu) AS vitorias FROM partidas_registradas p"
                       " JOIN contas c ON c.id = p.conta WHERE p.tipo > 0 GROUP BY p.conta"
                       " ORDER BY pontos DESC, vitorias DESC, c.nick COLLATE NOCASE LIMIT ?"),
        {limite});
    std::vector<TLinhaRanking> linhas;
    while (q.next())
        linhas.push_back({q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt()});
    return linhas;
}

// ---- missions and medals ----

TMedalhas TBancoComunidade::Medalhas(qint64 conta) const
{
    QSqlQuery q = Executar(FContas.Banco(), QStringLiteral("SELECT honra, bronze, prata, ouro FROM contas WHERE id = ?"), {conta});
    // An unknown account gives all zeros.
    if (!q.next())
        return {};
    return {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
}

qint64 TBancoComunidade::MissaoApos(qint64 conta) const
{
    QSqlQuery q = Executar(FContas.Banco(), QStringLiteral("SELECT missao_apos FROM contas WHERE id = ?"), {conta});
    return q.next() ? q.value(0).toLongLong() : 0;
}

bool TBancoComunidade::DefinirMissao(qint64 conta, const QString& padrao, qint64 aposPartida)
{
    return FContas.EmTransacao([&] {
        // COALESCE stores empty text when the bound value is NULL.
        return MudarUma(FContas.Banco(), QStringLiteral("UPDATE contas SET missao = COALESCE(?, ''), missao_apos = ? WHERE id = ?"),
                       {padrao, aposPartida, conta});
    });
}

bool TBancoComunidade::CumprirMissao(qint64 conta, int medalha, int honra)
{
    return FContas.EmTransacao([&] {
        // Succeeds only while a mission is set, so a second call for the same mission fails.
        // medalha 2 adds one silver. A value outside 1..3 adds only honour.
        return MudarUma(FContas.Banco(),
                       QStringLiteral("UPDATE contas SET missao = '', honra = honra + ?, bronze = bronze + ?, prata = prata + ?,"
                                      " ouro = ouro + ? WHERE id = ? AND missao <> ''"),
                       {honra, medalha == 1 ? 1 : 0, medalha == 2 ? 1 : 0, medalha == 3 ? 1 : 0, conta});
    });
}

int TBancoComunidade::PosicaoHonra(qint64 conta) const
{
    QSqlQuery q = Executar(FContas.Banco(),
        QStringLiteral("SELECT COUNT(*) + 1 FROM contas WHERE honra > (SELECT honra FROM contas WHERE id = ?)"), {conta});
    return q.next() ? q.value(0).toInt() : 0;
}

std::vector<TLinhaRanking> TBancoComunidade::RankingHonra(int limite) const
{
    QSqlQuery q = Executar(FContas.Banco(),
        QStringLiteral("SELECT nick, honra, ouro FROM contas WHERE honra > 0"
                       " ORDER BY honra DESC, ouro DESC, prata DESC, bronze DESC, nick COLLATE NOCASE LIMIT ?"),
        {limite});
    std::vector<TLinhaRanking> linhas;
    while (q.next())
        linhas.push_back({q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt()});
    return linhas;
}

std::vector<TLinhaRanking> TBancoComunidade::RankingPontos(int limite) const
{
    QSqlQuery q = Executar(FContas.Banco(),
        QStringLiteral("SELECT nick, pontos, vitorias FROM contas ORDER BY pontos DESC, nick COLLATE NOCASE LIMIT ?"), {limite});
    std::vector<TLinhaRanking> linhas;
    while (q.next())
        linhas.push_back({q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt()});
    return linhas;
}
