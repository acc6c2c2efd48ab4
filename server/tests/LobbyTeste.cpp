// The game port's rules on fake connections: login verdicts, the players list, chat, profile,
// blacklist, requests not served yet.
#include "apoio/ListaDoCliente.h"
#include "apoio/LobbyFixture.h"

using Lobby = TLobbyFixture;

TEST_F(Lobby, LoginAceitoDaTokenNickGuardadoListaRelogioEBoasVindas)
{
    // The nick is typed in lower case, yet LogAce and LisJog below carry it as stored, Soldado, so
    // the login finds the account ignoring case.
    TCanalFalso* c = Entrar("soldado");
    // Checked before indexing, so a short reply stops the test instead of reading past the end of
    // the list.
    ASSERT_GE(c->Enviadas.size(), 6);
    const QString logAce = c->Enviadas[0];
    ASSERT_TRUE(logAce.startsWith("LogAce ")) << logAce.toStdString();
    // The token is the four characters after the seven of "LogAce ", since the text from index 11
    // starts with the comma that follows it.
    const QString token = CampoCSV(logAce.mid(7), 1);
    EXPECT_EQ(token.size(), 4);
    EXPECT_NE(token, "0000");
    EXPECT_EQ(logAce.mid(7 + 4), ",Soldado,,0"); // nick as stored, no mission, no country
    EXPECT_EQ(c->Enviadas[1], "LisJog 3,1,Soldado,6420,35,3,6,9,Membro");
    // The player count is padded to four digits: 0001 here with one player, 0002 in the test where
    // a second one logs in.
    EXPECT_EQ(c->Enviadas[2], "EstJog 0001 - 0000");
    EXPECT_EQ(c->Enviadas[3], "HorSer 12:00:00");
    EXPECT_EQ(c->Enviadas[4], "DatSer 17/05/2026");
    EXPECT_EQ(c->Enviadas[5], "SrvMsg Bem-vindo ao servidor de treino do Velmor, Soldado!");
    // Soldado's account has its personal data, so no Perfil line is sent; an account without it
    // gets Perfil as the last line, as the next test shows.
    EXPECT_TRUE(c->Com("Perfil").isEmpty());
    EXPECT_TRUE(c->Identificado);
    EXPECT_FALSE(c->Fechado);
}

TEST_F(Lobby, LoginRecusadoDizOMotivo)
{
    // Cabo is banned until two days after the fixture's clock, and the fourth case's refusal must
    // print that end.
    ASSERT_TRUE(Banco.DefinirBanimento(Banco.Buscar("Cabo")->Id, Agora.addDays(2).toSecsSinceEpoch()));
    struct Caso {
        const char* Pedido;
        const char* Resposta;
        bool Fecha;
    };
    // Each case runs on its own fresh connection; Fecha says whether the server closes it after
    // answering, which it does for every refusal here except the version mismatch.
    const Caso casos[] = {
        {"LogSer Soldado,errada,5.5,,,", "LogFal  Senha incorreta.", true},
        {"LogSer Ninguem,velmor,5.5,,,", "LogFal  Usuário não cadastrado.", true},
        {"LogSer Soldado,velmor,5.4,,,", "InvVer", false},
        {"LogSer Cabo,velmor,5.5,,,", "LogFal  Conta banida até 19/05/2026 12:00.", true},
    };
    for (const Caso& caso : casos) {
        TCanalFalso* c = Novo();
        Pedir(c, QString::fromUtf8(caso.Pedido));
        // The whole output must be that single line, so a refusal sends nothing after it; the
        // double space after LogFal is part of the expected text.
        EXPECT_EQ(c->Enviadas, QStringList{QString::fromUtf8(caso.Resposta)}) << caso.Pedido;
        EXPECT_EQ(c->Fechado, caso.Fecha) << caso.Pedido;
        EXPECT_FALSE(c->Identificado);
    }
    // None of the refused attempts may leave a player counted online.
    EXPECT_EQ(Logica->JogadoresOnline(), 0);
}

