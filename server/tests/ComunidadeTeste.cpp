// The community requests on fake connections: rankings, missions, friends, countries and their
// refusals, each with its effect in the database.
#include "BancoComunidade.h"
#include "Patente.h"
#include "apoio/LobbyFixture.h"

#include <QSqlQuery>

namespace {

class Comunidade : public TLobbyFixture {
protected:
    // Every community request in these tests goes to the logic object that this accessor returns,
    // and BancoCom reaches the database behind it, so tests can check stored effects directly
    // instead of only the replies.
    TComunidade& Com() { return Logica->Comunidade(); }
    TBancoComunidade& BancoCom() { return Com().Banco(); }
    // The looked-up account is dereferenced without a check, so the nick must exist in the
    // fixture's accounts; the names used here (Soldado, Cabo, Marechal, Tenente, Vigia, Novato)
    // are all found.
    qint64 Id(const char* nick) { return Banco.Buscar(QString::fromLatin1(nick))->Id; }
    // The tests read "0" here for a player with no country and "09" once the player has joined
    // Brasil.
    QString PaisDe(const char* nick) { return Banco.Buscar(QString::fromLatin1(nick))->PaisLiderado; }
    /// A finished game of one player, holding these territories at the end.
    bool Jogou(const char* nick, bool venceu, int jogadores, std::vector<int> territorios, int tipo = 0)
    {
        TResultadoPartida r;
        r.Conta = Id(nick);
        r.Tipo = tipo;
        r.Venceu = venceu;
        // A win is worth 200 per opponent plus 100, and a loss is worth 100: a won game of 4 gives
        // 200 * 3 + 100 = 700, and a won duel of 2 gives 300, which is the value that later
        // appears in the duel ranking.
        r.Pontos = venceu ? 200 * (jogadores - 1) + 100 : 100;
        r.Fatos.TerminouComCor = true;
        r.Fatos.VenceuNaVez = venceu;
        // The player count travels in Peso. The mission tests vary it to meet or miss "at least N
        // players": games of 2 miss a 3-player mission and games of 3 meet it.
        r.Fatos.Peso = jogadores;
        r.Fatos.Objetivo = 7;
        r.Fatos.Territorios = std::move(territorios);
        // The result is returned so that callers can ASSERT on it before they check any ranking,
        // mission or country totals.
        return Com().RegistrarPartida(r);
    }
};

} // namespace

TEST(Patente, FaixasDePontos)
{
    // Each pair is a point total and its expected rank, with cases on both sides of each band
    // edge: 2499 gives 1 and 2500 gives 2, 9999 gives 3 and 10000 gives 4. Negative totals stay at
    // 1, and everything from 490000 up stays at 60.
    const std::pair<int, int> casos[] = {{-100, 1}, {0, 1}, {2499, 1}, {2500, 2}, {9999, 3}, {10000, 4}, {14999, 4},
        {15000, 5}, {40000, 10}, {89999, 19}, {90000, 20}, {99999, 20}, {100000, 21}, {490000, 60}, {9000000, 60}};
    for (const auto& [pontos, patente] : casos)
        EXPECT_EQ(PatenteDosPontos(pontos), patente) << pontos;
}

TEST_F(Comunidade, RankingDosPontosComAPatenteDosPontos)
{
    TCanalFalso* a = Entrar("Soldado");
    // Esquecer clears what the fake channels have recorded so far, including the login replies, so
    // the comparison that follows sees only the answer to the next request.
    Esquecer();
    Pedir(a, "Rankin");
    // The first field agrees with PatenteDosPontos for each total: 93200 lies in the 90000 to
    // 99999 band and gives 20, and 0 gives 1.
    EXPECT_EQ(a->Enviadas, (QStringList{"Rankin 20,1,93200,Marechal", "Rankin 13,2,57400,Vigia", "Rankin 12,3,51540,Tenente",
                               "Rankin 8,4,31210,Sargento", "Rankin 5,5,17600,Cabo", "Rankin 3,6,6420,Soldado",
                               "Rankin 1,7,0,Novato"}));
}

