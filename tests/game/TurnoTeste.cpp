// The user's turn on the board: the click rules by step, the attack slots and their record, the moves,
// the buttons that end a step, the dice and the super attack, and the turn clock.
#include "apoio/Ambiente.h"

#include "app/Janelas.h"
#include "app/Recursos.h"
#include "app/Sessao.h"
#include "community/Login.h"
#include "game/EstadoJogo.h"
#include "game/Mapa.h"

#include <QTest>

namespace {

// Fixture for the user's turn: it enters the game, shows the board and gives every territory 2
// armies of colour 3 before overwriting six of them. Each test then starts on the user's turn, as
// colour 1, with send sequence 1 and no recorded messages.
class Turno : public TAmbiente {
protected:
    void SetUp() override
    {
        TAmbiente::SetUp();
        EntrarNoJogo();
        FrMapa->show();
        // Africa: the user (1) holds Africa do Sul, Congo and Madagascar; colour 2 holds Sudão, Argélia, Egito.
        for (int t = 1; t <= 42; ++t)
            Pais(t, 3, 2);
        // The tests lean on these counts. Territory 1's 4 armies give it three attack slots, 14
        // has 5, and 24 has 1, which leaves it unable to attack or send a move.
        Pais(1, 1, 4);
        Pais(14, 1, 5);
        Pais(24, 1, 1);
        Pais(36, 2, 3);
        Pais(5, 2, 2);
        Pais(16, 2, 2);
        EstadoJogo.MinhaCor = 1;
        EstadoJogo.MinhaVez = true;
        Sessao.SeqEnvio = 1;
        // This is cleared last, after the redraws, so every expectation counts only the messages
        // the test's own clicks send.
        Enviadas.clear();
    }
    // Writes owner and armies as the decimal strings the game state holds, then redraws that one
    // territory so its image agrees with the state before a click reaches it.
    static void Pais(int t, int dono, int exercitos)
    {
        EstadoJogo.Pais(t).Dono = QString::number(dono);
        EstadoJogo.Pais(t).Exercitos = QString::number(exercitos);
        FrMapa->RedesenharPais(t);
    }
    // Sends a real mouse click to the territory's image, so the board's own click handler picks
    // the rule for the current step.
    static void Clicar(int t) { QTest::mouseClick(FrMapa->ImagemPais(t), Qt::LeftButton); }
    // Returns a reference, so a test can set a territory's mark directly instead of reaching it
    // through clicks.
    static QString& Marca(int t) { return EstadoJogo.Pais(t).Marca; }
    /// Runs the board's animation ticks.
    static void Tiques(int n)
    {
        // Calls the timer slot directly, so the animation advances a known number of ticks with no
        // waiting on real time.
        for (int i = 0; i < n; ++i)
            FrMapa->MoveMsgTimer();
    }
};

} // namespace

// Two clicks are refused before any rule runs: one off the user's turn, and one while the phase
// reads "*TerDi" instead of the step name.
TEST_F(Turno, CliqueSoNaVezEComPassoLiberado)
{
    EstadoJogo.Fase = "TerDir";
    FrMapa->ADistribuir->setText("05");
    EstadoJogo.MinhaVez = false;
    Clicar(1);
    EstadoJogo.MinhaVez = true;
    EstadoJogo.Fase = "*TerDi";
    Clicar(1);
    EXPECT_TRUE(Enviadas.isEmpty());
    EstadoJogo.Fase = "TerDir";
    QTest::mouseClick(FrMapa->Seletor[1], Qt::LeftButton);
    Clicar(1);
    Clicar(36); // not own
    FrMapa->ADistribuir->setText("00");
    // With "00" left to place, the click on territory 1 sends nothing.
    Clicar(1);
    EstadoJogo.Fase = "DisTro";
    FrMapa->ADistribuir->setText("02");
    QTest::mouseClick(FrMapa->Seletor[3], Qt::LeftButton);
    Clicar(14); // the amount is not held back to what is left: the server limits it
    // Of the seven clicks only two send anything. Territory 1 sends 05 under selector 1 in
    // "TerDir", and territory 14 sends 25 under selector 3 in "DisTro", though only 02 were left.
    EXPECT_EQ(EnviadasSemNumero(), (QStringList{"DisEx2 G042,1,01,05", "DisEx2 G042,1,14,25"}));
}