TEST_F(Lobby, SemDadosPessoaisOPerfilVemPorUltimo)
{
    TCanalFalso* c = Entrar("Novato");
    EXPECT_EQ(c->Enviadas.last(), "Perfil");
}

TEST_F(Lobby, AntesDoLoginSoSrvSelELogSer)
{
    TCanalFalso* c = Novo();
    Pedir(c, "SrvSel .1");
    Pedir(c, "EnvMsg oi");
    Pedir(c, "CriJog x,y,SemSenha");
    Pedir(c, "KickUs Soldado,");
    // Of the four requests sent before logging in, only SrvSel is answered; chat, room creation
    // and kick are dropped without a notice.
    EXPECT_EQ(c->Enviadas, QStringList{"SrvSel"});
}

TEST_F(Lobby, JogadoresSeVeemEntrandoESaindo)
{
    TCanalFalso* a = Entrar("Soldado");
    TCanalFalso* b = Entrar("Cabo");
    // Soldado, already in, gets one LisJog line for Cabo; Cabo, arriving, gets one line per player
    // and the count.
    EXPECT_EQ(a->Com("LisJog").last(), "LisJog 5,1,Cabo,17600,58,1,5,21,Membro");
    EXPECT_EQ(b->Com("LisJog"), (QStringList{"LisJog 5,1,Cabo,17600,58,1,5,21,Membro", "LisJog 3,1,Soldado,6420,35,3,6,9,Membro"}));
    EXPECT_EQ(b->Com("EstJog"), QStringList{"EstJog 0002 - 0000"});
    // Esquecer wipes what every channel has recorded so far, so only the leave notice remains to
    // compare.
    Esquecer();
    Logica->Desconectou(b);
    EXPECT_EQ(a->Enviadas, QStringList{"SaiJog Cabo"});
}

TEST_F(Lobby, ListaDoClienteFicaCertaQuandoUmNickComecaOutro)
{
    // The client removes by prefix: "Ana" would take "Anabela" with her.
    for (const char* nick : {"Ana", "Anabela", "Anab"})
        ASSERT_EQ(Banco.Criar(nick, SenhaInicial, 1), TCriacao::Criada);
    TListaDoCliente lista;
    TCanalFalso* observador = Entrar("Soldado");
    // Feeds the observer's recorded lines to the client-side list and clears them, so each check
    // applies only what arrived since the one before.
    const auto conferir = [&](const QStringList& esperada) {
        lista.Aplicar(observador->Enviadas);
        observador->Enviadas.clear();
        EXPECT_EQ(lista.Ordenada(), esperada);
    };
    conferir({"Soldado"});
    TCanalFalso* anabela = Entrar("Anabela");
    conferir({"Anabela", "Soldado"});
    TCanalFalso* ana = Entrar("Ana");
    conferir({"Ana", "Anabela", "Soldado"});
    Entrar("Anab");
    conferir({"Ana", "Anab", "Anabela", "Soldado"});
    // Ana's departure must remove only her entry, although her nick is the start of the other two.
    Logica->Desconectou(ana);
    conferir({"Anab", "Anabela", "Soldado"});
    Entrar("Ana");
    // Ana is back first, so Anabela's departure is checked with all three prefix-sharing nicks
    // online.
    Logica->Desconectou(anabela);
    conferir({"Ana", "Anab", "Soldado"});

    // A newcomer's whole list comes in an order its own rule keeps intact.
    TListaDoCliente nova;
    nova.Aplicar(Entrar("Cabo")->Enviadas);
    EXPECT_EQ(nova.Ordenada(), (QStringList{"Ana", "Anab", "Cabo", "Soldado"}));
    // Exactly four entries: the whole list arriving at once must not merge or duplicate nicks.
    EXPECT_EQ(nova.Nicks.size(), 4);
}

