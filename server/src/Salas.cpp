// The game rooms.
#include "Salas.h"

#include "Simulacao.h"
#include "Validacao.h"
#include "app/Texto.h"
#include "game/Tabuleiro.h"

#include <QLoggingCategory>
#include <QRandomGenerator>

#include <algorithm>
#include <random>

// Logging category for room events, so they can be filtered apart from the rest of the server's
// log.
Q_LOGGING_CATEGORY(lcSalas, "velmor.salas")

namespace {

// Room names are cut to 20 characters at creation and padded to this width in the games list.
constexpr int LarguraNome = 20;
// Each nick takes exactly this many characters in the IniPar line.
constexpr int LarguraNick = 18;
// The password token that means the room has none; handlers map it to the empty password before
// comparing.
const QString SemSenha = QStringLiteral("SemSenha");
// The sender name on every message the server itself writes to a room's chat.
const QString Servidor = QStringLiteral("Velmor");
// Games-list status digits.
constexpr int EstadoAberta = 0;
// A room counts as open in the games list only while it is being prepared; any later state shows
// as in play.
constexpr int EstadoEmJogo = 1;

QString Dois(int n) { return FormatarDigitos(n, 2); }

/// The text of a territory field: a number 1..42, else 0.
int Territorio(const QString& campo)
{
    // Anything out of 1..NumeroTerritorios, including unreadable text, becomes 0, so the engine
    // only ever gets a valid territory or 0.
    const int t = InteiroLeniente(campo);
    return t >= 1 && t <= NumeroTerritorios ? t : 0;
}

} // namespace

// A seat at the table. It is occupied exactly when Nick is non-empty, which covers people and
// computer players alike.
struct TSalas::TLugar {
    QString Nick;
    ICanal* Canal = nullptr; ///< the person's connection while he plays; none for a computer player
    // Zero for computer players, which are never given an account; such seats are skipped when
    // results are recorded.
    qint64 Conta = 0;
    // The account's type; types 4 to 10 get their points doubled in a normal game's result.
    int Tipo = 1;
    int ListasNegras = 0;
    bool Robo = false;
    TForca Forca = TForca::Veterano;
    bool Pronto = false;
    bool Saiu = false;       ///< a person who left the running game
    // Set by a Bencao request during play; it raises the seat's final points by a quarter.
    bool Bencao = false;
    // The server plays the seat whenever this is set: for computer players from the start, and for
    // people from the moment they leave.
    std::unique_ptr<TRobo> Substituto;

    bool Ocupado() const { return !Nick.isEmpty(); }
};

// A room moves from Preparando to Roleta (ExeSel), then to Jogando (IniciarPartida), then to
// Terminada (FimDePartida); handlers check this state before acting.
struct TSalas::TSala {
    enum class TEstado { Preparando, Roleta, Jogando, Terminada };
    QString Id;
    QString Nome;
    QString Senha;
    QString Criador;
    // Index 0 is unused, so a seat's index is the same as its color number 1..6.
    std::array<TLugar, 7> Lugares; ///< 1..6
    int Modo = 0;
    TEstado Estado = TEstado::Preparando;
    // Holds seated players and observers alike; a seat's Canal may be null while its owner is
    // away, but Presentes only holds live connections.
    QList<ICanal*> Presentes; ///< everyone who gets the room's messages
    std::unique_ptr<TPartida> Partida;
    // The seat the roulette stopped on; it plays first, and turn order runs onward from it.
    int Primeiro = 0;
    qint64 InicioMs = 0;       ///< the roulette ends
    qint64 ComecoMs = 0;       ///< the game began
    qint64 ProximaAcaoMs = 0;  ///< the computer players' pace
    qint64 UltimaAcaoMs = 0;   ///< of the player on turn, or of the awaited dice
    TEtapa EtapaVista = TEtapa::Inicio;
    int VezVista = 0;
};

// Sementes draws a fresh 64-bit seed from the system generator on each call; roulettes, games and
// substitute computers take their randomness from it.
TSalas::TSalas(TBancoContas& banco, const TLimites& limites, TRelogio relogio, TLigacaoLobby lobby)
    : Sementes([] { return QRandomGenerator::system()->generate64(); })
    , FBanco(banco), FLimites(limites), FRelogio(std::move(relogio)), FLobby(std::move(lobby))
{
}

TSalas::~TSalas() = default;

// Lookup in a static table of request codes. The flag marks requests that must carry the room's id
// in field 1 and come from a connection inside that room. Codes routed to Nada are accepted and
// ignored, and unknown codes give nullptr.
const TSalas::TTratador* TSalas::BuscarTratador(const QString& codigo)
{
    static const TTratador Tabela[] = {
        {"CriJog", false, &TSalas::CriJog}, {"LogJog", false, &TSalas::LogJog}, {"ReeJog", false, &TSalas::ReeJog},
        {"EntSal", false, &TSalas::EntSal}, {"JogEnt", false, &TSalas::JogEnt}, {"SolJog", true, &TSalas::SolJog},
        {"MovJog", true, &TSalas::MovJog}, {"MsgJog", true, &TSalas::MsgJog}, {"TocSom", true, &TSalas::TocSom},
        {"GamMod", true, &TSalas::GamMod}, {"Pronto", true, &TSalas::Pronto}, {"ExeSel", true, &TSalas::ExeSel},
        {"NomJog", false, &TSalas::Nada}, {"QueCom", true, &TSalas::QueCom}, {"RetJog", true, &TSalas::RetJog},
        {"ExeEsc", false, &TSalas::Nada}, {"JogDes", false, &TSalas::JogDes}, {"SaiSal", false, &TSalas::SaiSal},
        {"SolMap", true, &TSalas::SolMap}, {"SolObj", false, &TSalas::SolObj}, {"Bencao", true, &TSalas::Bencao},
        {"PtsRe1", false, &TSalas::Pontos}, {"PtsPe1", false, &TSalas::Pontos},
        {"VerObj", true, &TSalas::Nada}, {"AtuQtd", true, &TSalas::Nada}, {"DisExe", true, &TSalas::Nada},
        {"AvaScr", true, &TSalas::Jogada}, {"TemTro", true, &TSalas::Jogada}, {"DisEx2", true, &TSalas::Jogada},
        {"DisCon", true, &TSalas::Jogada}, {"MarAlv", true, &TSalas::Jogada}, {"DesAlv", true, &TSalas::Jogada},
        {"MarAta", true, &TSalas::Jogada}, {"DesAta", true, &TSalas::Jogada}, {"JogDaA", true, &TSalas::Jogada},
        {"JogDaD", true, &TSalas::Jogada}, {"DadAta", true, &TSalas::Jogada}, {"DadDef", true, &TSalas::Jogada},
        {"VitAta", true, &TSalas::Jogada}, {"VitDef", true, &TSalas::Jogada}, {"MovAta", true, &TSalas::Jogada},
        {"MovExe", true, &TSalas::Jogada}, {"ConAta", true, &TSalas::Jogada}, {"MovEx2", true, &TSalas::Jogada},
        {"RecCar", true, &TSalas::Jogada}, {"TimeUp", true, &TSalas::Jogada},
    };
    for (const TTratador& t : Tabela)
        if (codigo == QLatin1String(t.Codigo))
            return &t;
    return nullptr;
}

// Tells the caller whether this class handles a code, using the same table Recebeu dispatches on.
bool TSalas::Atende(const QString& codigo)
{
    return BuscarTratador(codigo) != nullptr;
}

