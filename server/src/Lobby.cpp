// The game port's logic: login, sessions, the players list, chat, profile and blacklist.
#include "Lobby.h"

#include "Validacao.h"
#include "app/Texto.h"
#include "protocol/Catalogo.h"

#include <QLoggingCategory>
#include <QRandomGenerator>

#include <algorithm>
#include <array>

// The category is defined here and declared again in Moderacao.cpp, so the staff commands log
// under the same name as the rest of the lobby.
Q_LOGGING_CATEGORY(lcLobby, "velmor.lobby")

namespace {

// Width at which LinhasDeAviso breaks a notice, so no SrvMsg line carries more than this many
// characters.
constexpr int LarguraAviso = 110;
// LogSer compares the login's third field with this text exactly; any other value, empty included,
// gets only "InvVer" and no further checks.
const QString VersaoCliente = QStringLiteral("5.5");

} // namespace

// Any type not listed here, negative or unknown ones included, gives level 0. Recebeu and
// AlvoDaStaff compare these levels with plain less-than tests.
int NivelStaff(int tipo)
{
    switch (tipo) {
    case 5: case 8: return 1;
    case 6: case 9: return 2;
    default: return 0;
    }
}

// A session that has not logged in counts as level 0, so this can be called on any session, as
// ChaSup does while walking all of them.
int TLobby::TSessao::Nivel() const
{
    return Conta ? NivelStaff(Conta->Tipo) : 0;
}

// The table is indexed by the type number; for example type 3 gives "Punido". A type outside 0 to
// 12 gives an empty text, which becomes an empty last field of the player's LisJog line.
QString TextoTipo(int tipo)
{
    static const std::array<const char*, 13> Textos = {"Visitante", "Membro", "Membro", "Punido", "Veterano",
        "Moderador", "Administrador", "Membro", "Moderador", "Administrador", "Membro", "Membro", "Membro"};
    return tipo >= 0 && tipo < int(Textos.size()) ? QString::fromUtf8(Textos[tipo]) : QString();
}

// Example: a 150-character notice with its last blank before index 110 at index 100 gives a first
// line of 100 characters, then the remaining 49 with the blank trimmed away. An empty notice gives
// no lines, so Aviso sends nothing.
QStringList LinhasDeAviso(const QString& texto)
{
    QStringList linhas;
    QString resto = texto;
    while (resto.size() > LarguraAviso) {
        int corte = resto.lastIndexOf(QLatin1Char(' '), LarguraAviso);
        // With no blank, or a blank only at index 0, the line is cut hard at 110 characters rather
        // than emitting an empty line.
        if (corte <= 0)
            corte = LarguraAviso;
        linhas.append(resto.left(corte));
        resto = resto.mid(corte).trimmed();
    }
    if (!resto.isEmpty())
        linhas.append(resto);
    return linhas;
}

TLobby::TLobby(TBancoContas& banco, const TLimites& limites, TRelogio relogio)
    : FBanco(banco), FLimites(limites), FRelogio(std::move(relogio))
{
    TComunidade::TPresenca presenca;
    // Linear scan over the sessions; an account with no logged session gives nullptr.
    presenca.Canal = [this](qint64 conta) -> ICanal* {
        for (auto& [canal, s] : FSessoes)
            if (s->Conta && s->Conta->Id == conta)
                return canal;
        return nullptr;
    };
    // An empty text means the account is not online; otherwise NoLobby tells the lobby chat from a
    // game room.
    presenca.Local = [this](qint64 conta) {
        for (auto& [canal, s] : FSessoes)
            if (s->Conta && s->Conta->Id == conta)
                return s->NoLobby ? QStringLiteral("No Chat") : QStringLiteral("Numa sala de jogo");
        return QString();
    };
    // The community is built before the rooms, because the rooms' PartidaRegistrada callback
    // dereferences FComunidade.
    FComunidade = std::make_unique<TComunidade>(FBanco, FRelogio, std::move(presenca));
    TLigacaoLobby ligacao;
    ligacao.JogoNaLista = [this](const QString& entrada) { AdicionarJogo(entrada); };
    ligacao.JogoSaiuDaLista = [this](const QString& nome) { RemoverJogo(nome); };
    // The account is reloaded from the database by id; if the lookup finds nothing, no session is
    // touched.
    ligacao.ContaMudou = [this](qint64 id) {
        if (const std::optional<TConta> conta = FBanco.BuscarId(id))
            ContaMudou(*conta);
    };
    ligacao.PartidaRegistrada = [this](const TResultadoPartida& r) { FComunidade->RegistrarPartida(r); };
    FSalas = std::make_unique<TSalas>(FBanco, FLimites, FRelogio, std::move(ligacao));
}