TEST_F(Lobby, SegundoLoginDaMesmaContaDerrubaOPrimeiroComDscIns)
{
    TCanalFalso* observador = Entrar("Cabo");
    TCanalFalso* primeiro = Entrar("Soldado");
    TListaDoCliente lista;
    lista.Aplicar(observador->Enviadas);
    observador->Enviadas.clear();
    primeiro->Enviadas.clear();

    // Upper case reaches the same account, so this is a second login of Soldado, not a new player.
    TCanalFalso* segundo = Entrar("SOLDADO");
    EXPECT_EQ(primeiro->Enviadas, QStringList{"DscIns"});
    EXPECT_TRUE(primeiro->Fechado);
    EXPECT_TRUE(segundo->Enviadas.value(0).startsWith("LogAce "));
    Logica->Desconectou(primeiro); // the old socket's end arrives later and changes nothing
    lista.Aplicar(observador->Enviadas);
    // Whatever order the leave and enter lines came in, Soldado appears once in the observer's
    // list.
    EXPECT_EQ(lista.Nicks.count("Soldado"), 1);
    // Two online, Cabo and the new Soldado session; the dropped session is not counted.
    EXPECT_EQ(Logica->JogadoresOnline(), 2);
    Esquecer();
    Pedir(observador, "EnvMsg oi");
    EXPECT_TRUE(primeiro->Enviadas.isEmpty());
    EXPECT_EQ(segundo->Enviadas, QStringList{"EnvMsg Cabo,oi"});
}

TEST_F(Lobby, ChatDoLobbyChegaATodosInteiroLimpoELimitado)
{
    TCanalFalso* a = Entrar("Soldado");
    TCanalFalso* b = Entrar("Cabo");
    Esquecer();
    // Everything after the command word is the message, commas and colons included; both players,
    // the sender too, get it after the sender's nick and a comma.
    Pedir(a, "EnvMsg oi, tudo bem? :001");
    // A message of only spaces is dropped: no expected line stands for it.
    Pedir(a, "EnvMsg    ");
    // The literal is split because a hex escape swallows every following hex digit and c is one;
    // the \x01 and \x1f are removed from the text.
    Pedir(a, "EnvMsg linha\x01" "com\x1f controle");
    // 300 characters come out cut to Limites.TamanhoLinhaChat rather than refused.
    Pedir(a, "EnvMsg " + QString(300, QLatin1Char('x')));
    const QStringList esperadas = {"EnvMsg Soldado,oi, tudo bem? :001", "EnvMsg Soldado,linhacom controle",
        "EnvMsg Soldado," + QString(Limites.TamanhoLinhaChat, QLatin1Char('x'))};
    EXPECT_EQ(a->Enviadas, esperadas);
    EXPECT_EQ(b->Enviadas, esperadas);

    Esquecer();
    // SaiCha takes Cabo out of the lobby chat, and the others see the same SaiJog line a
    // disconnect produces.
    Pedir(b, "SaiCha");
    EXPECT_EQ(a->Enviadas, QStringList{"SaiJog Cabo"});
    Pedir(a, "EnvMsg só para o lobby");
    // Outside the lobby, Cabo neither receives lobby chat nor sends it: Soldado keeps only its own
    // echo.
    EXPECT_TRUE(b->Com("EnvMsg").isEmpty());
    Pedir(b, "EnvMsg fora do lobby não fala");
    EXPECT_EQ(a->Com("EnvMsg").size(), 1);
    Esquecer();
    // Back with VolCha, Cabo is announced with its LisJog line and gets the whole list again, two
    // entries and the count.
    Pedir(b, "VolCha Cabo");
    EXPECT_EQ(a->Enviadas, QStringList{"LisJog 5,1,Cabo,17600,58,1,5,21,Membro"});
    EXPECT_EQ(b->Com("LisJog").size(), 2);
    EXPECT_EQ(b->Com("EstJog").size(), 1);
}

