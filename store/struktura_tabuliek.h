#pragma once
// How the store's tables are laid out: the fields of a model table's memory table, the acts table and
// the related-case table, and the display settings every store table gets.
#include "dataset/mem_table.h"
#include "transfer/prenos_model.h"
#include <memory>
#include <string_view>

// One field of the acts or the related-case table and the child element that fills it (empty: not
// from an element).
struct TPoleTabulky {
    const char* Pole;
    TFieldType Typ;
    int Velkost;
    std::string_view Element;
};
extern const TPoleTabulky PolaUkonov[20];     // children of "Ukon"
extern const TPoleTabulky PolaSuvisiacich[6]; // children of "SuvisiaciSpis"

TFieldType TypPola(const TPrenosStlpec& iStlpec);
int VelkostPola(const TPrenosStlpec& iStlpec);

std::unique_ptr<TMemTable> VytvorTabulkuModelu(int iTab);
std::unique_ptr<TMemTable> VytvorTabulkuUkonov();
std::unique_ptr<TMemTable> VytvorTabulkuSuvisiacich();

// Display formats by field type: Booleans "Áno;Nie", doubles ",0.00", dates "dd.mm.yyyy", times
// "hh:nn:ss", date-times "dd.mm.yyyy hh:nn:ss"; memos show their full text.
void NastavZobrazenie(TMemTable& iTabulka);