// Dispatches one request. It looks up the handler, checks room membership where the table requires
// it, calls the handler, and then lets the room run whatever became due.
void TSalas::Recebeu(ICanal* canal, const TConta& conta, const TPedido& p)
{
    const TTratador* t = BuscarTratador(p.Codigo);
    if (!t)
        return;
    TSala* sala = SalaDe(canal);
    if (t->NaSala) {
        // The game's id comes first; a request for another room, or from outside any, is refused.
        if (!sala || p.Campo(1) != sala->Id) {
            Recusar(canal, QStringLiteral("Você não está nessa sala."));
            return;
        }
    }
    (this->*(t->Tratar))(sala, canal, conta, p);
    // A handler may have closed the room (Sair can call Encerrar, which destroys the TSala), so
    // the pointer is looked for among the live rooms before Andar uses it.
    if (sala && std::any_of(FSalas.begin(), FSalas.end(), [&](const auto& s) { return s.get() == sala; }))
        Andar(*sala);
}

// A dropped connection counts as leaving the room: the seat empties before the game, or a computer
// takes over during it.
void TSalas::Desconectou(ICanal* canal)
{
    if (TSala* sala = SalaDe(canal)) {
        Sair(*sala, canal);
    }
}

// Meant to run periodically. It advances every room, so timeouts, the roulette's end and paced
// computer moves happen even when no requests arrive.
void TSalas::Vigiar()
{
    // A copy of the pointers: a room may close while it runs.
    std::vector<TSala*> salas;
    // Andar can close a room and erase it from FSalas while the loop runs, so the loop works on a
    // copy and checks each pointer again before use.
    for (const auto& s : FSalas)
        salas.push_back(s.get());
    for (TSala* sala : salas)
        if (std::any_of(FSalas.begin(), FSalas.end(), [&](const auto& s) { return s.get() == sala; }))
            Andar(*sala);
}

// Returns nullptr both for an unknown id and for a room whose game has not been created yet.
const TPartida* TSalas::PartidaDa(const QString& id) const
{
    for (const auto& s : FSalas)
        if (s->Id == id)
            return s->Partida.get();
    return nullptr;
}

// Finds the room by name as SalaPorNome does, warns everyone in it, then destroys it; returns
// false when no room has that name.
bool TSalas::Fechar(const QString& nome)
{
    TSala* sala = SalaPorNome(nome);
    if (!sala)
        return false;
    Aviso(*sala, QStringLiteral("A Staff fechou esta sala."));
    Encerrar(*sala);
    return true;
}

// ---- helpers ----

TSalas::TSala* TSalas::SalaDe(ICanal* canal)
{
    // FOnde maps each connection to the room it is in, seated or watching; a connection in no room
    // gives nullptr.
    return FOnde.value(canal, nullptr);
}

TSalas::TSala* TSalas::SalaPorNome(const QString& nome)
{
    // Names are trimmed and compared case-insensitively, so " Guerra" and "guerra" find the same
    // room; CriJog relies on this to refuse duplicate names.
    const QString procurado = nome.trimmed();
    for (const auto& s : FSalas)
        if (s->Nome.compare(procurado, Qt::CaseInsensitive) == 0)
            return s.get();
    return nullptr;
}

// A null connection never matches, so empty seats, computer seats and seats whose owner is away
// (all with a null Canal) are never returned; observers get 0.
int TSalas::LugarDe(const TSala& sala, ICanal* canal) const
{
    for (int c = 1; c <= 6; ++c)
        if (sala.Lugares[c].Canal == canal && canal)
            return c;
    return 0;
}

void TSalas::ParaSala(TSala& sala, const QString& texto)
{
    for (ICanal* canal : std::as_const(sala.Presentes))
        canal->Enviar(texto);
}

// Goes to one connection only, formatted as a chat line from the server, so it doubles as a
// private notice.
void TSalas::Recusar(ICanal* canal, const QString& motivo)
{
    canal->Enviar(QStringLiteral("MsgJog ") + Servidor + QLatin1Char(',') + motivo);
}

void TSalas::Aviso(TSala& sala, const QString& texto)
{
    ParaSala(sala, QStringLiteral("MsgJog ") + Servidor + QLatin1Char(',') + texto);
}

// The entry is the occupied-seat count, the state digit, and the name padded or cut to 20
// characters. For example, 3 seats taken while preparing, in room "Guerra", gives "30Guerra"
// followed by 14 spaces.
QString TSalas::EntradaLista(const TSala& sala) const
{
    const int ocupados = int(std::count_if(sala.Lugares.begin() + 1, sala.Lugares.end(), [](const TLugar& l) { return l.Ocupado(); }));
    const int estado = sala.Estado == TSala::TEstado::Preparando ? EstadoAberta : EstadoEmJogo;
    return QString::number(ocupados) + QString::number(estado) + sala.Nome.leftJustified(LarguraNome, QLatin1Char(' '), true);
}

// Finished rooms are not listed again; FimDePartida has already taken them out of the list.
void TSalas::AtualizarLista(TSala& sala)
{
    if (FLobby.JogoNaLista && sala.Estado != TSala::TEstado::Terminada)
        FLobby.JogoNaLista(EntradaLista(sala));
}

// One character per seat 1..6: '0' empty, '1' ready, '2' seated but not ready. Seat 1 ready and
// seat 2 waiting, with the rest empty, gives "120000".
QString TSalas::Lampadas(const TSala& sala) const
{
    QString s;
    for (int c = 1; c <= 6; ++c) {
        const TLugar& l = sala.Lugares[c];
        s += !l.Ocupado() ? QLatin1Char('0') : l.Pronto ? QLatin1Char('1') : QLatin1Char('2');
    }
    return s;
}

// Produces "seat,nick,blacklist count,force"; the force is filled only for computer players. For
// example, a person seated at 2 gives "2,Ana,0,".
QString TSalas::DadosLugar(const TSala& sala, int c) const
{
    const TLugar& l = sala.Lugares[c];
    return QString::number(c) + QLatin1Char(',') + l.Nick + QLatin1Char(',') + QString::number(l.ListasNegras)
        + QLatin1Char(',') + (l.Robo ? NomeForca(l.Forca) : QString());
}

// Leaving the room: before the game the seat empties; during it a computer player takes over.
void TSalas::Sair(TSala& sala, ICanal* canal)
{
    // The connection is unmapped first, so nothing later in this call sends to it.
    FOnde.remove(canal);
    sala.Presentes.removeAll(canal);
    // c is 0 for an observer, who only leaves Presentes.
    const int c = LugarDe(sala, canal);
    if (c) {
        TLugar& l = sala.Lugares[c];
        l.Canal = nullptr;
        if (sala.Estado == TSala::TEstado::Preparando) {
            const QString nick = l.Nick;
            // Before the game the whole seat is cleared; the nick is saved first because the
            // "MovJog 0" message, which tells the boards who left the table, needs it.
            l = TLugar {};
            ParaSala(sala, QStringLiteral("MovJog 0,") + nick + QStringLiteral(",,"));
            ParaSala(sala, QStringLiteral("Pronto ") + Lampadas(sala));
        } else if (sala.Estado != TSala::TEstado::Terminada && !l.Saiu && !(sala.Partida && sala.Partida->Eliminado(c))) {
            l.Saiu = true;
            l.Substituto = std::make_unique<TRobo>(TForca::Veterano, Sementes());
            ParaSala(sala, QStringLiteral("JogDes ") + l.Nick);
            Aviso(sala, l.Nick + QStringLiteral(" saiu; um computador joga por ele até que volte."));
        }
    }
    // True when no seat has a live connection, that is, when every seat is empty, a computer, or
    // owned by someone away.
    const bool semPessoas = std::none_of(sala.Lugares.begin() + 1, sala.Lugares.end(),
        [](const TLugar& l) { return l.Canal != nullptr; });
    // A room being prepared closes once no one is seated. A room in play keeps running while
    // observers remain, with computers playing every seat.
    if (semPessoas && (sala.Presentes.isEmpty() || sala.Estado == TSala::TEstado::Preparando)) {
        Aviso(sala, QStringLiteral("A sala fechou: não há mais jogadores."));
        Encerrar(sala);
        return;
    }
    // Only before the game, only when a seated person left, and only if the creator's nick is on
    // no seat any more.
    if (sala.Estado == TSala::TEstado::Preparando && c
        && std::none_of(sala.Lugares.begin() + 1, sala.Lugares.end(), [&](const TLugar& l) { return l.Nick == sala.Criador; })) {
        // The room passes to the first person seated; a new "JogCri" gives his window the start button.
        for (int i = 1; i <= 6; ++i)
            if (sala.Lugares[i].Canal) {
                sala.Criador = sala.Lugares[i].Nick;
                Aviso(sala, sala.Criador + QStringLiteral(" agora comanda a sala."));
                sala.Lugares[i].Canal->Enviar(QStringLiteral("JogCri ") + sala.Id + QLatin1Char(',') + sala.Nome + QLatin1Char(',') + sala.Criador);
                break;
            }
    }
    AtualizarLista(sala);
}

