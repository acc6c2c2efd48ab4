// The missions window: its request on show, the mission answers and its five buttons.
#include "Comunidade.h"

#include "community/Missao.h"
#include "community/PadraoMissao.h"

namespace {

using Missao = TTesteComunidade;

} // namespace

// Pins the designed layout: exact geometries, the read-only briefing, one tooltip and one label
// text. LinhaTop10 takes a 1-based row, and rows 1 and 10 differ only in their y position.
TEST_F(Missao, JanelaComoDesenhada)
{
    EXPECT_EQ(frMissao->windowTitle(), QString::fromUtf8("Velmor Missões"));
    EXPECT_EQ(frMissao->lbHonra->geometry(), QRect(221, 42, 36, 16));
    EXPECT_EQ(frMissao->lbOuro->geometry(), QRect(506, 42, 27, 16));
    EXPECT_EQ(frMissao->imDificil->geometry(), QRect(539, 207, 76, 47));
    EXPECT_EQ(frMissao->LinhaTop10(1)->geometry(), QRect(352, 289, 272, 12));
    EXPECT_EQ(frMissao->LinhaTop10(10)->geometry(), QRect(352, 441, 272, 12));
    EXPECT_EQ(frMissao->LinhaTop10(10)->objectName(), "lb10");
    EXPECT_EQ(frMissao->memBriefing->geometry(), QRect(17, 295, 289, 103));
    EXPECT_TRUE(frMissao->memBriefing->isReadOnly());
    EXPECT_EQ(frMissao->imEntrega->toolTip(), QString::fromUtf8("Completa a missão em curso, recebendo a devida recompensa"));
    EXPECT_EQ(frMissao->Label3->text(), "Honra");
}

// Setting the session code before show() lets the test check that showing copies it into lbToken
// and sends exactly one request, "Missao S".
TEST_F(Missao, AoMostrarMostraOCodigoEPede)
{
    Sessao.TokensUsuario = "FSNN40?0000";
    frMissao->show();
    EXPECT_EQ(frMissao->lbToken->text(), "FSNN40?0000");
    EXPECT_EQ(Pedidos(), QStringList{"Missao S"});
}

// A MisDat answer is comma-separated. Its five numeric fields go to lbHonra, lbRanking, lbBronze,
// lbPrata and lbOuro in that order. The mission code then replaces Sessao.TokensUsuario, and the
// last two fields fill the info line and the briefing.
TEST_F(Missao, DadosDaMissao)
{
    // Seeds the login window's records so the test can see whether a later answer clears them.
    FrLogin->memTokens->setPlainText("SNN40-0007");
    Receber("MisDat 30,2,1,0,3,FSNN40?0000,Missão aceita,Termine uma partida de 4 jogadores");
    EXPECT_EQ(frMissao->lbHonra->text(), "30");
    EXPECT_EQ(frMissao->lbRanking->text(), "2");
    EXPECT_EQ(frMissao->lbBronze->text(), "1");
    EXPECT_EQ(frMissao->lbPrata->text(), "0");
    EXPECT_EQ(frMissao->lbOuro->text(), "3");
    EXPECT_EQ(Sessao.TokensUsuario, "FSNN40?0000");
    EXPECT_EQ(frMissao->lbInfo->text(), QString::fromUtf8("Missão aceita"));
    EXPECT_EQ(frMissao->memBriefing->toPlainText(), "Termine uma partida de 4 jogadores");
    EXPECT_EQ(FrLogin->memTokens->toPlainText(), "SNN40-0007"); // kept while a mission runs

    // An empty code field means no mission. The session code becomes empty, the records in FrLogin
    // are cleared, and the empty briefing field is replaced by the fixed "Não há missão em curso"
    // text.
    Receber("MisDat 40,1,2,0,3,,Missão cumprida,");
    EXPECT_TRUE(Sessao.TokensUsuario.isEmpty());
    EXPECT_TRUE(FrLogin->memTokens->toPlainText().isEmpty());
    EXPECT_EQ(frMissao->memBriefing->toPlainText(), QString::fromUtf8("Não há missão em curso"));
}

