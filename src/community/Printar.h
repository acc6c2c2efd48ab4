// The screenshot window: saves the screen as a picture.
#pragma once

#include "app/Controles.h"

#include <QImage>

class TFrPrintar : public TFormulario {
    Q_OBJECT
public:
    TFrPrintar();

    /// How long the window stays hidden before the capture, so the screen repaints without it.
    static inline int EsperaMs = 1000;

    /// The file a name is saved to: its extension (or none) replaced by ".JPG".
    static QString NomeDoArquivo(const QString& nome);

    /// Hides the window, waits for the screen to repaint and copies the whole screen.
    QImage CapturarTela();

    // Event handlers.
    void Image1Click();

    QLabel* Label1;
    TEdicao* Edit1;
    TImagem* Image1;
};