// Destroys the room. Before that, if a game was running, it records an abandonment, with 0 points,
// for every account that had left; accounts still connected get no record.
void TSalas::Encerrar(TSala& sala)
{
    if (sala.Estado == TSala::TEstado::Jogando) {
        // A game nobody plays or watches any more ends without a winner; who left it abandoned it.
        qCInfo(lcSalas) << "sala" << sala.Nome << "fechada no meio da partida";
        std::vector<TResultadoConta> abandonos;
        for (int c = 1; c <= 6; ++c)
            if (sala.Lugares[c].Conta && sala.Lugares[c].Saiu)
                abandonos.push_back({sala.Lugares[c].Conta, false, true, 0});
        if (!abandonos.empty() && !FBanco.RegistrarPartida(abandonos))
            qCWarning(lcSalas) << "não foi possível gravar os abandonos da sala" << sala.Nome;
        if (FLobby.PartidaRegistrada)
            for (const TResultadoConta& r : abandonos)
                FLobby.PartidaRegistrada({r.Conta, int(sala.Partida ? sala.Partida->Modo() : TModo{}), false, true, 0, {}});
        if (FLobby.ContaMudou)
            for (const TResultadoConta& r : abandonos)
                FLobby.ContaMudou(r.Conta);
    }
    // Listed rooms are taken out of the lobby list under the same padded name they were listed
    // with.
    if (FLobby.JogoSaiuDaLista && sala.Estado != TSala::TEstado::Terminada)
        FLobby.JogoSaiuDaLista(sala.Nome.leftJustified(LarguraNome, QLatin1Char(' '), true));
    for (ICanal* canal : std::as_const(sala.Presentes))
        FOnde.remove(canal);
    // Also drops any connection still mapped to this room, so no entry in FOnde points at the
    // TSala after it is destroyed.
    for (auto it = FOnde.begin(); it != FOnde.end();)
        it = it.value() == &sala ? FOnde.erase(it) : std::next(it);
    // The TSala is destroyed here; callers must not use the sala reference after Encerrar returns.
    FSalas.erase(std::remove_if(FSalas.begin(), FSalas.end(), [&](const auto& s) { return s.get() == &sala; }), FSalas.end());
}

// ---- before the game ----

void TSalas::CriJog(TSala*, ICanal* canal, const TConta& conta, const TPedido& p)
{
    // A connection can be in only one room at a time.
    if (SalaDe(canal))
        return Recusar(canal, QStringLiteral("Você já está em uma sala."));
    // The name is stripped of control characters, trimmed and cut to 20, the width used everywhere
    // a name is shown.
    const QString nome = SemControles(p.Campo(2)).trimmed().left(LarguraNome);
    const QString senha = SemControles(p.Campo(3));
    // An empty name or one already taken (case-insensitively) gets JogFal instead of a room.
    if (nome.isEmpty() || SalaPorNome(nome)) {
        canal->Enviar(QStringLiteral("JogFal"));
        return;
    }
    auto sala = std::make_unique<TSala>();
    // Ids are four digits taken from a running counter modulo 10000, skipping any id in use. For
    // example, counter 10003 gives "0003".
    do
        sala->Id = FormatarDigitos(FProximoId++ % 10000, 4);
    while (std::any_of(FSalas.begin(), FSalas.end(), [&](const auto& s) { return s->Id == sala->Id; }));
    sala->Nome = nome;
    // The no-password token becomes the empty password; anything else keeps at most its first four
    // characters.
    sala->Senha = senha == SemSenha ? QString() : senha.left(4);
    sala->Criador = conta.Nick;
    // The creator enters as a presence only; his seat comes with the JogEnt his window sends next.
    FOnde.insert(canal, sala.get());
    sala->Presentes.append(canal);
    FSalas.push_back(std::move(sala));
    TSala& s = *FSalas.back();
    qCInfo(lcSalas) << conta.Nick << "criou a sala" << s.Nome << s.Id;
    canal->Enviar(QStringLiteral("JogCri ") + s.Id + QLatin1Char(',') + s.Nome + QLatin1Char(',') + s.Criador);
    AtualizarLista(s);
}

// Joins a room that is still being prepared as a presence; JogCri opens the room window, and
// seating follows on JogEnt.
void TSalas::LogJog(TSala*, ICanal* canal, const TConta& conta, const TPedido& p)
{
    TSala* sala = SalaPorNome(p.Campo(1));
    const QString senha = p.Campo(2) == SemSenha ? QString() : p.Campo(2);
    // A room is joined only while at least one seat is free.
    const bool livre = sala && std::any_of(sala->Lugares.begin() + 1, sala->Lugares.end(), [](const TLugar& l) { return !l.Ocupado(); });
    if (SalaDe(canal) || !sala || sala->Estado != TSala::TEstado::Preparando || senha != sala->Senha || !livre) {
        canal->Enviar(QStringLiteral("EntFal"));
        return;
    }
    Q_UNUSED(conta);
    FOnde.insert(canal, sala);
    sala->Presentes.append(canal);
    canal->Enviar(QStringLiteral("JogCri ") + sala->Id + QLatin1Char(',') + sala->Nome + QLatin1Char(',') + sala->Criador);
}

// This request is not flagged in the table, so the room id is checked here, in field 2.
void TSalas::JogEnt(TSala* sala, ICanal* canal, const TConta& conta, const TPedido& p)
{
    if (!sala || p.Campo(2) != sala->Id || sala->Estado != TSala::TEstado::Preparando)
        return Recusar(canal, QStringLiteral("Você não está nessa sala."));
    // A connection already seated gets no second seat.
    if (LugarDe(*sala, canal))
        return;
    // Takes the lowest free seat, scanning from seat 1.
    int c = 1;
    while (c <= 6 && sala->Lugares[c].Ocupado())
        ++c;
    if (c > 6) {
        Recusar(canal, QStringLiteral("A sala está cheia: você só pode assistir à conversa."));
        return;
    }
    TLugar& l = sala->Lugares[c];
    // The seat is reset first so nothing from an earlier occupant, such as Pronto or Robo, carries
    // over.
    l = TLugar {};
    l.Nick = conta.Nick;
    l.Canal = canal;
    l.Conta = conta.Id;
    l.Tipo = conta.Tipo;
    l.ListasNegras = FBanco.VezesNaListaNegra(conta.Id);
    ParaSala(*sala, QStringLiteral("EntJog ") + DadosLugar(*sala, c));
    ParaSala(*sala, QStringLiteral("Pronto ") + Lampadas(*sala));
    // The creator alone is told about the computer-player commands; Recusar is used as a private
    // server line.
    if (conta.Nick == sala->Criador)
        for (const char* linha : {"Jogue contra o computador: digite /robo para um jogador médio no primeiro lugar livre,",
                 "/robo facil, /robo medio ou /robo dificil para escolher a força, /robos para ocupar todos os lugares livres",
                 "e /semrobos para tirá-los."})
            Recusar(canal, QString::fromUtf8(linha));
    AtualizarLista(*sala);
}