TEST_F(Missao, DezMelhores)
{
    // Top10H carries position, points and name. Only positions 1 to 10 fill a row; 0 and 11 change
    // no row at all.
    Receber("Top10H 1,120,Ana");
    Receber("Top10H 10,5,UmNomeMuitoComprido");
    Receber("Top10H 11,1,Fora");
    Receber("Top10H 0,1,Fora");
    Receber("Top10H x,1,Fora"); // strict: not a number ends the message
    // The name is left-aligned in 15 characters ("Ana" plus 12 spaces), then four spaces and the
    // points. A 19-character name is not cut, so row 10 is the whole name, four spaces and "5".
    EXPECT_EQ(frMissao->LinhaTop10(1)->text(), "Ana" + QString(12, ' ') + "    120");
    EXPECT_EQ(frMissao->LinhaTop10(10)->text(), "UmNomeMuitoComprido    5");
    // Rows 2 to 9 received nothing, so each must still be empty.
    for (int n = 2; n <= 9; ++n)
        EXPECT_TRUE(frMissao->LinhaTop10(n)->text().isEmpty()) << n;
}

TEST_F(Missao, PedirMissaoSoSemOutraEmCurso)
{
    // Each case sets the mission code, clicks one button through a member-function pointer, and
    // expects one request, or none when Pedido is nullptr.
    struct Caso {
        const char* Codigo;
        void (TfrMissao::*Botao)();
        const char* Pedido;
    };
    // The difficulty buttons send "Missao P,<letter>" only while the code is empty. Cancel sends
    // "Missao C" only with a real mission code; neither "?" nor empty sends anything.
    const Caso casos[] = {
        {"", &TfrMissao::imFacilClick, "Missao P,F"},
        {"", &TfrMissao::imMediaClick, "Missao P,M"},
        {"", &TfrMissao::imDificilClick, "Missao P,D"},
        {"?", &TfrMissao::imFacilClick, nullptr},          // an answer is pending
        {"MSSN40?0000", &TfrMissao::imDificilClick, nullptr}, // a mission runs
        {"MSSN40?0000", &TfrMissao::imCancelaClick, "Missao C"},
        {"?", &TfrMissao::imCancelaClick, nullptr},
        {"", &TfrMissao::imCancelaClick, nullptr},
    };
    for (const Caso& c : casos) {
        // Clears the recorded requests so each case sees only its own click.
        Esquecer();
        Sessao.TokensUsuario = c.Codigo;
        (frMissao->*c.Botao)();
        EXPECT_EQ(Pedidos(), c.Pedido ? QStringList{c.Pedido} : QStringList{}) << c.Codigo << " " << c.Pedido;
    }
    // Two clicks in a row with an empty code. The first makes the code "?", so the second is
    // refused and only one request goes out.
    Esquecer();
    Sessao.TokensUsuario.clear();
    frMissao->imFacilClick();
    frMissao->imMediaClick(); // the first click made it "?"
    EXPECT_EQ(Pedidos(), QStringList{"Missao P,F"});
    EXPECT_EQ(Sessao.TokensUsuario, "?");
}

// Delivery checks the mission code against the lines of FrLogin->memTokens. It sends "Missao F"
// for MissaoSemExigencia even with no lines, although MissaoCumprida returns false for that code
// with no records. Otherwise it sends only when a line satisfies the pattern; a refusal writes the
// failure text in lbInfo.
TEST_F(Missao, EntregarConfereOsRegistros)
{
    struct Caso {
        const char* Codigo;
        const char* Registros;
        bool Envia;
    };
    // Case two passes on its second line, case three has no matching line, a 9-character line
    // never counts, and "?" is refused.
    const Caso casos[] = {
        {MissaoSemExigencia, "", true},
        {"FSNN40?0000", "SNN30-0000\nSNN40-0107", true},
        {"FSNN40?0000", "SNN30-0000\nNNN60-0107", false},
        {"FSNN40?0000", "SNN40-000", false}, // 9 characters
        {"?", "SNN40-0000", false},
    };
    for (const Caso& c : casos) {
        Esquecer();
        // lbInfo is cleared per case so text left by an earlier refusal cannot decide the next
        // check.
        frMissao->lbInfo->clear();
        Sessao.TokensUsuario = c.Codigo;
        FrLogin->memTokens->setPlainText(c.Registros);
        frMissao->imEntregaClick();
        if (c.Envia) {
            EXPECT_EQ(Pedidos(), QStringList{"Missao F"}) << c.Codigo << " " << c.Registros;
            EXPECT_TRUE(frMissao->lbInfo->text().isEmpty());
        } else {
            EXPECT_TRUE(Enviadas.isEmpty()) << c.Codigo << " " << c.Registros;
            EXPECT_EQ(frMissao->lbInfo->text(), QString::fromUtf8("Você não completou todos os objetivos da missão."));
        }
    }
}