TEST_F(Lobby, QuemFalaRapidoDemaisEContidoComUmAvisoSo)
{
    TCanalFalso* a = Entrar("Soldado");
    TCanalFalso* b = Entrar("Cabo");
    Esquecer();
    // The fixture clock Ms does not move inside the loop, so all ten lines fall in one burst.
    for (int i = 0; i < 10; ++i)
        Pedir(a, QStringLiteral("EnvMsg linha %1").arg(i));
    // Only Limites.ChatRajada of the ten reach the other player, and the sender gets one warning
    // however many are held back.
    EXPECT_EQ(b->Com("EnvMsg").size(), int(Limites.ChatRajada));
    EXPECT_EQ(a->Com("SrvMsg"), QStringList{"SrvMsg Calma: você está mandando mensagens rápido demais."});
    // One second on the fixture clock is enough for the next message to pass.
    Ms += 1000;
    Pedir(a, "EnvMsg depois de respirar");
    EXPECT_EQ(b->Com("EnvMsg").last(), "EnvMsg Soldado,depois de respirar");
}

TEST_F(Lobby, MensagemPrivadaVaiAoAlvoEVoltaAoRemetente)
{
    TCanalFalso* a = Entrar("Soldado");
    TCanalFalso* b = Entrar("Cabo");
    TCanalFalso* c = Entrar("Tenente");
    Esquecer();
    // The target is matched ignoring case; the line carries sender, target as stored and the text
    // with its comma, and goes to both ends and nobody else.
    Pedir(a, "MsgPri cabo,psiu, aqui");
    EXPECT_EQ(b->Enviadas, QStringList{"MsgPri Soldado,Cabo,psiu, aqui"});
    EXPECT_EQ(a->Enviadas, QStringList{"MsgPri Soldado,Cabo,psiu, aqui"});
    EXPECT_TRUE(c->Enviadas.isEmpty());

    Esquecer();
    Pedir(a, "MsgPri Ninguem,oi");
    EXPECT_EQ(a->Enviadas, QStringList{"SrvMsg Ninguem não está online."});
    Esquecer();
    // Once Cabo blacklists Soldado, Soldado's private messages get a refusal notice and Cabo sees
    // none of them.
    Pedir(b, "BlkLis I,Soldado");
    Pedir(a, "MsgPri Cabo,oi de novo");
    EXPECT_EQ(a->Enviadas, QStringList{"SrvMsg Cabo não aceita as suas mensagens."});
    EXPECT_TRUE(b->Com("MsgPri").isEmpty());
}

TEST_F(Lobby, PedidoAindaNaoAtendidoRecebeAvisoELixoNao)
{
    TCanalFalso* a = Entrar("Soldado");
    Esquecer();
    // Quando is a request the server knows but does not serve, so it gets a notice; an unknown
    // word gets nothing.
    Pedir(a, "Quando x");
    Pedir(a, "Zzzzzz qualquer");
    EXPECT_EQ(a->Enviadas, (QStringList{"SrvMsg O pedido Quando ainda não é atendido por este servidor."}));
}

TEST_F(Lobby, KeepAliveListaDeJogosEChamadoDaStaff)
{
    TCanalFalso* a = Entrar("Soldado");
    TCanalFalso* staff = Entrar("Vigia");
    Logica->AdicionarJogo("21Brasil");
    Esquecer();
    Pedir(a, "InfAti TKN1");
    Pedir(a, "SolRet abcd,4,Soldado");
    Pedir(a, "JogAnd");
    Pedir(a, "ChaSup Chat");
    // InfAti is answered bare, SolRet with its number only, JogAnd with the room's name and
    // trailing spaces that must match exactly.
    EXPECT_EQ(a->Enviadas, (QStringList{"InfAti", "SolRet 4", "JogAnd 21Brasil              ",
                               "SrvMsg Seu chamado foi enviado à Staff."}));
    // The support call reaches the staff online, here Vigia, with the caller and the topic.
    EXPECT_EQ(staff->Enviadas, QStringList{"SrvMsg Soldado chama a Staff (Chat)."});
}

