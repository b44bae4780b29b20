// The document index on its threads over a small transfer, the worker replaced by its own work in this
// process: what it keeps, a document whose worker dies, a stop, the memory bound and memory running out.
#include "dokumenty/hladanie_v_dokumentoch.h"
#include "dokumenty/index_dokumentov.h"
#include "tests/dokumenty/prenos_s_dokumentmi.h"
#include "tests/dokumenty/spustac_v_procese.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <thread>

namespace {

using TStav = TIndexDokumentov::TStav;
const QString Smrt = QStringLiteral("spracovanie zlyhalo alebo prekročilo svoje limity pamäte či času.");

// The hits as the command line prints them.
QStringList najdi(const TIndexDokumentov& iIndex, const QString& iText)
{
    THladanieVDokumentoch h(iIndex, iText, std::numeric_limits<int>::max());
    h.Dokonci();
    QStringList r;
    for (const TZhodaDokumentu& z : h.Vysledky())
        r << QStringList{h.Tabulka(z), QString::number(h.Dokument(z).Jedin), h.NazovSuboru(z), h.Strana(z),
                         TextUkazky(h.Ukazka(z))}
                 .join(u'\t');
    return r;
}

std::vector<TStav> stavy(const TIndexDokumentov& iIndex)
{
    std::vector<TStav> s;
    for (int d = 0; d < iIndex.PocetDokumentov(); ++d) s.push_back(iIndex.Stav(d));
    return s;
}

// A runner that keeps the thread count each request asks for, then answers it as the worker would.
class TSpustacSVlaknami : public TSpustacDavky {
public:
    TSpustacSVlaknami(std::mutex& ioZamok, std::vector<int>& ioVlakien) : FZamok(ioZamok), FVlakien(ioVlakien) {}
    QByteArray Spusti(const QByteArray& iVstup, const std::atomic<bool>&) override
    {
        const int vlakien = CitajPoziadavku(iVstup).Vlakien;
        {
            const std::lock_guard<std::mutex> z(FZamok);
            FVlakien.push_back(vlakien);
        }
        return VybavPoziadavku(iVstup);
    }

private:
    std::mutex& FZamok;
    std::vector<int>& FVlakien;
};

class IndexDokumentovVlak : public ::testing::Test {
protected:
    void SetUp() override { NacitajPrenosSDokumentmi(Data); }
    TViewerData Data;
};

} // namespace

TEST_F(IndexDokumentovVlak, NajdeStranuVnutornySuborAUkazku)
{
    TIndexDokumentov index;
    index.Spusti(Data, 2, TSpustacVProcese::Vyrobca());
    index.Cakaj();
    ASSERT_EQ(index.PocetDokumentov(), 4);
    EXPECT_EQ(index.Spracovanych(), 4);
    EXPECT_EQ(stavy(index), (std::vector{TStav::Ulozeny, TStav::Ulozeny, TStav::Ulozeny, TStav::Chyba}));
    EXPECT_EQ(index.Dokument(3).Nazov, QStringLiteral("zly.pdf"));
    EXPECT_EQ(index.Chyba(3), QStringLiteral("Súbor nie je čitateľný dokument PDF."));

    const struct {
        const char* Hladany;
        QStringList Riadky;
    } pripady[] = {
        // A PDF's page from 1; an inner file by its path; blanks and breaks of the text as one blank.
        {"zo mzdy",
         {QStringLiteral("DOKUMENTY\t2\trozhodnutie.pdf\t2\tZrazky »zo mzdy« povinneho: trovy 120,50 EUR"),
          QStringLiteral("DOKUMENTY\t3\ta.txt\t\tOznámenie o ZRÁŽKACH »zo mzdy« ďalší riadok")}},
        // Case and diacritics ignored, the snippet as the document writes it.
        {"zrazkach", {QStringLiteral("DOKUMENTY\t3\ta.txt\t\tOznámenie o »ZRÁŽKACH« zo mzdy ďalší riadok")}},
        {"MZDE", {QStringLiteral("DOKUMENTY\t3\tb/d.zip/e.txt\t\tvnorený text o »mzde«")}},
        // The snippet cut around the match in a long text.
        {"úhradu trov",
         {QStringLiteral(
             "DOKUMENTY\t4\tvyzva.txt\t\tVýzva na »úhradu trov« exekúcie. Riadok výplne bez ničoho zvlá…")}},
        {"  ", {}},
        {"nikde", {}},
    };
    for (const auto& p : pripady) {
        const QStringList r = najdi(index, QString::fromUtf8(p.Hladany));
        EXPECT_EQ(r, p.Riadky) << p.Hladany << "\n" << qPrintable(r.join(u'\n'));
    }
}

// A worker that dies on a document costs that document once; the others are read.
TEST_F(IndexDokumentovVlak, SmrtWorkeraOznaciJedenDokument)
{
    std::mutex zamok;
    std::map<QString, int> poziadavky;
    TIndexDokumentov index;
    index.Spusti(Data, 2, TSpustacVProcese::Vyrobca([&](const QString& iNazov, const std::atomic<bool>&) {
                     {
                         const std::lock_guard<std::mutex> z(zamok);
                         ++poziadavky[iNazov];
                     }
                     if (iNazov == QStringLiteral("balik.zip")) throw EDokument(Smrt);
                 }));
    index.Cakaj();
    EXPECT_EQ(stavy(index), (std::vector{TStav::Ulozeny, TStav::Chyba, TStav::Ulozeny, TStav::Chyba}));
    EXPECT_EQ(index.Chyba(1), Smrt);
    EXPECT_EQ(poziadavky[QStringLiteral("balik.zip")], 1);
    EXPECT_EQ(index.Spracovanych(), 4);
    EXPECT_EQ(najdi(index, QStringLiteral("zo mzdy")).size(), 1);
}