TLobby::~TLobby() = default;

// The table is built once and searched in order with an exact, case-sensitive comparison; an
// unknown code gives nullptr. The many community codes share one handler, which receives the whole
// request, code included.
const TLobby::TTratador* TLobby::BuscarTratador(const QString& codigo)
{
    using A = TAcesso;
    static const TTratador Tabela[] = {
        {"SrvSel", A::Qualquer, &TLobby::SrvSel}, {"LogSer", A::Qualquer, &TLobby::LogSer},
        {"InfAti", A::Logado, &TLobby::InfAti}, {"SolRet", A::Logado, &TLobby::SolRet},
        {"EnvMsg", A::Logado, &TLobby::EnvMsg}, {"MsgPri", A::Logado, &TLobby::MsgPri},
        {"JogAnd", A::Logado, &TLobby::JogAnd}, {"VolCha", A::Logado, &TLobby::VolCha},
        {"SaiCha", A::Logado, &TLobby::SaiCha}, {"BlkLis", A::Logado, &TLobby::BlkLis},
        {"UsuDat", A::Logado, &TLobby::UsuDat}, {"SetVar", A::Logado, &TLobby::SetVar},
        {"AtuSen", A::Logado, &TLobby::AtuSen}, {"ChaSup", A::Logado, &TLobby::ChaSup},
        {"TipUsu", A::Staff, &TLobby::TipUsu}, {"KickUs", A::Staff, &TLobby::KickUs},
        {"BanUsu", A::Staff, &TLobby::BanUsu}, {"LibUsu", A::Staff, &TLobby::LibUsu},
        {"RetUsu", A::Administrador, &TLobby::RetUsu}, {"Logado", A::Staff, &TLobby::Logado},
        {"LibFre", A::Staff, &TLobby::LibFre}, {"BloFre", A::Staff, &TLobby::BloFre},
        {"FecJog", A::Staff, &TLobby::FecJog},
        {"Rankin", A::Logado, &TLobby::PedidoComunidade}, {"Ranki2", A::Logado, &TLobby::PedidoComunidade},
        {"Missao", A::Logado, &TLobby::PedidoComunidade}, {"AmiLis", A::Logado, &TLobby::PedidoComunidade},
        {"AmiPan", A::Logado, &TLobby::PedidoComunidade}, {"LidLis", A::Logado, &TLobby::PedidoComunidade},
        {"LidDet", A::Logado, &TLobby::PedidoComunidade}, {"LidCon", A::Logado, &TLobby::PedidoComunidade},
        {"LidExp", A::Logado, &TLobby::PedidoComunidade}, {"LidCom", A::Logado, &TLobby::PedidoComunidade},
        {"LidAba", A::Logado, &TLobby::PedidoComunidade}, {"LidAce", A::Logado, &TLobby::PedidoComunidade},
        {"LidNeg", A::Logado, &TLobby::PedidoComunidade},
    };
    for (const TTratador& t : Tabela)
        if (codigo == QLatin1String(t.Codigo))
            return &t;
    return nullptr;
}

void TLobby::Conectou(ICanal* canal)
{
    // emplace leaves an existing entry for the same channel in place rather than replacing it.
    FSessoes.emplace(canal, std::make_unique<TSessao>(canal, FLimites));
}