// Gives a window that just opened the current table: the occupied seats, the mode and the ready
// lights.
void TSalas::SolJog(TSala* sala, ICanal* canal, const TConta&, const TPedido&)
{
    for (int c = 1; c <= 6; ++c)
        if (sala->Lugares[c].Ocupado())
            canal->Enviar(QStringLiteral("EntJog ") + DadosLugar(*sala, c));
    canal->Enviar(QStringLiteral("GamMod ") + QString::number(sala->Modo));
    canal->Enviar(QStringLiteral("Pronto ") + Lampadas(*sala));
}

// Moves the sender to another seat before the game starts.
void TSalas::MovJog(TSala* sala, ICanal* canal, const TConta&, const TPedido& p)
{
    const int novo = InteiroLeniente(p.Campo(2));
    const int atual = LugarDe(*sala, canal);
    if (sala->Estado != TSala::TEstado::Preparando)
        return Recusar(canal, QStringLiteral("A partida já começou."));
    // CorValida is checked before Lugares[novo] is indexed, so an out-of-range number never
    // reaches the array; atual is 0 for observers, who cannot move.
    if (!CorValida(novo) || sala->Lugares[novo].Ocupado() || !atual)
        return Recusar(canal, QStringLiteral("Esse lugar não está livre."));
    // The seat data moves to the new index and the old seat is cleared. Pronto is reset, so the
    // player has to confirm again in the new seat.
    sala->Lugares[novo] = std::move(sala->Lugares[atual]);
    sala->Lugares[atual] = TLugar {};
    sala->Lugares[novo].Pronto = false;
    const TLugar& l = sala->Lugares[novo];
    ParaSala(*sala, QStringLiteral("MovJog ") + DadosLugar(*sala, novo));
    Q_UNUSED(l);
    ParaSala(*sala, QStringLiteral("Pronto ") + Lampadas(*sala));
}

// The line is broadcast even when it is a command, so everyone sees who called it.
void TSalas::MsgJog(TSala* sala, ICanal* canal, const TConta& conta, const TPedido& p)
{
    const QString texto = SemControles(p.Resto()).left(FLimites.TamanhoLinhaChat);
    if (texto.trimmed().isEmpty())
        return;
    ParaSala(*sala, QStringLiteral("MsgJog ") + conta.Nick + QLatin1Char(',') + texto);
    if (texto.trimmed().startsWith(QLatin1Char('/')))
        ComandoRobo(*sala, canal, texto.trimmed());
}

// Handles /robo, /robos and /semrobos; any other slash text is plain chat and is ignored here.
void TSalas::ComandoRobo(TSala& sala, ICanal* canal, const QString& texto)
{
    const QStringList partes = texto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString comando = partes.value(0).toLower();
    if (comando != QLatin1String("/robo") && comando != QLatin1String("/robos") && comando != QLatin1String("/semrobos"))
        return;
    if (sala.Estado != TSala::TEstado::Preparando)
        return Recusar(canal, QStringLiteral("A partida já começou."));
    const int meu = LugarDe(sala, canal);
    // The sender must be seated and be the room's creator.
    if (!meu || sala.Lugares[meu].Nick != sala.Criador)
        return Recusar(canal, QStringLiteral("Só quem criou a sala chama ou tira computadores."));
    if (comando == QLatin1String("/semrobos")) {
        for (int c = 1; c <= 6; ++c)
            if (sala.Lugares[c].Robo) {
                ParaSala(sala, QStringLiteral("MovJog 0,") + sala.Lugares[c].Nick + QStringLiteral(",,"));
                sala.Lugares[c] = TLugar {};
            }
    } else {
        TForca forca = TForca::Veterano;
        if (partes.size() > 1) {
            const std::optional<TForca> f = ForcaDoComando(partes[1]);
            // Only /robo takes a force; "/robos dificil" or an unknown force is refused with the
            // usage line.
            if (!f || comando == QLatin1String("/robos"))
                return Recusar(canal, QStringLiteral("Use /robo facil, /robo medio, /robo dificil ou /robos."));
            forca = *f;
        }
        int colocados = 0;
        for (int c = 1; c <= 6; ++c) {
            TLugar& l = sala.Lugares[c];
            if (l.Ocupado())
                continue;
            l = TLugar {};
            // The nick combines the force name with the seat's color name, so each computer
            // player's nick differs by seat.
            l.Nick = NomeForca(forca) + QLatin1Char(' ') + NomeCor(c);
            l.Robo = true;
            l.Forca = forca;
            l.Pronto = true; // a computer player is always ready
            ParaSala(sala, QStringLiteral("EntJog ") + DadosLugar(sala, c));
            ++colocados;
            // /robo fills one seat; /robos goes on to every free seat.
            if (comando == QLatin1String("/robo"))
                break;
        }
        if (!colocados)
            return Recusar(canal, QStringLiteral("Não há lugar livre."));
    }
    ParaSala(sala, QStringLiteral("Pronto ") + Lampadas(sala));
    AtualizarLista(sala);
}

// Only sound numbers 1 to 8 are relayed; anything else is dropped without a reply.
void TSalas::TocSom(TSala* sala, ICanal*, const TConta& conta, const TPedido& p)
{
    const int n = InteiroLeniente(p.Campo(2));
    if (n >= 1 && n <= 8)
        ParaSala(*sala, QStringLiteral("TocSom ") + conta.Nick + QLatin1Char(',') + QString::number(n));
}

void TSalas::GamMod(TSala* sala, ICanal* canal, const TConta& conta, const TPedido& p)
{
    const int m = InteiroLeniente(p.Campo(2));
    // Field 2 must be a single character from 0 to 3, so something like "02" is refused even
    // though it reads as 2.
    if (sala->Estado != TSala::TEstado::Preparando || conta.Nick != sala->Criador || p.Campo(2).size() != 1 || m < 0 || m > 3)
        return Recusar(canal, QStringLiteral("Só quem criou a sala escolhe o modo, antes do início."));
    sala->Modo = m;
    ParaSala(*sala, QStringLiteral("GamMod ") + QString::number(m));
}

// Toggles the sender's ready light; field 2 must name his own seat.
void TSalas::Pronto(TSala* sala, ICanal* canal, const TConta&, const TPedido& p)
{
    const int c = LugarDe(*sala, canal);
    if (sala->Estado != TSala::TEstado::Preparando || !c || InteiroLeniente(p.Campo(2)) != c)
        return Recusar(canal, QStringLiteral("Sente-se antes de dizer que está pronto."));
    sala->Lugares[c].Pronto = !sala->Lugares[c].Pronto;
    ParaSala(*sala, QStringLiteral("Pronto ") + Lampadas(*sala));
}

