// The new-account window against a loopback account port, and the profile window.
#include "Comunidade.h"

#include "apoio/ParLoopback.h"

#include "app/Sessao.h"
#include "community/Datas.h"
#include "community/NovaConta.h"
#include "community/Perfil.h"
#include "lobby/ChatMetal.h"

#include <QDate>
#include <QTest>

namespace {

class NovaConta : public TTesteComunidade {
protected:
    void SetUp() override
    {
        TTesteComunidade::SetUp();
        // Both are switched off here; the tests read the account traffic from servidor instead.
        GravarSaida = false;
        TFrLogin::SaidaDeTeste = nullptr;
        // PortaCadastro is static. It is set to the loopback port here and put back to 11000 in
        // TearDown, so later tests do not dial a closed port.
        TfrNovaConta::PortaCadastro = servidor.Porta();
        Sessao.EnderecoServidor = "127.0.0.1";
        FrLogin->show();
        frNovaConta->show();
        Preencher();
    }
    void TearDown() override
    {
        TfrNovaConta::PortaCadastro = 11000;
        TTesteComunidade::TearDown();
    }
    /// A form that passes every check.
    static void Preencher()
    {
        // Nick of 4 characters and the same 3-character password in both fields, inside the limits
        // checked on click.
        frNovaConta->LgUsuario->setText("Novo");
        frNovaConta->edSenhaAtual->setText("abc");
        frNovaConta->edNovaSenhaA->setText("abc");
        TCamposPessoais& p = frNovaConta->Campos;
        p.pfNome->setText("ANA DA SILVA");
        // Typed without slashes. 29 Feb 2000 is a real leap day; the SetVa2 frames show it sent as
        // 2000-02-29.
        p.pfNascimento->setText("29022000");
        // Index 0 is sent as "F", as the expected SetVa2 frames show.
        p.pfSexo->setCurrentIndex(0);
        p.pfEmail->setText("ana@x.br");
        p.pfCidade->setText("RECIFE");
        p.pfUF->setCurrentText("PE");
    }
    QString StatusConta() const { return frNovaConta->lbStatus->text(); }

    // Loopback peer playing the account server; tests accept on it and read and write frames.
    TParLoopback servidor;
};

// Flattens the fake dialogs into "type: text" strings so one expectation compares every dialog a
// click produced.
QStringList ErrosMostrados(const TDialogosFalsos& d)
{
    QStringList textos;
    for (const auto& r : d.Mostrados)
        textos << r.Tipo + ": " + r.Texto;
    return textos;
}

} // namespace

// Fixed 640x480 size, field geometries, maximum lengths (nick 14, password 8, city 30), masked
// password, and 28 UF entries ending with "--". The close timer has a 1000 ms interval and starts
// stopped.
TEST_F(NovaConta, JanelaComoDesenhada)
{
    EXPECT_EQ(frNovaConta->size(), QSize(640, 480));
    EXPECT_EQ(frNovaConta->windowTitle(), "Criando Nova Conta");
    EXPECT_EQ(frNovaConta->LgUsuario->geometry(), QRect(17, 137, 355, 21));
    EXPECT_EQ(frNovaConta->edSenhaAtual->geometry(), QRect(426, 138, 188, 20));
    EXPECT_EQ(frNovaConta->edNovaSenhaA->geometry(), QRect(426, 178, 188, 20));
    EXPECT_EQ(frNovaConta->Campos.pfNome->geometry(), QRect(20, 252, 359, 21));
    EXPECT_EQ(frNovaConta->Campos.pfUF->geometry(), QRect(550, 291, 70, 22));
    EXPECT_EQ(frNovaConta->Image3->geometry(), QRect(543, 333, 78, 49));
    EXPECT_EQ(frNovaConta->lbStatus->geometry(), QRect(77, 363, 460, 16));
    EXPECT_EQ(frNovaConta->LgUsuario->maxLength(), 14);
    EXPECT_EQ(frNovaConta->edSenhaAtual->maxLength(), 8);
    EXPECT_EQ(frNovaConta->edSenhaAtual->echoMode(), QLineEdit::Password);
    EXPECT_EQ(frNovaConta->Campos.pfCidade->maxLength(), 30);
    EXPECT_EQ(frNovaConta->Campos.pfUF->count(), 28);
    EXPECT_EQ(frNovaConta->Campos.pfUF->itemText(27), "--");
    EXPECT_EQ(frNovaConta->tmrClose->interval(), 1000);
    EXPECT_FALSE(frNovaConta->tmrClose->Ligado());
}