// A new load stops the readers at once, in the middle of their documents; the next load indexes anew.
TEST_F(IndexDokumentovVlak, NoveNacitanieZastaviIndexovanie)
{
    std::atomic<int> zacate{0};
    TIndexDokumentov index;
    index.Spusti(Data, 2, TSpustacVProcese::Vyrobca([&](const QString&, const std::atomic<bool>& iStop) {
                     ++zacate;
                     // A document that would never end but for the stop.
                     while (!iStop) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                     throw EDokument(QStringLiteral("spracovanie bolo zastavené."));
                 }));
    while (zacate < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    index.Vycisti();
    EXPECT_FALSE(index.Bezi());
    EXPECT_EQ(index.PocetDokumentov(), -1);
    EXPECT_EQ(index.Spracovanych(), 0);

    index.Spusti(Data, 2, TSpustacVProcese::Vyrobca());
    index.Cakaj();
    EXPECT_EQ(index.Spracovanych(), 4);
    EXPECT_EQ(najdi(index, QStringLiteral("zo mzdy")).size(), 2);
    // Stopping keeps what was indexed.
    index.Zastav();
    EXPECT_EQ(najdi(index, QStringLiteral("zo mzdy")).size(), 2);
}

// Past the limit a document is not kept and a search reads it again: the hits stay the same.
TEST_F(IndexDokumentovVlak, ZaLimitomCitaHladanieZnova)
{
    TIndexDokumentov bezLimitu;
    bezLimitu.Spusti(Data, 1, TSpustacVProcese::Vyrobca());
    bezLimitu.Cakaj();
    const struct {
        std::size_t Limit;
        std::vector<TStav> Stavy;
    } pripady[] = {
        // One thread reads in order: the PDF and the ZIP fit, the long text does not.
        {2000, {TStav::Ulozeny, TStav::Ulozeny, TStav::NaPoziadanie, TStav::Chyba}},
        {0, {TStav::NaPoziadanie, TStav::NaPoziadanie, TStav::NaPoziadanie, TStav::Chyba}},
    };
    for (const auto& p : pripady) {
        TIndexDokumentov index(p.Limit);
        index.Spusti(Data, 1, TSpustacVProcese::Vyrobca());
        index.Cakaj();
        EXPECT_EQ(stavy(index), p.Stavy) << p.Limit;
        EXPECT_LE(index.Bajty(), p.Limit);
        for (const char* t : {"zo mzdy", "úhradu trov", "exekuc", "mzde"})
            EXPECT_EQ(najdi(index, QString::fromUtf8(t)), najdi(bezLimitu, QString::fromUtf8(t))) << t << p.Limit;
    }
}

// Memory that runs out while indexing drops the index, not the store; the next load indexes again.
TEST_F(IndexDokumentovVlak, NedostatokPamateZahodiIndex)
{
    TIndexDokumentov index;
    index.Spusti(Data, 1, TSpustacVProcese::Vyrobca([](const QString& iNazov, const std::atomic<bool>&) {
                     if (iNazov == QStringLiteral("vyzva.txt")) throw std::bad_alloc();
                 }));
    index.Cakaj();
    EXPECT_TRUE(index.Zahodeny());
    EXPECT_EQ(index.Bajty(), 0u);
    EXPECT_EQ(index.PocetCasti(), 0u);
    EXPECT_EQ(najdi(index, QStringLiteral("zo mzdy")), QStringList());
    EXPECT_EQ(Data.Tabulka(TViewerData::IndexTabulky(QStringLiteral("DOKUMENTY"))).PhysicalCount(), 4);

    index.Spusti(Data, 1, TSpustacVProcese::Vyrobca());
    index.Cakaj();
    EXPECT_FALSE(index.Zahodeny());
    EXPECT_EQ(najdi(index, QStringLiteral("zo mzdy")).size(), 2);
}

// The index already reads on all cores but the window's: neither its reading nor a search reading a
// document again asks the worker for more than one thread.
TEST_F(IndexDokumentovVlak, PoziadavkyChcuJednoVlakno)
{
    std::mutex zamok;
    std::vector<int> vlakien;
    TIndexDokumentov index(0);
    index.Spusti(Data, 2, [&] { return std::make_unique<TSpustacSVlaknami>(zamok, vlakien); });
    index.Cakaj();
    EXPECT_EQ(vlakien, std::vector<int>(4, 1));
    EXPECT_EQ(najdi(index, QStringLiteral("zo mzdy")).size(), 2);
    EXPECT_GT(vlakien.size(), 4u);
    EXPECT_EQ(std::count(vlakien.begin(), vlakien.end(), 1), std::ptrdiff_t(vlakien.size()));
}

TEST(IndexDokumentov, TextPriebehu)
{
    EXPECT_EQ(TextPriebehuIndexu(412, 2047), QStringLiteral("Indexujem dokumenty: 412 z 2 047"));
    EXPECT_EQ(TextPriebehuIndexu(0, 1234567), QStringLiteral("Indexujem dokumenty: 0 z 1 234 567"));
}
