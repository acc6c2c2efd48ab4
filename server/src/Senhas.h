// Stored passwords: Argon2id strings (libsodium), and the salted SHA-256 digests of older
// databases, which are still accepted until their next successful login replaces them.
#pragma once

#include <QString>

#include <cstddef>

/// The cost of one Argon2id hash: the interactive limits on the server, the smallest in tests.
struct TCustoSenha {
    unsigned long long Operacoes;
    std::size_t Memoria;

    static TCustoSenha Interativo();
    static TCustoSenha Minimo();
    bool operator==(const TCustoSenha&) const = default;
};

/// The Argon2id string of a password (it carries its own salt and cost); empty when the
/// hash could not be made (out of memory).
QString ResumirSenha(const QString& senha, const TCustoSenha& custo);

enum class TConferencia { Errada, Certa, CertaRefazer };

/// Checks a password against what the account stores, in time independent of where they
/// differ. `sal` is only used by the old digests. CertaRefazer: right, but the stored form is
/// an old digest or a hash of another cost, to be replaced now that the password is known.
TConferencia ConferirSenha(const QString& armazenada, const QString& sal, const QString& senha, const TCustoSenha& custo);

/// The old form: SHA-256 of salt + password in hexadecimal (kept for databases made before).
QString ResumoAntigo(const QString& sal, const QString& senha);