// Order matters: requests from an unknown channel are dropped, room requests of a logged-in player
// go to the rooms before the table is consulted, and only then are the access levels checked.
void TLobby::Recebeu(ICanal* canal, const TPedido& p)
{
    TSessao* s = SessaoDe(canal);
    if (!s)
        return;
    if (s->Conta && TSalas::Atende(p.Codigo)) {
        // Room chat keeps the lobby chat's pace.
        if (p.Codigo == QLatin1String("MsgJog") && !PodeFalar(*s))
            return;
        FSalas->Recebeu(canal, *s->Conta, p);
        return;
    }
    const TTratador* t = BuscarTratador(p.Codigo);
    if (!t) {
        // Only the lobby shows notices; before the login a stray request is just logged.
        if (s->Conta && BuscarCodigoSaida(p.Codigo))
            Aviso(*s, QStringLiteral("O pedido ") + p.Codigo + QStringLiteral(" ainda não é atendido por este servidor."));
        else
            qCInfo(lcLobby) << canal->Descricao() << "pedido sem tratamento:" << p.Codigo;
        return;
    }
    // Before the login, any request that needs one is dropped with no reply at all.
    if (t->Acesso != TAcesso::Qualquer && !s->Conta)
        return;
    // Staff commands need level 1 or more and administrator commands level 2, as computed by
    // NivelStaff from the account type.
    if (t->Acesso == TAcesso::Staff && s->Nivel() < 1) {
        Aviso(*s, QStringLiteral("Este comando é exclusivo da Staff."));
        return;
    }
    if (t->Acesso == TAcesso::Administrador && s->Nivel() < 2) {
        Aviso(*s, QStringLiteral("Este comando é exclusivo dos administradores."));
        return;
    }
    (this->*(t->Tratar))(*s, p);
}

// A second call for the same channel finds nothing and returns, so Expulsar followed by another
// disconnect notice is harmless.
void TLobby::Desconectou(ICanal* canal)
{
    const auto it = FSessoes.find(canal);
    if (it == FSessoes.end())
        return;
    // The session is moved out before the erase so it outlives its map entry; erasing first keeps
    // the leaver out of NicksNoLobby when the departure is announced.
    const std::unique_ptr<TSessao> s = std::move(it->second);
    FSessoes.erase(it);
    FSalas->Desconectou(canal);
    if (s->Conta) {
        qCInfo(lcLobby) << s->Nick() << "saiu";
        if (s->NoLobby)
            AnunciarNoLobby(s->Nick(), true, nullptr);
        FComunidade->Saiu(s->Conta->Id);
    }
}

void TLobby::AdicionarJogo(const QString& entrada)
{
    // Each entry is forced to exactly 22 characters, padded with blanks or cut. The first two
    // characters are the digits and the rest is the name, which is the key: a second entry for the
    // same name replaces the first in place, and the line is broadcast either way.
    const QString normal = entrada.leftJustified(22, QLatin1Char(' '), true);
    const auto mesmo = std::find_if(FJogos.begin(), FJogos.end(), [&](const QString& j) { return j.mid(2) == normal.mid(2); });
    if (mesmo != FJogos.end())
        *mesmo = normal;
    else
        FJogos.append(normal);
    ParaLobby(QStringLiteral("JogAnd ") + normal);
}

void TLobby::RemoverJogo(const QString& nome)
{
    // The name is padded or cut to the 20 characters of the key; for example "Sala1" gets 15
    // trailing blanks. RetJog goes out only if an entry was actually removed.
    const QString chave = nome.leftJustified(20, QLatin1Char(' '), true);
    if (FJogos.removeIf([&](const QString& j) { return j.mid(2) == chave; }))
        ParaLobby(QStringLiteral("RetJog ") + chave);
}

int TLobby::JogadoresOnline() const
{
    // Counts every logged-in session, those in game rooms as well as those in the lobby.
    return int(std::count_if(FSessoes.begin(), FSessoes.end(), [](const auto& par) { return bool(par.second->Conta); }));
}

// ---- helpers ----

