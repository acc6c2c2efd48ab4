// Wrong passwords remembered per account and per address.
#include "FreioLogin.h"

#include <algorithm>

TFreioLogin::TFreioLogin(const TLimites& limites)
    : FLimites(limites)
{
}

// Free when there is no record, the last failure is older than EsquecerFalhasMs, or fewer than
// FalhasAntesDaEspera failures are counted. Otherwise the wait is EsperaFalhaMs doubled once per
// failure beyond the threshold, capped. With threshold 3 and base 1000, 3 failures wait 1000 ms
// and 5 wait 4000. The shift count is capped at 30.
bool TFreioLogin::Liberado(const TFalhas* f, qint64 agoraMs) const
{
    if (!f || agoraMs - f->UltimaMs >= FLimites.EsquecerFalhasMs || f->Quantas < FLimites.FalhasAntesDaEspera)
        return true;
    const int dobras = std::min(f->Quantas - FLimites.FalhasAntesDaEspera, 30);
    const qint64 espera = std::min(FLimites.EsperaFalhaMs << dobras, FLimites.EsperaFalhaMaximaMs);
    return agoraMs - f->UltimaMs >= espera;
}

bool TFreioLogin::PodeTentar(qint64 conta, const QString& endereco, qint64 agoraMs) const
{
    const auto c = FContas.constFind(conta);
    const auto e = FEnderecos.constFind(endereco);
    return Liberado(c == FContas.cend() ? nullptr : &*c, agoraMs)
        && Liberado(e == FEnderecos.cend() ? nullptr : &*e, agoraMs);
}

// A count older than EsquecerFalhasMs restarts, so the failure being recorded becomes number 1.
void TFreioLogin::Contar(TFalhas& f, qint64 agoraMs) const
{
    if (agoraMs - f.UltimaMs >= FLimites.EsquecerFalhasMs)
        f.Quantas = 0;
    ++f.Quantas;
    f.UltimaMs = agoraMs;
}

// The account is always counted. The address table is bounded by EnderecosLembrados.
void TFreioLogin::Errou(qint64 conta, const QString& endereco, qint64 agoraMs)
{
    Contar(FContas[conta], agoraMs);
    if (!FEnderecos.contains(endereco) && FEnderecos.size() >= FLimites.EnderecosLembrados) {
        // Full: the address quiet for longest makes room, so the table never grows without end.
        const auto maisAntigo = std::min_element(FEnderecos.begin(), FEnderecos.end(),
            [](const TFalhas& a, const TFalhas& b) { return a.UltimaMs < b.UltimaMs; });
        FEnderecos.erase(maisAntigo);
    }
    TFalhas& e = FEnderecos[endereco];
    Contar(e, agoraMs);
}

void TFreioLogin::Acertou(qint64 conta)
{
    FContas.remove(conta);
}
