// The web panels' browser: a Qt WebEngine view reporting page-complete and new-window.
#pragma once

#include "media/Radio.h"

#include <QStringList>

class QWebEngineView;

/// Settles how the browser engine runs, before the application object exists (see the .cpp).
void PrepararNavegadorWeb(const QStringList& argumentos);

/// Makes the panels' browsers WebEngine views from now on.
void InstalarNavegadorWeb();

class TNavegadorWeb : public TNavegador {
    Q_OBJECT
public:
    explicit TNavegadorWeb(QWidget* pai);
    void Navegar(const QString& endereco) override;
    QWebEngineView* Vista() const { return FVista; }

private:
    QWebEngineView* FVista;
};