// Starts the roulette once the mode's seat rules hold and every seated player is ready.
void TSalas::ExeSel(TSala* sala, ICanal* canal, const TConta& conta, const TPedido&)
{
    if (sala->Estado != TSala::TEstado::Preparando || conta.Nick != sala->Criador)
        return Recusar(canal, QStringLiteral("Só quem criou a sala inicia a partida."));
    std::vector<int> ocupados;
    for (int c = 1; c <= 6; ++c)
        if (sala->Lugares[c].Ocupado())
            ocupados.push_back(c);
    const int n = int(ocupados.size());
    // Counts the occupied odd seats, used below to check that team modes are split evenly.
    const int impares = int(std::count_if(ocupados.begin(), ocupados.end(), [](int c) { return c % 2; }));
    switch (sala->Modo) {
    case 0:
        if (n < 3)
            return Recusar(canal, QStringLiteral("O modo Normal pede de 3 a 6 jogadores."));
        break;
    case 1:
        if (n != 2)
            return Recusar(canal, QStringLiteral("O Duelo 1x1 pede exatamente 2 jogadores."));
        break;
    default:
        // Modes 2 and 3 need 2×Modo players, half of them on odd seats. For example, mode 2 with
        // seats 1, 2, 3, 4 passes (two odd), and with seats 1, 3, 5, 2 it fails (three odd).
        if (n != 2 * sala->Modo || impares * 2 != n)
            return Recusar(canal, QStringLiteral("O Duelo %1x%1 pede %2 jogadores, metade em cores ímpares (Amarelo, Branco, Verde) e metade em pares.")
                                      .arg(sala->Modo).arg(2 * sala->Modo));
        break;
    }
    for (int c : ocupados)
        if (!sala->Lugares[c].Pronto)
            return Recusar(canal, sala->Lugares[c].Nick + QStringLiteral(" ainda não está pronto."));
    // The roulette: a few turns around the table, 250 ms a step on every board.
    std::mt19937_64 sorte(Sementes());
    // passos lies in [n, 3n−1], and the roulette stops on ocupados[(passos−1) % n]. For example,
    // with seats {1, 3, 5} and passos 5, index 1 is chosen, so seat 3 plays first.
    const int passos = n + std::uniform_int_distribution<int>(0, 2 * n - 1)(sorte);
    sala->Primeiro = ocupados[(passos - 1) % n];
    sala->Estado = TSala::TEstado::Roleta;
    // The roulette ends 250 ms per step plus 500 ms from now; for 5 steps that is 1750 ms. Andar
    // starts the game then, unless the chosen seat sends QueCom sooner.
    sala->InicioMs = FRelogio.Ms() + 250LL * passos + 500;
    ParaSala(*sala, QStringLiteral("ValSor ") + Dois(passos));
    AtualizarLista(*sala);
}

void TSalas::QueCom(TSala* sala, ICanal* canal, const TConta&, const TPedido& p)
{
    // Only the connection seated where the roulette stopped, naming its own seat, can start the
    // game early.
    if (sala->Estado != TSala::TEstado::Roleta || InteiroLeniente(p.Campo(2)) != sala->Primeiro || LugarDe(*sala, canal) != sala->Primeiro)
        return Recusar(canal, QStringLiteral("A roleta não parou no seu lugar."));
    IniciarPartida(*sala);
}

// Leaving the seat is allowed only before the game; during it, JogDes or SaiSal hand the seat to a
// computer.
void TSalas::RetJog(TSala* sala, ICanal* canal, const TConta&, const TPedido&)
{
    if (sala->Estado != TSala::TEstado::Preparando)
        return Recusar(canal, QStringLiteral("A partida já começou."));
    Sair(*sala, canal);
}

// Handler for codes that are accepted and deliberately ignored.
void TSalas::Nada(TSala*, ICanal*, const TConta&, const TPedido&)
{
}

// ---- the start ----

QString TSalas::TextoIniPar(const TSala& sala) const
{
    // Six fixed-width fields, each the seat digit plus the nick padded to 18, or '0' plus 18
    // spaces, followed by the player count. For example, seat 1 "Ana" becomes "1Ana" followed by
    // 15 spaces.
    QString s = QStringLiteral("IniPar ");
    for (int c = 1; c <= 6; ++c) {
        const TLugar& l = sala.Lugares[c];
        const bool joga = sala.Partida && sala.Partida->Sentado(c);
        s += joga ? QString::number(c) + l.Nick.left(LarguraNick).leftJustified(LarguraNick, QLatin1Char(' '))
                  : QLatin1Char('0') + QString(LarguraNick, QLatin1Char(' '));
    }
    return s + QString::number(sala.Partida ? int(sala.Partida->Ordem().size()) : 0);
}

// For each territory 1..42: the owner's digit, then the army count in three digits. It needs
// Partida to exist.
QString TSalas::TextoMapa(const TSala& sala) const
{
    QString s = QStringLiteral("MapJog ");
    for (int t = 1; t <= NumeroTerritorios; ++t)
        s += QString::number(sala.Partida->Dono(t)) + FormatarDigitos(sala.Partida->Exercitos(t), 3);
    return s;
}

void TSalas::IniciarPartida(TSala& sala)
{
    // Turn order runs around the table from the roulette's seat, wrapping past 6. For example,
    // Primeiro 5 with every seat taken gives 5, 6, 1, 2, 3, 4.
    std::vector<int> ordem;
    for (int i = 0; i < 6; ++i) {
        const int c = (sala.Primeiro - 1 + i) % 6 + 1;
        if (sala.Lugares[c].Ocupado())
            ordem.push_back(c);
    }
    // One seed drives the game, and each substitute computer gets it plus its seat number; the
    // seed is written to the log.
    const std::uint64_t semente = Sementes();
    sala.Partida = std::make_unique<TPartida>(ordem, TModo(sala.Modo), semente);
    for (int c : ordem) {
        TLugar& l = sala.Lugares[c];
        // A person who left during the roulette finds a computer in his seat.
        if (!l.Robo && !l.Canal) {
            l.Saiu = true;
            l.Substituto = std::make_unique<TRobo>(TForca::Veterano, semente + std::uint64_t(c));
        }
        // A chosen computer player gets its selected force; a person who left during the roulette
        // gets a Veterano.
        if (l.Robo)
            l.Substituto = std::make_unique<TRobo>(l.Forca, semente + std::uint64_t(c));
    }
    sala.Estado = TSala::TEstado::Jogando;
    // All three clocks start at the game's start, so the turn limit and the computer pace count
    // from now.
    sala.ComecoMs = sala.ProximaAcaoMs = sala.UltimaAcaoMs = FRelogio.Ms();
    qCInfo(lcSalas) << "partida na sala" << sala.Nome << "com" << ordem.size() << "jogadores, semente" << semente;
    ParaSala(sala, TextoIniPar(sala));
    ParaSala(sala, TextoMapa(sala));
    // The secret objective goes only to live connections; the seats of computers and absent people
    // receive nothing.
    for (int c : ordem)
        if (ICanal* canal = sala.Lugares[c].Canal)
            canal->Enviar(QStringLiteral("MeuObj ") + Dois(sala.Partida->Objetivo(c)));
    AtualizarLista(sala);
    // Sends the engine's opening events, such as the first turn, to the room.
    Publicar(sala);
}

// A player coming back, or an observer: the board as it stands.
void TSalas::EnviarInicio(TSala& sala, ICanal* canal, bool jogador)
{
    // Brings one connection up to date with the running game: id, seats, map and, for a returning
    // player, his objective and cards.
    const TPartida& p = *sala.Partida;
    canal->Enviar(QStringLiteral("CodJog ") + sala.Id);
    canal->Enviar(TextoIniPar(sala));
    canal->Enviar(TextoMapa(sala));
    const int c = LugarDe(sala, canal);
    if (jogador && c) {
        canal->Enviar(QStringLiteral("MeuObj ") + Dois(p.Objetivo(c)));
        for (const int carta : p.Cartas(c))
            canal->Enviar(QStringLiteral("RecCar ") + Dois(carta));
    }
    // His own turn in progress stays with the computer to its end; he takes the next one.
    if (!c || p.Vez() != c)
        canal->Enviar(QStringLiteral("PodJog ") + QString::number(p.Vez()));
    canal->Enviar(QStringLiteral("EnvAca Aguard"));
}

