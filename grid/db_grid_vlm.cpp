// The sorting grid: its defaults, its context menu and the operations on its columns and rows.
#include "grid/db_grid_vlm.h"
#include "grid/oznam.h"
#include "grid/show_grid_data_source.h"
#include "presentation/filter_riadkov.h"
#include "transfer/chyby.h"

#include <QContextMenuEvent>
#include <QWheelEvent>

const QPixmap* SortAscendingBitmap = nullptr;
const QPixmap* SortDescendingBitmap = nullptr;

namespace {
// Two names match when they are equal after trimming outer spaces, ignoring case, so a column
// named " Nazov" matches the field "nazov".
bool rovnakyStlpec(const TVLMColumn& c, const QString& iFieldName)
{
    return c.FieldName().trimmed().compare(iFieldName.trimmed(), Qt::CaseInsensitive) == 0;
}
} // namespace

// Compared with the base defaults, these options drop dgEditing, dgTitleClick and dgTitleHotTrack
// and add dgRowSelect, so whole rows are selected. Rows are marked by the key field "jedin", and
// the grid is read-only.
TDbGridVLM::TDbGridVLM(QWidget* parent) : TDbGridMorva(parent)
{
    SetCheckedColor(farby::clYellow);
    SetKeyField(QStringLiteral("jedin"));
    SetCheckEnabled(true);
    ClickTitleEnabled = true;
    SetOptions(TGridOption::dgTitles | TGridOption::dgIndicator | TGridOption::dgColumnResize | TGridOption::dgColLines
               | TGridOption::dgRowLines | TGridOption::dgTabs | TGridOption::dgRowSelect | TGridOption::dgConfirmDelete
               | TGridOption::dgCancelOnExit);
    SetReadOnly(true);
    vytvorMiestnuPonuku();
}

TDbGridVLM::~TDbGridVLM() = default;

TViewerFilter& TDbGridVLM::RowFilter()
{
    // The filter is made on first use and owned by the grid. Until then, ExistingRowFilter returns
    // nullptr.
    if (!FRowFilter) FRowFilter = std::make_unique<TViewerFilter>();
    return *FRowFilter;
}

void TDbGridVLM::SetTitle(const QString& v)
{
    if (v == FTitle) return;
    FTitle = v;
    // The title becomes the hint only while no non-blank hint is set. After the first title fills
    // it, later titles leave it as it is.
    if (toolTip().trimmed().isEmpty()) setToolTip(v);
}

void TDbGridVLM::SetOznacNaCerveno(bool v)
{
    FOznacNaCerveno = v;
    repaintGrid();
}

int TDbGridVLM::ActiveTitleIndex() const
{
    // Reading the index also repairs it. With 3 columns and an active index of 5, it is set back
    // to 1 and then read again, which needs const_cast because the getter is const.
    if (TDbGridMorva::ActiveTitleIndex() > FColumns.Count()) const_cast<TDbGridVLM*>(this)->SetActiveTitleIndex(1);
    return TDbGridMorva::ActiveTitleIndex();
}

