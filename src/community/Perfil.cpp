// The profile window: statistics, personal data and the password change.
#include "community/Perfil.h"

#include "app/Caminhos.h"
#include "app/Dialogos.h"
#include "app/Envio.h"
#include "app/Janelas.h"
#include "app/Recursos.h"
#include "app/Sessao.h"
#include "lobby/ChatMetal.h"

#include <QShowEvent>

namespace {

// Colour used for the personal-data fields and for the background of the password fields.
const QColor MarromEscuro(25, 17, 1);

} // namespace

TfrPerfil::TfrPerfil()
    : TFormulario(QStringLiteral("TfrPerfil"), QStringLiteral("Seu Perfil no Velmor"), 640, 480, Botoes::Fechar)
{
    Image1 = new TImagem(this, QStringLiteral("Image1"), QRect(0, 0, 640, 480));
    Campos.Criar(this, {25, 105}, {25, 145}, {393, 105}, {393, 145}, {506, 105}, {552, 144}, MarromEscuro);
    Image3 = CriarBotao(this, "TfrPerfil", "Image3", {551, 181, 78, 49},
        QStringLiteral("Clique aqui para enviar os seus dados atualizados."));
    // The send button starts hidden, and Image3Click hides it again after sending.
    Image3->hide();
    connect(Image3, &TImagem::Clique, this, &TfrPerfil::Image3Click);

    const QFont numeros = FontePontos(QStringLiteral("Verdana"), 14);
    const QFont titulos = FontePontos(QStringLiteral("Verdana"), 8, true);
    // Each entry gives a statistic label, its name, geometry and title, so the loop below builds
    // figure and title together.
    const struct {
        QLabel** Rotulo;
        const char* Nome;
        QRect Lugar;
        const char* Titulo;
    } estatisticas[] = {
        {&lbPartidas, "lbPartidas", {32, 314, 48, 23}, "Partidas"},
        {&lbVitorias, "lbVitorias", {102, 314, 48, 23}, "Vitórias"},
        {&lbPercentual, "lbPercentual", {161, 314, 48, 23}, "(%)"},
        {&lbAbandonos, "lbAbandonos", {234, 314, 48, 23}, "Abandonos"},
        {&lbPontos, "lbPontos", {78, 366, 72, 23}, "Pontos"},
        {&lbRanking, "lbRanking", {183, 366, 60, 23}, "Ranking"},
    };
    for (const auto& e : estatisticas) {
        *e.Rotulo = CriarRotulo(this, QString::fromLatin1(e.Nome), e.Lugar, QStringLiteral("0"), numeros, Qt::white);
        (*e.Rotulo)->setAlignment(Qt::AlignCenter);
        // The title centred over its figure.
        QLabel* titulo = CriarRotulo(this, QStringLiteral("Titulo") + QString::fromLatin1(e.Nome).mid(2),
            QRect(e.Lugar.left() - 16, e.Lugar.top() - 18, e.Lugar.width() + 32, 16), QString::fromUtf8(e.Titulo), titulos,
            Qt::yellow);
        titulo->setAlignment(Qt::AlignCenter);
    }

    const struct {
        TEdicao** Campo;
        const char* Nome;
        int Y;
        const char* Titulo;
        const char* Dica;
    } senhas[] = {
        {&edSenhaAtual, "edSenhaAtual", 310, "Sua senha atual", "Senha Atual no Velmor"},
        {&edNovaSenhaA, "edNovaSenhaA", 348, "Sua nova senha", "Nova senha para o Velmor"},
        {&edNovaSenhaB, "edNovaSenhaB", 386, "Repita sua nova senha", "Repita a nova Senha"},
    };
    for (const auto& s : senhas) {
        // All three password fields share x 346 and a size of 183x20, and hold at most 8
        // characters; only their y position differs.
        auto* campo = new TEdicao(this, QString::fromLatin1(s.Nome), QRect(346, s.Y, 183, 20), 8);
        campo->setToolTip(QString::fromUtf8(s.Dica));
        campo->setFont(FontePontos(QStringLiteral("Courier New"), 12));
        campo->setStyleSheet(QStringLiteral("color: white; background: %1; border: 1px solid #5a4310;").arg(MarromEscuro.name()));
        campo->MostrarComoSenha();
        // The title sits 17 pixels above its field and is named "lb" plus the field's name.
        CriarRotulo(this, QStringLiteral("lb") + campo->objectName(), QRect(346, s.Y - 17, 0, 0), QString::fromUtf8(s.Titulo),
            FontePontos(QStringLiteral("Verdana"), 8, true), Qt::yellow);
        *s.Campo = campo;
    }
    Image2 = CriarBotao(this, "TfrPerfil", "Image2", {551, 365, 78, 49},
        QStringLiteral("Clique aqui para salvar a alteração,\nvalerá a partir do próximo Login."));
    connect(Image2, &TImagem::Clique, this, &TfrPerfil::Image2Click);
}

