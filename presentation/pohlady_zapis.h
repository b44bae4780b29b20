#pragma once
// Writing view rows. A cell's value is either a store cell, copied in its stored form without a
// detour through a variant, or a computed value; both follow the rules of PridajRiadok.
#include "dataset/mem_table.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace kalden::pohlady {

// The value of one view cell.
struct THodnota {
    const TField* Pole = nullptr; // a store cell: this field at Riadok (Null when Riadok < 0)
    int Riadok = -1;
    QByteArray Utf8;                 // otherwise a text in UTF-8, when not empty
    std::optional<QVariant> Hodnota; // otherwise this value (a view's row holds many cells: most
                                     // have none, and an empty optional costs nothing to drop)

    THodnota() = default;
    THodnota(const TField* iPole, int iRiadok) : Pole(iPole), Riadok(iRiadok) {}
    THodnota(QVariant iHodnota) : Hodnota(std::move(iHodnota)) {}
    THodnota(QByteArray iUtf8) : Utf8(std::move(iUtf8)) {}
    THodnota(const QString& iText) : Utf8(iText.toUtf8()) {}
    // A text the program holds for its whole run (a literal), used in place.
    THodnota(const char* iUtf8) : Utf8(QByteArray::fromRawData(iUtf8, qsizetype(qstrlen(iUtf8)))) {}

    // Null or Empty: PridajRiadok leaves such a cell unset.
    bool JeNull() const;
    QVariant Variant() const;
    QString Text() const; // plain text; empty for Null
    qint64 Cislo() const; // 64-bit integer; 0 for Null
};

// Sets one cell of iPole at physical row iRiadok (a row of a view being filled); Null leaves it unset.
// A text longer than a string field's size is cut. Throws the memory table's conversion error when
// the value does not fit the field's type.
void ZapisHodnotu(TField& iPole, int iRiadok, const THodnota& iHodnota);

// Appends rows to a view table defined by DefinujPohlad: the fixed fields, then the view's own fields
// in specification order.
class TRiadkyPohladu {
public:
    explicit TRiadkyPohladu(TMemTable& iTabulka);
    void Pridaj(qint64 iJedin, std::string_view iDetailTabulka, qint64 iDetailJedin,
                std::initializer_list<THodnota> iHodnoty);

private:
    TMemTable& FTabulka;
};

} // namespace kalden::pohlady