TLobby::TSessao* TLobby::SessaoDe(ICanal* canal)
{
    const auto it = FSessoes.find(canal);
    return it == FSessoes.end() ? nullptr : it->second.get();
}

TLobby::TSessao* TLobby::SessaoLogada(const QString& nick)
{
    // The match ignores case and returns the first hit in the map's unordered iteration.
    for (auto& [canal, s] : FSessoes)
        if (s->Conta && s->Nick().compare(nick, Qt::CaseInsensitive) == 0)
            return s.get();
    return nullptr;
}

void TLobby::Aviso(TSessao& s, const QString& texto)
{
    for (const QString& linha : LinhasDeAviso(texto))
        s.Canal->Enviar(QStringLiteral("SrvMsg ") + linha);
}

void TLobby::ParaLobby(const QString& texto)
{
    // Reaches only logged-in sessions in the lobby, the sender included, so a chat line comes back
    // to its author.
    for (auto& [canal, s] : FSessoes)
        if (s->Conta && s->NoLobby)
            canal->Enviar(texto);
}

// Needs s.Conta to be set. The fields are joined with commas in the order the players list
// expects, with the ranking position taken from the session rather than the account.
QString TLobby::LinhaJogador(const TSessao& s) const
{
    const TConta& c = *s.Conta;
    return QStringLiteral("LisJog ") + QStringList{QString::number(c.Patente), QString::number(c.Tipo), c.Nick,
        FormatarDigitos(c.Pontos, 4), QString::number(c.Partidas), QString::number(c.Abandonos),
        QString::number(s.Posicao), QString::number(c.Vitorias), TextoTipo(c.Tipo)}.join(QLatin1Char(','));
}

QStringList TLobby::NicksNoLobby() const
{
    QStringList nicks;
    for (const auto& [canal, s] : FSessoes)
        if (s->Conta && s->NoLobby)
            nicks.append(s->Nick());
    // Plain code-unit order puts every nick before the longer nicks it begins.
    std::sort(nicks.begin(), nicks.end());
    return nicks;
}

// The list follows NicksNoLobby's order, so a shorter nick is always added before the longer nicks
// it begins; the receiver's own entry is included.
void TLobby::EnviarListaCompleta(TSessao& s)
{
    for (const QString& nick : NicksNoLobby())
        s.Canal->Enviar(LinhaJogador(*SessaoLogada(nick)));
}

// Both counters are formatted to four digits, and the time and date come from the injected clock
// so tests can fix them.
void TLobby::EnviarEstatisticas(TSessao& s)
{
    const QDateTime agora = FRelogio.Agora();
    s.Canal->Enviar(QStringLiteral("EstJog ") + FormatarDigitos(JogadoresOnline(), 4) + QStringLiteral(" - ")
        + FormatarDigitos(int(FJogos.size()), 4));
    s.Canal->Enviar(QStringLiteral("HorSer ") + agora.toString(QStringLiteral("HH:mm:ss")));
    s.Canal->Enviar(QStringLiteral("DatSer ") + agora.toString(QStringLiteral("dd/MM/yyyy")));
}

// The client removes the first entry that merely begins with a nick, both before adding one
// and on a departure, so "Ana" would take "Anabela" with her. Every entry sharing the prefix is
// taken out and put back, shorter nicks first, and each list ends up right.
void TLobby::AnunciarNoLobby(const QString& nick, bool estavaNaLista, const TSessao* exceto)
{
    // Prefix matching here is case-sensitive. Example: "Ana" arrives with Anabela already in the
    // lobby: one "SaiJog Ana" removes Anabela's entry, then Ana's and Anabela's lines are added.
    // When Ana leaves, she is already out of the list, so two SaiJog lines clear Ana and Anabela,
    // and Anabela's line is added back.
    QStringList afetados;
    for (const QString& outro : NicksNoLobby())
        if (outro.startsWith(nick))
            afetados.append(outro);
    QStringList linhas;
    const auto remocoes = (estavaNaLista ? 1 : 0) + std::count_if(afetados.begin(), afetados.end(),
        [&](const QString& a) { return a != nick; });
    for (qsizetype i = 0; i < remocoes; ++i)
        linhas.append(QStringLiteral("SaiJog ") + nick);
    for (const QString& a : afetados)
        linhas.append(LinhaJogador(*SessaoLogada(a)));
    // exceto skips the one session that has just received the full list and must not get these
    // lines twice.
    for (auto& [canal, s] : FSessoes)
        if (s.get() != exceto && s->Conta && s->NoLobby)
            for (const QString& linha : linhas)
                canal->Enviar(linha);
}

