// The new-account window: the form, the nick check and the account creation.
#include "community/NovaConta.h"

#include "app/Caminhos.h"
#include "app/Dialogos.h"
#include "app/Envio.h"
#include "app/Erros.h"
#include "app/Janelas.h"
#include "app/Recursos.h"
#include "app/Sessao.h"
#include "community/Login.h"
#include "community/Regras.h"

#include <QShowEvent>

namespace {

// Background colour handed to the personal-data fields.
const QColor OlivaEscuro(51, 51, 0);

// Creates a text field limited to maximo characters with its tooltip and style. Its title label
// goes 18 pixels above the field's top-left corner and is named "lb" plus the field's name, for
// example lbLgUsuario.
TEdicao* CriarCampo(QWidget* janela, const char* nome, QRect lugar, int maximo, const char* titulo, const char* dica)
{
    auto* campo = new TEdicao(janela, QString::fromLatin1(nome), lugar, maximo);
    campo->setToolTip(QString::fromUtf8(dica));
    campo->setFont(FontePontos(QStringLiteral("Courier New"), 12));
    campo->setStyleSheet(QStringLiteral("color: white; background: black; border: 1px solid #6b6b2a;"));
    CriarRotulo(janela, QStringLiteral("lb") + campo->objectName(), QRect(lugar.topLeft() - QPoint(0, 18), QSize()),
        QString::fromUtf8(titulo), FontePontos(QStringLiteral("Verdana"), 10, true), Qt::yellow);
    return campo;
}

} // namespace

TfrNovaConta::TfrNovaConta()
    : TFormulario(QStringLiteral("TfrNovaConta"), QStringLiteral("Criando Nova Conta"), 640, 480, Botoes::Fechar)
{
    Image1 = new TImagem(this, QStringLiteral("Image1"), QRect(0, 0, 640, 480));
    LgUsuario = CriarCampo(this, "LgUsuario", {17, 137, 355, 21}, 14, "Nick",
        "Digite aqui como você quer ser conhecido no Velmor");
    edSenhaAtual = CriarCampo(this, "edSenhaAtual", {426, 138, 188, 20}, 8, "Sua Senha", "Escolha uma senha");
    edSenhaAtual->MostrarComoSenha();
    edNovaSenhaA = CriarCampo(this, "edNovaSenhaA", {426, 178, 188, 20}, 8, "Repita sua senha",
        "Digite novamente a sua senha");
    edNovaSenhaA->MostrarComoSenha();
    // Positions of the shared personal-data fields; the same TCamposPessoais type is laid out at
    // other points in the profile window.
    Campos.Criar(this, {20, 252}, {20, 292}, {390, 252}, {390, 292}, {504, 252}, {550, 291}, OlivaEscuro);
    Image3 = CriarBotao(this, "TfrNovaConta", "Image3", {543, 333, 78, 49},
        QStringLiteral("Clique aqui para enviar os seus dados e criar sua nova conta"));
    connect(Image3, &TImagem::Clique, this, &TfrNovaConta::Image3Click);
    const QFont fonte = FontePontos(QStringLiteral("Verdana"), 10, true);
    Label10 = CriarRotulo(this, QStringLiteral("Label10"), QRect(21, 363, 0, 0), QStringLiteral("Status"), fonte, Qt::white);
    lbStatus = CriarRotulo(this, QStringLiteral("lbStatus"), QRect(77, 363, 460, 16),
        QStringLiteral("Aguardando preenchimento dos dados"), fonte, Qt::white);
    // The rules window has no button of its own: whoever creates an account is offered to read them.
    lbRegulamento = CriarRotulo(this, QStringLiteral("lbRegulamento"), QRect(21, 420, 598, 18),
        QStringLiteral("Ao criar sua conta você aceita o <a href=\"regulamento\" style=\"color: yellow;\">Regulamento Velmor</a>."),
        FontePontos(QStringLiteral("Verdana"), 9), QColor(0xe8, 0xd4, 0xa0));
    lbRegulamento->setAlignment(Qt::AlignCenter);
    lbRegulamento->setTextFormat(Qt::RichText);
    lbRegulamento->setToolTip(QStringLiteral("Clique para ler o regulamento"));
    // The link text is ignored; any activation just shows the global rules window.
    connect(lbRegulamento, &QLabel::linkActivated, this, [] { FRRegvelmor->show(); });
    // One tick per second; tmrCloseTimer counts the ticks in Tag.
    tmrClose = new TTemporizador(this, QStringLiteral("tmrClose"), 1000);
    connect(tmrClose, &QTimer::timeout, this, &TfrNovaConta::tmrCloseTimer);
}