// Entries in the order users know them.
void TDbGridVLM::vytvorMiestnuPonuku()
{
    FPonuka = std::make_unique<QMenu>();
    struct TPolozka {
        const char* text;
        QKeySequence skratka;
        void (TDbGridVLM::*prikaz)();
    };
    // An entry with the text "-" becomes a separator instead of an action.
    const TPolozka polozky[] = {
        {"Kopírovať riadok do schránky", QKeySequence(Qt::CTRL | Qt::Key_C), &TDbGridVLM::CopyRowToClipboard},
        {"Kopírovať aktívny stĺpec do schránky", {}, &TDbGridVLM::CopyColumnToClipboard},
        {"Kopírovať celý grid do schránky", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
         &TDbGridVLM::CopyGridToClipboard},
        {"-", {}, nullptr},
        {"Uloženie pozícií stĺpcov gridu", {}, &TDbGridVLM::SaveColumnsPosition},
        {"Obnovenie pozícií stĺpcov gridu", {}, &TDbGridVLM::LoadColumnsPosition},
        {"Vymazanie uložených pozícií stĺpcov gridu", {}, &TDbGridVLM::DeleteColumnsPosition},
        {"-", {}, nullptr},
        {"Zobrazenie obsahu dátového zdroja", {}, &TDbGridVLM::ShowDataSourceGrid},
        {"Exportovať do súboru", {}, &TDbGridVLM::ExportGrid},
        {"-", {}, nullptr},
        {"Zarovnanie šírok stĺpcov gridu", {}, &TDbGridVLM::AlignColumnsToGridWidth},
        {"-", {}, nullptr},
        {"Zobrazenie SQL zobrazovaných údajov", {}, &TDbGridVLM::ShowQueryText},
    };
    for (std::size_t i = 0; i < std::size(polozky); ++i) {
        const TPolozka& p = polozky[i];
        const QString text = QString::fromUtf8(p.text);
        if (text == QLatin1String("-")) {
            FPonuka->addSeparator();
            continue;
        }
        QAction* a = FPonuka->addAction(text);
        // Each action reaches its member through vykonajPrikaz, so an EKalden thrown by a command
        // becomes a message rather than leaving the slot.
        connect(a, &QAction::triggered, this, [this, f = p.prikaz] { vykonajPrikaz(f); });
        // Only entries with a shortcut are also added to the grid. This lets Ctrl+C and
        // Ctrl+Shift+C work while the grid or a child has focus, with the menu closed.
        if (!p.skratka.isEmpty()) {
            a->setShortcut(p.skratka);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
    }
}

// A command that fails (a column naming a field the table lacks) says why; the grid goes on working.
void TDbGridVLM::vykonajPrikaz(void (TDbGridVLM::*iPrikaz)())
{
    // Only EKalden is caught; any other exception passes on to the caller.
    try {
        (this->*iPrikaz)();
    } catch (const EKalden& e) {
        ZobrazSpravu(this, TDruhSpravy::Chyba, e.Message());
    }
}

// The grids only ever show memory tables, which have no query text.
void TDbGridVLM::ShowQueryText()
{}

void TDbGridVLM::contextMenuEvent(QContextMenuEvent* e)
{
    // exec blocks until the menu closes. Accepting the event keeps it from reaching the parent
    // widget.
    FPonuka->exec(e->globalPos());
    e->accept();
}

void TDbGridVLM::ShowDataSourceGrid()
{
    ShowGridDataSource(FTabulka, this);
}

int TDbGridVLM::GetColumnIndex(const QString& iFieldName) const
{
    // Matching ignores case but, unlike rovnakyStlpec, does not trim spaces. The first matching
    // data column wins, and -1 means none.
    for (int i = 0; i < FColumns.Count(); ++i)
        if (FColumns[i].FieldName().compare(iFieldName, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void TDbGridVLM::SetColumnVisible(const QString& iFieldName, bool iValue)
{
    FColumns.BeginUpdate();
    // Every column naming the field is changed, not only the first.
    for (int i = 0; i < FColumns.Count(); ++i)
        if (rovnakyStlpec(FColumns[i], iFieldName)) FColumns[i].SetVisible(iValue);
    FColumns.EndUpdate();
}

void TDbGridVLM::ChangeTitleCaption(const QString& iFieldName, const QString& iNewCaption)
{
    bool najdeny = false;
    FColumns.BeginUpdate();
    for (int i = 0; i < FColumns.Count(); ++i) {
        if (!rovnakyStlpec(FColumns[i], iFieldName)) continue;
        FColumns[i].SetTitleCaption(iNewCaption);
        najdeny = true;
    }
    FColumns.EndUpdate();
    // A missing column raises a notice, not an exception, so the caller goes on.
    if (!najdeny)
        ZobrazOznam(this, QStringLiteral("Column \"%1\" not found. Unable to change Title.Caption.").arg(iFieldName));
}

// This must be paired with RestoreBookmarkPosition, which re-enables controls. Until then the
// table stands on its first row with controls disabled.
void TDbGridVLM::SaveBookmarkPosition()
{
    if (!FTabulka) return;
    FUlozenaZalozka = FTabulka->GetBookmark();
    FTabulka->DisableControls();
    FTabulka->First();
}

void TDbGridVLM::RestoreBookmarkPosition()
{
    if (!FTabulka) return;
    // A position of -1 means nothing was saved, so the cursor stays where the walk left it.
    if (FUlozenaZalozka >= 0) FTabulka->GotoBookmark(FUlozenaZalozka);
    FUlozenaZalozka = -1;
    FTabulka->EnableControls();
}

// The table knows how many rows its current order holds; no walk is needed to count them.
int TDbGridVLM::RowCount()
{
    // A missing or closed table counts as 0 rows.
    if (!FTabulka || !FTabulka->Active()) return 0;
    return FTabulka->RecordCount();
}

void TDbGridVLM::wheelEvent(QWheelEvent* e)
{
    // With no current record, the ignored wheel event goes on to the parent widget instead of
    // scrolling the grid.
    if (!HasCurrentRecord()) {
        e->ignore();
        return;
    }
    TDbGridMorva::wheelEvent(e);
}

void TDbGridVLM::showEvent(QShowEvent* e)
{
    TDbGridMorva::showEvent(e);
    // The saved column order is loaded only on the first show. Width alignment runs on every show
    // and resize where zarovnavatSamo allows it.
    if (!FRozlozenieObnovene) {
        FRozlozenieObnovene = true;
        LoadColumnsPosition();
    }
    if (zarovnavatSamo()) AlignColumnsToGridWidth();
}

void TDbGridVLM::resizeEvent(QResizeEvent* e)
{
    TDbGridMorva::resizeEvent(e);
    if (zarovnavatSamo()) AlignColumnsToGridWidth();
}
