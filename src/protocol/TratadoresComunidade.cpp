// Handlers of the community messages: rankings, missions, blacklist, friends, countries and leaders.
#include "app/Dialogos.h"
#include "app/Envio.h"
#include "app/Janelas.h"
#include "app/Sessao.h"
#include "app/Texto.h"
#include "community/Amigos.h"
#include "community/BlackList.h"
#include "community/Lideres.h"
#include "community/Login.h"
#include "community/Missao.h"
#include "community/Ranking.h"
#include "media/Som.h"
#include "protocol/Despacho.h"

#include <array>

namespace {

using M = TMensagemRecebida;

// ---- rankings ----

void Rankin(const M& m)
{
    // The window is shown only if hidden; the strict rank and position parses throw on any
    // non-numeric field before anything is shown.
    TFrRanking* janela = ObterFrRanking();
    if (!janela->isVisible())
        janela->show();
    const int patente = InteiroEstrito(m.Campo(1));
    const int posicao = InteiroEstrito(m.Campo(2));
    janela->MostrarPosicao(posicao, patente, m.Campo(3), m.Campo(4));
    TocarSom(QStringLiteral("Ataque"));
}

// The five fields go to the duel ranking window unchanged, without parsing.
void Ranki2(const M& m)
{
    FrRanking2->AdicionarLinhaDuelo(m.Campo(1), m.Campo(2), m.Campo(3), m.Campo(4), m.Campo(5));
    TocarSom(QStringLiteral("Ataque"));
}

// ---- missions ----

void MisDat(const M& m)
{
    // Fields 1 to 5 are shown as they arrive; field 6 is the user's tokens, field 7 the info line,
    // and field 8 the briefing.
    frMissao->lbHonra->setText(m.Campo(1));
    frMissao->lbRanking->setText(m.Campo(2));
    frMissao->lbBronze->setText(m.Campo(3));
    frMissao->lbPrata->setText(m.Campo(4));
    frMissao->lbOuro->setText(m.Campo(5));
    Sessao.TokensUsuario = m.Campo(6);
    // An empty token field also clears the records kept in the login window.
    if (Sessao.TokensUsuario.isEmpty())
        FrLogin->memTokens->clear();
    frMissao->lbInfo->setText(m.Campo(7));
    frMissao->lbInfo->adjustSize();
    frMissao->memBriefing->clear();
    // An empty briefing shows a fixed notice that no mission is running.
    frMissao->memBriefing->setPlainText(m.Campo(8).isEmpty() ? QStringLiteral("Não há missão em curso") : m.Campo(8));
}

void Top10H(const M& m)
{
    // Field 1 is the row from 1 to 10; any other number drops the message, and a non-numeric one
    // throws.
    const int n = InteiroEstrito(m.Campo(1));
    if (n < 1 || n > 10)
        return;
    const QString nome = m.Campo(3);
    // The name is padded to 15 characters, but a longer name is not cut, so the score that follows
    // shifts right.
    frMissao->LinhaTop10(n)->setText(nome.leftJustified(15, QLatin1Char(' ')) + QStringLiteral("    ") + m.Campo(2));
}

// ---- blacklist and friends ----

void BlkLis(const M& m)
{
    const QString texto = m.Campo(3);
    // Field 1 "L" is one entry of the list as it is loaded; anything else is the server's answer
    // to an operation, with its text shown as the status.
    if (m.Campo(1) == QLatin1String("L")) {
        frBlackList->AdicionarInimigo(texto);
        return;
    }
    frBlackList->Status->setText(texto);
    const QString operacao = m.Campo(2);
    // "I" confirms an insertion, so the typed name joins the list and the input is cleared.
    if (operacao == QLatin1String("I")) {
        frBlackList->AdicionarInimigo(frBlackList->Jogador->text());
        frBlackList->Jogador->clear();
    } else if (operacao == QLatin1String("D")) {
        // The entry selected now: none when nothing is selected.
        const QList<QListWidgetItem*> selecionados = frBlackList->lbInimigos->selectedItems();
        if (!selecionados.isEmpty())
            delete selecionados.first();
        frBlackList->Jogador->clear();
    }
}

void AmiLis(const M& m)
{
    const QString extra = m.Campo(3);
    // The extra text, when present, is appended to field 2 after a comma.
    frAmigos->AdicionarAmigo(m.Campo(1), extra.isEmpty() ? m.Campo(2) : m.Campo(2) + QStringLiteral(", ") + extra);
}

void AmiMsg(const M& m)
{
    frAmigos->Status->setText(m.Cortados());
}

void AmiRet(const M& m)
{
    frAmigos->RemoverAmigo(m.Cortados());
}

// ---- countries and leaders ----

void LidLis(const M& m)
{
    // The tree widget given as parent takes ownership of the new row.
    auto* item = new QTreeWidgetItem(frLiderEntrada->lvPaises, {m.Campo(1), m.Campo(2), m.Campo(3), m.Campo(4), m.Campo(5)});
    item->setTextAlignment(3, Qt::AlignCenter);
    item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
}

void LidDet(const M& m)
{
    frLiderDetalhe->lbPais->setText(m.Campo(1));
    frLiderDetalhe->lbRank->setText(m.Campo(2));
    frLiderDetalhe->lbVitorias->setText(m.Campo(3));
    frLiderDetalhe->lbPartidas->setText(m.Campo(4));
    frLiderDetalhe->lbDesercoes->setText(m.Campo(5));
    if (m.Campo(6) == QLatin1String("S"))
        frLiderDetalhe->MostrarGestao();
}

void LidJog(const M& m)
{
    const QString nick = m.Campo(1);
    // A lenient parse, so an empty or odd role field still yields a number; role 1 on the user's
    // own entry reveals the invite and expel controls.
    const int papel = InteiroLeniente(m.Campo(5));
    if (nick == NickProprio() && papel == 1) {
        frLiderDetalhe->imConvidar->show();
        frLiderDetalhe->imExpulsar->show();
    }
    frLiderDetalhe->AdicionarIntegrante(nick, m.Campo(2), m.Campo(3), InteiroLeniente(m.Campo(4)), papel);
}

void LidCon(const M& m)
{
    const QString lider = m.Campo(1);
    const QString pais = m.Campo(2);
    // Accepting replies LidAce with the leader and the country; refusing replies LidNeg with the
    // leader only.
    const bool aceito = Dialogos().Confirmar(QStringLiteral("O Lider ") + lider + QStringLiteral(" do Pais ") + pais
        + QStringLiteral("\nestá o convidando para juntar-se a formação, clique OK para aceitar"));
    if (aceito)
        EnviarMensagem(QStringLiteral("LidAce"), {lider, pais});
    else
        EnviarMensagem(QStringLiteral("LidNeg"), {lider});
}

void LidMsg(const M& m)
{
    frLiderDetalhe->Status->setText(m.Cortados());
}

void LidAtu(const M& m)
{
    Sessao.PaisLiderado = m.Campo(1);
    // "0" means the user no longer leads a country, so the user's own entry is removed from the
    // members shown.
    if (Sessao.PaisLiderado == QLatin1String("0"))
        frLiderDetalhe->RemoverIntegrante(NickProprio());
}

void LidRet(const M& m)
{
    // Removes the member named in field 1 from the members shown.
    frLiderDetalhe->RemoverIntegrante(m.Campo(1));
}

constexpr auto Tratadores = std::to_array<TTratadorCodigo>({
    {"Rankin", Rankin}, {"Ranki2", Ranki2}, {"MisDat", MisDat}, {"Top10H", Top10H}, {"BlkLis", BlkLis},
    {"AmiLis", AmiLis}, {"AmiMsg", AmiMsg}, {"AmiRet", AmiRet}, {"LidLis", LidLis}, {"LidDet", LidDet},
    {"LidJog", LidJog}, {"LidCon", LidCon}, {"LidMsg", LidMsg}, {"LidAtu", LidAtu}, {"LidRet", LidRet},
});

} // namespace

std::span<const TTratadorCodigo> TratadoresComunidade()
{
    return Tratadores;
}