TEST_F(Turno, AlvoEAtacantesComORegistro)
{
    EstadoJogo.Fase = "PodAta";
    Clicar(36);
    EXPECT_EQ(EnviadasSemNumero(), QStringList{"MarAlv G042,36"});
    // The attack cup switches to Recursos::Copo(true, 2) once the target is marked, while
    // territory 36 is owned by colour 2.
    EXPECT_EQ(FrMapa->CopoAta->Caminho(), Recursos::Copo(true, 2));
    EstadoJogo.AlvoAtaque = 36; // the server's "AlvMar"
    Clicar(1);  // 4 armies: three slots
    Clicar(14); // all taken: the oldest gives way
    Clicar(1);  // again: one of its slots back
    Clicar(24); // one army: nothing
    Clicar(16); // a foreign territory with a target chosen releases that target
    EXPECT_EQ(EnviadasSemNumero(), (QStringList{"MarAlv G042,36", "MarAta G042,01", "DesAta G042,01", "MarAta G042,14",
                               "DesAta G042,01", "DesAlv G042,36"}));
    // The slots end as {1, 14, 0}. The second click on territory 1 sends one DesAta 01 and gives
    // back one of its slots while 14 keeps its place, and the clicks on 24 and 16 leave the slots
    // alone.
    EXPECT_EQ(EstadoJogo.Atacantes, (std::array<int, 3>{1, 14, 0}));
    EXPECT_TRUE(FrMapa->RegistroAtaque().isEmpty()) << "a new target click starts a new record";
    // The slot labels follow the slots in order, each showing its territory's name; a free slot
    // shows an empty label.
    EXPECT_EQ(FrMapa->Atk[0]->text(), "Africa do Sul");
    EXPECT_EQ(FrMapa->Atk[1]->text(), "Congo");
    EXPECT_EQ(FrMapa->Atk[2]->text(), "");
}

TEST_F(Turno, RegistroDoAtaque)
{
    EstadoJogo.Fase = "PodAta";
    Clicar(36);
    EstadoJogo.AlvoAtaque = 36;
    Clicar(14);
    Clicar(5); // Argélia: foreign, and a target is chosen: releases it, record emptied
    EstadoJogo.AlvoAtaque = 0; // the server's "AlvDes"
    EstadoJogo.Atacantes = {0, 0, 0};
    // A fresh target click starts the record again, so only the last three clicks appear in it.
    Clicar(36);
    EstadoJogo.AlvoAtaque = 36;
    Clicar(1);
    Clicar(1);
    // Each attacker click adds its own line, so two clicks on territory 1 give two "ATAQUE 01"
    // lines; attacker ids are written with two digits.
    EXPECT_EQ(FrMapa->RegistroAtaque(), (QStringList{"ALVO   36", "ATAQUE 01", "ATAQUE 01"}));
}

