// The rules window.
#pragma once

#include "app/Controles.h"

#include <QPlainTextEdit>

class TFRRegvelmor : public TFormulario {
    Q_OBJECT
public:
    TFRRegvelmor();

    QPlainTextEdit* Memo1;
};

/// The rules of the game and of the community, as the window shows them.
QString TextoRegulamento();
