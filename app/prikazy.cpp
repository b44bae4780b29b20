#include "app/prikazy.h"

#include "app/export_prikazu.h"
#include "app/vystup.h"
#include "dokumenty/hladanie_v_dokumentoch.h"
#include "dokumenty/proces_nahladu.h"
#include "presentation/detail_zaznamu.h"
#include "presentation/hladanie_v_prenose.h"
#include "presentation/informacie.h"
#include "presentation/pohlady.h"
#include "presentation/popisy.h"
#include "presentation/subory_zaznamu.h"
#include "presentation/vazba_tabulky.h"
#include "store/bezpecny_zapis.h"
#include "store/prilohy.h"
#include "store/viewer_data.h"
#include "transfer/model_vypis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <limits>

namespace {

const QString NieJeVSubore = QStringLiteral("Záznam sa v súbore nenachádza (export ho neprenáša).");

int chyba(const QString& iSprava, int iStav = 2)
{
    Vypis(stderr, iSprava + u'\n');
    return iStav;
}

// Loads the file; a failure is reported as the window reports it and ends the command.
bool nacitaj(TViewerData& iData, const QString& iSubor, int& oStav)
{
    try {
        iData.Nacitaj(iSubor);
    } catch (const EKalden& e) {
        Vypis(stderr, TextChybyNacitania(e.Message()) + u'\n');
        oStav = 1;
        return false;
    }
    if (!iData.Upozornenia().isEmpty()) Vypis(stderr, TextUpozorneniNacitania(int(iData.Upozornenia().size())) + u'\n');
    oStav = 0;
    return true;
}

// A table by its database name, or the acts overview by "ukony".
int tabulka(const QString& iNazov)
{
    if (iNazov == QLatin1String("ukony")) return TabulkaUkonov;
    return TViewerData::IndexTabulky(iNazov);
}

QString neznamaTabulka(const QString& iNazov)
{
    return QStringLiteral("Tabuľka ") + iNazov + QStringLiteral(" nie je v modeli prenosu.");
}

// Printed, or with --export written as a file.
int vypisTabulku(const TVolby& iVolby, const QString& iTitulok, const QStringList& iHlavicka, const TMemTable& iTabulka,
                 const std::vector<int>& iPolia, const std::vector<int>& iSirky)
{
    if (!iVolby.Export.isEmpty()) return ExportujVystup(iVolby.Export, iTitulok, iHlavicka, iTabulka, iPolia, iSirky);
    VypisRiadok(iHlavicka);
    TRiadokVystupu riadok;
    for (int i = 0; i < iTabulka.RecordCount(); ++i) {
        const int r = iTabulka.RowAt(i);
        for (int p : iPolia) VypisPole(riadok, iTabulka.Field(p), r);
        riadok.Koniec();
    }
    return 0;
}

// A model table by name, checked before the file is read, or a message and status 2.
bool modelovaTabulka(const TVolby& iVolby, int& oTab, int& oStav)
{
    oTab = TViewerData::IndexTabulky(iVolby.Tabulka);
    if (oTab < 0) oStav = chyba(neznamaTabulka(iVolby.Tabulka));
    return oTab >= 0;
}

// The record must be in the file, or a message and status 2.
bool zaznamVSubore(const TViewerData& iData, int iTab, qint64 iJedin, int& oStav)
{
    if (iData.Najdi(iTab, iJedin)) return true;
    oStav = chyba(NieJeVSubore);
    return false;
}

// A name to try in iPriecinok: the name itself, or " (2)", " (3)", ... before its extension, within
// the file system's length.
QString volnaCesta(const QDir& iPriecinok, const QString& iNazov, int iPokus)
{
    return iPriecinok.filePath(NazovVLimite(iNazov, iPokus));
}

// A view field's width as its grid designs it; a field the grid does not show, or shows at its default,
// as wide as the all-data tab would show it.
int sirkaVPohlade(int iPohlad, const TField& iPole)
{
    for (const TStlpecPohladu& s : Pohlady[iPohlad]->Stlpce)
        if (iPole.FieldName() == QLatin1String(s.Pole) && s.Titulok && s.Sirka >= 0) return s.Sirka;
    return SirkaStlpca(iPole, false, false);
}

// The view as the grid shows it, every field included; the case is the one asked for or the window's
// first.
int vypisPohlad(TViewerData& data, const TVolby& iVolby)
{
    qint64 spis = 0;
    if (iVolby.Spis) {
        spis = *iVolby.Spis;
        if (!data.Najdi(TViewerData::IndexTabulky(QStringLiteral("SPISY")), spis))
            return chyba(QStringLiteral("Spis %1 sa v súbore nenachádza.").arg(spis));
    } else {
        // The window shows the first case of its case list.
        TMemTable spisy;
        NaplnPohlad(0, data, 0, spisy);
        if (spisy.RecordCount() > 0) spis = spisy.FieldByName(u"JEDIN").AsLargeIntAt(spisy.RowAt(0));
    }
    TMemTable pohlad;
    NaplnPohlad(iVolby.Pohlad, data, spis, pohlad);
    QStringList hlavicka;
    std::vector<int> polia, sirky;
    for (int i = 0; i < pohlad.FieldCount(); ++i) {
        hlavicka << pohlad.Field(i).FieldName();
        polia.push_back(i);
        sirky.push_back(sirkaVPohlade(iVolby.Pohlad, pohlad.Field(i)));
    }
    return vypisTabulku(iVolby, QString::fromLatin1(Pohlady[iVolby.Pohlad]->Zalozka).mid(2), hlavicka, pohlad, polia,
                        sirky);
}

} // namespace