// Each case starts from the valid form, breaks one field and clicks Image3. Only that rule's
// message must appear; an impossible date yields two messages. The button must stay visible and no
// connection may be made.
TEST_F(NovaConta, CadaRegraComASuaMensagem)
{
    struct Caso {
        const char* Descricao;
        // std::function lets each case hold its own lambda that breaks one field.
        std::function<void()> Estragar;
        QStringList Mostrados;
    };
    // Builds the one-element expected list "erro: <text>" for a case.
    const auto erro = [](const char* t) { return QStringList{QStringLiteral("erro: ") + QString::fromUtf8(t)}; };
    const Caso casos[] = {
        {"nick de 2", [] { frNovaConta->LgUsuario->setText("ab"); }, erro("O nick precisa ter de 3 a 14 caracteres")},
        {"senha de 1", [] { frNovaConta->edSenhaAtual->setText("a"); }, erro("A senha precisa ter de 2 a 8 caracteres")},
        {"senha com vírgula", [] {
             frNovaConta->edSenhaAtual->setValidator(nullptr); // a comma cannot even be pasted
             frNovaConta->edSenhaAtual->setText("a,b");
         },
            erro("A senha não pode ter vírgula")},
        {"senhas diferentes", [] { frNovaConta->edNovaSenhaA->setText("abd"); }, erro("As senhas não são iguais, verifique.")},
        {"sem nome", [] { frNovaConta->Campos.pfNome->clear(); }, erro("Favor Preencher o Campo Nome Completo")},
        {"data inválida", [] { frNovaConta->Campos.pfNascimento->setText("31021990"); },
            erro("Data Inválida") + erro("Favor Preencher o Campo Nascimento")},
        {"sem sexo", [] { frNovaConta->Campos.pfSexo->setCurrentIndex(-1); }, erro("Selecione uma opção na caixa Sexo")},
        {"sem email", [] { frNovaConta->Campos.pfEmail->clear(); }, erro("Favor Preencher o Campo Email")},
        {"sem cidade", [] { frNovaConta->Campos.pfCidade->clear(); }, erro("Favor Preencher o Campo Cidade")},
        {"sem UF", [] { frNovaConta->Campos.pfUF->setCurrentIndex(-1); },
            erro("Selecione uma opção na caixa UF, ou -- para fora do Brasil")},
    };
    for (const Caso& c : casos) {
        Preencher();
        // Dialogs are cleared after Preencher, so only messages from this click are compared.
        Dialogos.Mostrados.clear();
        c.Estragar();
        frNovaConta->Image3Click();
        EXPECT_EQ(ErrosMostrados(Dialogos), c.Mostrados) << c.Descricao;
        EXPECT_TRUE(frNovaConta->Image3->isVisible()) << c.Descricao;
        EXPECT_EQ(FrLogin->Conexao(), nullptr) << c.Descricao;
    }
    // No connection reaches the server within 100 ms after all the cases, so every rejection
    // happened before connecting.
    EXPECT_FALSE(servidor.Aceitar(100));
}

// The happy path. The click resets SeqEnvio from 9 to 0, hides the button, shows the checking
// status and connects. The first frame is ChkNic with nick and password behind a "0000" prefix.
TEST_F(NovaConta, NickLivreCriaAContaEFechaSozinha)
{
    Sessao.SeqEnvio = 9;
    frNovaConta->Image3Click();
    EXPECT_TRUE(Dialogos.Mostrados.empty());
    EXPECT_EQ(Sessao.SeqEnvio, 0);
    EXPECT_FALSE(frNovaConta->Image3->isVisible());
    EXPECT_EQ(StatusConta(), "Verificando dados no servidor ...");
    ASSERT_TRUE(servidor.Aceitar());
    EXPECT_EQ(servidor.ReceberQuadro(), "0000ChkNic Novo,abc");

    // The server answers ConCri, then ChkNic 0. The client must then send the six profile fields
    // as SetVa2 frames numbered 1 to 6, with the date in ISO form, and close the socket.
    servidor.EnviarQuadro("ConCri");
    servidor.EnviarQuadro("ChkNic 0");
    // EsperarAte polls, because the answers arrive asynchronously through the event loop.
    ASSERT_TRUE(EsperarAte([&] { return StatusConta() == "Conta Criada com Sucesso - Efetue o login"; }));
    const QByteArray esperado[] = {"0000SetVa2 Novo,1,ANA DA SILVA", "0000SetVa2 Novo,2,2000-02-29", "0000SetVa2 Novo,3,F",
        "0000SetVa2 Novo,4,ana@x.br", "0000SetVa2 Novo,5,RECIFE", "0000SetVa2 Novo,6,PE"};
    for (const QByteArray& e : esperado)
        EXPECT_EQ(servidor.ReceberQuadro(), e);
    // An empty read within 1000 ms after the six frames shows the client closed its side.
    EXPECT_EQ(servidor.ReceberTudo(1000), QByteArray()); // and the client hung up
    // The login window gets the success text and the new nick already filled in.
    EXPECT_EQ(FrLogin->Status->text(), "Nova Conta Criada Com Sucesso - Clique em Login !");
    EXPECT_EQ(FrLogin->LgUsuario->text(), "Novo");
    EXPECT_TRUE(frNovaConta->tmrClose->Ligado());
    EXPECT_TRUE(Dialogos.Mostrados.empty()); // a closed account connection is no lost connection

    // Five ticks leave the window visible and the sixth hides it and stops the timer. At the 1000
    // ms interval, the window closes about six seconds after success.
    for (int tique = 1; tique <= 5; ++tique)
        frNovaConta->tmrCloseTimer();
    EXPECT_TRUE(frNovaConta->isVisible());
    frNovaConta->tmrCloseTimer();
    EXPECT_FALSE(frNovaConta->isVisible());
    EXPECT_FALSE(frNovaConta->tmrClose->Ligado());
    // Showing again resets Tag to 0 and brings the button back.
    frNovaConta->show(); // every show starts over
    EXPECT_EQ(frNovaConta->tmrClose->Tag, 0);
    EXPECT_TRUE(frNovaConta->Image3->isVisible());
}

