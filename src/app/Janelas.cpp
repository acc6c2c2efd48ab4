// The program's windows: one instance each, created once at start in a fixed order.
#include "app/Janelas.h"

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
#include "game/FimDeJogo.h"
#include "game/Mapa.h"
#include "game/Prepara.h"
#include "game/Troca.h"
#include "lobby/ChatMetal.h"
#include "media/Opcoes.h"

// Each pointer stays null until CriarJanelas runs, and DestruirJanelas sets it back to null, so
// code that may run outside that span must test it first, as SegurarPinturaDoJogo does.
TFrLogin* FrLogin = nullptr;
TFrPrepara* FrPrepara = nullptr;
TFrMapa* FrMapa = nullptr;
TFrTroca* FrTroca = nullptr;
TFrEliminado* FrEliminado = nullptr;
TFrVitoria* FrVitoria = nullptr;
TFrChat* FrChat = nullptr;
TfrAmigos* frAmigos = nullptr;
TFrGradua* FrGradua = nullptr;
TFRRegvelmor* FRRegvelmor = nullptr;
TFrPrintar* FrPrintar = nullptr;
TfrMissao* frMissao = nullptr;
TfrPerfil* frPerfil = nullptr;
TfrLiderDetalhe* frLiderDetalhe = nullptr;
TfrNovaConta* frNovaConta = nullptr;
TfrLiderEntrada* frLiderEntrada = nullptr;
TfrBlackList* frBlackList = nullptr;
TFrRanking2* FrRanking2 = nullptr;
// CriarJanelas never creates this one. ObterFrRanking creates it, and DestruirJanelas deletes it
// only if that happened, since deleting a null pointer does nothing.
TFrRanking* FrRanking = nullptr;

void CriarJanelas(const QStringList& argumentos)
{
    // The login window is the only one given the command-line arguments.
    FrLogin = new TFrLogin(argumentos);
    FrPrepara = new TFrPrepara;
    FrMapa = new TFrMapa;
    FrTroca = new TFrTroca;
    FrEliminado = new TFrEliminado;
    FrVitoria = new TFrVitoria;
    FrChat = new TFrChat;
    frAmigos = new TfrAmigos;
    FrGradua = new TFrGradua;
    FRRegvelmor = new TFRRegvelmor;
    FrPrintar = new TFrPrintar;
    frMissao = new TfrMissao;
    frPerfil = new TfrPerfil;
    frLiderDetalhe = new TfrLiderDetalhe;
    frNovaConta = new TfrNovaConta;
    frLiderEntrada = new TfrLiderEntrada;
    frBlackList = new TfrBlackList;
    FrRanking2 = new TFrRanking2;
    // Every window is top-level without a parent, so the lobby, preparation and board windows
    // each have their own task-bar button.
    ColocarControlesDeSom();
}

void ColocarControlesDeSom()
{
    // This reaches into the login, chat, preparation, board, new-account and profile windows, so
    // it must run after all of them exist.
    CriarBotaoOpcoes(FrLogin, 552, 78, 78, 22);
    CriarCaixaSemSom(FrLogin->cbSemSom);
    CriarBotaoOpcoes(FrChat->Painel, 474, 64, 68, 20);
    CriarBotaoOpcoes(FrPrepara, 18, 58, 80, 22);
    CriarBotaoOpcoes(FrMapa, 836, 42, 76, 18);
    CriarCaixaSemSom(FrMapa->cbSemSom);
    // The new-account and profile windows share one personal-fields type, so the same two combo
    // boxes get the same item drawing on both.
    for (TCamposPessoais* campos : {&frNovaConta->Campos, &frPerfil->Campos}) {
        DesenharItensCombo(campos->pfSexo);
        DesenharItensCombo(campos->pfUF);
    }
}

namespace {

// The pointer is taken by reference so the global itself is reset, and a second DestruirJanelas or
// a later null test sees null instead of a freed window.
template <typename T>
void Destruir(T*& janela)
{
    delete janela;
    janela = nullptr;
}

} // namespace

void SegurarPinturaDoJogo()
{
    // Both the pointer and the visibility are tested, so calling this before the windows exist or
    // after they are destroyed does nothing.
    if (FrPrepara && FrPrepara->isVisible())
        FrPrepara->SegurarPintura();
    if (FrMapa && FrMapa->isVisible())
        FrMapa->SegurarPintura();
}

void DestruirJanelas()
{
    // The connection first: a message its reader still delivers may touch any window.
    if (FrLogin)
        FrLogin->DestruirConexao();
    // The windows go in the reverse of their creation order, with the lazily made ranking first
    // and the login window, created first, last.
    Destruir(FrRanking);
    Destruir(FrRanking2);
    Destruir(frBlackList);
    Destruir(frLiderEntrada);
    Destruir(frNovaConta);
    Destruir(frLiderDetalhe);
    Destruir(frPerfil);
    Destruir(frMissao);
    Destruir(FrPrintar);
    Destruir(FRRegvelmor);
    Destruir(FrGradua);
    Destruir(frAmigos);
    Destruir(FrChat);
    Destruir(FrVitoria);
    Destruir(FrEliminado);
    Destruir(FrTroca);
    Destruir(FrMapa);
    Destruir(FrPrepara);
    Destruir(FrLogin);
}

TFrRanking* ObterFrRanking()
{
    // Later calls return the same instance; after DestruirJanelas has nulled it, the next call
    // builds a new one.
    if (!FrRanking)
        FrRanking = new TFrRanking;
    return FrRanking;
}