int PrikazModel()
{
    QString text;
    QTextStream out(&text);
    VypisModel(out);
    out.flush();
    Vypis(stdout, text);
    return 0;
}

int PrikazInfo(const TVolby& iVolby)
{
    TViewerData data;
    int stav = 0;
    try {
        data.Nacitaj(iVolby.Subor);
    } catch (const EKalden& e) {
        Vypis(stderr, TextChybyNacitania(e.Message()) + u'\n');
        stav = 1;
    }
    // What was read is printed also after a failed load: it shows how far the file was readable.
    VypisRiadky(RiadkyInformacii(data));
    if (stav == 0 && !data.Upozornenia().isEmpty())
        Vypis(stderr, TextUpozorneniNacitania(int(data.Upozornenia().size())) + u'\n');
    return stav;
}

int PrikazPohlad(const TVolby& iVolby)
{
    TViewerData data;
    int stav;
    if (!nacitaj(data, iVolby.Subor, stav)) return stav;
    // A value that does not fit its view's field ends the view with the conversion's message.
    try {
        return vypisPohlad(data, iVolby);
    } catch (const EKalden& e) {
        return chyba(e.Message(), 1);
    }
}

int PrikazTabulka(const TVolby& iVolby)
{
    const int tab = tabulka(iVolby.Tabulka);
    if (tab == -1) return chyba(neznamaTabulka(iVolby.Tabulka));
    TViewerData data;
    int stav;
    if (!nacitaj(data, iVolby.Subor, stav)) return stav;
    TMemTable kopia;
    try {
        NaplnTabulku(data, tab, kopia, iVolby.KdeStlpec, iVolby.KdeJedin);
    } catch (const EKalden& e) {
        return chyba(e.Message());
    }
    QStringList hlavicka;
    std::vector<int> polia, sirky;
    for (const TStlpecTabulky& s : StlpceTabulky(data, kopia, tab)) {
        hlavicka << s.Titulok;
        polia.push_back(s.Pole);
        sirky.push_back(s.Sirka);
    }
    const QString titulok = tab == TabulkaUkonov ? QStringLiteral("Úkony") : PopisTabulky(tab);
    return vypisTabulku(iVolby, titulok, hlavicka, kopia, polia, sirky);
}

int PrikazDetail(const TVolby& iVolby)
{
    int stav, tab;
    if (!modelovaTabulka(iVolby, tab, stav)) return stav;
    TViewerData data;
    if (!nacitaj(data, iVolby.Subor, stav)) return stav;
    if (!zaznamVSubore(data, tab, iVolby.Jedin, stav)) return stav;
    TDetailZaznamu detail;
    detail.Prazdne = iVolby.Prazdne;
    detail.Zobraz(data, tab, iVolby.Jedin);
    TMemTable& polia = detail.Polia();
    const TField& polozka = polia.FieldByName(u"POLOZKA");
    const TField& hodnota = polia.FieldByName(u"HODNOTA");
    TRiadokVystupu riadok;
    for (int i = 0; i < polia.RecordCount(); ++i) {
        const int r = polia.RowAt(i);
        // The value whole, not cut as the grid shows it.
        riadok.Bunka(polozka.AsStringAt(r));
        riadok.BunkaUtf8(hodnota.AsUtf8At(r));
        riadok.Koniec();
    }
    Vypis(stdout, QStringLiteral("--\n"));
    TMemTable& suvisiace = detail.Suvisiace();
    std::vector<int> stlpce;
    for (const char* n : {"TABULKA", "VAZBA", "POCET"})
        stlpce.push_back(suvisiace.FieldByName(QString::fromLatin1(n)).Index());
    for (int i = 0; i < suvisiace.RecordCount(); ++i) {
        const int r = suvisiace.RowAt(i);
        QStringList bunky;
        for (int p : stlpce) bunky << suvisiace.Field(p).DisplayTextAt(r);
        VypisRiadok(bunky);
    }
    return 0;
}