TEST_F(Comunidade, RankingDeDuelosDosResultadosGuardados)
{
    TCanalFalso* a = Entrar("Soldado");
    Esquecer();
    Pedir(a, "Ranki2");
    EXPECT_EQ(a->Enviadas, (QStringList{"Ranki2 1,2000,2,Tenente,Duelista", "Ranki2 2,300,3,Marechal,Duelista Veterano",
                               "Ranki2 3,100,2,Vigia,Duelista", "Ranki2 4,0,1,Cabo,Aprendiz de Duelo"}));
    // A normal game does not count; a duel does.
    ASSERT_TRUE(Jogou("Soldado", true, 4, {1}));
    // Type 3 with 2 players is a duel worth 300. That total puts Soldado third, above Vigia's 100
    // and below Marechal's 300.
    ASSERT_TRUE(Jogou("Soldado", true, 2, {1}, 3));
    Esquecer();
    Pedir(a, "Ranki2");
    // value(2) is the third line. It returns an empty string if the list is shorter, so a missing
    // line fails the comparison instead of crashing.
    EXPECT_EQ(a->Enviadas.value(2), "Ranki2 3,300,2,Soldado,Duelista");
}

TEST_F(Comunidade, AmigosIncluirListarExcluirERecusas)
{
    TCanalFalso* a = Entrar("Soldado");
    TCanalFalso* cabo = Entrar("Cabo");
    Esquecer();
    struct Caso {
        const char* Pedido;
        QStringList Respostas;
    };
    // The cases run in order against shared state: Cabo and Tenente are added, listed, and then
    // Tenente is removed twice. Lookups ignore case ("soldado", "cabo"), but replies use the
    // stored spelling. An offline player can still be added, and a bad operation letter or a
    // request with no fields gives the same refusal.
    const Caso casos[] = {
        {"AmiPan Ninguem,I", {"AmiMsg Jogador não encontrado: Ninguem"}},
        {"AmiPan soldado,I", {"AmiMsg Você não pode pôr a si mesmo na sua lista de amigos"}},
        {"AmiPan cabo,I", {"AmiLis Cabo,Online,No Chat", "AmiMsg Cabo agora é seu amigo"}},
        {"AmiPan Cabo,I", {"AmiMsg Cabo já está na sua lista de amigos"}},
        {"AmiPan Tenente,I", {"AmiLis Tenente,Offline", "AmiMsg Tenente agora é seu amigo"}},
        {"AmiPan Tenente,X", {"AmiMsg Pedido inválido"}},
        {"AmiPan", {"AmiMsg Pedido inválido"}},
        {"AmiLis", {"AmiLis Cabo,Online,No Chat", "AmiLis Tenente,Offline"}},
        {"AmiPan Tenente,D", {"AmiRet Tenente", "AmiMsg Tenente saiu da sua lista de amigos"}},
        {"AmiPan Tenente,D", {"AmiMsg Tenente não está na sua lista de amigos"}},
    };
    // Reordering these cases would change the answers, because each one depends on the friends
    // left behind by the cases before it.
    for (const Caso& c : casos) {
        Esquecer();
        Pedir(a, QString::fromUtf8(c.Pedido));
        EXPECT_EQ(a->Enviadas, c.Respostas) << c.Pedido;
    }
    // After the removals, only Cabo is left in Soldado's stored list.
    EXPECT_EQ(BancoCom().Amigos(Id("Soldado")), QList<qint64>{Id("Cabo")});
    EXPECT_TRUE(BancoCom().Amigos(Id("Cabo")).isEmpty()); // one way only
    // The player who was added is sent nothing from the friends protocol.
    EXPECT_TRUE(cabo->Com("Ami").isEmpty());
}

