#include "grid/db_grid_exports.h"

#include "grid/db_grid_vlm.h"
#include "grid/oznam.h"
#include "grid/progress_bar.h"
#include "transfer/chyby.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

const char* const TextPriebehuExportu = "Exportujem záznamy, čakajte prosím...";

namespace {

// The pipe-separated filter's pairs as Qt's dialog takes them. Qt reads the patterns from the last
// brackets of an entry, separated by blanks ("*.htm;*.html" would be one pattern that no file matches),
// and with HideNameFilterDetails shows the entry without them: "HTML (*.htm;*.html) (*.htm *.html)"
// shows the caption as written and lists both kinds of files.
QStringList filtreQt(const QString& iFilter)
{
    const QStringList casti = iFilter.split(u'|');
    QStringList filtre;
    for (qsizetype i = 0; i + 1 < casti.size(); i += 2) {
        QString vzory = casti[i + 1];
        vzory.replace(u';', u' ');
        filtre << casti[i] + QStringLiteral(" (") + vzory.simplified() + u')';
    }
    return filtre;
}

// 1-based index of a type as the dialog names it (its caption or its whole entry); 0 for none.
int indexTypu(const QFileDialog& iDialog, const QString& iTyp)
{
    const QStringList filtre = iDialog.nameFilters();
    for (qsizetype i = 0; i < filtre.size(); ++i)
        if (filtre[i] == iTyp || filtre[i].startsWith(iTyp + QStringLiteral(" ("))) return int(i) + 1;
    return 0;
}

std::optional<TVolbaUlozenia> dialogQt(QWidget* iVlastnik, const TNastaveniaUlozenia& n)
{
    QFileDialog d(iVlastnik);
    PripravDialogExportu(d, n);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return TVolbaUlozenia{d.selectedFiles().first(), TypVDialogu(d)};
}

bool otvorQt(const QString& iCesta)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(iCesta));
}

class TPriebehProgressBar : public TPriebehOkna {
public:
    TPriebehProgressBar()
    {
        // Input to the other windows waits while the export lets events run: a sort or a case switch
        // would otherwise change the table under it.
        FOkno.setWindowModality(Qt::ApplicationModal);
    }
    void SetCaption(const QString& iText) override { FOkno.setWindowTitle(iText); }
    void SetMin(int iMin) override { FOkno.SetMin(iMin); }
    void SetMax(int iMax) override { FOkno.SetMax(iMax); }
    void SetPosition(int iPos) override { FOkno.SetPosition(iPos); }
    void Hide() override { FOkno.hide(); }

private:
    TfrmProgressBar FOkno;
};

TDialogUlozenia& dialog()
{
    static TDialogUlozenia d = dialogQt;
    return d;
}

TOtvaracExportu& otvarac()
{
    static TOtvaracExportu o = otvorQt;
    return o;
}

TTvorbaPriebehu& priebeh()
{
    static TTvorbaPriebehu p = [] { return std::make_unique<TPriebehProgressBar>(); };
    return p;
}

template <class F> F vymen(F& ioAktualny, F iNovy, F iPredvoleny)
{
    F predosly = std::move(ioAktualny);
    ioAktualny = iNovy ? std::move(iNovy) : std::move(iPredvoleny);
    return predosly;
}

} // namespace

TDialogUlozenia NastavDialogUlozenia(TDialogUlozenia iNovy)
{
    return vymen(dialog(), std::move(iNovy), TDialogUlozenia(dialogQt));
}
TOtvaracExportu NastavOtvaracExportu(TOtvaracExportu iNovy)
{
    return vymen(otvarac(), std::move(iNovy), TOtvaracExportu(otvorQt));
}
TTvorbaPriebehu NastavPriebehExportu(TTvorbaPriebehu iNovy)
{
    return vymen(priebeh(), std::move(iNovy), TTvorbaPriebehu([] {
                     return std::unique_ptr<TPriebehOkna>(std::make_unique<TPriebehProgressBar>());
                 }));
}

void PripravDialogExportu(QFileDialog& d, const TNastaveniaUlozenia& n)
{
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog: the name box follows a change of type the same way on every desktop.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setOption(QFileDialog::HideNameFilterDetails);
    d.setDefaultSuffix(n.PredvolenaPripona);
    const QStringList filtre = filtreQt(n.Filter);
    d.setNameFilters(filtre);
    d.selectNameFilter(filtre.value(n.PociatocnyFilter - 1));
    d.selectFile(n.Nazov);
    QObject::connect(&d, &QFileDialog::filterSelected, &d, [&d](const QString& iFilter) {
        const int index = indexTypu(d, iFilter);
        if (index < 1 || index > 5) return;
        const QStringList vybrane = d.selectedFiles();
        // A folder is selected while the name box is empty: then there is no name to change.
        if (vybrane.isEmpty() || QFileInfo(vybrane.first()).isDir()) return;
        const QString novy = NazovPoZmeneTypu(QFileInfo(vybrane.first()).fileName(), index);
        if (!novy.isEmpty()) d.selectFile(novy);
        d.setDefaultSuffix(QString::fromLatin1(FormatyExportu[index - 1].Pripona));
    });
}

