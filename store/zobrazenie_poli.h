#pragma once
// Display texts of store fields in grids: an embedded file shows its text or its name and size, a
// reference the description of the record it names, a long text one line cut at 250 characters.
// The handlers read the store they are bound to; it must outlive the fields that carry them.
#include "dataset/mem_table.h"

class TViewerData;

// Carriage-return-plus-line-feed, then line feed, then carriage return each become one space.
QString TextNaJedenRiadok(const QString& iText);

// The handlers themselves, for one cell (Sender, physical row, DisplayText).
QString TextSuboru(const TViewerData& iData, const TField& Sender, int iRiadok, bool DisplayText);
QString TextOdkazu(const TViewerData& iData, const TField& Sender, int iRiadok, bool DisplayText);
QString TextMemo(const TField& Sender, int iRiadok, bool DisplayText);
// TextOdkazu with the referenced model table given (iOdkaz, -1 for none) instead of read from the tag.
QString TextOdkazu(const TViewerData& iData, int iOdkaz, const TField& Sender, int iRiadok, bool DisplayText);

// The same as get-text handlers of memory-table fields. TextOdkazu reads the referenced model table
// from the field's tag (table index + 1; 0 means no reference).
TGetTextHandler TextSuboruHandler(const TViewerData& iData);
TGetTextHandler TextOdkazuHandler(const TViewerData& iData);
TGetTextHandler TextMemoHandler();

enum class TDruhZobrazenia { Bezne, Subor, Memo, Odkaz };

// What a field of a grid over a store table gets.
struct TZobrazeniePola {
    TDruhZobrazenia Druh = TDruhZobrazenia::Bezne;
    bool JeSubor = false; // the field is a binary (embedded file) column of the table
    int Odkaz = -1;       // model table the field refers to, -1 for none
    int Tag = 0;          // tag the field gets: Odkaz + 1 when it displays as a reference
    bool ZarovnatVlavo = false;
};

// The binding rule, first that applies: a binary column shows its file; a memo its one-line text; a
// field that refers to a table (OdkazStlpca) that record's description, aligned left. iTab is the
// model table (0 to 220), -2 for the acts overview, any other negative value for no model table.
TZobrazeniePola ZobrazeniePola(int iTab, const TField& iField);
// Decides as above and installs the handler and tag on the field; other fields are left as they are.
TZobrazeniePola PripojZobrazenie(const TViewerData& iData, TField& iField, int iTab);
