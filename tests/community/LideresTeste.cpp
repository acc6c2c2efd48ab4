// The leaders windows: the countries overview, one country's detail and the invitation.
#include "Comunidade.h"

#include "community/Lideres.h"

namespace {

class Lideres : public TTesteComunidade {
protected:
    // Columns 0 to 2 plus the UserRole and UserRole+1 values of column 0, joined by '|'.
    static QStringList Membros()
    {
        QStringList membros;
        const QTreeWidget* lista = frLiderDetalhe->LiderJog;
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = lista->topLevelItem(i);
            membros << QStringLiteral("%1|%2|%3|%4|%5")
                           .arg(item->text(0), item->text(1), item->text(2), item->data(0, Qt::UserRole).toString(),
                               item->data(0, Qt::UserRole + 1).toString());
        }
        return membros;
    }
    // True only if no button is explicitly hidden; isHidden ignores whether the window itself is
    // shown.
    static bool GestaoVisivel(std::initializer_list<TImagem*> botoes)
    {
        for (TImagem* b : botoes)
            if (b->isHidden())
                return false;
        return true;
    }
};

} // namespace

TEST_F(Lideres, JanelasComoDesenhadas)
{
    EXPECT_EQ(frLiderEntrada->windowTitle(), QString::fromUtf8("Lideres - Distribuição Mundial"));
    EXPECT_EQ(frLiderEntrada->lvPaises->geometry(), QRect(16, 121, 608, 327));
    EXPECT_EQ(frLiderEntrada->lvPaises->columnCount(), 5);
    EXPECT_EQ(frLiderEntrada->lvPaises->columnWidth(2), 190);
    EXPECT_EQ(frLiderEntrada->imMeuPais->geometry(), QRect(377, 9, 78, 49));
    EXPECT_EQ(frLiderDetalhe->windowTitle(), "Lideres - Detalhamento");
    EXPECT_EQ(frLiderDetalhe->LiderJog->geometry(), QRect(304, 122, 328, 280));
    EXPECT_EQ(frLiderDetalhe->lbDesercoes->geometry(), QRect(212, 197, 55, 27));
    EXPECT_EQ(frLiderDetalhe->imDemitir->geometry(), QRect(115, 347, 78, 49));
    EXPECT_EQ(frLiderDetalhe->imConvidar->toolTip(), QString::fromUtf8("Convide um jogar do chat para defender o seu país (Lideres apenas)"));
    EXPECT_EQ(frLiderDetalhe->Status->text(), "Aguardando...");
}

TEST_F(Lideres, VisaoGeralPedeEAbreODetalhe)
{
    struct Caso {
        const char* Pais;
        bool MeuPais;
    };
    // Led country "0" hides the own-country button and "09" shows it; each show clears the list
    // and asks for LidLis again.
    for (const Caso& c : {Caso{"0", false}, Caso{"09", true}}) {
        Sessao.PaisLiderado = c.Pais;
        frLiderEntrada->lvPaises->clear();
        new QTreeWidgetItem(frLiderEntrada->lvPaises, {"velho"});
        Esquecer();
        frLiderEntrada->show();
        EXPECT_EQ(frLiderEntrada->imMeuPais->isVisible(), c.MeuPais) << c.Pais;
        EXPECT_EQ(frLiderEntrada->lvPaises->topLevelItemCount(), 0);
        EXPECT_EQ(Pedidos(), QStringList{"LidLis"});
        frLiderEntrada->hide();
    }

    frLiderEntrada->show();
    Receber("LidLis 1,Brasil,Marechal,3,12");
    Receber("LidLis 2,Japão,Vigia,2,5");
    const QTreeWidgetItem* japao = frLiderEntrada->lvPaises->topLevelItem(1);
    ASSERT_NE(japao, nullptr);
    EXPECT_EQ(japao->text(1), QString::fromUtf8("Japão"));
    EXPECT_EQ(japao->text(4), "5");
    Esquecer();
    frLiderEntrada->lvPaises->setCurrentItem(frLiderEntrada->lvPaises->topLevelItem(1));
    // A double-click asks for the selected country's number from column 0 with N, shows the detail
    // and hides the overview.
    frLiderEntrada->lvPaisesDblClick();
    EXPECT_EQ(Pedidos(), QStringList{"LidDet 2,N"});
    EXPECT_TRUE(frLiderDetalhe->isVisible());
    EXPECT_FALSE(frLiderEntrada->isVisible());
    EXPECT_TRUE(frLiderDetalhe->imAbandonar->isVisible()); // the user has a country

    frLiderDetalhe->hide();
    frLiderEntrada->show();
    Esquecer();
    // The own-country button asks for the led country with S.
    frLiderEntrada->imMeuPaisClick();
    EXPECT_EQ(Pedidos(), QStringList{"LidDet 09,S"});
}

