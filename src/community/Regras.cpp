// The rules window.
#include "community/Regras.h"

#include <QVBoxLayout>

// A free function, so other code can get the rules text without building the window. The window
// shows it unchanged.
QString TextoRegulamento()
{
    // A raw string literal keeps the line breaks and quotes as written, so the text needs no \n
    // escapes. The literal ends at the first )" sequence, so the text must never contain that pair
    // of characters. QStringLiteral builds the string at compile time.
    return QStringLiteral(R"(Regulamento Velmor

O Velmor é uma comunidade de estratégia. Estas regras existem para que todos joguem em paz, com respeito e com as mesmas chances. Ao criar sua conta você declara conhecer e aceitar este regulamento.

1 - Dos jogadores
1.1 - Todo jogador deve se cadastrar com os seus dados pessoais verdadeiros; sem o cadastro completo não é possível jogar.
1.2 - Cada jogador pode ter uma única conta. A conta é pessoal e intransferível, e a senha não deve ser contada a ninguém.
1.3 - O jogador é responsável por tudo o que for feito com a sua conta.

2 - Dos Staffs
2.1 - Os Staffs são jogadores escolhidos pela Administração para zelar pela ordem no chat e nas mesas.
2.2 - Cabe aos Staffs orientar os novatos, atender aos chamados, registrar as ocorrências e aplicar as punições deste regulamento com imparcialidade.
2.3 - O Staff não pode usar os seus poderes em benefício próprio ou de amigos.

3 - Das Punições
3.1 - A primeira falta é punida com 24 horas de suspensão; a segunda, com 48 horas; a terceira, com 72 horas; a quarta, com 96 horas.
3.2 - Os prazos contam a partir da postagem de defesa do jogador no fórum, onde ele pode apresentar a sua versão dos fatos.
3.3 - Depois da quarta punição, o caso é decidido pelos administradores, que podem banir a conta.

4 - Das Proibições
4.1 - Ter mais de uma conta (multi-conta).
4.2 - Insultar, ameaçar ou discriminar outros jogadores, ou usar de trapaça de qualquer tipo.
4.3 - Usar apelidos vulgares, ofensivos ou que imitem os de outros jogadores ou da Staff.
4.4 - Abusar dos sons da sala ou repetir mensagens para atrapalhar o jogo.
4.5 - Combinar jogadas, alianças secretas ou resultados com outros jogadores (jogo combinado).
4.6 - Jogar numa mesma partida com outra conta do mesmo endereço de rede.
4.7 - Seguir com a partida sem esperar 5 minutos pela volta de um jogador que caiu.
4.8 - Jogar de forma desleal, entregando territórios ou prejudicando a partida de propósito.
4.9 - Iniciar a partida antes que todos os jogadores tenham confirmado que estão prontos.

5 - Pontuação
5.1 - O primeiro jogador a cumprir o seu objetivo vence e recebe 400 pontos numa partida de 3 jogadores, 600 numa de 4, 800 numa de 5 e 1000 numa de 6.
5.2 - O jogador que tiver o seu exército destruído perde 100 pontos.
5.3 - Quem abandona a partida perde os pontos da partida e conta uma deserção para o seu país.

6 - Das Patentes
6.1 - A patente acompanha os pontos do jogador: quanto mais pontos, mais alta a patente.
6.2 - A tabela de Patentes e Pontos mostra a faixa de pontos de cada patente.

7 - Da Admissão ao Quadro de Staff'''s
7.1 - O jogador pode ser convidado para a Staff depois de três meses de conta, sem nenhuma punição no período.
7.2 - O convite é feito pela Administração, que considera a conduta do jogador no chat e nas mesas.
7.3 - O Staff pode ser desligado por:
   a) abuso de poder;
   b) punição aplicada sem motivo;
   c) ausência por mais de 30 dias sem aviso;
   d) desrespeito a jogadores ou a outros Staffs;
   e) divulgação de informações internas;
   f) favorecimento de amigos;
   g) qualquer falta prevista no item 4;
   h) decisão da Administração.
7.4 - O Staff desligado volta a ser um jogador comum.
7.5 - O Staff que cometer falta recebe a punição em dobro.
7.6 - Um Staff desligado só pode voltar ao quadro depois de seis meses.

8 - Da Administração do Velmor
8.1 - A Administração do Velmor é formada por: Marechal, Vigia.
8.2 - Cabe à Administração decidir os casos omissos, rever as punições e alterar este regulamento, com aviso prévio no fórum.

Bons combates e até a vitória!
A Administração do Velmor)");
}

TFRRegvelmor::TFRRegvelmor()
    : TFormulario(QStringLiteral("TFRRegvelmor"), QStringLiteral("FRRegvelmor"), 798, 575, Botoes::Fechar)
{
    // palette(button) takes the current palette's button colour. The type selector matches this
    // window class and its subclasses only, so the rule doesn't reach Memo1, a QPlainTextEdit.
    setStyleSheet(QStringLiteral("TFRRegvelmor { background: palette(button); }"));
    auto* disposicao = new QVBoxLayout(this);
    // Margins of 6 left, 15 top, 7 right and 15 bottom around the 785×545 memo. That gives 6+785+7
    // = 798 and 15+545+15 = 575, the window's exact size.
    disposicao->setContentsMargins(6, 15, 7, 15);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // A fixed size, so the layout only places the memo and never stretches it.
    Memo1->setFixedSize(785, 545);
    // Read-only: the text can be selected and copied, but not edited.
    Memo1->setReadOnly(true);
    // The scroll bar is always shown, so the width left for text never changes as it scrolls.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Plain text, so no markup in the rules is interpreted.
    Memo1->setPlainText(TextoRegulamento());
    disposicao->addWidget(Memo1);
}
