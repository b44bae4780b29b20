#pragma once
// The program's exceptions: one base that carries a Slovak message, so the one place that catches
// (opening a file) shows every failure the same way.
#include <QByteArray>
#include <QString>
#include <exception>

class EKalden : public std::exception {
public:
    explicit EKalden(QString sprava) : FSprava(std::move(sprava)), FUtf8(FSprava.toUtf8()) {}
    const QString& Message() const noexcept { return FSprava; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FSprava;
    QByteArray FUtf8;
};

// Malformed XML, payloads, namespaces and versions.
class EPrenosCitac : public EKalden {
    using EKalden::EKalden;
};
// A value text that does not convert to its type (number, date, time).
class EConvertError : public EKalden {
    using EKalden::EKalden;
};
// A value outside the range its type allows (code point, date component).
class ERangeError : public EKalden {
    using EKalden::EKalden;
};
// A file that cannot be opened, read or written.
class EFileError : public EKalden {
    using EKalden::EKalden;
};
// Memory ran out, or a load would pass its memory budget. Bajtov: the size that could not be had
// (0 when unknown).
class ENedostatokPamate : public EKalden {
public:
    ENedostatokPamate(QString sprava, qint64 bajtov) : EKalden(std::move(sprava)), Bajtov(bajtov) {}
    qint64 Bajtov;
};
