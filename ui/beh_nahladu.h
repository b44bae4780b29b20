#pragma once
// How the preview window's requests reach the worker process: off the GUI thread, one request at a time.
#include "dokumenty/worker_nahladu.h"

#include <QByteArray>
#include <QString>
#include <functional>

// How the window's requests run: off the GUI thread, the answer (the worker's bytes, or why there is
// none) delivered on the GUI thread. Each window has its own default one (one long-lived worker,
// TWorkerNahladu); tests put one in its place that answers when and in the order they choose.
class TBehNahladu {
public:
    using THotovo = std::function<void(const QByteArray& iOdpoved, const QString& iChyba)>;
    virtual ~TBehNahladu() = default;
    virtual void Spusti(const QByteArray& iPoziadavka, THotovo iHotovo) = 0;
    // Lets the worker go at once (nothing more will be asked about the files it was given).
    virtual void Ukonci() {}
};

// The default: the window's requests to one worker process that lives as long as the window.
class TBehVoWorkeri : public TBehNahladu {
public:
    explicit TBehVoWorkeri(TVyrobcaSpustacovDavky iVyrobca = VyrobcaSpustacovNahladu()) : FWorker(std::move(iVyrobca))
    {}
    void Spusti(const QByteArray& iPoziadavka, THotovo iHotovo) override
    {
        FWorker.Spusti(iPoziadavka, std::move(iHotovo));
    }
    void Ukonci() override { FWorker.Ukonci(); }

private:
    TWorkerNahladu FWorker;
};

// The replacement set for every window, or nullptr (then each window makes a TBehVoWorkeri).
TBehNahladu* NahradnyBehNahladu();
// Replaces it; nullptr restores the default. Returns the previous replacement or nullptr.
TBehNahladu* NastavBehNahladu(TBehNahladu* iBeh);