TEST_F(Lideres, DetalheDoProprioPaisComoLider)
{
    frLiderDetalhe->lbRank->setText("7");
    frLiderDetalhe->AdicionarIntegrante("Velho", "1", "1", 1, 0);
    // Opening the detail resets the rank to "0" and empties the members; the management buttons
    // stay hidden until a LidDet ending in S.
    AbrirDetalheLider("09", true);
    EXPECT_EQ(frLiderDetalhe->lbRank->text(), "0");
    EXPECT_EQ(frLiderDetalhe->LiderJog->topLevelItemCount(), 0);
    EXPECT_FALSE(GestaoVisivel({frLiderDetalhe->imConvidar}));
    EXPECT_FALSE(frLiderDetalhe->imAbandonar->isVisible()); // PaisLiderado is "0"

    // The fields after the country fill victories, matches and desertions, and the final S shows
    // all four management buttons.
    Receber("LidDet Brasil,1,12,30,2,S");
    EXPECT_EQ(frLiderDetalhe->lbPais->text(), "Brasil");
    EXPECT_EQ(frLiderDetalhe->lbVitorias->text(), "12");
    EXPECT_EQ(frLiderDetalhe->lbPartidas->text(), "30");
    EXPECT_EQ(frLiderDetalhe->lbDesercoes->text(), "2");
    EXPECT_TRUE(GestaoVisivel({frLiderDetalhe->imConvidar, frLiderDetalhe->imExpulsar, frLiderDetalhe->imPromover,
        frLiderDetalhe->imDemitir}));

    Receber("LidJog Marechal,93200,1,20,2");
    Receber("LidJog Soldado,6420,6,3,1");
    // A repeated nick replaces its row; the position shows with a degree sign and the last two
    // numbers go to the row's data.
    Receber("LidJog Soldado,6500,5,3,0"); // replaces his entry
    EXPECT_EQ(Membros(), (QStringList{QString::fromUtf8("Marechal|93200|1°|20|2"), QString::fromUtf8("Soldado|6500|5°|3|0")}));
    Receber("LidRet Marechal");
    EXPECT_EQ(Membros(), QStringList{QString::fromUtf8("Soldado|6500|5°|3|0")});
    // The status keeps only the first 100 characters.
    Receber("LidMsg " + QString(130, 'm'));
    EXPECT_EQ(frLiderDetalhe->Status->text(), QString(100, 'm'));
}

TEST_F(Lideres, CapitaoGanhaConvidarEExpulsar)
{
    AbrirDetalheLider("2", false);
    Receber("LidDet Japão,2,5,9,0,N");
    // Invite and expel appear only for a member row whose nick equals the user's exactly and whose
    // last field is 1; promote stays hidden.
    Receber("LidJog Ana,100,40,1,2"); // the user, but not a captain
    EXPECT_TRUE(frLiderDetalhe->imConvidar->isHidden());
    Receber("LidJog ana,100,40,1,1"); // the nick compares exactly
    EXPECT_TRUE(frLiderDetalhe->imConvidar->isHidden());
    Receber("LidJog Ana,100,40,1,1");
    EXPECT_FALSE(frLiderDetalhe->imConvidar->isHidden());
    EXPECT_FALSE(frLiderDetalhe->imExpulsar->isHidden());
    EXPECT_TRUE(frLiderDetalhe->imPromover->isHidden());
    // Nonnumeric fields stay as text in the columns, while the two data values become 0.
    Receber("LidJog Zeca,x,y,z,w"); // lenient numbers
    EXPECT_EQ(Membros().last(), QString::fromUtf8("Zeca|x|y°|0|0"));
}

