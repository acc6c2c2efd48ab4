// The ranks window: every rank with its point band.
#pragma once

#include "app/Controles.h"

class TFrGradua : public TFormulario {
    Q_OBJECT
public:
    TFrGradua();

    /// The caption of rank 1..20 as the table shows it.
    static QString Legenda(int patente);
};