int TypVDialogu(const QFileDialog& iDialog)
{
    return indexTypu(iDialog, iDialog.selectedNameFilter());
}

QString NavrhovanyNazovExportu(const QDateTime& iCas)
{
    return iCas.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral(" - Export.xlsx");
}

QString FilterExportu()
{
    QStringList casti;
    for (const TPopisFormatu& f : FormatyExportu) casti << QString::fromUtf8(f.Filter);
    return casti.join(u'|');
}

QString NazovPoZmeneTypu(const QString& iNazov, int iFilter)
{
    if (iNazov.isEmpty() || iFilter < 1 || iFilter > 5) return iNazov;
    const QString nazov = QFileInfo(iNazov).fileName();
    if (nazov.isEmpty()) return iNazov;
    const qsizetype bodka = nazov.lastIndexOf(u'.');
    const QString zaklad = bodka > 0 ? nazov.left(bodka) : nazov;
    return zaklad + u'.' + QLatin1String(FormatyExportu[iFilter - 1].Pripona);
}

TExportZdroj ZdrojGridu(TDbGridVLM& iGrid)
{
    TExportZdroj z;
    z.Tabulka = iGrid.DataSource();
    z.Titulok = iGrid.Title().isEmpty() ? iGrid.TitulokExportu : iGrid.Title();
    const TVLMColumns& stlpce = iGrid.Columns();
    for (int i = 0; i < stlpce.Count(); ++i) {
        const TVLMColumn& c = stlpce[i];
        if (!c.Visible()) continue;
        const TField* pole = iGrid.ColumnField(i);
        z.Stlpce.push_back({pole ? pole->Index() : -1, c.Title().Caption, iGrid.ColumnWidth(i)});
    }
    return z;
}

QString TextChybyExportu(const QString& iSprava)
{
    return QStringLiteral("Export sa nepodaril:\n\n") + iSprava;
}

TDBGridExports::TDBGridExports(TDbGridVLM* iGrid) : FGrid(iGrid)
{
    FNastavenia.PredvolenaPripona = QStringLiteral("xlsx");
    FNastavenia.Nazov = NavrhovanyNazovExportu(QDateTime::currentDateTime());
    FNastavenia.Filter = FilterExportu();
    FNastavenia.PociatocnyFilter = 2;
    FProgress = priebeh()();
    FProgress->SetCaption(QString::fromUtf8(TextPriebehuExportu));
}

TDBGridExports::~TDBGridExports() = default;

bool TDBGridExports::Execute()
{
    const std::optional<TVolbaUlozenia> volba = dialog()(FGrid, FNastavenia);
    if (!volba) return false;
    if (volba->Filter < 1 || volba->Filter > 5 || !FGrid->DataSource()) return true; // nothing to write
    const TExportZdroj zdroj = ZdrojGridu(*FGrid);
    const TPriebehExportu hlasenie = [this](int iMin, int iMax, int iPozicia, const QString&, bool& ioPokracovat) {
        FProgress->SetMin(iMin);
        FProgress->SetMax(iMax);
        FProgress->SetPosition(iPozicia);
        if (!ioPokracovat || iPozicia >= iMax) FProgress->Hide();
    };
    bool zapisane = false;
    try {
        zapisane = Exportuj(zdroj, FormatyExportu[volba->Filter - 1].Format, volba->Cesta, hlasenie,
                            QString::fromUtf8(TextPriebehuExportu));
    } catch (...) {
        FProgress->Hide();
        throw;
    }
    FProgress->Hide();
    if (zapisane) otvarac()(volba->Cesta);
    return true;
}

void TDbGridVLM::ExportGrid()
{
    // A menu command: the failure is shown here, it never leaves the slot.
    try {
        TDBGridExports e(this);
        e.Execute();
    } catch (const EKalden& e) {
        ZobrazSpravu(this, TDruhSpravy::Chyba, TextChybyExportu(e.Message()));
    } catch (const std::exception& e) {
        ZobrazSpravu(this, TDruhSpravy::Chyba, TextChybyExportu(QString::fromLocal8Bit(e.what())));
    }
}