void TSalas::ReeJog(TSala*, ICanal* canal, const TConta& conta, const TPedido& p)
{
    TSala* sala = SalaPorNome(p.Campo(1));
    const QString senha = p.Campo(2) == SemSenha ? QString() : p.Campo(2);
    if (sala && sala->Estado == TSala::TEstado::Preparando) {
        canal->Enviar(QStringLiteral("JogNpr"));
        return;
    }
    int c = 0;
    // A rejoin needs the running room's password, the same account on a seat marked as left, and
    // that seat still in the game.
    if (sala && sala->Estado == TSala::TEstado::Jogando && senha == sala->Senha && !SalaDe(canal))
        for (int i = 1; i <= 6; ++i)
            if (sala->Lugares[i].Conta == conta.Id && sala->Lugares[i].Saiu && sala->Partida->EmJogo(i))
                c = i;
    if (!c) {
        canal->Enviar(QStringLiteral("ReeFal"));
        return;
    }
    TLugar& l = sala->Lugares[c];
    l.Saiu = false;
    l.Canal = canal;
    FOnde.insert(canal, sala);
    sala->Presentes.append(canal);
    // The computer keeps the seat until its turn in progress ends.
    if (sala->Partida->Vez() != c)
        l.Substituto.reset();
    Aviso(*sala, l.Nick + QStringLiteral(" voltou ao jogo."));
    EnviarInicio(*sala, canal, true);
}

// Enters a running game as an observer; a room still being prepared answers JogNpr.
void TSalas::EntSal(TSala*, ICanal* canal, const TConta&, const TPedido& p)
{
    TSala* sala = SalaPorNome(p.Campo(1));
    const QString senha = p.Campo(2) == SemSenha ? QString() : p.Campo(2);
    if (sala && sala->Estado == TSala::TEstado::Preparando) {
        canal->Enviar(QStringLiteral("JogNpr"));
        return;
    }
    if (!sala || sala->Estado != TSala::TEstado::Jogando || senha != sala->Senha || SalaDe(canal)) {
        canal->Enviar(QStringLiteral("EntFal"));
        return;
    }
    FOnde.insert(canal, sala);
    sala->Presentes.append(canal);
    EnviarInicio(*sala, canal, false);
}

// Leaving the room through the same path as a dropped connection.
void TSalas::JogDes(TSala* sala, ICanal* canal, const TConta&, const TPedido&)
{
    if (sala)
        Sair(*sala, canal);
}

void TSalas::SaiSal(TSala* sala, ICanal* canal, const TConta&, const TPedido&)
{
    if (sala)
        Sair(*sala, canal);
}

// ---- the game ----

void TSalas::SolMap(TSala* sala, ICanal* canal, const TConta&, const TPedido&)
{
    if (sala->Partida)
        canal->Enviar(TextoMapa(*sala));
}

void TSalas::SolObj(TSala* sala, ICanal* canal, const TConta&, const TPedido&)
{
    // Not flagged in the table, so sala can be null here; it then answers nothing.
    const int c = sala ? LugarDe(*sala, canal) : 0;
    if (c && sala->Partida)
        canal->Enviar(QStringLiteral("MeuObj ") + Dois(sala->Partida->Objetivo(c)));
}

void TSalas::Bencao(TSala* sala, ICanal* canal, const TConta&, const TPedido& p)
{
    const int c = LugarDe(*sala, canal);
    // Only the player's own seat, named in field 2, and only while the game is running.
    if (c && InteiroLeniente(p.Campo(2)) == c && sala->Estado == TSala::TEstado::Jogando)
        sala->Lugares[c].Bencao = true;
}

void TSalas::Pontos(TSala*, ICanal*, const TConta& conta, const TPedido& p)
{
    // The server counts the points itself; the client's figure is only logged.
    qCInfo(lcSalas) << conta.Nick << "informou" << p.Codigo << p.Campos.left(20);
}

// Checks that the game is running and the sender is a seated player whose seat no computer is
// playing. It then maps the code to one engine call; a non-null text from that call is sent back
// as the refusal.
void TSalas::Jogada(TSala* sala, ICanal* canal, const TConta&, const TPedido& p)
{
    const int cor = LugarDe(*sala, canal);
    if (!sala->Partida || sala->Estado == TSala::TEstado::Preparando || sala->Estado == TSala::TEstado::Roleta)
        return Recusar(canal, QStringLiteral("A partida ainda não começou."));
    if (sala->Estado == TSala::TEstado::Terminada)
        return Recusar(canal, QStringLiteral("A partida já terminou."));
    if (!cor)
        return Recusar(canal, QStringLiteral("Quem assiste não joga."));
    TPartida& partida = *sala->Partida;
    // A seat the computer still plays (its turn began while the person was away) takes no orders.
    if (sala->Lugares[cor].Substituto)
        return Recusar(canal, QStringLiteral("O computador termina este turno por você."));
    const QString& codigo = p.Codigo;
    const auto dados = [&](int campo) { return TDados::Ler(p.Campo(campo)); };
    const char* recusa = nullptr;
    if (codigo == QLatin1String("AvaScr")) {
        recusa = partida.Avancar(cor);
    } else if (codigo == QLatin1String("TemTro")) {
        const QString cartas = p.Campo(2);
        std::array<int, 3> c {};
        // Field 2 must be exactly six characters holding three two-digit card numbers, each from 1
        // to CartaCoringa.
        bool ok = cartas.size() == 6;
        for (int i = 0; i < 3 && ok; ++i) {
            c[i] = InteiroLeniente(cartas.mid(2 * i, 2));
            ok = c[i] >= 1 && c[i] <= CartaCoringa;
        }
        recusa = ok ? partida.Trocar(cor, c) : "Cartas inválidas.";
    } else if (codigo == QLatin1String("DisEx2")) {
        recusa = InteiroLeniente(p.Campo(2)) != cor ? "Essa cor não é a sua."
                                                     : partida.Colocar(cor, Territorio(p.Campo(3)), InteiroLeniente(p.Campo(4)));
    } else if (codigo == QLatin1String("DisCon")) {
        // The continent is looked up from the first two characters of field 2.
        recusa = partida.EscolherContinente(cor, MapaJogo().IndiceContinente(p.Campo(2).left(2)));
    } else if (codigo == QLatin1String("MarAlv")) {
        recusa = partida.MarcarAlvo(cor, Territorio(p.Campo(2)));
    } else if (codigo == QLatin1String("DesAlv")) {
        recusa = partida.DesmarcarAlvo(cor, Territorio(p.Campo(2)));
    } else if (codigo == QLatin1String("MarAta")) {
        recusa = partida.MarcarAtacante(cor, Territorio(p.Campo(2)));
    } else if (codigo == QLatin1String("DesAta")) {
        recusa = partida.DesmarcarAtacante(cor, Territorio(p.Campo(2)));
    } else if (codigo == QLatin1String("JogDaA")) {
        recusa = partida.AnunciarAtaque(cor, InteiroLeniente(p.Campo(2)));
    } else if (codigo == QLatin1String("JogDaD")) {
        recusa = partida.AnunciarDefesa(cor, InteiroLeniente(p.Campo(2)));
    } else if (codigo == QLatin1String("DadAta")) {
        const auto d = dados(3);
        // The dice text is read with TDados::Ler; unreadable dice are refused before the engine is
        // called.
        recusa = d ? partida.LancarAtaque(cor, Territorio(p.Campo(2)), *d) : "Dados inválidos: de 1 a 3 números de 1 a 6, o maior primeiro.";
    } else if (codigo == QLatin1String("DadDef")) {
        const auto d = dados(3);
        recusa = d ? partida.LancarDefesa(cor, Territorio(p.Campo(2)), *d) : "Dados inválidos: de 1 a 3 números de 1 a 6, o maior primeiro.";
    } else if (codigo == QLatin1String("VitAta") || codigo == QLatin1String("VitDef")) {
        recusa = InteiroLeniente(p.Campo(2)) != cor
            ? "Essa cor não é a sua."
            : partida.Relatar(cor, codigo == QLatin1String("VitAta"), Territorio(p.Campo(3)));
    } else if (codigo == QLatin1String("MovAta")) {
        recusa = partida.AnunciarSeguir(cor, Territorio(p.Campo(2)));
    } else if (codigo == QLatin1String("MovExe")) {
        recusa = partida.Seguir(cor, Territorio(p.Campo(2)), Territorio(p.Campo(3)));
    } else if (codigo == QLatin1String("ConAta")) {
        recusa = partida.ConcluirAtaque(cor);
    } else if (codigo == QLatin1String("MovEx2")) {
        recusa = partida.Mover(cor, Territorio(p.Campo(2)), Territorio(p.Campo(3)), InteiroLeniente(p.Campo(4)));
    } else if (codigo == QLatin1String("RecCar")) {
        // Asked at the end of a turn with a conquest; when none is due there is nothing to say.
        if (partida.CartaDevida())
            recusa = partida.PedirCarta(cor);
        else
            return;
    } else if (codigo == QLatin1String("TimeUp")) {
        // A player can end only his own turn early.
        if (partida.Vez() != cor)
            return Recusar(canal, QStringLiteral("Não é a sua vez."));
        partida.EncerrarVez();
    }
    if (recusa) {
        Recusar(canal, QString::fromUtf8(recusa));
        return;
    }
    // Any accepted move restarts the idle clock that Andar uses for timeouts.
    sala->UltimaAcaoMs = FRelogio.Ms();
    Publicar(*sala);
}