// Desconectou destroys the session, so the caller must not use alvo after this returns.
void TLobby::Expulsar(TSessao& alvo, const QString& codigo)
{
    ICanal* canal = alvo.Canal;
    canal->Enviar(codigo);
    canal->Fechar();
    Desconectou(canal);
}

// A message passes only when the session's chat bucket yields a token. The warning goes out once
// per run of refusals, and the flag is cleared by the next accepted message.
bool TLobby::PodeFalar(TSessao& s)
{
    if (s.Chat.Retirar(FRelogio.Ms())) {
        s.AvisadoRapido = false;
        return true;
    }
    if (!s.AvisadoRapido)
        Aviso(s, QStringLiteral("Calma: você está mandando mensagens rápido demais."));
    s.AvisadoRapido = true;
    return false;
}

// A deadline of 0 means none. An expired ban or punishment is cleared in the copy only when the
// database write succeeds; otherwise the copy keeps the ban and LogSer goes on refusing. Example:
// PunidoAte one second in the past restores TipoAnterior.
TConta TLobby::AplicarPrazos(TConta conta)
{
    const qint64 agora = FRelogio.Agora().toSecsSinceEpoch();
    if (conta.BanidoAte != 0 && conta.BanidoAte <= agora && FBanco.DefinirBanimento(conta.Id, 0))
        conta.BanidoAte = 0;
    if (conta.Tipo == 3 && conta.PunidoAte != 0 && conta.PunidoAte <= agora
        && FBanco.DefinirTipo(conta.Id, conta.TipoAnterior, conta.TipoAnterior, 0)) {
        conta.Tipo = conta.TipoAnterior;
        conta.PunidoAte = 0;
    }
    return conta;
}

// Four symbols from 36 give 1,679,616 tokens; the loop draws again until the token differs from
// every session's and from "0000".
QString TLobby::NovoToken() const
{
    static const QString Simbolos = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    for (;;) {
        QString token;
        for (int i = 0; i < 4; ++i)
            token += Simbolos[QRandomGenerator::global()->bounded(int(Simbolos.size()))];
        const bool usado = std::any_of(FSessoes.begin(), FSessoes.end(), [&](const auto& par) { return par.second->Token == token; });
        if (token != QLatin1String("0000") && !usado)
            return token;
    }
}

// LogSer allows one session per account, so the first match is the only one. Only a session in the
// lobby is re-announced; one in a room just gets the fresh copy.
void TLobby::ContaMudou(const TConta& conta)
{
    for (auto& [canal, s] : FSessoes) {
        if (!s->Conta || s->Conta->Id != conta.Id)
            continue;
        s->Conta = conta;
        if (s->NoLobby)
            AnunciarNoLobby(conta.Nick, true, nullptr);
        return;
    }
}

// ---- session ----

void TLobby::SrvSel(TSessao& s, const TPedido&)
{
    s.Canal->Enviar(QStringLiteral("SrvSel"));
}