TEST_F(Comunidade, AmigoEntrandoESaindoAvisa)
{
    TCanalFalso* a = Entrar("Soldado");
    // The friend is added while Cabo is still offline, so the notice on login comes from the
    // stored friendship and not from a live connection.
    Pedir(a, "AmiPan Cabo,I");
    Esquecer();
    TCanalFalso* cabo = Entrar("Cabo");
    // A friend's login triggers a refreshed list line, a friends-protocol message and a separate
    // server message.
    EXPECT_EQ(a->Com("Ami"), (QStringList{"AmiLis Cabo,Online,No Chat", "AmiMsg Cabo entrou no Velmor"}));
    EXPECT_TRUE(a->Enviadas.contains("SrvMsg Seu amigo Cabo entrou no Velmor."));
    Esquecer();
    // Disconnecting directly through the logic sends one status line that carries a "last seen"
    // text.
    Logica->Desconectou(cabo);
    EXPECT_EQ(a->Com("Ami"), QStringList{"AmiLis Cabo,Offline,visto em 17/05/2026"});
}

TEST_F(Comunidade, PaisesNaOrdemDoRankingEDetalhe)
{
    TCanalFalso* m = Entrar("Marechal");
    Esquecer();
    Pedir(m, "LidLis");
    // One LidLis line is sent per country, and the fixture's database holds 42.
    ASSERT_EQ(m->Com("LidLis").size(), 42);
    // Countries come in ranking order. A country with no leader shows "-" and zero counts.
    EXPECT_EQ(m->Enviadas.mid(0, 4), (QStringList{"LidLis 1,Brasil,Marechal,2,12", "LidLis 2,Japão,Vigia,1,7",
                                          "LidLis 3,Portugal,Tenente,2,4", "LidLis 4,Africa do Sul,-,0,0"}));
    Esquecer();
    Pedir(m, "LidDet 09,S"); // his own country, whatever the first field says
    // The detail line is followed by one LidJog line per member.
    EXPECT_EQ(m->Enviadas, (QStringList{"LidDet Brasil,1,12,30,2,S", "LidJog Marechal,93200,1,20,2", "LidJog Cabo,17600,5,5,1"}));
    Esquecer();
    // With N, the number is a ranking position. Position 2 resolves to Japão, as in the list
    // above.
    Pedir(m, "LidDet 2,N");
    EXPECT_EQ(m->Enviadas, (QStringList{"LidDet Japão,2,7,19,1,N", "LidJog Vigia,57400,2,13,2"}));
    // Position 0, position 43, a non-number and a request with no fields are all refused with the
    // same message, so valid positions run from 1 to 42.
    for (const char* pedido : {"LidDet 0,N", "LidDet 43,N", "LidDet x,N", "LidDet"}) {
        Esquecer();
        Pedir(m, pedido);
        EXPECT_EQ(m->Enviadas, QStringList{"LidMsg País não encontrado."}) << pedido;
    }
    TCanalFalso* s = Entrar("Soldado");
    Esquecer();
    // With S, the first field is ignored again, and a player with no country is told so instead of
    // being sent a detail.
    Pedir(s, "LidDet 0,S");
    EXPECT_EQ(s->Enviadas, QStringList{"LidMsg Você não defende nenhum país."});
}

