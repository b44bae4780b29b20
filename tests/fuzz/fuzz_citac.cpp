// Any input ends in events or in one of the reader's own errors: never a crash, a hang or a runaway allocation.
#include "transfer/xml_citac.h"
#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QBuffer b;
    b.setData(reinterpret_cast<const char*>(data), qsizetype(size));
    b.open(QIODevice::ReadOnly);
    TPrenosXmlReader r(&b);
    try {
        for (;;) {
            const TPrenosXmlUdalost u = r.Dalsi();
            if (u == xuKoniecDokumentu) break;
            if (u == xuZaciatok) (void)r.Atribut(u"id");
            else (void)r.TextUtf8();
        }
    } catch (const EKalden&) {}
    return 0;
}