// After ConFal 03 and ChkNic 1, the button returns and the status says the nick is taken. The
// login window shows the error code, no SetVa2 frame is sent, and the socket closes.
TEST_F(NovaConta, NickEmUsoDevolveOBotao)
{
    frNovaConta->Image3Click();
    ASSERT_TRUE(servidor.Aceitar());
    EXPECT_EQ(servidor.ReceberQuadro(), "0000ChkNic Novo,abc");
    servidor.EnviarQuadro("ConFal 03");
    servidor.EnviarQuadro("ChkNic 1");
    ASSERT_TRUE(EsperarAte([&] { return frNovaConta->Image3->isVisible(); }));
    EXPECT_EQ(StatusConta(), QString::fromUtf8("O Nick escolhido já está em uso"));
    EXPECT_EQ(FrLogin->Status->text(), QString::fromUtf8("Falha na Criação da Nova Conta - Erro 03"));
    EXPECT_EQ(servidor.ReceberTudo(1000), QByteArray()); // no personal data, and closed
}

TEST_F(NovaConta, ServidorForaDoArDevolveOBotao)
{
    // With nothing listening, the click fails at once. The status reports no connection, the
    // button is already back, and no dialog appears.
    servidor.PararDeEscutar();
    frNovaConta->Image3Click();
    EXPECT_EQ(StatusConta(), QString::fromUtf8("Não foi possível conectar no servidor"));
    EXPECT_TRUE(frNovaConta->Image3->isVisible());
    EXPECT_TRUE(Dialogos.Mostrados.empty());
}

// The date field takes only digits and adds slashes after day and month. The letters in "1a2b3"
// are dropped, giving "12/3". The ninth digit of "170519901" is refused once the mask is full, and
// a backspace removes only the last digit.
TEST_F(NovaConta, CampoDeDataSoAceitaDigitosComMascara)
{
    TEdicao* data = frNovaConta->Campos.pfNascimento;
    data->clear();
    data->setFocus();
    QTest::keyClicks(data, "1a2b3");
    EXPECT_EQ(data->text(), "12/3");
    data->clear();
    QTest::keyClicks(data, "170519901");
    EXPECT_EQ(data->text(), "17/05/1990");
    QTest::keyClick(data, Qt::Key_Backspace);
    EXPECT_EQ(data->text(), "17/05/199");
}