TEST_F(Comunidade, ConviteRecusasEAceite)
{
    TCanalFalso* m = Entrar("Marechal");
    TCanalFalso* s = Entrar("Soldado");
    TCanalFalso* cabo = Entrar("Cabo");
    struct Caso {
        TCanalFalso* Quem;
        const char* Pedido;
        const char* Resposta;
    };
    // Each refusal checks one condition on its own: the sender must be the leader or a captain of
    // the named country, the target must exist, must be online and must not already defend a
    // country, whether that is another country or this one.
    const Caso recusas[] = {
        {s, "LidCon Novato,Brasil", "LidMsg Só o líder e os capitães do país podem convidar."},      // not a member
        {m, "LidCon Soldado,Japão", "LidMsg Só o líder e os capitães do país podem convidar."},      // not his country
        {m, "LidCon Ninguem,Brasil", "LidMsg Jogador não encontrado: Ninguem"},
        {m, "LidCon Novato,Brasil", "LidMsg Novato não está online."},
        {m, "LidCon Tenente,Brasil", "LidMsg Tenente já defende outro país."},
        {m, "LidCon Cabo,Brasil", "LidMsg Cabo já defende Brasil."},
    };
    for (const Caso& c : recusas) {
        Esquecer();
        Pedir(c.Quem, QString::fromUtf8(c.Pedido));
        EXPECT_EQ(c.Quem->Enviadas, QStringList{QString::fromUtf8(c.Resposta)}) << c.Pedido;
    }
    Esquecer();
    // Accepting is only valid after a matching invitation, and a refused accept leaves the stored
    // country at "0".
    Pedir(s, "LidAce Marechal,Brasil"); // no invitation yet
    EXPECT_EQ(s->Enviadas, QStringList{"SrvMsg Este convite não vale mais."});
    EXPECT_EQ(PaisDe("Soldado"), "0");

    Esquecer();
    Pedir(cabo, "LidCon Soldado,Brasil"); // a captain may invite
    // The invitation reaches the invited player as "LidCon inviter,country", and nothing else is
    // sent to that player.
    EXPECT_EQ(s->Enviadas, QStringList{"LidCon Cabo,Brasil"});
    Pedir(m, "LidCon Soldado,Brasil");
    EXPECT_EQ(s->Enviadas.last(), "LidCon Marechal,Brasil");
    Esquecer();
    // Declining names one inviter and notifies only that inviter. Marechal's invitation stays open
    // and is accepted below.
    Pedir(s, "LidNeg Cabo");
    EXPECT_EQ(cabo->Enviadas, QStringList{"LidMsg Soldado recusou o convite."});
    // An accept must match the country of an open invitation. Naming Japão changes nothing, and
    // the invitation to Brasil stays usable.
    Pedir(s, "LidAce Marechal,Japão"); // not the country he was invited to
    EXPECT_EQ(PaisDe("Soldado"), "0");
    Esquecer();
    Pedir(s, "LidAce Marechal,Brasil");
    EXPECT_EQ(PaisDe("Soldado"), "09");
    // A player who joins by accepting starts as a follower.
    EXPECT_EQ(BancoCom().PapelDe(Id("Soldado")), TPapel::Seguidor);
    EXPECT_EQ(s->Enviadas, (QStringList{"LidAtu 09", "SrvMsg Você agora defende Brasil."}));
    // The leader receives the new member's LidJog line before the notice.
    EXPECT_EQ(m->Enviadas, (QStringList{"LidJog Soldado,6420,6,3,0", "LidMsg Soldado aceitou o convite e agora defende Brasil"}));
    Esquecer();
    // An invitation is used up once it has been accepted.
    Pedir(s, "LidAce Marechal,Brasil"); // once only
    EXPECT_EQ(s->Enviadas, QStringList{"SrvMsg Este convite não vale mais."});
}