void TfrPerfil::showEvent(QShowEvent* evento)
{
    TFormulario::showEvent(evento);
    if (!evento->spontaneous())
        FormShow();
}

void TfrPerfil::FormShow()
{
    Image1->Carregar(CaminhoImagem(QString::fromLatin1(Recursos::FundoPerfil)));
    // The personal data is requested only when the session's user type is not 0.
    if (Sessao.TipoUsuario != 0)
        EnviarMensagem(QStringLiteral("UsuDat"));
}

void TfrPerfil::Image3Click()
{
    // The date is validated before the missing-field check, and its result is what Valores
    // receives.
    const QString data = Campos.ValidarData();
    const QString falha = Campos.PrimeiraFalta();
    if (!falha.isEmpty()) {
        Dialogos().Erro(falha);
        return;
    }
    Image3->hide();
    const QStringList valores = Campos.Valores(data);
    // Each value goes as SetVar with its 1-based position. Unlike account creation, no nick is
    // sent, so the logged-in session identifies the user.
    for (int item = 1; item <= int(valores.size()); ++item)
        EnviarMensagem(QStringLiteral("SetVar"), {QString::number(item), valores[item - 1]});
    Dialogos().Informacao(QStringLiteral("Dados Enviados com Sucesso - Obrigado"));
    // After sending, the chat window's Image1 and Image12 are shown.
    FrChat->Image1->show();
    FrChat->Image12->show();
}

void TfrPerfil::Image2Click()
{
    const QString atual = edSenhaAtual->text();
    const QString nova = edNovaSenhaA->text();
    QString falha;
    // Only the first failing rule is reported. Two blank new-password fields pass the equality
    // test and then fail as blank.
    if (atual.isEmpty())
        falha = QStringLiteral("Informe a Senha Atual");
    else if (nova != edNovaSenhaB->text())
        falha = QStringLiteral("Você deve digitar a mesma senha nos campos para a nova senha");
    else if (nova.isEmpty())
        falha = QStringLiteral("Não é permitido senha em branco");
    else if (nova.size() < 2 || nova.size() > 8)
        falha = QStringLiteral("A senha precisa ter de 2 a 8 caracteres");
    else if (nova.contains(QLatin1Char(',')))
        falha = QStringLiteral("A senha não pode ter vírgula");
    if (!falha.isEmpty()) {
        Dialogos().Erro(falha);
        return;
    }
    // The fields are cleared as soon as the request is sent, whatever the server answers.
    EnviarMensagem(QStringLiteral("AtuSen"), {atual, nova});
    edSenhaAtual->clear();
    edNovaSenhaA->clear();
    edNovaSenhaB->clear();
    // Focus is moved only when the field can take it.
    if (edSenhaAtual->isEnabled() && edSenhaAtual->isVisible())
        edSenhaAtual->setFocus();
}
