// The whole load over arbitrary bytes: it ends loaded or with a message, never otherwise.
#include "store/viewer_data.h"
#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TViewerData store; // reused, as the window reuses its store for every file
    QBuffer b;
    b.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    b.open(QIODevice::ReadOnly);
    try {
        store.Nacitaj(b, QStringLiteral("fuzz.xml"), [](int) {});
    } catch (const EKalden&) {}
    return 0;
}
