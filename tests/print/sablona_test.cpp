// Reading a report template: a band that belongs to itself, directly or through other bands, is refused
// when the template is read (a detail band would be printed within itself without end).
#include "print/sablona.h"

#include "transfer/chyby.h"

#include <gtest/gtest.h>

namespace {

// Wraps the bands in a template named Skuska with the one data set Master, all on a single line,
// and returns the reading error's message, or an empty string when the template is accepted.
QString chybaSablony(const QString& iPasy)
{
    const QString xml =
        QStringLiteral("<zostava nazov=\"Skuska\"><data meno=\"Master\"/>") + iPasy + QStringLiteral("</zostava>");
    try {
        const TZostava z = CitajSablonu(xml.toUtf8());
        return {};
    } catch (const EKalden& e) {
        return e.Message();
    }
}

} // namespace

TEST(Sablona, PasKtoryPatriSamSebeJeOdmietnuty)
{
    // The master band md that every case except the last builds on.
    const QString hlavny = QStringLiteral("<pas druh=\"hlavne-data\" meno=\"md\" data=\"Master\" vyska=\"5\"/>");
    struct Pripad {
        const char* co;
        QString pasy;
        QString chyba;
    };
    // Owners match in any letter case (patri D1 names d1, B names b), and each template is one
    // line, hence riadok 1 in every message. A detail named md that points at md is refused
    // although the master has the same name, and a detail with neither name nor owner under an
    // unnamed master is refused too.
    const Pripad pripady[] = {
        {"a chain of details is fine",
         hlavny
             + QStringLiteral("<pas druh=\"detail-data\" meno=\"d1\" data=\"Master\" patri=\"md\"/>"
                              "<pas druh=\"detail-data\" meno=\"d2\" data=\"Master\" patri=\"D1\"/>"
                              "<pas druh=\"dcersky\" meno=\"c\" patri=\"d2\"/><pas druh=\"pata\" patri=\"md\"/>"),
         {}},
        {"directly", hlavny + QStringLiteral("<pas druh=\"detail-data\" meno=\"d\" data=\"Master\" patri=\"d\"/>"),
         QStringLiteral("Chybná šablóna zostavy (riadok 1): pás d patrí sám sebe")},
        {"through another band, names in other letter case",
         hlavny
             + QStringLiteral("<pas druh=\"detail-data\" meno=\"a\" data=\"Master\" patri=\"B\"/>"
                              "<pas druh=\"detail-data\" meno=\"b\" data=\"Master\" patri=\"A\"/>"),
         QStringLiteral("Chybná šablóna zostavy (riadok 1): pás a patrí sám sebe")},
        {"a child band", hlavny + QStringLiteral("<pas druh=\"dcersky\" meno=\"c\" patri=\"c\"/>"),
         QStringLiteral("Chybná šablóna zostavy (riadok 1): pás c patrí sám sebe")},
        {"its name taken by an earlier band too",
         hlavny + QStringLiteral("<pas druh=\"detail-data\" meno=\"md\" data=\"Master\" patri=\"md\"/>"),
         QStringLiteral("Chybná šablóna zostavy (riadok 1): pás md patrí sám sebe")},
        {"no name and no owner under a band without a name",
         QStringLiteral("<pas druh=\"hlavne-data\" data=\"Master\"/><pas druh=\"detail-data\" data=\"Master\"/>"),
         QStringLiteral("Chybná šablóna zostavy (riadok 1): pás bez mena patrí sám sebe")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        // An accepted template gives an empty string, which the first case expects.
        EXPECT_EQ(chybaSablony(p.pasy), p.chyba);
    }
}
