// Passwords: Argon2id with a salt of its own, older digests accepted once and replaced, and the
// wait after wrong passwords per account and per address, across connections.
#include "FreioLogin.h"
#include "Senhas.h"
#include "apoio/LobbyFixture.h"

#include <QSqlQuery>

namespace {

const TCustoSenha Minimo = TCustoSenha::Minimo();

QString Armazenada(TBancoContas& banco, const QString& nick)
{
    QSqlQuery q(banco.Banco());
    q.prepare("SELECT senha FROM contas WHERE nick = ?");
    q.addBindValue(nick);
    return q.exec() && q.next() ? q.value(0).toString() : QString();
}

// What a database made before Argon2id holds: salt and the SHA-256 of salt + password.
void TornarAntiga(TBancoContas& banco, const QString& nick, const QString& senha)
{
    QSqlQuery q(banco.Banco());
    q.prepare("UPDATE contas SET sal = 'f00d', senha = ? WHERE nick = ?");
    q.addBindValue(ResumoAntigo("f00d", senha));
    q.addBindValue(nick);
    ASSERT_TRUE(q.exec());
}

} // namespace

TEST(Senhas, Argon2idComSalProprioEConferenciaDeCadaForma)
{
    const QString a = ResumirSenha("velmor", Minimo);
    const QString b = ResumirSenha("velmor", Minimo);
    EXPECT_TRUE(a.startsWith("$argon2id$")) << a.toStdString();
    EXPECT_NE(a, b); // each hash has its own salt
    const QString interativa = ResumirSenha("velmor", TCustoSenha::Interativo());
    const QString antiga = ResumoAntigo("f00d", "velmor");
    struct Caso {
        QString Guardada;
        const char* Senha;
        TConferencia Esperada;
    };
    const Caso casos[] = {
        {a, "velmor", TConferencia::Certa},
        {a, "Velmor", TConferencia::Errada},
        {a, "", TConferencia::Errada},
        {interativa, "velmor", TConferencia::CertaRefazer}, // another cost: made again
        {antiga, "velmor", TConferencia::CertaRefazer},     // the old form: made again
        {antiga, "velmo", TConferencia::Errada},
        {antiga.left(63), "velmor", TConferencia::Errada},
        {"$argon2id$lixo", "velmor", TConferencia::Errada},
        {"", "", TConferencia::Errada},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ConferirSenha(c.Guardada, "f00d", c.Senha, Minimo), c.Esperada) << c.Guardada.toStdString() << " " << c.Senha;
}

TEST(Senhas, BancoAntigoEntraComASenhaDeSempreEPassaAArgon2id)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("velmor.db");
    {
        TBancoContas banco(arquivo, Minimo);
        TornarAntiga(banco, "Vigia", "velmor");
        TornarAntiga(banco, "Cabo", "velmor");
    }
    TBancoContas banco(arquivo, Minimo);
    const qint64 vigia = banco.Buscar("Vigia")->Id;
    const qint64 cabo = banco.Buscar("Cabo")->Id;
    EXPECT_FALSE(banco.SenhaConfere(cabo, "errada"));
    EXPECT_EQ(Armazenada(banco, "Cabo"), ResumoAntigo("f00d", "velmor")); // a wrong one changes nothing
    EXPECT_TRUE(banco.SenhaConfere(vigia, "velmor"));
    EXPECT_TRUE(Armazenada(banco, "Vigia").startsWith("$argon2id$"));
    EXPECT_TRUE(banco.SenhaConfere(vigia, "velmor"));
    EXPECT_FALSE(banco.SenhaConfere(vigia, "errada"));
    // New accounts and new passwords are Argon2id from the start.
    ASSERT_EQ(banco.Criar("Recruta", "ab12", 1), TCriacao::Criada);
    EXPECT_TRUE(Armazenada(banco, "Recruta").startsWith("$argon2id$"));
    ASSERT_TRUE(banco.TrocarSenha(cabo, "nova"));
    EXPECT_TRUE(Armazenada(banco, "Cabo").startsWith("$argon2id$"));
    EXPECT_TRUE(banco.SenhaConfere(cabo, "nova"));
}

