/*
 * Installs, once, a message handler that drops debug, info and warning messages matching
 * JeSumPlatformy. Everything else, including every critical or fatal message, goes to the handler
 * it replaced.
 */
#include "presentation/sum_platformy.h"

#include <QtGlobal>
#include <cstdio>

namespace {

QtMessageHandler& predosly()
{
    static QtMessageHandler h = nullptr;
    return h;
}

void spracuj(QtMsgType iDruh, const QMessageLogContext& iKontext, const QString& iSprava)
{
    if ((iDruh == QtDebugMsg || iDruh == QtInfoMsg || iDruh == QtWarningMsg) && JeSumPlatformy(iSprava)) return;
    if (predosly()) {
        predosly()(iDruh, iKontext, iSprava);
        return;
    }
    // With no handler to pass to, the message is formatted by Qt's log pattern and written to
    // standard error.
    std::fputs(qUtf8Printable(qFormatLogMessage(iDruh, iKontext, iSprava) + u'\n'), stderr);
}

} // namespace

bool JeSumPlatformy(const QString& iSprava)
{
    return iSprava.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))
           || iSprava.startsWith(QLatin1String("This plugin does not support "));
}

void PotlacSumPlatformy()
{
    static bool nainstalovany = false;
    if (nainstalovany) return;
    nainstalovany = true;
    predosly() = qInstallMessageHandler(spracuj);
}