// The engine's events, told to the room as the boards expect them.
void TSalas::Publicar(TSala& sala)
{
    // Turns the engine's pending events into the protocol lines the boards expect, then ends the
    // game if the engine says it is over.
    TPartida& p = *sala.Partida;
    const TMapaJogo& mapa = MapaJogo();
    std::vector<TEvento> eventos;
    // The swap empties the engine's queue, so each event is sent once.
    eventos.swap(p.Eventos);
    // A finished trade is held until the next event other than BonusCarta, so its ExeTro line
    // comes after the bonus lines. For example, TrocaFeita, BonusCarta, Colocou sends
    // AtuQtd/DisExe, then ExeTro, then DisEx2.
    int trocaPendente = -1;
    const auto fecharTroca = [&] {
        if (trocaPendente >= 0)
            ParaSala(sala, QStringLiteral("ExeTro ") + Dois(trocaPendente));
        trocaPendente = -1;
    };
    for (const TEvento& e : eventos) {
        if (e.Tipo != TTipoEvento::BonusCarta)
            fecharTroca();
        const QString c = QString::number(e.Cor);
        switch (e.Tipo) {
        case TTipoEvento::Vez: ParaSala(sala, QStringLiteral("PodJog ") + c); break;
        case TTipoEvento::NovaRodada: {
            ParaSala(sala, QStringLiteral("ProRod"));
            // Elapsed game time as mm:ss, with minutes capped at 99; for example, 3725 s gives
            // "62:05".
            const qint64 segundos = std::max<qint64>(0, FRelogio.Ms() - sala.ComecoMs) / 1000;
            ParaSala(sala, QStringLiteral("TemJog ") + Dois(int(std::min<qint64>(segundos / 60, 99))) + QLatin1Char(':')
                    + Dois(int(segundos % 60)));
            break;
        }
        case TTipoEvento::Troca: ParaSala(sala, QStringLiteral("TemTro")); break;
        case TTipoEvento::TrocaFeita: trocaPendente = e.N; break;
        case TTipoEvento::BonusCarta:
            ParaSala(sala, QStringLiteral("AtuQtd 02"));
            ParaSala(sala, QStringLiteral("DisExe ") + Dois(e.A));
            ParaSala(sala, QStringLiteral("DisExe ") + Dois(e.A));
            break;
        case TTipoEvento::Direito: ParaSala(sala, QStringLiteral("TerDir ") + Dois(e.N)); break;
        case TTipoEvento::Continentes: {
            // N is a bit set of continents; for example, N = 5 adds continents 0 and 2, each as
            // its code followed by its two-digit bonus.
            QString lista;
            for (int k = 0; k < NumeroContinentes; ++k)
                if (e.N & (1 << k))
                    lista += mapa.Codigo[k] + Dois(mapa.Bonus[k]);
            ParaSala(sala, QStringLiteral("TerCon ") + lista);
            break;
        }
        case TTipoEvento::Continente: ParaSala(sala, QStringLiteral("DisCon ") + mapa.Codigo[e.A] + Dois(e.N)); break;
        case TTipoEvento::Colocou: ParaSala(sala, QStringLiteral("DisEx2 ") + Dois(e.A) + QLatin1Char(',') + Dois(e.N)); break;
        case TTipoEvento::Ataque: ParaSala(sala, QStringLiteral("PodAta")); break;
        case TTipoEvento::AlvoMarcado: ParaSala(sala, QStringLiteral("AlvMar ") + Dois(e.A)); break;
        case TTipoEvento::AlvoDesmarcado: ParaSala(sala, QStringLiteral("AlvDes ") + Dois(e.A)); break;
        case TTipoEvento::AtacanteMarcado: ParaSala(sala, QStringLiteral("AtaMar ") + Dois(e.A)); break;
        case TTipoEvento::AtacanteDesmarcado: ParaSala(sala, QStringLiteral("AtaDes ") + Dois(e.A)); break;
        case TTipoEvento::DadosAnunciados:
            ParaSala(sala, (e.A ? QStringLiteral("JogDaD ") : QStringLiteral("JogDaA ")) + QString::number(e.N));
            break;
        case TTipoEvento::DadosLancados:
            ParaSala(sala, (e.A ? QStringLiteral("DadDef ") : QStringLiteral("DadAta ")) + QString::number(e.N));
            break;
        case TTipoEvento::PerdaDefesa: ParaSala(sala, QStringLiteral("VitAta ") + c + QLatin1Char(',') + Dois(e.A)); break;
        case TTipoEvento::PerdaAtaque: ParaSala(sala, QStringLiteral("VitDef ") + Dois(e.A)); break;
        case TTipoEvento::Conquista:
            // Only the conquering player's connection is asked for a card; a computer or absent
            // seat gets nothing.
            if (ICanal* canal = sala.Lugares[e.Cor].Canal)
                canal->Enviar(QStringLiteral("SolCar"));
            break;
        case TTipoEvento::Seguir: ParaSala(sala, QStringLiteral("MovAta ") + c + QLatin1Char(',') + Dois(e.A)); break;
        case TTipoEvento::MovimentoConquista:
            ParaSala(sala, QStringLiteral("MovExe ") + Dois(e.A) + QLatin1Char(',') + Dois(e.B));
            break;
        case TTipoEvento::Movimento: ParaSala(sala, QStringLiteral("PodMov")); break;
        case TTipoEvento::Moveu:
            ParaSala(sala, QStringLiteral("MovEx2 ") + Dois(e.A) + QLatin1Char(',') + Dois(e.B) + QLatin1Char(',')
                    + FormatarDigitos(e.N, 3));
            break;
        case TTipoEvento::Carta:
            // A card is shown only to its owner.
            if (ICanal* canal = sala.Lugares[e.Cor].Canal)
                canal->Enviar(QStringLiteral("RecCar ") + Dois(e.A));
            break;
        case TTipoEvento::Eliminado:
            ParaSala(sala, QStringLiteral("ObjRev ") + c + QLatin1Char(',') + Dois(e.A));
            break;
        // Nothing is sent for victory here; the end is handled after the loop, through
        // FimDePartida.
        case TTipoEvento::Vitoria: break;
        }
        // At each new turn, the substitute of anyone who has come back is dropped, and the idle
        // clock restarts so the turn limit counts from the turn's start.
        if (e.Tipo == TTipoEvento::Vez) {
            // The seat's computer, kept through a turn after its person came back, hands over now.
            for (int lugar = 1; lugar <= 6; ++lugar) {
                TLugar& l = sala.Lugares[lugar];
                if (!l.Robo && !l.Saiu && l.Substituto)
                    l.Substituto.reset();
            }
            sala.UltimaAcaoMs = FRelogio.Ms();
        }
    }
    fecharTroca();
    // FimDePartida sets Terminada, so a game is finished and recorded only once.
    if (p.Terminada() && sala.Estado == TSala::TEstado::Jogando)
        FimDePartida(sala);
}