int PrikazSubory(const TVolby& iVolby)
{
    int stav, tab;
    if (!modelovaTabulka(iVolby, tab, stav)) return stav;
    TViewerData data;
    if (!nacitaj(data, iVolby.Subor, stav)) return stav;
    if (!zaznamVSubore(data, tab, iVolby.Jedin, stav)) return stav;
    for (const TViewerSuborZaznamu& s : SuboryZaznamu(data, tab, iVolby.Jedin))
        VypisRiadok({s.Popis, s.Zaklad, NazovPrilohy(*s.Subor, s.Zaklad)});
    return 0;
}

int PrikazExtrahuj(const TVolby& iVolby)
{
    const QDir priecinok(iVolby.Priecinok);
    const QFileInfo cielovy(iVolby.Priecinok);
    if (!cielovy.exists()) return chyba(QStringLiteral("Priečinok %1 neexistuje.").arg(iVolby.Priecinok));
    if (!cielovy.isDir()) return chyba(QStringLiteral("%1 nie je priečinok.").arg(iVolby.Priecinok));
    int stav, tab;
    if (!modelovaTabulka(iVolby, tab, stav)) return stav;
    TViewerData data;
    if (!nacitaj(data, iVolby.Subor, stav)) return stav;
    if (!zaznamVSubore(data, tab, iVolby.Jedin, stav)) return stav;
    // Held for the whole command: a signal ends it only once the files written so far are removed.
    const TStrazPrerusenia straz;
    QStringList zapisane;
    // A failed extract leaves nothing: neither the file it failed on nor those written before it.
    auto zmazZapisane = [&zapisane] {
        for (const QString& cesta : zapisane) QFile::remove(cesta);
    };
    try {
        for (const TViewerSuborZaznamu& s : SuboryZaznamu(data, tab, iVolby.Jedin)) {
            QString nazov = NazovPrilohy(*s.Subor, s.Zaklad);
            // The name is one sanitised component already; a name of dots alone would name a folder.
            if (nazov.count(u'.') == nazov.size()) nazov.prepend(u'_');
            bool zapisany = false;
            // A name that is taken (a link that leads nowhere included) is passed over for the next.
            for (int pokus = 1; pokus <= 10000 && !zapisany; ++pokus) {
                const QString cesta = volnaCesta(priecinok, nazov, pokus);
                if (ZapisNovySubor(cesta, s.Subor->Data())) {
                    zapisane << cesta;
                    zapisany = true;
                }
            }
            if (!zapisany) throw EFileError(QStringLiteral("Pre súbor %1 sa nenašiel voľný názov.").arg(nazov));
        }
    } catch (const EKalden& e) {
        zmazZapisane();
        return chyba(e.Message(), 1);
    } catch (...) {
        zmazZapisane();
        throw;
    }
    for (const QString& cesta : zapisane) Vypis(stdout, QDir::toNativeSeparators(cesta) + u'\n');
    return 0;
}

int PrikazHladaj(const TVolby& iVolby)
{
    TViewerData data;
    int stav;
    if (!nacitaj(data, iVolby.Subor, stav)) return stav;
    // Every record found, not only those the window keeps.
    THladanieVPrenose hladanie(data, iVolby.Hladany, std::numeric_limits<int>::max());
    hladanie.Dokonci();
    for (const TVysledokHladania& v : hladanie.Vysledky())
        VypisRiadok({hladanie.Tabulka(v), QString::number(hladanie.Jedin(v)), hladanie.Stlpec(v), hladanie.Hodnota(v)});
    return 0;
}