TEST_F(Lideres, BotoesDeGestao)
{
    Sessao.PaisLiderado = "09";
    AbrirDetalheLider("09", true);
    Receber("LidDet Brasil,1,12,30,2,S");
    Receber("LidJog Soldado,6420,6,3,1");
    Esquecer();
    // Nothing selected, nothing typed: nothing sent.
    frLiderDetalhe->imConvidarClick();
    frLiderDetalhe->imExpulsarClick();
    frLiderDetalhe->imPromoverClick();
    frLiderDetalhe->imDemitirClick();
    EXPECT_TRUE(Enviadas.isEmpty());
    EXPECT_EQ(frLiderDetalhe->Status->text(), "Aguardando...");

    frLiderDetalhe->edConvida->setText("Cabo");
    // Inviting sends the nick with the country from LidDet and clears the field; the member
    // buttons use the selected row, with P to promote and D to demote.
    frLiderDetalhe->imConvidarClick();
    EXPECT_EQ(frLiderDetalhe->Status->text(), "Convite Enviado para Cabo - Aguardando ...");
    EXPECT_TRUE(frLiderDetalhe->edConvida->text().isEmpty());
    frLiderDetalhe->LiderJog->setCurrentItem(frLiderDetalhe->LiderJog->topLevelItem(0));
    frLiderDetalhe->imExpulsarClick();
    frLiderDetalhe->imPromoverClick();
    frLiderDetalhe->imDemitirClick();
    frLiderDetalhe->imAbandonarClick();
    EXPECT_EQ(Pedidos(), (QStringList{"LidCon Cabo,Brasil", "LidExp Soldado,Brasil", "LidCom Soldado,Brasil,P",
                             "LidCom Soldado,Brasil,D", "LidAba Brasil"}));
    // Abandoning also hides its own button.
    EXPECT_FALSE(frLiderDetalhe->imAbandonar->isVisible());
}

TEST_F(Lideres, MudancaDoProprioPais)
{
    AbrirDetalheLider("09", true);
    Receber("LidJog Ana,100,40,1,0");
    // LidAtu stores the new led country; another country keeps the member list, and "0" empties
    // it.
    Receber("LidAtu 21");
    EXPECT_EQ(Sessao.PaisLiderado, "21");
    EXPECT_EQ(frLiderDetalhe->LiderJog->topLevelItemCount(), 1);
    Receber("LidAtu 0");
    EXPECT_EQ(Sessao.PaisLiderado, "0");
    EXPECT_EQ(frLiderDetalhe->LiderJog->topLevelItemCount(), 0);
}

TEST_F(Lideres, ConviteSimOuNao)
{
    // The confirmations are consumed in order: yes sends LidAce with nick and country, no sends
    // LidNeg with the nick only.
    Dialogos.Confirmacoes = {true, false};
    Receber("LidCon Marechal,Brasil");
    Receber("LidCon Vigia,Japão");
    ASSERT_EQ(Dialogos.Mostrados.size(), 2u);
    EXPECT_EQ(Dialogos.Mostrados[0].Tipo, "confirmar");
    EXPECT_EQ(Dialogos.Mostrados[0].Texto, QString::fromUtf8(
        "O Lider Marechal do Pais Brasil\nestá o convidando para juntar-se a formação, clique OK para aceitar"));
    EXPECT_EQ(Pedidos(), (QStringList{"LidAce Marechal,Brasil", "LidNeg Vigia"}));
}
