// Stored passwords.
#include "Senhas.h"

#include <QCryptographicHash>

#include <sodium.h>

namespace {

bool IniciarSodium()
{
    // The result of sodium_init is kept in a function-local static, so it runs once, on first use;
    // if it failed, it stays failed, every later ResumirSenha returns empty and every
    // ConferirSenha returns Errada.
    static const bool pronto = sodium_init() >= 0;
    return pronto;
}

} // namespace

TCustoSenha TCustoSenha::Interativo()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

TCustoSenha TCustoSenha::Minimo()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

QString ResumirSenha(const QString& senha, const TCustoSenha& custo)
{
    if (!IniciarSodium())
        return {};
    const QByteArray bytes = senha.toUtf8();
    // crypto_pwhash_STRBYTES counts the terminating NUL, so the whole string fits here.
    char resumo[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(resumo, bytes.constData(), quint64(bytes.size()), custo.Operacoes, custo.Memoria) != 0)
        return {};
    return QString::fromLatin1(resumo);
}

QString ResumoAntigo(const QString& sal, const QString& senha)
{
    return QString::fromLatin1(QCryptographicHash::hash((sal + senha).toUtf8(), QCryptographicHash::Sha256).toHex());
}

TConferencia ConferirSenha(const QString& armazenada, const QString& sal, const QString& senha, const TCustoSenha& custo)
{
    if (!IniciarSodium())
        return TConferencia::Errada;
    const QByteArray guardada = armazenada.toLatin1();
    // Only a string with the Argon2id prefix goes to libsodium; anything else is taken as an old
    // SHA-256 digest.
    if (guardada.startsWith(crypto_pwhash_STRPREFIX)) {
        const QByteArray bytes = senha.toUtf8();
        // A stored string of STRBYTES or more is refused before str_verify, which reads a
        // NUL-terminated string of at most that size.
        if (guardada.size() >= crypto_pwhash_STRBYTES
            || crypto_pwhash_str_verify(guardada.constData(), bytes.constData(), quint64(bytes.size())) != 0)
            return TConferencia::Errada;
        // needs_rehash gives 0 only when the stored cost equals custo, so a right password hashed
        // at another cost comes back as CertaRefazer.
        return crypto_pwhash_str_needs_rehash(guardada.constData(), custo.Operacoes, custo.Memoria) == 0
            ? TConferencia::Certa
            : TConferencia::CertaRefazer;
    }
    const QByteArray calculada = ResumoAntigo(sal, senha).toLatin1();
    // sodium_memcmp takes the same time wherever the bytes differ; a right old digest still yields
    // CertaRefazer, so the caller replaces it with an Argon2id string.
    if (guardada.size() != calculada.size() || sodium_memcmp(guardada.constData(), calculada.constData(), size_t(calculada.size())) != 0)
        return TConferencia::Errada;
    return TConferencia::CertaRefazer;
}