TEST_F(Comunidade, ExpulsarPromoverRebaixar)
{
    // Soldado joins Brasil straight through the database, before logging in, so the cases start
    // with Soldado as a follower.
    ASSERT_TRUE(BancoCom().Juntar(Id("Soldado"), "09"));
    TCanalFalso* m = Entrar("Marechal");
    TCanalFalso* cabo = Entrar("Cabo");
    TCanalFalso* s = Entrar("Soldado");
    struct Caso {
        TCanalFalso* Quem;
        const char* Pedido;
        const char* Resposta;
    };
    // The cases run in order. Soldado is promoted, a fellow captain is then refused the expulsion,
    // and Soldado is demoted again before the remaining expulsion refusals. Only LidMsg lines are
    // compared.
    const Caso casos[] = {
        {s, "LidCom Cabo,Brasil,D", "LidMsg Só o líder do país pode promover e rebaixar."},
        {cabo, "LidCom Soldado,Brasil,P", "LidMsg Só o líder do país pode promover e rebaixar."},
        {m, "LidCom Soldado,Brasil,X", "LidMsg Pedido inválido."},
        {m, "LidCom Tenente,Brasil,P", "LidMsg Tenente não faz parte de Brasil."},
        {m, "LidCom Marechal,Brasil,D", "LidMsg O líder não muda de posto."},
        {m, "LidCom Soldado,Brasil,D", "LidMsg Soldado não é capitão."},
        {m, "LidCom Soldado,Brasil,P", "LidMsg Soldado agora é capitão de Brasil."},
        {cabo, "LidExp Soldado,Brasil", "LidMsg Você não pode expulsar Soldado."}, // captain against captain
        {m, "LidCom Soldado,Brasil,D", "LidMsg Soldado deixou de ser capitão de Brasil."},
        {s, "LidExp Cabo,Brasil", "LidMsg Só o líder e os capitães do país podem expulsar."},
        {cabo, "LidExp Marechal,Brasil", "LidMsg Você não pode expulsar Marechal."},
        {cabo, "LidExp Cabo,Brasil", "LidMsg Para deixar o país use o botão Abandonar."},
        {m, "LidExp Vigia,Brasil", "LidMsg Vigia não faz parte de Brasil."},
    };
    for (const Caso& c : casos) {
        Esquecer();
        Pedir(c.Quem, QString::fromUtf8(c.Pedido));
        EXPECT_EQ(c.Quem->Com("LidMsg"), QStringList{QString::fromUtf8(c.Resposta)}) << c.Pedido;
    }
    // After the promote and demote round trip, the stored role is back to follower.
    EXPECT_EQ(BancoCom().PapelDe(Id("Soldado")), TPapel::Seguidor);
    Esquecer();
    Pedir(cabo, "LidExp Soldado,Brasil"); // a captain may expel a follower
    EXPECT_EQ(PaisDe("Soldado"), "0");
    EXPECT_EQ(cabo->Enviadas, (QStringList{"LidRet Soldado", "LidMsg Soldado foi expulso de Brasil."}));
    // The leader also receives the removal line, but not the text message.
    EXPECT_EQ(m->Enviadas, QStringList{"LidRet Soldado"});
    // The expelled player receives the new country code "0" and the name of the captain who
    // expelled them.
    EXPECT_EQ(s->Enviadas, (QStringList{"LidAtu 0", "SrvMsg Você foi expulso de Brasil por Cabo."}));
}

TEST_F(Comunidade, AbandonarPassaALiderancaAdiante)
{
    TCanalFalso* m = Entrar("Marechal");
    TCanalFalso* cabo = Entrar("Cabo");
    Esquecer();
    // Leaving a country the player does not belong to is refused, and nothing changes.
    Pedir(m, "LidAba Japão");
    EXPECT_EQ(m->Enviadas, QStringList{"LidMsg Você não faz parte de Japão."});
    Esquecer();
    Pedir(m, "LidAba Brasil");
    EXPECT_EQ(m->Enviadas, (QStringList{"LidAtu 0", "LidMsg Você deixou Brasil."}));
    // When the leader leaves, leadership passes to Cabo, who is Brasil's only other member. Cabo
    // gets the removal line and a server notice.
    EXPECT_EQ(cabo->Enviadas, (QStringList{"LidRet Marechal", "SrvMsg Você é o novo líder de Brasil."}));
    EXPECT_EQ(PaisDe("Marechal"), "0");
    EXPECT_EQ(BancoCom().PapelDe(Id("Cabo")), TPapel::Lider);
    EXPECT_EQ(BancoCom().PaisPorCodigo("09")->Lider, "Cabo");
    // Cabo is now the only member, so after Cabo leaves the country has no leader and no members.
    Pedir(cabo, "LidAba Brasil"); // the last one: no leader left
    EXPECT_TRUE(BancoCom().PaisPorCodigo("09")->Lider.isEmpty());
    EXPECT_EQ(BancoCom().PaisPorCodigo("09")->Membros, 0);
}

TEST_F(Comunidade, PartidaDeUmIntegranteContaParaOPais)
{
    ASSERT_TRUE(Jogou("Cabo", true, 4, {9}));
    TResultadoPartida desertor;
    desertor.Conta = Id("Marechal");
    desertor.Abandonou = true;
    // A result with only Abandonou set is still recorded for Marechal's country.
    ASSERT_TRUE(Com().RegistrarPartida(desertor));
    // Soldado has no country, so this game changes no country totals.
    ASSERT_TRUE(Jogou("Soldado", true, 4, {9})); // no country
    const TDadosPais brasil = *BancoCom().PaisPorCodigo("09");
    // Cabo's win and Marechal's desertion both count for Brasil, on top of the totals the fixture
    // seeded.
    EXPECT_EQ(brasil.Vitorias, 13);
    EXPECT_EQ(brasil.Partidas, 32);
    EXPECT_EQ(brasil.Desercoes, 3);
}

