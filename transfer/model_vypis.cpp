/*
 * Writes the compiled-in model as tab-separated text. Tables go in index order, each as a "T" line
 * followed by one "C" line per column of it, and flags print as 0 or 1.
 */
#include "transfer/model_vypis.h"
#include "transfer/prenos_model.h"

namespace {

int bit(bool b)
{
    return b ? 1 : 0;
}

void vypisTabulku(QTextStream& out, int t)
{
    const TPrenosTabulka& tab = PrenosTabulky[t];
    out << "T\t" << t << '\t' << tab.Tabulka << '\t' << tab.Element << '\t' << NazovSkupiny(tab.Skupina) << '\t'
        << tab.Nadradena << '\t' << tab.StlpecNadradenej << '\t' << tab.PrvyStlpec << '\t' << tab.PocetStlpcov << '\t'
        << tab.StlpecZbalenia << '\t' << bit(tab.MaSubory) << '\n';
}

void vypisStlpec(QTextStream& out, int s)
{
    const TPrenosStlpec& st = PrenosStlpce[s];
    out << "C\t" << s << '\t' << st.Stlpec << '\t' << st.Element << '\t' << NazovTypu(st.Typ) << '\t' << int(st.Skala)
        << '\t' << st.Dlzka << '\t' << st.Odkaz << '\t' << bit(st.Zbalene) << '\t' << bit(st.Povinny) << '\n';
}

} // namespace

void VypisModel(QTextStream& out)
{
    for (int t = 0; t < PocetPrenosTabuliek; ++t) {
        vypisTabulku(out, t);
        const TPrenosTabulka& tab = PrenosTabulky[t];
        // A table's columns are the contiguous block of PrenosStlpce starting at PrvyStlpec, so a
        // table with PocetStlpcov 0 gets only its "T" line.
        for (int s = tab.PrvyStlpec; s < tab.PrvyStlpec + tab.PocetStlpcov; ++s) vypisStlpec(out, s);
    }
}