TEST_F(Turno, VagaCheiaCedeAMaisAntiga)
{
    EstadoJogo.Fase = "PodAta";
    EstadoJogo.AlvoAtaque = 36;
    EstadoJogo.Atacantes = {1, 1, 14};
    // Four armies let territory 24 take a slot, so its click has to free one.
    Pais(24, 1, 4);
    Clicar(24);
    EXPECT_EQ(EnviadasSemNumero(), (QStringList{"DesAta G042,01", "MarAta G042,24"}));
    // The oldest slot, the first 1, is dropped and the rest move up: {1, 1, 14} becomes {1, 14,
    // 24}.
    EXPECT_EQ(EstadoJogo.Atacantes, (std::array<int, 3>{1, 14, 24}));
    Pais(24, 1, 0);
    Enviadas.clear();
    EstadoJogo.Atacantes = {0, 0, 0};
    FrMapa->MarcarAtacante(24, false); // no armies: announced without a slot
    EXPECT_EQ(EnviadasSemNumero(), QStringList{"MarAta G042,24"});
    EXPECT_EQ(EstadoJogo.Atacantes, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(Turno, MovimentosDepoisDaConquista)
{
    // Marks used here: "3" on the conquered target and "4" on the two attackers that may move into
    // it.
    EstadoJogo.Fase = "MovAta";
    EstadoJogo.AlvoAtaque = 36;
    Pais(36, 1, 1);
    Marca(36) = "3";
    Marca(1) = "4";
    Marca(14) = "4";
    EstadoJogo.Atacantes = {0, 1, 14};
    // Each move spends one of the two dice left by the battle.
    EstadoJogo.DadosAtaque = 2;
    Clicar(1);
    Clicar(1); // its only slot was used
    Clicar(14);
    Clicar(14); // no dice left
    Clicar(36);
    // Trace: territory 1 moves and uses its one slot, so its second click sends nothing. Then 14
    // moves and uses the last die, so its second click sends nothing either. The click on the
    // target ends the moves with ConAta.
    EXPECT_EQ(EnviadasSemNumero(), (QStringList{"MovExe G042,01,36", "MovExe G042,14,36", "ConAta G042"}));
    EXPECT_EQ(EstadoJogo.DadosAtaque, 0);
}

TEST_F(Turno, ContinenteSoNosMarcados)
{
    EstadoJogo.Fase = "DisCon";
    FrMapa->ADistribuir->setText("03");
    Marca(14) = "4";
    // Territory 1 carries no "4" mark in this step, so its click sends nothing. Only the marked
    // territory 14 takes armies, 01 of them, since no selector was clicked.
    Clicar(1);
    Clicar(14);
    EXPECT_EQ(EnviadasSemNumero(), QStringList{"DisEx2 G042,1,14,01"});
}

TEST_F(Turno, PassoDeMovimento)
{
    // The marks traced below: "4" before any choice, "3" for the chosen destination, "2" for the
    // chosen origin, and "1" for a territory that has received armies.
    EstadoJogo.Fase = "PodMov";
    Pais(1, 1, 10);
    for (const int t : {1, 14, 24})
        Marca(t) = "4";
    Clicar(14);                 // destination
    EXPECT_EQ(Marca(14), "3");
    Clicar(24);                 // not next to Congo: the destination is released
    EXPECT_EQ(Marca(14), "4");
    EXPECT_EQ(EstadoJogo.MovDestino, 0);
    Clicar(14);
    Clicar(1);                  // origin next to it
    EXPECT_EQ(Marca(1), "2");
    QTest::mouseClick(FrMapa->Seletor[3], Qt::LeftButton);
    Clicar(1);                  // 25 wanted, 9 can go
    EXPECT_EQ(Marca(14), "1");
    // The amount is sent with three digits, and the message names the origin before the
    // destination.
    EXPECT_EQ(EnviadasSemNumero(), QStringList{"MovEx2 G042,01,14,009"});
    Clicar(14);                 // the destination again releases both
    EXPECT_EQ(EstadoJogo.MovOrigem, 0);
    EXPECT_EQ(EstadoJogo.MovDestino, 0);
    EXPECT_EQ(Marca(1), "4");
    EXPECT_EQ(Marca(14), "1") << "a territory that received armies stays so";

    // Territory 24 gets one army of the user's colour, so it can be chosen as origin but has
    // nothing it may send.
    Enviadas.clear();
    Pais(24, 1, 1);
    Clicar(1);  // destination (marked 4)
    Clicar(24); // origin next to it, one army
    Clicar(24);
    EXPECT_TRUE(Enviadas.isEmpty()) << "an origin with one army sends nothing";
}

// Each row gives the phase, the button clicked, whether a card is owed, how many cards are held,
// the messages expected, and the phase and turn flag after the click.
TEST_F(Turno, BotoesQueEncerramUmPasso)
{
    struct Caso { const char* fase; int botao; bool devida; int cartas; QStringList esperadas; const char* faseDepois; bool vez; };
    const Caso casos[] = {
        {"PodAta", 2, true, 0, {"RecCar G042", "AvaScr G042"}, "Aguarde", true},
        {"PodAta", 2, false, 0, {"AvaScr G042"}, "Aguarde", true},
        {"PodMov", 2, false, 0, {}, "PodMov", true},
        {"PodMov", 3, false, 0, {"AvaScr G042"}, "Aguarde", false},
        {"TemTro", 5, false, 4, {"AvaScr G042"}, "Aguarde", true},
        {"TemTro", 5, false, 5, {}, "TemTro", true},
        {"PodAta", 5, false, 1, {}, "PodAta", true},
    };
    // Trace of the rows. In "PodAta", Image2 sends RecCar only when a card is owed, then AvaScr,
    // and the turn flag stays set. In "PodMov", only Image3 ends the step, and it also clears the
    // turn. Image5 ends "TemTro" with 4 cards held but not with 5, and does nothing in "PodAta".
    for (const Caso& c : casos) {
        EstadoJogo.Fase = c.fase;
        EstadoJogo.MinhaVez = true;
        EstadoJogo.CartaDevida = c.devida;
        // The hand is built as that many "07" pairs.
        EstadoJogo.Cartas = QString("07").repeated(c.cartas);
        Enviadas.clear();
        // Indexed by the button number, so entries 0 and 1 are never clicked.
        TImagem* botoes[] = {nullptr, nullptr, FrMapa->Image2, FrMapa->Image3, FrMapa->Image4, FrMapa->Image5};
        QTest::mouseClick(botoes[c.botao], Qt::LeftButton);
        EXPECT_EQ(EnviadasSemNumero(), c.esperadas) << c.fase << " Image" << c.botao;
        EXPECT_EQ(EstadoJogo.Fase, c.faseDepois) << c.fase << " Image" << c.botao;
        EXPECT_EQ(EstadoJogo.MinhaVez, c.vez) << c.fase << " Image" << c.botao;
    }
}

TEST_F(Turno, LanceDeAtaqueComTresDados)
{
    EstadoJogo.Fase = "PodAta";
    EstadoJogo.AlvoAtaque = 36;
    Pais(14, 1, 5);
    // MarcarAtacante sends a MarAta, as the slot test shows, so the list is cleared to keep only
    // the cup's messages.
    FrMapa->MarcarAtacante(14, true);
    Enviadas.clear();
    QTest::mouseClick(FrMapa->CopoAta, Qt::LeftButton);
    QTest::mouseClick(FrMapa->CopoAta, Qt::LeftButton); // the cup is moving: ignored
    // With 5 armies on the only attacker, the throw asks for 3 dice, and the phase becomes
    // "JogDad" while the cup moves.
    EXPECT_EQ(EnviadasSemNumero(), QStringList{"JogDaA G042,3"});
    EXPECT_EQ(EstadoJogo.Fase, "JogDad");
    // The result is sent on the 30th tick and not before: after 29 ticks only the throw request
    // has gone out.
    Tiques(29);
    EXPECT_EQ(Enviadas.size(), 1);
    Tiques(1);
    ASSERT_EQ(Enviadas.size(), 2);
    // The values sent are those shown by the last tick, highest first.
    QString mostrados;
    for (TImagem* dado : FrMapa->DadosAta) {
        EXPECT_TRUE(dado->isVisibleTo(FrMapa));
        // The character after "Imagens\DadoA" in each die's image path is the face that die shows.
        mostrados += dado->Caminho().mid(QString("Imagens\\DadoA").size(), 1);
    }
    // Sorted high to low, the order both the DadAta message and ResultadoAtaque use.
    std::sort(mostrados.begin(), mostrados.end(), std::greater<>());
    EXPECT_EQ(EnviadasSemNumero()[1], "DadAta G042,36," + mostrados);
    EXPECT_EQ(EstadoJogo.ResultadoAtaque, mostrados);
    // Three cup sounds during the shake and one dice sound at the end, after which the cup's Tag
    // is back at 0.
    EXPECT_EQ(Sons, (QStringList{"Copo", "Copo", "Copo", "Dados"}));
    EXPECT_EQ(FrMapa->CopoAta->Tag, 0);
}

TEST_F(Turno, DefesaAutomaticaComDoisExercitos)
{
    // Defence runs off the user's turn. The board answers on its own once the phase is "PodDef"
    // and the defended territory, 14, belongs to the user.
    EstadoJogo.MinhaVez = false;
    Pais(14, 1, 2);
    EstadoJogo.AlvoDefesa = 14;
    EstadoJogo.Fase = "PodDef";
    for (int i = 0; i < 200; ++i)
        Sorteados.push_back(i % 6 + 1);
    Tiques(1);
    // One tick is enough to ask for 2 dice for territory 14's 2 armies, and "**" is held while the
    // values are awaited.
    EXPECT_EQ(EnviadasSemNumero(), QStringList{"JogDaD G042,2"});
    EXPECT_EQ(EstadoJogo.EsperaDadosDefesa, "**");
    Tiques(30);
    ASSERT_EQ(Enviadas.size(), 2);
    EXPECT_TRUE(EnviadasSemNumero()[1].startsWith("DadDef G042,14,"));
    // Thirty more ticks send two digits after the territory id; the third defence die is hidden
    // and the second is shown.
    EXPECT_EQ(EnviadasSemNumero()[1].size(), QString("DadDef G042,14,").size() + 2);
    EXPECT_FALSE(FrMapa->DadosDef[2]->isVisibleTo(FrMapa));
    EXPECT_TRUE(FrMapa->DadosDef[1]->isVisibleTo(FrMapa));
}

TEST_F(Turno, LanceDeOutroJogadorSoSeAnima)
{
    EstadoJogo.MinhaVez = false;
    // The throw arrives through the login window's message handler as if from the server, and 30
    // ticks run its whole animation.
    FrLogin->MensagemRecebida("JogDaA 2", "JogDaA 2");
    Tiques(30);
    EXPECT_TRUE(Enviadas.isEmpty());
    EXPECT_TRUE(FrMapa->DadosAta[1]->isVisibleTo(FrMapa));
    EXPECT_FALSE(FrMapa->DadosAta[2]->isVisibleTo(FrMapa));
    EXPECT_EQ(EstadoJogo.ResultadoAtaque.size(), 2);
    EXPECT_EQ(Sons.last(), "Dados");
}

TEST_F(Turno, SuperAtaqueRepeteORegistro)
{
    EstadoJogo.Fase = "PodAta";
    // The record has a target line, one attacker and a line whose id is not a number; that last
    // line produces no message.
    FrMapa->ThashBox->setPlainText("ALVO   36\nATAQUE 01\nATAQUE xx");
    QTest::mouseClick(FrMapa->imgSuper, Qt::LeftButton); // on: no target yet, so it replays
    EXPECT_EQ(FrMapa->imgSuper->Tag, 1);
    // Switching on with no target chosen replays the record: the target, territory 1 as attacker,
    // and a 3-dice throw from its 4 armies.
    EXPECT_EQ(EnviadasSemNumero(), (QStringList{"MarAlv G042,36", "MarAta G042,01", "JogDaA G042,3"}));
    // Three pauses of 100, one for each of the three messages sent.
    EXPECT_EQ(Pausas, std::vector<int>(3, 100));
    EXPECT_EQ(FrMapa->RegistroAtaque().size(), 3) << "the replay does not extend the record";

    // After the battle: the switch keeps it going until the target is the user's.
    FrMapa->CopoAta->Tag = 0;
    // With the cup's Tag at 0, as after a throw, the list is cleared to see what the next "PodAta"
    // sends.
    Enviadas.clear();
    Pais(36, 1, 1);
    // With territory 36 now the user's, the new "PodAta" sends nothing, turns the switch off and
    // puts back the off picture.
    FrLogin->MensagemRecebida("PodAta", "PodAta");
    EXPECT_TRUE(Enviadas.isEmpty());
    EXPECT_EQ(FrMapa->imgSuper->Tag, 0);
    EXPECT_EQ(FrMapa->imgSuper->Caminho(), QString::fromUtf8(Recursos::SuperAtaqueDesligado));
}

TEST_F(Turno, SuperAtaqueSemAtacanteVizinhoDesliga)
{
    EstadoJogo.Fase = "PodAta";
    // The record's only attacker, territory 16, belongs to colour 2. So after the target is marked
    // no attack follows, and the switch turns itself off.
    FrMapa->ThashBox->setPlainText("ALVO   36\nATAQUE 16");
    FrMapa->imgSuper->Tag = 1;
    FrMapa->RepetirAtaque();
    EXPECT_EQ(EnviadasSemNumero(), QStringList{"MarAlv G042,36"});
    EXPECT_EQ(FrMapa->imgSuper->Tag, 0);
    // A click on the cup does nothing while the switch is on.
    FrMapa->imgSuper->Tag = 1;
    Enviadas.clear();
    QTest::mouseClick(FrMapa->CopoAta, Qt::LeftButton);
    // A right click on a territory also sends nothing while the switch is on.
    QTest::mouseClick(FrMapa->ImagemPais(3), Qt::RightButton);
    EXPECT_TRUE(Enviadas.isEmpty());
}

TEST_F(Turno, RelogioDaVez)
{
    // Each row gives whose turn it is, whether a card is owed, and the messages expected when the
    // clock runs out.
    struct Caso { bool vez; bool devida; QStringList esperadas; };
    const Caso casos[] = {{true, true, {"RecCar G042", "TimeUp G042"}}, {true, false, {"TimeUp G042"}}, {false, true, {}}};
    for (const Caso& c : casos) {
        EstadoJogo.MinhaVez = c.vez;
        EstadoJogo.CartaDevida = c.devida;
        EstadoJogo.Fase = "PodAta";
        FrMapa->pbPlayTime->setValue(0);
        FrMapa->tmrPlayTime->DefinirLigado(true);
        Enviadas.clear();
        // After 89 timer calls the bar is 119 pixels wide and nothing has been sent. On the user's
        // turn the 90th call fills it to 120 and sends TimeUp, after RecCar when a card is owed.
        // It then stops the clock and moves the phase to "Aguarde".
        for (int s = 0; s < 89; ++s)
            FrMapa->tmrPlayTimeTimer();
        EXPECT_TRUE(Enviadas.isEmpty());
        EXPECT_EQ(FrMapa->imBar->width(), 119);
        FrMapa->tmrPlayTimeTimer();
        if (!c.vez)
            FrMapa->tmrPlayTimeTimer(); // another player's clock keeps running, full
        EXPECT_EQ(EnviadasSemNumero(), c.esperadas) << c.vez << c.devida;
        EXPECT_EQ(FrMapa->imBar->width(), 120);
        EXPECT_EQ(FrMapa->tmrPlayTime->Ligado(), !c.vez);
        EXPECT_EQ(EstadoJogo.Fase, c.vez ? "Aguarde" : "PodAta");
    }
}

TEST_F(Turno, CartaDoObjetivoViraACadaClique)
{
    const char* numeros[] = {"00", "05"};
    for (const char* numero : numeros) {
        EstadoJogo.NumeroObjetivo = numero;
        // Tag is reset so each round's first click shows the goal card for that number.
        FrMapa->ImObjetivo->Tag = 0;
        QTest::mouseClick(FrMapa->ImObjetivo, Qt::LeftButton);
        EXPECT_EQ(FrMapa->ImObjetivo->Caminho(), QString("Imagens\\Objetivo%1.bmp").arg(numero));
        QTest::mouseClick(FrMapa->ImObjetivo, Qt::LeftButton);
        // The second click turns the card back to Objetivo(0) whatever the goal number, "00"
        // included.
        EXPECT_EQ(FrMapa->ImObjetivo->Caminho(), Recursos::Objetivo(0));
    }
    // One sound per click, four clicks in all.
    EXPECT_EQ(Sons, QStringList(4, "Objetivo"));
}
