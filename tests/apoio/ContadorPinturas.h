// Counts the paints a widget receives.
#pragma once

#include <QEvent>
#include <QWidget>

class TContadorPinturas : public QObject {
public:
    explicit TContadorPinturas(QWidget* alvo) { alvo->installEventFilter(this); }
    int Pinturas = 0;

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        // Adds one for each paint event only; returning false lets every event, paints included,
        // still reach the widget.
        Pinturas += evento->type() == QEvent::Paint;
        return false;
    }
};
