// Wrong passwords remembered per account and per address, across connections: after a few,
// every further try waits, twice as long after each new failure, so guessing stays slow.
#pragma once

#include "Limites.h"

#include <QHash>
#include <QString>

class TFreioLogin {
public:
    explicit TFreioLogin(const TLimites& limites);

    /// Whether a password for this account from this address may be checked at `agoraMs`.
    bool PodeTentar(qint64 conta, const QString& endereco, qint64 agoraMs) const;
    /// A wrong password was checked.
    void Errou(qint64 conta, const QString& endereco, qint64 agoraMs);
    /// The right password: the account starts clean. The address keeps its count, so one's own
    /// account cannot be used to wipe the record of guesses at others.
    void Acertou(qint64 conta);

private:
    struct TFalhas {
        int Quantas = 0;
        qint64 UltimaMs = 0;
    };
    bool Liberado(const TFalhas* f, qint64 agoraMs) const;
    void Contar(TFalhas& f, qint64 agoraMs) const;

    TLimites FLimites;
    QHash<qint64, TFalhas> FContas;
    QHash<QString, TFalhas> FEnderecos;
};