void TfrNovaConta::showEvent(QShowEvent* evento)
{
    TFormulario::showEvent(evento);
    if (!evento->spontaneous())
        FormShow();
}

// Reopening the window after an account was created shows the send button again and restarts the
// close countdown from zero.
void TfrNovaConta::FormShow()
{
    Image3->show();
    tmrClose->Tag = 0;
    Image1->Carregar(CaminhoImagem(QString::fromLatin1(Recursos::FundoNovaConta)));
}

void TfrNovaConta::MostrarStatus(const QString& texto)
{
    lbStatus->setText(texto);
    lbStatus->repaint();
}

void TfrNovaConta::Image3Click()
{
    // A birth date is checked here only when it was filled in. The result is not kept, because
    // EnviarCadastro calls ValidarData again.
    if (!Campos.pfNascimento->text().isEmpty())
        Campos.ValidarData();
    const QString nick = LgUsuario->text();
    const QString senha = edSenhaAtual->text();
    QString falha;
    // Rules are tested in order and only the first failure is shown. The nick has only a lower
    // bound here; its upper bound of 14 comes from the field's maximum length.
    if (nick.size() <= 2)
        falha = QStringLiteral("O nick precisa ter de 3 a 14 caracteres");
    else if (senha.size() < 2 || senha.size() > 8)
        falha = QStringLiteral("A senha precisa ter de 2 a 8 caracteres");
    else if (senha.contains(QLatin1Char(',')))
        falha = QStringLiteral("A senha não pode ter vírgula");
    else if (edNovaSenhaA->text() != senha)
        falha = QStringLiteral("As senhas não são iguais, verifique.");
    else
        falha = Campos.PrimeiraFalta();
    if (!falha.isEmpty()) {
        Dialogos().Erro(falha);
        return;
    }

    // Hiding the button stops a second submission while connecting. It is shown again only when
    // the connection fails.
    Image3->hide();
    MostrarStatus(QStringLiteral("Conectando com o servidor ..."));
    // The send counter restarts for the new connection to the account port.
    Sessao.SeqEnvio = 0;
    try {
        // Conectar reports failure by throwing EErro. The catch leaves the window ready for
        // another try.
        FrLogin->Conectar(ServidorPadrao(), PortaCadastro);
    } catch (const EErro&) {
        lbStatus->setText(QStringLiteral("Não foi possível conectar no servidor"));
        Image3->show();
        return;
    }
    MostrarStatus(QStringLiteral("Verificando dados no servidor ..."));
    // Only the nick check is sent now; the personal data follows in EnviarCadastro once the server
    // answers that the nick is free.
    EnviarMensagem(QStringLiteral("ChkNic"), {nick, senha});
}

void TfrNovaConta::EnviarCadastro()
{
    const QString nick = LgUsuario->text();
    // Each value goes in its own SetVa2 message with the nick and its 1-based position. Three
    // values, for example, are sent as items 1, 2 and 3.
    const QStringList valores = Campos.Valores(Campos.ValidarData());
    for (int item = 1; item <= int(valores.size()); ++item)
        EnviarMensagem(QStringLiteral("SetVa2"), {nick, QString::number(item), valores[item - 1]});
    MostrarStatus(QStringLiteral("Conta Criada com Sucesso - Efetue o login"));
    // The new nick is copied into the login window so the player can log in directly.
    FrLogin->LgUsuario->setText(nick);
    tmrClose->DefinirLigado(true);
}

void TfrNovaConta::tmrCloseTimer()
{
    // Tag is 1 after the first tick, so the window closes on the sixth tick, about six seconds
    // after EnviarCadastro started the timer.
    if (++tmrClose->Tag > 5) {
        tmrClose->DefinirLigado(false);
        close();
    }
}
