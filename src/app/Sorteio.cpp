// The program's one random source.
#include "app/Sorteio.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

QRandomGenerator& Gerador()
{
    static QRandomGenerator gerador(QRandomGenerator::system()->generate());
    return gerador;
}

std::deque<int>* ValoresDeTeste = nullptr;

} // namespace

namespace Sorteio {

int Entre(int minimo, int maximo)
{
    if (maximo < minimo)
        std::swap(minimo, maximo);
    if (ValoresDeTeste && !ValoresDeTeste->empty()) {
        const int valor = ValoresDeTeste->front();
        ValoresDeTeste->pop_front();
        return std::clamp(valor, minimo, maximo);
    }
    // bounded() is uniform without the bias a modulo would give.
    return Gerador().bounded(minimo, maximo + 1);
}

void Semear()
{
    Gerador().seed(QRandomGenerator::system()->generate());
}

void DefinirValoresDeTeste(std::deque<int>* valores)
{
    ValoresDeTeste = valores;
}

} // namespace Sorteio
