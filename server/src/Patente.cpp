// The rank (patente) a player's points give him.
#include "Patente.h"

#include <algorithm>

int PatenteDosPontos(int pontos)
{
    if (pontos < 2500)
        return 1;
    if (pontos < 5000)
        return 2;
    if (pontos < 10000)
        return 3;
    if (pontos < 100000)
        return std::min(20, 4 + (pontos - 10000) / 5000);
    return std::min(60, 21 + (pontos - 100000) / 10000);
}
