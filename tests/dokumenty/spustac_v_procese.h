#pragma once
// The index's runner replaced by the worker's own work in the test's process, with a hook that sees
// each request's file name before it is answered (to fail it, hold it, or count it).
#include "dokumenty/davkovy_proces.h"

#include <QDataStream>
#include <functional>

class TSpustacVProcese : public TSpustacDavky {
public:
    using THak = std::function<void(const QString& iNazov, const std::atomic<bool>& iStop)>;
    explicit TSpustacVProcese(THak iHak = {}) : FHak(std::move(iHak)) {}
    QByteArray Spusti(const QByteArray& iVstup, const std::atomic<bool>& iStop) override
    {
        if (FHak) FHak(nazov(iVstup), iStop);
        return VybavPoziadavku(iVstup);
    }
    // Each thread's runner with the same hook.
    static TVyrobcaSpustacovDavky Vyrobca(THak iHak = {})
    {
        return [iHak] { return std::make_unique<TSpustacVProcese>(iHak); };
    }

private:
    static QString nazov(const QByteArray& iPoziadavka)
    {
        QDataStream i(iPoziadavka);
        i.setVersion(QDataStream::Qt_6_4);
        quint32 znacka = 0;
        qint32 operacia = 0;
        QString n;
        i >> znacka >> operacia >> n;
        return n;
    }
    THak FHak;
};