TEST_F(Comunidade, MissaoPedirCancelarEntregarConferindoOsProprioRegistros)
{
    // Sortear is replaced so that the drawn mission is always the same one: index 0 gives
    // "MSSN40?0000" for medium and "FSNN30?0000" for easy.
    Com().Sortear = [](int) { return 0; };
    TCanalFalso* a = Entrar("Soldado");
    Esquecer();
    // Status request: the mission line, then the top honour lines.
    Pedir(a, "Missao S");
    EXPECT_EQ(a->Enviadas, (QStringList{"MisDat 0,4,0,0,0,,,", "Top10H 1,120,Marechal", "Top10H 2,60,Vigia", "Top10H 3,30,Tenente"}));

    // This game is recorded before any mission has been taken, so it must not complete the mission
    // taken later.
    ASSERT_TRUE(Jogou("Soldado", false, 4, {1, 2, 3})); // before the mission: does not count
    struct Caso {
        const char* Pedido;
        const char* Resposta;
    };
    // The cases run in order on one account. Status and cancel requests are refused while there is
    // no mission, a bad difficulty and an unknown letter are refused, a second request is refused
    // while a mission is running, and after cancelling, the easy mission can be taken.
    const Caso antes[] = {
        {"Missao F", "MisDat 0,4,0,0,0,,Não há missão em curso.,"},
        {"Missao C", "MisDat 0,4,0,0,0,,Não há missão para cancelar.,"},
        {"Missao P,X", "MisDat 0,4,0,0,0,,Escolha a dificuldade da missão.,"},
        {"Missao Q", "MisDat 0,4,0,0,0,,Pedido de missão inválido.,"},
        {"Missao P,M", "MisDat 0,4,0,0,0,MSSN40?0000,Missão recebida. Boa sorte!,Elimine um exército na sua vez numa partida "
                       "de pelo menos 4 jogadores e jogue até o fim."},
        {"Missao P,F", "MisDat 0,4,0,0,0,MSSN40?0000,Você já tem uma missão em curso.,Elimine um exército na sua vez numa "
                       "partida de pelo menos 4 jogadores e jogue até o fim."},
        {"Missao C", "MisDat 0,4,0,0,0,,Missão cancelada.,"},
        {"Missao P,F", "MisDat 0,4,0,0,0,FSNN30?0000,Missão recebida. Boa sorte!,Jogue uma partida de pelo menos 3 jogadores "
                       "até o fim."},
        {"Missao F", "MisDat 0,4,0,0,0,FSNN30?0000,Nenhuma partida sua cumpre esta missão ainda.,Jogue uma partida de pelo "
                     "menos 3 jogadores até o fim."},
    };
    for (const Caso& c : antes) {
        Esquecer();
        Pedir(a, QString::fromUtf8(c.Pedido));
        EXPECT_EQ(a->Enviadas, QStringList{QString::fromUtf8(c.Resposta)}) << c.Pedido;
    }
    // The current mission is kept as a code on the account.
    EXPECT_EQ(Banco.Buscar("Soldado")->Missao, "FSNN30?0000");

    // A game of 2 does not meet it, one of 3 does; another player's game never counts.
    ASSERT_TRUE(Jogou("Soldado", false, 2, {5}));
    // A qualifying game by another player does not complete Soldado's mission.
    ASSERT_TRUE(Jogou("Cabo", false, 6, {5}));
    Esquecer();
    Pedir(a, "Missao F");
    EXPECT_TRUE(a->Enviadas.value(0).contains("Nenhuma partida")) << a->Enviadas.value(0).toStdString();
    ASSERT_TRUE(Jogou("Soldado", false, 3, {5}));
    Esquecer();
    Pedir(a, "Missao F");
    // Completing the easy mission gives 10 honour and one bronze-class medal, and clears the
    // mission.
    EXPECT_EQ(a->Enviadas, QStringList{QString::fromUtf8("MisDat 10,4,1,0,0,,Missão cumprida! Medalha de Guerra 3a Classe e 10 "
                                                         "pontos de honra.,")});
    // The medal counts are read back from the database to confirm the reward was stored and not
    // only announced.
    const TMedalhas medalhas = BancoCom().Medalhas(Id("Soldado"));
    EXPECT_EQ(medalhas.Honra, 10);
    EXPECT_EQ(medalhas.Bronze, 1);
    EXPECT_TRUE(Banco.Buscar("Soldado")->Missao.isEmpty());
}