TEST_F(Lobby, PerfilLeGravaEValidaDadosETrocaASenha)
{
    TCanalFalso* a = Entrar("Novato");
    Esquecer();
    // The comma in the name is dropped when stored; 2001-02-29 is no date since 2001 is not a leap
    // year, so item 2 is refused once and then taken as 02-28.
    const QStringList dados = {"SetVar 1,NOVATO, O BRAVO", "SetVar 2,2001-02-29", "SetVar 2,2001-02-28", "SetVar 3,F",
        "SetVar 4,novato@velmor.local", "SetVar 5,NATAL", "SetVar 6,RN"};
    for (const QString& d : dados)
        Pedir(a, d);
    EXPECT_EQ(a->Enviadas, QStringList{"SrvMsg O dado pessoal 2 não foi aceito; confira e envie de novo."});
    Esquecer();
    Pedir(a, "UsuDat");
    EXPECT_EQ(a->Enviadas, (QStringList{"UsuDat 1,NOVATO O BRAVO", "UsuDat 2,2001-02-28", "UsuDat 3,F",
                               "UsuDat 4,novato@velmor.local", "UsuDat 5,NATAL", "UsuDat 6,RN"}));
    EXPECT_TRUE(Banco.Buscar("Novato")->DadosCompletos());
    // With every item filled, a new login of Novato gets no Perfil line.
    EXPECT_TRUE(Entrar("Novato")->Com("Perfil").isEmpty());

    TCanalFalso* b = Entrar("Cabo");
    Esquecer();
    // A wrong current password and then a one-character new password both give ER; only the third
    // request changes the password.
    Pedir(b, "AtuSen errada,nova1");
    Pedir(b, "AtuSen velmor,x");
    Pedir(b, "AtuSen velmor,nova1");
    EXPECT_EQ(b->Com("AtuSen"), (QStringList{"AtuSen ER", "AtuSen ER", "AtuSen OK"}));
    EXPECT_TRUE(Banco.SenhaConfere(Banco.Buscar("Cabo")->Id, "nova1"));
}

TEST_F(Lobby, ListaNegraListaIncluiEExcluiComRespostasQueAJanelaEntende)
{
    TCanalFalso* a = Entrar("Soldado");
    Esquecer();
    // Each request with the one line it must produce; nicks are matched ignoring case and echoed
    // as stored, and E lines carry an empty second field.
    const std::pair<const char*, const char*> passos[] = {
        {"BlkLis I,tenente", "BlkLis S,I,Tenente entrou na sua Lista Negra"},
        {"BlkLis I,Tenente", "BlkLis E,,Tenente já está na sua Lista Negra"},
        {"BlkLis I,Soldado", "BlkLis E,,Você não pode pôr a si mesmo na Lista Negra"},
        {"BlkLis I,Ninguem", "BlkLis E,,Jogador não encontrado: Ninguem"},
        {"BlkLis I,Cabo", "BlkLis S,I,Cabo entrou na sua Lista Negra"},
        {"BlkLis L", "BlkLis L,,Cabo"},
        {"BlkLis D,Cabo", "BlkLis S,D,Cabo saiu da sua Lista Negra"},
        {"BlkLis D,Cabo", "BlkLis E,,Cabo não está na sua Lista Negra"},
        {"BlkLis X,Cabo", "BlkLis E,,Pedido inválido"},
    };
    for (const auto& [pedido, resposta] : passos) {
        Esquecer();
        Pedir(a, QString::fromUtf8(pedido));
        // The listing sends one line per entry, Cabo before Tenente although Tenente went in
        // first; this row's own answer is not used.
        if (QByteArray(pedido) == "BlkLis L")
            EXPECT_EQ(a->Enviadas, (QStringList{"BlkLis L,,Cabo", "BlkLis L,,Tenente"}));
        else
            EXPECT_EQ(a->Enviadas, QStringList{QString::fromUtf8(resposta)}) << pedido;
    }
}
