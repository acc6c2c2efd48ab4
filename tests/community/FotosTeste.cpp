// Pictures of the community windows with sample data, for looking at them (VELMOR_FOTOS=<folder>).
#include "apoio/Ambiente.h"

#include "app/Janelas.h"
#include "app/Sessao.h"
#include "community/Amigos.h"
#include "community/BlackList.h"
#include "community/Gradua.h"
#include "community/Lideres.h"
#include "community/Login.h"
#include "community/Missao.h"
#include "community/NovaConta.h"
#include "community/Perfil.h"
#include "community/Printar.h"
#include "community/Ranking.h"
#include "community/Regras.h"

#include <QCoreApplication>
#include <QDir>

namespace {

class Fotos : public TAmbiente {
protected:
    // Hands the text over as the connection would, with its Latin-1 bytes.
    static void Receber(const QString& texto) { FrLogin->MensagemRecebida(texto, texto.toLatin1()); }
    void Foto(QWidget* janela, const char* nome)
    {
        // Events are processed before the grab so the window is laid out and painted; the picture
        // goes to <folder>/<nome>.png.
        janela->show();
        QCoreApplication::processEvents();
        janela->grab().save(FPasta + QLatin1Char('/') + QString::fromLatin1(nome) + QStringLiteral(".png"));
    }
    QString FPasta;
};

} // namespace

TEST_F(Fotos, JanelasDaComunidade)
{
    // Without the variable the test is skipped and writes nothing.
    FPasta = qEnvironmentVariable("VELMOR_FOTOS");
    if (FPasta.isEmpty())
        GTEST_SKIP() << "set VELMOR_FOTOS to a folder to write the pictures";
    QDir().mkpath(FPasta);
    // Made absolute before the current folder changes, or a relative folder would resolve against
    // the new one.
    FPasta = QDir(FPasta).absolutePath();
    // Changed before the windows are created, so any relative paths they use resolve against
    // VELMOR_PASTA_EXECUCAO.
    QDir::setCurrent(QStringLiteral(VELMOR_PASTA_EXECUCAO));
    CriarJanelas();
    FrLogin->LgUsuario->setText("Soldado");
    // User type 1 and led country "09" are the values the windows shown below read from the
    // session.
    Sessao.TipoUsuario = 1;
    Sessao.PaisLiderado = "09";

    frNovaConta->LgUsuario->setText("Recruta");
    frNovaConta->edSenhaAtual->setText("segredo");
    frNovaConta->edNovaSenhaA->setText("segredo");
    frNovaConta->Campos.pfNome->setText("JOSE DA SILVA");
    frNovaConta->Campos.pfNascimento->setText("17051990");
    frNovaConta->Campos.pfSexo->setCurrentIndex(1);
    frNovaConta->Campos.pfEmail->setText("jose@velmor.local");
    frNovaConta->Campos.pfCidade->setText("RECIFE");
    frNovaConta->Campos.pfUF->setCurrentText("PE");
    Foto(frNovaConta, "novaconta");

    Receber("LisJog 3,1,Soldado,6420,35,3,6,9,Membro");
    for (const char* d : {"UsuDat 1,SOLDADO DA SILVA", "UsuDat 2,1998-07-14", "UsuDat 3,M", "UsuDat 4,soldado@velmor.local",
             "UsuDat 5,SAO PAULO", "UsuDat 6,SP"})
        Receber(d);
    Foto(frPerfil, "perfil");

    Sessao.TokensUsuario = "MSSN40?0000";
    // Shown first with the tokens only; the second picture of the same name below, after the
    // mission and top-ten data, replaces this one.
    Foto(frMissao, "missao");
    Receber(QString::fromUtf8("MisDat 40,2,3,1,0,MSSN40?0000,Missão aceita: boa sorte!,Elimine um exército na sua vez "
                              "numa partida de pelo menos 4 jogadores e jogue até o fim."));
    const char* top[] = {"Marechal", "Vigia", "Soldado", "Tenente", "Cabo", "Sargento", "Novato", "Recruta", "Zeca", "Bia"};
    // Top-ten rows n from 1 to 10 with points 120 - 10n: 110 down to 20.
    for (int n = 1; n <= 10; ++n)
        Receber(QStringLiteral("Top10H %1,%2,%3").arg(n).arg(120 - n * 10).arg(QString::fromLatin1(top[n - 1])));
    Foto(frMissao, "missao");

    // Shown before its rows arrive so its clear-on-show runs first; the same holds for each window
    // shot twice below, whose second picture replaces the empty one.
    Foto(frLiderEntrada, "lider_entrada");
    for (const char* l : {"LidLis 1,Brasil,Marechal,3,12", "LidLis 2,Japão,Vigia,2,7", "LidLis 3,Portugal,Tenente,2,4",
             "LidLis 4,Argentina,-,0,0", "LidLis 5,Egito,-,0,0"})
        Receber(QString::fromUtf8(l));
    Foto(frLiderEntrada, "lider_entrada");
    // Opens the detail of the user's own country before its LidDet and member rows arrive.
    AbrirDetalheLider("09", true);
    Receber("LidDet Brasil,1,12,30,2,N");
    Receber("LidJog Marechal,93200,1,20,2");
    Receber("LidJog Soldado,6420,6,3,1");
    Receber("LidJog Cabo,17600,5,5,0");
    Foto(frLiderDetalhe, "lider_detalhes");

    Foto(frAmigos, "lista_amigos");
    Receber("AmiLis Cabo,Online,No Chat");
    Receber("AmiLis Marechal,Online,Jogando em Brasil");
    Receber("AmiLis Tenente,Desconectado,visto em 12/05/2026");
    Receber("AmiMsg Cabo entrou no Velmor");
    Foto(frAmigos, "lista_amigos");

    Foto(frBlackList, "blacklist");
    for (const char* n : {"BlkLis L,,Trapaceiro", "BlkLis L,,abusado", "BlkLis L,,Zangado"})
        Receber(n);
    Foto(frBlackList, "blacklist");

    const char* nomes[] = {"Marechal", "Vigia", "Tenente", "Sargento", "Cabo", "Soldado", "Novato", "Recruta", "Zeca", "Bia"};
    const int patentes[] = {20, 13, 12, 8, 5, 3, 1, 1, 1, 1};
    const int pontos[] = {93200, 57400, 51540, 31210, 17600, 6420, 900, 400, 100, 0};
    for (int n = 1; n <= 10; ++n)
        Receber(QStringLiteral("Rankin %1,%2,%3,%4").arg(patentes[n - 1]).arg(n).arg(pontos[n - 1]).arg(QString::fromLatin1(nomes[n - 1])));
    Foto(FrRanking, "ranking");

    Foto(FrRanking2, "ranking_duelos");
    Receber("Ranki2 1,4200,10,Marechal,Senhor da Guerra");
    Receber("Ranki2 2,2100,6,Vigia,Mestre de Duelos");
    Receber("Ranki2 3,300,1,Cabo,Aprendiz de Duelo");
    Foto(FrRanking2, "ranking_duelos");

    Foto(FrGradua, "gradua");
    Foto(FRRegvelmor, "regras");
    FrPrintar->Edit1->setText("vitoria");
    Foto(FrPrintar, "printar");
}
