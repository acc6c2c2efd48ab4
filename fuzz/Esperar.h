// Waiting on the GUI thread for what other threads hand over, with a limit that reports a hang.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <functional>

/// Serves events until the condition holds; false when `ms` pass first.
inline bool EsperarAte(const std::function<bool()>& condicao, int ms = 10000)
{
    QDeadlineTimer prazo(ms);
    // Wakes the wait now and then, so the condition is looked at even when no event comes.
    QTimer despertador;
    despertador.start(1);
    while (!condicao()) {
        if (prazo.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // Objects given to deleteLater inside a handler go now, as the program's own loop does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