void TLobby::LogSer(TSessao& s, const TPedido& p)
{
    // Fields: 1 is the nick, 2 the password, 3 the client version. The version is checked before
    // the database is touched.
    if (s.Conta) {
        Aviso(s, QStringLiteral("Você já entrou no servidor."));
        return;
    }
    if (p.Campo(3) != VersaoCliente) {
        s.Canal->Enviar(QStringLiteral("InvVer"));
        return;
    }
    const auto recusar = [&](const QString& motivo) {
        qCInfo(lcLobby) << s.Canal->Descricao() << "login recusado para" << p.Campo(1).left(20) << ":" << motivo;
        // The client writes the reason right after its "Falha no login:".
        s.Canal->Enviar(QStringLiteral("LogFal ") + QLatin1Char(' ') + motivo);
        // The client hangs up on a refusal anyway; closing here too keeps a script from
        // guessing passwords on one connection.
        s.Canal->Fechar();
    };
    const std::optional<TConta> encontrada = FBanco.Buscar(p.Campo(1));
    if (!encontrada)
        return recusar(QStringLiteral("Usuário não cadastrado."));
    if (!FBanco.SenhaConfere(encontrada->Id, p.Campo(2)))
        return recusar(QStringLiteral("Senha incorreta."));
    // Deadlines are applied before the ban test, so a ban that has just expired lets the login
    // through.
    const TConta conta = AplicarPrazos(*encontrada);
    if (conta.BanidoAte != 0)
        return recusar(QStringLiteral("Conta banida até ")
            + QDateTime::fromSecsSinceEpoch(conta.BanidoAte).toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QLatin1Char('.'));

    // One session per account: the older one is told and closed, without a departure.
    bool estavaNaLista = false;
    // The loop breaks right after the erase because the iterator is invalid from then on. Passing
    // estavaNaLista on makes the new announcement remove the old entry from every lobby list.
    for (auto it = FSessoes.begin(); it != FSessoes.end(); ++it) {
        TSessao& anterior = *it->second;
        if (&anterior == &s || !anterior.Conta || anterior.Conta->Id != conta.Id)
            continue;
        estavaNaLista = anterior.NoLobby;
        anterior.Canal->Enviar(QStringLiteral("DscIns"));
        anterior.Canal->Fechar();
        FSessoes.erase(it);
        break;
    }

    // All of these are set before the full list is sent, so the newcomer's own entry is in it.
    s.Conta = conta;
    s.Token = NovoToken();
    s.NoLobby = true;
    s.Posicao = FBanco.PosicaoRanking(conta.Pontos);
    s.Canal->MarcarIdentificado();
    qCInfo(lcLobby) << conta.Nick << "entrou de" << s.Canal->Descricao();
    s.Canal->Enviar(QStringLiteral("LogAce ") + s.Token + QLatin1Char(',') + conta.Nick + QLatin1Char(',') + conta.Missao
        + QLatin1Char(',') + conta.PaisLiderado);
    EnviarListaCompleta(s);
    EnviarEstatisticas(s);
    Aviso(s, QStringLiteral("Bem-vindo ao servidor de treino do Velmor, ") + conta.Nick + QLatin1Char('!'));
    Aviso(s, QStringLiteral("Crie uma sala e digite /robos no chat dela para jogar contra o computador."));
    // Last, so that it hides the room buttons the own players-list entry has just shown.
    if (!conta.DadosCompletos())
        s.Canal->Enviar(QStringLiteral("Perfil"));
    // The newcomer is excluded here because EnviarListaCompleta has already given him every line.
    AnunciarNoLobby(conta.Nick, estavaNaLista, &s);
    FComunidade->Entrou(conta.Id);
}

void TLobby::InfAti(TSessao& s, const TPedido&)
{
    s.Canal->Enviar(QStringLiteral("InfAti"));
}

void TLobby::SolRet(TSessao& s, const TPedido& p)
{
    s.Canal->Enviar(QStringLiteral("SolRet ") + Primeiros(p.Campo(2), 1));
}

// ---- lobby ----

