// Test doubles of the radio player and of the web panels' browser: they record what they are asked.
#pragma once

#include "media/Radio.h"

#include <QStringList>

class TPlayerFalso final : public TPlayerRadio {
public:
    using TPlayerRadio::TPlayerRadio;
    QStringList Tocados; ///< every stream address asked for
    int FVolume = -1;

    void Tocar(const QString& endereco) override { Tocados << endereco; }
    void DefinirVolume(int volume) override { FVolume = volume; }
    int Volume() const override { return FVolume; }
};

class TNavegadorFalso final : public TNavegador {
public:
    using TNavegador::TNavegador;
    QStringList Enderecos; ///< every address shown, in order

    void Navegar(const QString& endereco) override { Enderecos << endereco; }
    /// The browser's two events, as the page would raise them.
    void Completar() { emit DocumentoCompleto(); }
    void AbrirJanela() { emit NovaJanela(); }
};
