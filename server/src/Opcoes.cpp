// The server's command-line options.
#include "Opcoes.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

// Joins the data folder with the fixed file name velmor.db; for example, PastaDados "/srv/v" gives
// "/srv/v/velmor.db". LerOpcoes refuses an empty folder, so the path never ends up relative to the
// working directory.
QString TOpcoesServidor::ArquivoBanco() const
{
    return QDir(PastaDados).filePath(QStringLiteral("velmor.db"));
}

namespace {

// toUInt fails on empty, signed or non-numeric text, and values above 65535 are refused so the
// narrowing to quint16 cannot wrap. For example, "70000" gives nullopt, and "0" gives port 0,
// which the help text describes as any port.
std::optional<quint16> Porta(const QString& texto)
{
    bool ok = false;
    const uint valor = texto.toUInt(&ok);
    return ok && valor <= 65535 ? std::optional<quint16>(quint16(valor)) : std::nullopt;
}

} // namespace

// Each option's default is the struct's own default written as text, so an option left out parses
// back to the same value. The checks then convert the options in a fixed order and stop at the
// first bad one.
std::optional<TOpcoesServidor> LerOpcoes(const QStringList& argumentos, QString& erro, QString& ajuda)
{
    TOpcoesServidor opcoes;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Servidor local de treino do Velmor: login, contas e lobby."));
    parser.addHelpOption();
    const QCommandLineOption endereco(QStringLiteral("endereco"), QStringLiteral("Endereço em que escuta."),
        QStringLiteral("ip"), opcoes.Endereco.toString());
    const QCommandLineOption login(QStringLiteral("porta-login"), QStringLiteral("Porta do servidor web de login (0: qualquer)."),
        QStringLiteral("porta"), QString::number(opcoes.PortaLogin));
    const QCommandLineOption jogo(QStringLiteral("porta-jogo"), QStringLiteral("Porta do jogo (0: qualquer)."),
        QStringLiteral("porta"), QString::number(opcoes.PortaJogo));
    const QCommandLineOption cadastro(QStringLiteral("porta-cadastro"), QStringLiteral("Porta de criação de contas (0: qualquer)."),
        QStringLiteral("porta"), QString::number(opcoes.PortaCadastro));
    const QCommandLineOption dados(QStringLiteral("dados"), QStringLiteral("Pasta do banco de dados."),
        QStringLiteral("pasta"), QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    // The build puts the radio's loop beside the program.
    const QString radioPadrao = QCoreApplication::instance()
        ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("radio.mp3"))
        : QString();
    // Outside a running QCoreApplication there is no program folder, so the default is empty,
    // which the help text describes as no radio.
    const QCommandLineOption radio(QStringLiteral("radio"), QStringLiteral("Música da rádio (MP3; vazio: sem rádio)."),
        QStringLiteral("arquivo"), radioPadrao);
    const QCommandLineOption pausa(QStringLiteral("pausa-robo"),
        QStringLiteral("Pausa entre duas ações de um jogador do computador, em milissegundos."), QStringLiteral("ms"),
        QString::number(opcoes.PausaRoboMs));
    parser.addOptions({endereco, login, jogo, cadastro, dados, radio, pausa});
    // parse(), unlike process(), never exits the program, so help and errors come back to the
    // caller through ajuda and erro.
    if (!parser.parse(argumentos)) {
        erro = parser.errorText();
        return std::nullopt;
    }
    // Help leaves erro empty, which is how the caller tells help apart from a failure.
    if (parser.isSet(QStringLiteral("help"))) {
        ajuda = parser.helpText();
        return std::nullopt;
    }
    // setAddress accepts only a literal IPv4 or IPv6 address; a host name is refused here.
    if (!opcoes.Endereco.setAddress(parser.value(endereco))) {
        erro = QStringLiteral("endereço inválido: ") + parser.value(endereco);
        return std::nullopt;
    }
    // Pairs each port option with the field it fills, so one loop parses and validates all three
    // the same way.
    const std::pair<const QCommandLineOption*, quint16*> portas[] = {
        {&login, &opcoes.PortaLogin}, {&jogo, &opcoes.PortaJogo}, {&cadastro, &opcoes.PortaCadastro}};
    for (const auto& [opcao, destino] : portas) {
        const std::optional<quint16> porta = Porta(parser.value(*opcao));
        if (!porta) {
            erro = QStringLiteral("porta inválida: ") + parser.value(*opcao);
            return std::nullopt;
        }
        *destino = *porta;
    }
    opcoes.ArquivoRadio = parser.value(radio);
    bool pausaOk = false;
    // Only whole numbers from 0 to 60000 ms are accepted; for example, "-1", "abc" and "90000" are
    // all refused.
    opcoes.PausaRoboMs = parser.value(pausa).toInt(&pausaOk);
    if (!pausaOk || opcoes.PausaRoboMs < 0 || opcoes.PausaRoboMs > 60000) {
        erro = QStringLiteral("pausa inválida: ") + parser.value(pausa);
        return std::nullopt;
    }
    // writableLocation can return an empty string when the platform has no such folder, and an
    // empty value given with --dados ends up the same way; both are refused.
    opcoes.PastaDados = parser.value(dados);
    if (opcoes.PastaDados.isEmpty()) {
        erro = QStringLiteral("informe a pasta de dados com --dados");
        return std::nullopt;
    }
    return opcoes;
}
