// Qt's own log lines would bury the fuzzer's output and slow every input down.
#pragma once

#include <QtGlobal>

inline void SilenciarQt()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}