TEST_F(Comunidade, MissaoDificilPrecisaDaVitoriaDominandoOContinente)
{
    Com().Sortear = [](int) { return 1; }; // "DSNS01?0000": win holding all of Asia
    TCanalFalso* a = Entrar("Soldado");
    Pedir(a, "Missao P,D");
    // The territory numbers of Asia. The last one (42) is dropped below to make an almost-complete
    // holding.
    const std::vector<int> asia = {4, 12, 15, 18, 21, 26, 30, 31, 35, 39, 41, 42};
    std::vector<int> quaseAsia = asia;
    quaseAsia.pop_back();
    // Holding all of Asia while losing does not complete the mission, and neither does winning
    // without one Asian territory.
    ASSERT_TRUE(Jogou("Soldado", false, 4, asia));     // Asia, but lost
    ASSERT_TRUE(Jogou("Soldado", true, 4, quaseAsia)); // won, but not all of Asia
    Esquecer();
    Pedir(a, "Missao F");
    EXPECT_TRUE(a->Enviadas.value(0).contains("Nenhuma partida"));
    ASSERT_TRUE(Jogou("Soldado", true, 4, asia));
    Esquecer();
    Pedir(a, "Missao F");
    // Only a win that holds the whole continent completes it. The reward starts with 30 and adds
    // one gold medal.
    EXPECT_TRUE(a->Enviadas.value(0).startsWith("MisDat 30,")) << a->Enviadas.value(0).toStdString();
    EXPECT_EQ(BancoCom().Medalhas(Id("Soldado")).Ouro, 1);
}

TEST_F(Comunidade, AntesDoLoginNadaDaComunidade)
{
    // Novo gives a connection that has not logged in. All three community requests are ignored and
    // nothing is sent.
    TCanalFalso* c = Novo();
    Pedir(c, "Rankin");
    Pedir(c, "AmiLis");
    Pedir(c, "Missao S");
    EXPECT_TRUE(c->Enviadas.isEmpty());
}

TEST(BancoComunidade, UmBancoAntigoGanhaAsTabelasSemPerderNada)
{
    // The temporary directory and the database file inside it are removed when the test ends.
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("velmor.db");
    qint64 id = 0;
    {
        TBancoContas contas(arquivo);
        ASSERT_TRUE(contas.Aberto());
        ASSERT_EQ(contas.Criar("Antigo", "ab", 1), TCriacao::Criada);
        id = contas.Buscar("Antigo")->Id;
    }
    // The file is opened twice to show that setting up the community tables is repeatable: the
    // account created before survives, and the second open seeds no extra countries or duel rows.
    for (int vez = 0; vez < 2; ++vez) {
        TBancoContas contas(arquivo);
        TBancoComunidade comunidade(contas, 0);
        ASSERT_TRUE(comunidade.Pronto());
        EXPECT_EQ(contas.BuscarId(id)->Nick, "Antigo");
        EXPECT_EQ(comunidade.Paises().size(), 42u) << vez; // seeded once
        EXPECT_EQ(comunidade.RankingDuelos(100).size(), 4u) << vez;
        EXPECT_EQ(comunidade.Medalhas(id).Honra, 0);
        // The friendship persists in the file, so adding Cabo succeeds on the first pass and is
        // refused on the second. Cabo is found in the file although this test never creates Cabo.
        EXPECT_TRUE(comunidade.IncluirAmigo(id, contas.Buscar("Cabo")->Id) == (vez == 0));
    }
}