bool TSalas::PeloServidor(const TSala& sala, int cor) const
{
    // CorValida guards the index; true for computer players and for seats whose person is away.
    return CorValida(cor) && sala.Lugares[cor].Substituto != nullptr;
}

// Asks the seat's computer for one action and runs it through the same engine calls people use.
void TSalas::AcaoDoRobo(TSala& sala, int cor)
{
    TPartida& p = *sala.Partida;
    TRobo& robo = *sala.Lugares[cor].Substituto;
    const TAcao acao = robo.Decidir(p, cor);
    if (const char* recusa = ExecutarAcao(p, cor, acao)) {
        // Never expected; the turn ends rather than stall the room.
        qCWarning(lcSalas) << "computador" << cor << "recusado:" << recusa;
        p.EncerrarVez();
    }
}

// Runs what is due now, one paced step after another.
void TSalas::Andar(TSala& sala)
{
    // Guards against nested calls, which return at once so a room is never stepped twice at the
    // same time.
    if (FAndando)
        return;
    FAndando = true;
    const qint64 agora = FRelogio.Ms();
    // When the roulette's time is up and no QueCom came, the game starts here.
    if (sala.Estado == TSala::TEstado::Roleta && agora >= sala.InicioMs)
        IniciarPartida(sala);
    for (int passos = 0; passos < 100000 && sala.Estado == TSala::TEstado::Jogando; ++passos) {
        TPartida& p = *sala.Partida;
        const int vez = p.Vez();
        // ritmo means the computer pause has passed; esperouDemais means a person has been waited
        // on for longer than EsperaDadosMs.
        const bool ritmo = agora >= sala.ProximaAcaoMs;
        const bool esperouDemais = agora - sala.UltimaAcaoMs >= FLimites.EsperaDadosMs;
        bool agiu = false;
        // During a defense the defender acts: the server defends on pace for a computer, or after
        // the wait runs out for a person.
        if (p.Batalha() == TBatalha::Defesa) {
            const int defensor = p.Dono(p.Alvo());
            if ((PeloServidor(sala, defensor) && ritmo) || (!PeloServidor(sala, defensor) && esperouDemais)) {
                DefenderPeloServidor(p);
                agiu = true;
            }
        } else if (p.Batalha() == TBatalha::Resultados) {
            if ((PeloServidor(sala, vez) && ritmo) || (!PeloServidor(sala, vez) && esperouDemais)) {
                p.ResolverBatalha();
                agiu = true;
            }
        } else if (p.Batalha() == TBatalha::DadosAtaque && !PeloServidor(sala, vez)) {
            if (esperouDemais) {
                p.LancarAtaque(vez, p.Alvo(), p.Rolar(p.DadosDeclarados()));
                agiu = true;
            }
        } else if (PeloServidor(sala, vez)) {
            if (ritmo) {
                AcaoDoRobo(sala, vez);
                agiu = true;
            }
        } else if (agora - sala.UltimaAcaoMs >= FLimites.LimiteVezMs) {
            Aviso(sala, sala.Lugares[vez].Nick + QStringLiteral(" ficou sem tempo; a vez passa."));
            p.EncerrarVez();
            agiu = true;
        }
        if (!agiu)
            break;
        // Each action pushes the next computer step back by PausaRoboMs and counts as activity.
        sala.ProximaAcaoMs = agora + FLimites.PausaRoboMs;
        sala.UltimaAcaoMs = agora;
        Publicar(sala);
        // With a pause, only one action runs per call, and later calls carry on. With zero pause,
        // the loop runs until nothing is due or the game ends, at most 100000 steps.
        if (FLimites.PausaRoboMs > 0)
            break;
    }
    FAndando = false;
}

// Marks the room finished, announces the result, then records points and mission facts for each
// seat that has an account.
void TSalas::FimDePartida(TSala& sala)
{
    const TPartida& p = *sala.Partida;
    const TResultado r = p.Resultado();
    sala.Estado = TSala::TEstado::Terminada;
    QString objetivos, ordem, bencaos;
    // Objectives and turn order follow the result's order; for example, order 2, 5, 1 gives ordem
    // "251".
    for (std::size_t i = 0; i < r.Ordem.size(); ++i) {
        objetivos += Dois(r.Objetivos[i]);
        ordem += QString::number(r.Ordem[i]);
    }
    for (int c = 1; c <= 6; ++c)
        bencaos += sala.Lugares[c].Bencao ? QLatin1Char('1') : QLatin1Char('0');
    ParaSala(sala, QStringLiteral("JogVit ") + objetivos + QLatin1Char(',') + ordem + QLatin1Char(',')
            + QString::number(r.Vencedor) + QLatin1Char(',') + QString::number(r.Tipo) + QLatin1Char(',') + bencaos);

    // The points as the victory window counts them, doubled for the accounts whose points count
    // double and raised a quarter by Ares's blessing.
    const std::array<int, 7> pontos = PontosDaPartida(p, r);
    std::vector<TResultadoConta> resultados;
    for (int c : p.Ordem()) {
        const TLugar& l = sala.Lugares[c];
        // Computer players have no account and are skipped.
        if (!l.Conta)
            continue;
        double valor = pontos[c];
        // For example, 100 points for a type-5 account in a normal game with the blessing gives
        // 100 × 2 × 1.25 = 250. A player who left gets 0.
        if (r.Tipo == 0 && l.Tipo >= 4 && l.Tipo <= 10)
            valor *= 2;
        if (l.Bencao)
            valor *= 1.25;
        resultados.push_back({l.Conta, c == r.Vencedor, l.Saiu, l.Saiu ? 0 : int(std::lround(valor))});
    }
    if (!FBanco.RegistrarPartida(resultados))
        qCWarning(lcSalas) << "não foi possível gravar o resultado da sala" << sala.Nome;
    if (FLobby.PartidaRegistrada)
        for (const TResultadoConta& rc : resultados) {
            // What the missions check of this game, as the player's own client recorded it.
            int cor = 0;
            for (int c : p.Ordem())
                if (sala.Lugares[c].Conta == rc.Conta)
                    cor = c;
            TResultadoPartida registro{rc.Conta, r.Tipo, rc.Venceu, rc.Abandonou, rc.Pontos, {}};
            registro.Fatos.TerminouComCor = !rc.Abandonou;
            // True when the game ended on this player's turn.
            registro.Fatos.VenceuNaVez = p.Vez() == cor;
            // Set if this player eliminated any seated player.
            for (int x = 1; x <= 6; ++x)
                if (p.Sentado(x) && p.Eliminado(x) && p.EliminadoPor(x) == cor)
                    registro.Fatos.EliminouNaVez = true;
            registro.Fatos.Peso = int(p.Ordem().size());
            registro.Fatos.Objetivo = p.Objetivo(cor);
            // The territories the player holds at the end.
            for (int t = 1; t <= 42; ++t)
                if (p.Dono(t) == cor)
                    registro.Fatos.Territorios.push_back(t);
            FLobby.PartidaRegistrada(registro);
        }
    qCInfo(lcSalas) << "sala" << sala.Nome << "terminou; vencedor" << r.Vencedor;
    // The room leaves the lobby list now; AtualizarLista skips it from here on because it is
    // Terminada.
    if (FLobby.JogoSaiuDaLista)
        FLobby.JogoSaiuDaLista(sala.Nome.leftJustified(LarguraNome, QLatin1Char(' '), true));
    if (FLobby.ContaMudou)
        for (const TResultadoConta& rc : resultados)
            FLobby.ContaMudou(rc.Conta);
}