// DataValida takes dd/mm/yyyy and a current year, and returns yyyy-mm-dd or an empty string. Each
// of these gives empty: 31 Feb, a year before 1900, a year after the given one, an unpadded day or
// month, and 29 Feb of 2001.
TEST(Datas, ValidarEConverter)
{
    const int ano = QDate::currentDate().year();
    struct Caso {
        QString Texto;
        QString Esperado;
    };
    const Caso casos[] = {
        {"29/02/2000", "2000-02-29"}, {"31/02/1990", ""}, {"01/01/1899", ""}, {"01/01/1900", "1900-01-01"},
        {QStringLiteral("01/01/%1").arg(ano + 1), ""}, {"1/1/1990", ""}, {"29/02/2001", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DataValida(c.Texto, ano), c.Esperado) << c.Texto.toStdString();
    // DataParaTela turns ISO into dd/mm/yyyy and leaves a value already in that form as it is.
    EXPECT_EQ(DataParaTela("1990-05-17"), "17/05/1990");
    EXPECT_EQ(DataParaTela("17/05/1990"), "17/05/1990");
}

namespace {

class Perfil : public TTesteComunidade {
protected:
    // Feeds the six UsuDat answers in field order 1 to 6, as the server would send them.
    void PreencherPerfil()
    {
        const char* dados[] = {"UsuDat 1,ANA", "UsuDat 2,1990-05-17", "UsuDat 3,F", "UsuDat 4,a@b.c", "UsuDat 5,RECIFE",
            "UsuDat 6,PE"};
        for (const char* d : dados)
            Receber(d);
    }
};

} // namespace

// The profile asks for data on show only when TipoUsuario is non-zero. The send button stays
// hidden until the answers arrive, and the date and sex are shown converted ("17/05/1990",
// "Feminino").
TEST_F(Perfil, AoMostrarPedeOsDadosQuandoOTipoEConhecido)
{
    frPerfil->show();
    EXPECT_TRUE(Enviadas.isEmpty()); // type 0: not known yet
    frPerfil->hide();
    Sessao.TipoUsuario = 1;
    frPerfil->show();
    EXPECT_EQ(Pedidos(), QStringList{"UsuDat"});
    EXPECT_FALSE(frPerfil->Image3->isVisible());
    PreencherPerfil();
    EXPECT_EQ(frPerfil->Campos.pfNascimento->text(), "17/05/1990");
    EXPECT_EQ(frPerfil->Campos.pfSexo->currentText(), "Feminino");
    EXPECT_EQ(frPerfil->Campos.pfUF->currentText(), "PE");
    EXPECT_TRUE(frPerfil->Image3->isVisible());
}

// Sending posts one SetVar per field, with the date back in ISO form. It shows the success dialog,
// hides Image3, and shows again the two lobby buttons hidden before.
TEST_F(Perfil, EnviarDadosMandaSeisSetVarEDevolveOsBotoesDoLobby)
{
    Sessao.TipoUsuario = 1;
    frPerfil->show();
    PreencherPerfil();
    FrChat->Image1->hide();
    FrChat->Image12->hide();
    Esquecer();
    frPerfil->Image3Click();
    EXPECT_EQ(Pedidos(), (QStringList{"SetVar 1,ANA", "SetVar 2,1990-05-17", "SetVar 3,F", "SetVar 4,a@b.c",
                             "SetVar 5,RECIFE", "SetVar 6,PE"}));
    EXPECT_EQ(Dialogos.Textos(), QStringList{"Dados Enviados com Sucesso - Obrigado"});
    EXPECT_FALSE(frPerfil->Image3->isVisible());
    EXPECT_FALSE(FrChat->Image1->isHidden());
    EXPECT_FALSE(FrChat->Image12->isHidden());

    Esquecer();
    // An impossible date gives the same two messages as in the new-account form, and nothing is
    // sent.
    frPerfil->Campos.pfNascimento->setText("31021990");
    frPerfil->Image3Click();
    EXPECT_EQ(Dialogos.Textos(), (QStringList{QString::fromUtf8("Data Inválida"), "Favor Preencher o Campo Nascimento"}));
    EXPECT_TRUE(Enviadas.isEmpty());
}

TEST_F(Perfil, TrocaDeSenha)
{
    struct Caso {
        const char* Atual;
        const char* NovaA;
        const char* NovaB;
        const char* Mensagem; // nullptr: sent
    };
    // Each case breaks one rule of the password change and expects only its message with nothing
    // sent; the last case is valid.
    const Caso casos[] = {
        {"", "xy", "xy", "Informe a Senha Atual"},
        {"velha", "xy", "xz", "Você deve digitar a mesma senha nos campos para a nova senha"},
        {"velha", "", "", "Não é permitido senha em branco"},
        {"velha", "x", "x", "A senha precisa ter de 2 a 8 caracteres"},
        {"velha", "nova", "nova", nullptr},
    };
    for (const Caso& c : casos) {
        Esquecer();
        frPerfil->edSenhaAtual->setText(c.Atual);
        frPerfil->edNovaSenhaA->setText(c.NovaA);
        frPerfil->edNovaSenhaB->setText(c.NovaB);
        frPerfil->Image2Click();
        if (c.Mensagem) {
            EXPECT_EQ(Dialogos.Textos(), QStringList{QString::fromUtf8(c.Mensagem)}) << c.Mensagem;
            EXPECT_TRUE(Enviadas.isEmpty());
        } else {
            EXPECT_TRUE(Dialogos.Mostrados.empty());
            // Success sends one AtuSen with current and new password joined by a comma, and clears
            // the current and second new-password fields.
            EXPECT_EQ(Pedidos(), QStringList{"AtuSen velha,nova"});
            EXPECT_TRUE(frPerfil->edSenhaAtual->text().isEmpty());
            EXPECT_TRUE(frPerfil->edNovaSenhaB->text().isEmpty());
        }
    }
    Esquecer();
    // The answers ER and OK each show their own dialog, in arrival order.
    Receber("AtuSen ER");
    Receber("AtuSen OK");
    EXPECT_EQ(Dialogos.Textos(), (QStringList{QString::fromUtf8("Senha Atual Não Confere"),
                                     QString::fromUtf8("Atualização Efetuada com Sucesso")}));
}