void TLobby::EnvMsg(TSessao& s, const TPedido& p)
{
    // The whole field text is taken, stripped of control characters and cut to TamanhoLinhaChat.
    // Blank lines and senders outside the lobby are dropped silently.
    const QString texto = SemControles(p.Campos).left(FLimites.TamanhoLinhaChat);
    if (texto.trimmed().isEmpty() || !s.NoLobby)
        return;
    // While the chat is blocked, staff at level 1 or more may still talk.
    if (!FChatLivre && s.Nivel() == 0) {
        Aviso(s, QStringLiteral("O chat do lobby está bloqueado pela Staff."));
        return;
    }
    // The rate check comes last, so refused attempts spend no token.
    if (PodeFalar(s))
        ParaLobby(QStringLiteral("EnvMsg ") + s.Nick() + QLatin1Char(',') + texto);
}

void TLobby::MsgPri(TSessao& s, const TPedido& p)
{
    // The rate check runs before the target is looked up, so even a message to an offline nick
    // spends a token.
    const QString texto = SemControles(p.Resto()).left(FLimites.TamanhoLinhaChat);
    const QString nickAlvo = SemControles(p.Campo(1)).left(20);
    if (texto.trimmed().isEmpty() || nickAlvo.isEmpty() || !PodeFalar(s))
        return;
    TSessao* alvo = SessaoLogada(nickAlvo);
    if (!alvo) {
        Aviso(s, nickAlvo + QStringLiteral(" não está online."));
        return;
    }
    // This asks whether the target's blacklist contains the sender, not the other way round.
    if (FBanco.NaListaNegra(alvo->Conta->Id, s.Conta->Id)) {
        Aviso(s, alvo->Nick() + QStringLiteral(" não aceita as suas mensagens."));
        return;
    }
    // The sender gets a copy too, so he sees what he sent in the private colour.
    const QString mensagem = QStringLiteral("MsgPri ") + s.Nick() + QLatin1Char(',') + alvo->Nick() + QLatin1Char(',') + texto;
    alvo->Canal->Enviar(mensagem);
    // A message to oneself is sent once, not twice.
    if (alvo != &s)
        s.Canal->Enviar(mensagem);
}

void TLobby::JogAnd(TSessao& s, const TPedido&)
{
    for (const QString& jogo : FJogos)
        s.Canal->Enviar(QStringLiteral("JogAnd ") + jogo);
}

void TLobby::VolCha(TSessao& s, const TPedido&)
{
    // The lobby empties its players list before it asks, so it gets the whole list again.
    // Back in the lobby means out of any room.
    FSalas->Desconectou(s.Canal);
    // The ranking position is recomputed from the current points, since games may have changed
    // them while the player was in a room.
    s.Posicao = FBanco.PosicaoRanking(s.Conta->Pontos);
    // A player already in the lobby is not announced again, but still gets the full list and the
    // statistics.
    if (!s.NoLobby) {
        s.NoLobby = true;
        AnunciarNoLobby(s.Nick(), false, &s);
    }
    EnviarListaCompleta(s);
    EnviarEstatisticas(s);
}

void TLobby::SaiCha(TSessao& s, const TPedido&)
{
    if (!s.NoLobby)
        return;
    // NoLobby is cleared first so NicksNoLobby no longer counts this player when the departure
    // lines are built.
    s.NoLobby = false;
    AnunciarNoLobby(s.Nick(), true, nullptr);
}

void TLobby::ChaSup(TSessao& s, const TPedido& p)
{
    int avisados = 0;
    // Every other staff session is told, whether in the lobby or a room; sessions without an
    // account have level 0 and are skipped.
    for (auto& [canal, outro] : FSessoes)
        if (outro.get() != &s && outro->Nivel() > 0) {
            Aviso(*outro, s.Nick() + QStringLiteral(" chama a Staff (") + SemControles(p.Campo(1)).left(20) + QStringLiteral(")."));
            ++avisados;
        }
    Aviso(s, avisados ? QStringLiteral("Seu chamado foi enviado à Staff.")
                      : QStringLiteral("Nenhum membro da Staff está online agora."));
}

// ---- profile and blacklist ----