namespace {

class FreioLogin : public TLobbyFixture {
protected:
    /// One login attempt on a new connection from `origem`; true when accepted.
    bool Tentar(const QString& nick, const QString& senha, const QString& origem = "10.0.0.1")
    {
        TCanalFalso* c = Novo();
        c->Origem = origem;
        Pedir(c, "LogSer " + nick + "," + senha + ",5.5,,,");
        if (!c->Com("LogAce").isEmpty())
            return true;
        // Waiting or not, the client reads the very refusal of a wrong password.
        EXPECT_EQ(c->Enviadas, QStringList{"LogFal  Senha incorreta."}) << nick.toStdString();
        return false;
    }
};

} // namespace

TEST_F(FreioLogin, DepoisDeCincoSenhasErradasCadaTentativaEsperaODobro)
{
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(Tentar("Soldado", "errada"));
    EXPECT_FALSE(Tentar("Soldado", "velmor")); // right, but not even checked yet
    Ms += 999;
    EXPECT_FALSE(Tentar("Soldado", "velmor"));
    Ms += 1;
    EXPECT_FALSE(Tentar("Soldado", "errada")); // the 6th failure: 2 s now
    Ms += 1999;
    EXPECT_FALSE(Tentar("Soldado", "velmor"));
    Ms += 1;
    EXPECT_TRUE(Tentar("Soldado", "velmor"));
    // The right password cleans the account, not the address that guessed.
    EXPECT_FALSE(Tentar("Soldado", "errada"));
    EXPECT_FALSE(Tentar("Soldado", "velmor"));
    // The wait stops doubling at its limit, and an hour without failures forgets them.
    for (int i = 0; i < 20; ++i) {
        Ms += Limites.EsperaFalhaMaximaMs;
        EXPECT_FALSE(Tentar("Soldado", "errada"));
    }
    Ms += Limites.EsperaFalhaMaximaMs;
    EXPECT_TRUE(Tentar("Soldado", "velmor", "10.0.0.2"));
    Ms += Limites.EsquecerFalhasMs;
    EXPECT_TRUE(Tentar("Cabo", "velmor"));
}

TEST_F(FreioLogin, PalpitesEmVariasContasContamParaOEndereco)
{
    const QStringList contas = {"Soldado", "Cabo", "Sargento", "Tenente", "Novato"};
    for (const QString& conta : contas)
        EXPECT_FALSE(Tentar(conta, "errada", "10.0.0.9"));
    EXPECT_FALSE(Tentar("Vigia", "velmor", "10.0.0.9")); // the address waits, for any account
    EXPECT_TRUE(Tentar("Vigia", "velmor", "10.0.0.3"));  // another address does not
    EXPECT_TRUE(Tentar("Soldado", "velmor", "10.0.0.3"));
}

TEST_F(FreioLogin, TrocaDeSenhaTambemEspera)
{
    TCanalFalso* c = Entrar("Soldado");
    for (int i = 0; i < 5; ++i)
        Pedir(c, "AtuSen errada,nova1");
    Pedir(c, "AtuSen velmor,nova1");
    Ms += Limites.EsperaFalhaMs;
    Pedir(c, "AtuSen velmor,nova1");
    EXPECT_EQ(c->Com("AtuSen"), (QStringList(6, "AtuSen ER") << "AtuSen OK"));
}

TEST(Freio, EnderecosLembradosTemLimite)
{
    TLimites limites;
    limites.FalhasAntesDaEspera = 1;
    limites.EnderecosLembrados = 3;
    TFreioLogin freio(limites);
    for (int i = 0; i < 4; ++i)
        freio.Errou(i, QString::number(i), 1000 + i);
    // The quietest address made room for the newest; the others still wait.
    EXPECT_TRUE(freio.PodeTentar(100, "0", 1005));
    EXPECT_FALSE(freio.PodeTentar(100, "1", 1005));
    EXPECT_FALSE(freio.PodeTentar(100, "3", 1005));
    EXPECT_FALSE(freio.PodeTentar(3, "9", 1005)); // the account's own count is separate
}
