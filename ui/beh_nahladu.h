#pragma once
// How the preview window's requests reach the worker process: off the GUI thread, one request at a time.
#include <QByteArray>
#include <QString>
#include <functional>

// How the window's requests run: off the GUI thread, the answer (the worker's bytes, or why there is
// none) delivered on the GUI thread. The default one runs SpustacNahladu() on a thread of its own per
// request; tests put one in its place that answers when and in the order they choose.
class TBehNahladu {
public:
    using THotovo = std::function<void(const QByteArray& iOdpoved, const QString& iChyba)>;
    virtual ~TBehNahladu() = default;
    virtual void Spusti(const QByteArray& iPoziadavka, THotovo iHotovo) = 0;
};
TBehNahladu& BehNahladu();
// Replaces it; nullptr restores the default. Returns the previous replacement or nullptr.
TBehNahladu* NastavBehNahladu(TBehNahladu* iBeh);