void TLobby::BlkLis(TSessao& s, const TPedido& p)
{
    // Field 1 is the operation: "L" lists, "I" inserts, "D" deletes; field 2 is the nick.
    const QString operacao = p.Campo(1);
    if (operacao == QLatin1String("L")) {
        for (const QString& nick : FBanco.ListaNegra(s.Conta->Id))
            s.Canal->Enviar(QStringLiteral("BlkLis L,,") + nick);
        return;
    }
    // A result with operation "I" or "D" makes the window add or remove the nick it shows, so a
    // refusal goes without an operation.
    const auto recusa = [&](const QString& texto) { s.Canal->Enviar(QStringLiteral("BlkLis E,,") + texto); };
    if (operacao != QLatin1String("I") && operacao != QLatin1String("D"))
        return recusa(QStringLiteral("Pedido inválido"));
    const QString nick = SemControles(p.Campo(2)).left(20);
    const std::optional<TConta> alvo = FBanco.Buscar(nick);
    if (!alvo)
        return recusa(QStringLiteral("Jogador não encontrado: ") + nick);
    if (operacao == QLatin1String("I")) {
        if (alvo->Id == s.Conta->Id)
            return recusa(QStringLiteral("Você não pode pôr a si mesmo na Lista Negra"));
        // The cap is ListaNegraMaxima, 100 by default, counted before the insert.
        if (FBanco.ListaNegra(s.Conta->Id).size() >= FLimites.ListaNegraMaxima)
            return recusa(QStringLiteral("Sua Lista Negra está cheia"));
        // A false return from the insert is reported as the nick already being on the list.
        if (!FBanco.IncluirNaListaNegra(s.Conta->Id, alvo->Id))
            return recusa(alvo->Nick + QStringLiteral(" já está na sua Lista Negra"));
        s.Canal->Enviar(QStringLiteral("BlkLis S,I,") + alvo->Nick + QStringLiteral(" entrou na sua Lista Negra"));
        return;
    }
    if (!FBanco.ExcluirDaListaNegra(s.Conta->Id, alvo->Id))
        return recusa(alvo->Nick + QStringLiteral(" não está na sua Lista Negra"));
    s.Canal->Enviar(QStringLiteral("BlkLis S,D,") + alvo->Nick + QStringLiteral(" saiu da sua Lista Negra"));
}

void TLobby::UsuDat(TSessao& s, const TPedido&)
{
    // Items are numbered from 1 on the wire but stored from index 0.
    for (int item = 1; item <= ItensPessoais; ++item)
        s.Canal->Enviar(QStringLiteral("UsuDat %1,").arg(item) + s.Conta->Dados[item - 1]);
}

void TLobby::SetVar(TSessao& s, const TPedido& p)
{
    const int item = InteiroLeniente(p.Campo(1));
    const std::optional<QString> valor = DadoPessoalValido(item, p.Resto(), FRelogio.Agora().date());
    if (!valor) {
        Aviso(s, QStringLiteral("O dado pessoal %1 não foi aceito; confira e envie de novo.").arg(item));
        return;
    }
    // The session's copy changes only after the database write succeeds, so both stay the same on
    // failure.
    if (!FBanco.GravarDado(s.Conta->Id, item, *valor)) {
        Aviso(s, QStringLiteral("Não foi possível gravar os seus dados agora."));
        return;
    }
    s.Conta->Dados[item - 1] = *valor;
}

void TLobby::AtuSen(TSessao& s, const TPedido& p)
{
    const QString nova = p.Campo(2);
    // A wrong old password gets only "AtuSen ER", with no notice; an invalid new one gets a notice
    // too.
    if (!FBanco.SenhaConfere(s.Conta->Id, p.Campo(1))) {
        s.Canal->Enviar(QStringLiteral("AtuSen ER"));
        return;
    }
    if (!SenhaValida(nova)) {
        Aviso(s, QStringLiteral("A nova senha precisa ter de 2 a 8 caracteres, sem vírgula."));
        s.Canal->Enviar(QStringLiteral("AtuSen ER"));
        return;
    }
    s.Canal->Enviar(FBanco.TrocarSenha(s.Conta->Id, nova) ? QStringLiteral("AtuSen OK") : QStringLiteral("AtuSen ER"));
}