int PrikazHladajVDokumentoch(const TVolby& iVolby)
{
    TViewerData data;
    int stav;
    if (!nacitaj(data, iVolby.Subor, stav)) return stav;
    TIndexDokumentov index(TIndexDokumentov::PredvolenyLimit);
    index.Spusti(data);
    THladanieVDokumentoch hladanie(index, iVolby.Hladany, std::numeric_limits<int>::max());
    hladanie.Dokonci();
    if (index.Zahodeny()) return chyba(QStringLiteral("Na prehľadanie dokumentov nestačí pamäť."), 1);
    for (const TZhodaDokumentu& z : hladanie.Vysledky())
        VypisRiadok({hladanie.Tabulka(z), QString::number(hladanie.Dokument(z).Jedin), hladanie.NazovSuboru(z),
                     hladanie.Strana(z), TextUkazky(hladanie.Ukazka(z))});
    // What could not be read was not searched: said, but not a failure of the command.
    for (int d = 0; d < index.PocetDokumentov(); ++d)
        if (index.Stav(d) == TIndexDokumentov::TStav::Chyba)
            Vypis(
                stderr,
                QStringLiteral("Súbor %1 sa nepodarilo prehľadať: %2\n").arg(index.Dokument(d).Nazov, index.Chyba(d)));
    return 0;
}

namespace {

// The record's iVolby.Poradie-th offered file as the worker gets it: its name for saving (which decides
// its kind) and its bytes.
bool suborZaznamu(const TVolby& iVolby, TViewerData& ioData, TPoziadavkaNahladu& oPoziadavka, int& oStav)
{
    int tab;
    if (!modelovaTabulka(iVolby, tab, oStav)) return false;
    if (!nacitaj(ioData, iVolby.Subor, oStav)) return false;
    if (!zaznamVSubore(ioData, tab, iVolby.Jedin, oStav)) return false;
    const TSuboryZaznamu subory = SuboryZaznamu(ioData, tab, iVolby.Jedin);
    if (iVolby.Poradie > int(subory.size())) {
        oStav =
            chyba(QStringLiteral("Záznam ponúka %1 súborov, nie súbor č. %2.").arg(subory.size()).arg(iVolby.Poradie));
        return false;
    }
    const TViewerSuborZaznamu& s = subory[std::size_t(iVolby.Poradie - 1)];
    oPoziadavka.Nazov = NazovPrilohy(*s.Subor, s.Zaklad);
    oPoziadavka.Data = s.Subor->Data();
    return true;
}

bool vykonaj(const TPoziadavkaNahladu& iPoziadavka, TOdpovedNahladu& oOdpoved)
{
    try {
        oOdpoved = VykonajNahlad(iPoziadavka);
        return true;
    } catch (const EKalden& e) {
        Vypis(stderr, QStringLiteral("Súbor sa nepodarilo zobraziť: ") + e.Message() + u'\n');
        return false;
    }
}

// The worker's answer iOperacia about the record's offered file; false with the exit status when there
// is none (the message written).
bool odpovedSuboru(const TVolby& iVolby, TPoziadavkaNahladu::TOperacia iOperacia, TOdpovedNahladu& oOdpoved, int& oStav)
{
    TViewerData data;
    TPoziadavkaNahladu p;
    if (!suborZaznamu(iVolby, data, p, oStav)) return false;
    p.Operacia = iOperacia;
    oStav = 1;
    return vykonaj(p, oOdpoved);
}

} // namespace

int PrikazText(const TVolby& iVolby)
{
    TOdpovedNahladu o;
    int stav;
    if (!odpovedSuboru(iVolby, TPoziadavkaNahladu::opText, o, stav)) return stav;
    // Lines as they are: a table row keeps its tabs, a paragraph its line breaks.
    for (const QString& r : o.Text) Vypis(stdout, r + u'\n');
    return 0;
}

int PrikazPodpisy(const TVolby& iVolby)
{
    TOdpovedNahladu o;
    int stav;
    if (!odpovedSuboru(iVolby, TPoziadavkaNahladu::opObsah, o, stav)) return stav;
    for (const TPodpis& s : o.Obsah.Podpisy)
        VypisRiadok({s.Podpisovatel, s.CasPodpisu.isValid() ? s.CasPodpisu.toString(Qt::ISODate) : QString(),
                     s.Kontrola, s.Vysledok});
    return 0;
}
