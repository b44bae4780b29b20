// Electronic messages of a case: the e-government mailbox and e-mail, received and sent, and SMS.
#include "presentation/pohlady_stavitelia.h"

#include "transfer/utf8.h"

#include <QHash>

namespace kalden::pohlady {

namespace {

// The value's text in UTF-8 with ASCII letters lower-cased: mailbox addresses match ignoring the case
// of ASCII letters only.
QByteArray klucAdresy(const THodnota& iAdresa)
{
    // The key is built in b and only ASCII capitals are changed, so keys from text columns and
    // from other values compare alike.
    QByteArray b;
    // A text column is copied as its stored UTF-8 bytes without going through QString. Any other
    // value, or one with no field, is converted from its text.
    if (iAdresa.Pole && iAdresa.Pole->IsTextType()) {
        const std::string_view t = iAdresa.Pole->AsUtf8At(iAdresa.Riadok);
        b = QByteArray(t.data(), qsizetype(t.size()));
    } else {
        b = iAdresa.Text().toUtf8();
    }
    for (char& c : b)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return b;
}

// The mailbox name of an address: NAZOV_UPLNY of the first described mailbox with that address.
class TSchranky {
public:
    // Builds, once per fill, a map from each address key to the row of its mailbox in
    // ARDACO_EDESK_INFO, so each sender is then found by one hash lookup.
    explicit TSchranky(const TViewerData& iData) : FSchranky(iData, "ARDACO_EDESK_INFO")
    {
        FNazov = FSchranky.Pole("NAZOV_UPLNY");
        const TField* adresa = FSchranky.Pole("GENERAL_DATA_URI");
        // Without the address column the map stays empty, and every lookup returns Null.
        if (!adresa) return;
        for (int r = 0; r < FSchranky.Tabulka().PhysicalCount(); ++r) {
            if (adresa->IsNullAt(r)) continue;
            const QByteArray kluc = klucAdresy({adresa, r});
            if (!FPodlaAdresy.contains(kluc)) FPodlaAdresy.insert(kluc, r);
        }
    }
    // A Null address and an address with no mailbox both give Null; otherwise the result is
    // NAZOV_UPLNY of the mapped row.
    THodnota operator()(const THodnota& iAdresa) const
    {
        if (iAdresa.JeNull()) return {};
        const auto it = FPodlaAdresy.constFind(klucAdresy(iAdresa));
        return it == FPodlaAdresy.cend() ? THodnota() : FSchranky.Hodnota(FNazov, *it);
    }

private:
    TZdroj FSchranky;
    // NAZOV_UPLNY, read at the mapped row on each lookup.
    const TField* FNazov;
    // Lower-cased address key to the first row holding it.
    QHash<QByteArray, int> FPodlaAdresy;
};

} // namespace

namespace {

// The fields of view 5, in the order of each row's cells.
constexpr TStlpecPohladu StlpceUpvsPrijatych[] = {
    {"CREATED", 'T', "Prijaté do ÚPVS", 105, TZarovnanie::Stred},
    {"RECEIVED", 'T', "Prijaté do programu", 105, TZarovnanie::Stred},
    {"SENDER", 'S', "Odosielateľ", 200, TZarovnanie::Pola, true},
    {"MESSAGE_SUBJECT", 'S', "Predmet správy", 200, TZarovnanie::Pola, true},
    {"SENDER_REFERENCE", 'S', "Značka odosielateľa", 100, TZarovnanie::Pola, true},
    {"RECIPIENT_REFERENCE", 'S', "Značka príjemcu", 100, TZarovnanie::Pola, true},
    {"ZMENA", 'T', "Zmena", 105, TZarovnanie::Stred},
};

// Lists the received e-government messages of the case through the link table
// ARDACO_MESSAGES_SPISY. Each row is keyed by the message id m, not by the link's id, and opens
// that message.
void naplnUpvsPrijatych(TPlnenie& p)
{
    const TZdroj linky(p.Data, "ARDACO_MESSAGES_SPISY"), spravy(p.Data, "ARDACO_MESSAGES");
    const TSchranky schranky(p.Data);
    const TKody typy("upvs_message_type");
    const TField* linkSprava = linky.Pole("ARDACO_MESSAGES");
    const TField* vytvorena = spravy.Pole("CREATED");
    const TField* prijata = spravy.Pole("RECEIVED");
    const TField* odosielatel = spravy.Pole("SENDER_ID");
    const TField* predmet = spravy.Pole("MESSAGE_SUBJECT");
    const TField* typ = spravy.Pole("MESSAGE_TYPE_ID");
    const TField* znackaOdosielatela = spravy.Pole("SENDER_REFERENCE");
    const TField* znackaPrijemcu = spravy.Pole("RECIPIENT_REFERENCE");
    const TField* zmena = spravy.Pole("ZMENA");
    PreZaznamySpisu(linky, "SPISY", p.Spis, [&](qint64, int r) {
        // A link without a message stands for none: the row would be the message.
        const qint64 m = IdOdkazu(linky.Hodnota(linkSprava, r));
        if (m == 0) return;
        const int rm = spravy.Riadok(m);
        const THodnota od = spravy.Hodnota(odosielatel, rm);
        // The sender cell is the mailbox name known for SENDER_ID, falling back to the raw id. The
        // subject falls back to the text of MESSAGE_TYPE_ID under the codes upvs_message_type.
        p.Riadky.Pridaj(m, "ARDACO_MESSAGES", m,
                        {spravy.Hodnota(vytvorena, rm), spravy.Hodnota(prijata, rm), Prva(schranky(od), od),
                         Prva(spravy.Hodnota(predmet, rm), typy(spravy.Hodnota(typ, rm))),
                         spravy.Hodnota(znackaOdosielatela, rm), spravy.Hodnota(znackaPrijemcu, rm),
                         spravy.Hodnota(zmena, rm)});
    });
}

} // namespace

const TPohlad PohladUpvsPrijatych = {"mtUPVSPrijate", "tsUPVSPrijate", 4, StlpceUpvsPrijatych, naplnUpvsPrijatych};

namespace {

// The fields of view 7, in the order of each row's cells.
constexpr TStlpecPohladu StlpceUpvsOdoslanych[] = {
    {"CREATED", 'T', "Vytvorené", 110, TZarovnanie::Stred},
    {"ADRESAT", 'S', "Adresát podania", 255, TZarovnanie::Pola, true},
    {"MESSAGE_SUBJECT", 'S', "Predmet správy", 161, TZarovnanie::Pola, true},
    {"SENDER_REFERENCE", 'S', "Značka odos.", 102, TZarovnanie::Pola, true},
    {"RECIPIENT_REFERENCE", 'S', "Značka príjemcu", 115, TZarovnanie::Pola, true},
    {"SENT", 'T', "Odoslané", 110, TZarovnanie::Stred},
    {"DELIVERY_DATE", 'T', "Doručené", 110, TZarovnanie::Stred},
    {"POCET_PRILOH", 'I', "Príloh", 36, TZarovnanie::Stred},
    {"STAV", 'S', "Stav žiadosti", 136, TZarovnanie::Stred},
};

// Lists the sent e-government submissions of the case with the number of their files. The files of
// all listed messages are gathered at once from ARDACO_OUTBOX_FILES by their ARDACO_OUTBOX link.
void naplnUpvsOdoslanych(TPlnenie& p)
{
    const TZdroj spravy(p.Data, "ARDACO_OUTBOX"), subory(p.Data, "ARDACO_OUTBOX_FILES");
    const TZaznamy zoznam = Zaznamy(spravy, "SPISY", p.Spis);
    // prilohy is built over zoznam.Jediny, so its i-th entry belongs to the i-th listed message.
    const TDeti prilohy(subory, "ARDACO_OUTBOX", zoznam.Jediny);
    TPopisy adresar(p.Data, "ADRESAR");
    const TKody stavy("ardaco_outbox_stav");
    const TField* vytvorena = spravy.Pole("CREATED");
    const TField* adresat = spravy.Pole("ADRESAR");
    const TField* predmet = spravy.Pole("MESSAGE_SUBJECT");
    const TField* znackaOdosielatela = spravy.Pole("SENDER_REFERENCE");
    const TField* znackaPrijemcu = spravy.Pole("RECIPIENT_REFERENCE");
    const TField* odoslana = spravy.Pole("SENT");
    const TField* dorucena = spravy.Pole("DELIVERY_DATE");
    const TField* stav = spravy.Pole("STAV");
    adresar.Priprav(*adresat, zoznam.Riadky);
    // An indexed loop instead of PreZaznamy, since the index i is needed to find the message's
    // files in prilohy.
    for (std::size_t i = 0; i < zoznam.size(); ++i) {
        const qint64 j = zoznam.Jediny[i];
        const int r = zoznam.Riadky[i];
        p.Riadky.Pridaj(j, "ARDACO_OUTBOX", j,
                        {{vytvorena, r},
                         adresar({adresat, r}),
                         {predmet, r},
                         {znackaOdosielatela, r},
                         {znackaPrijemcu, r},
                         {odoslana, r},
                         {dorucena, r},
                         QVariant::fromValue(qint64(prilohy.Riadky(i).size())),
                         stavy({stav, r})});
    }
}

} // namespace

const TPohlad PohladUpvsOdoslanych = {"mtUPVSOdoslane", "tsUPVSOdoslane", 6, StlpceUpvsOdoslanych, naplnUpvsOdoslanych};

namespace {

// The fields of view 8, in the order of each row's cells.
constexpr TStlpecPohladu StlpceEmailovPrijatych[] = {
    {"RECEIVED", 'T', "Prijaté", 117, TZarovnanie::Stred},
    {"MESSAGE_SUBJECT", 'S', "Predmet", 200, TZarovnanie::Pola, true},
    {"SENDER", 'S', "Odosielateľ", 150, TZarovnanie::Pola, true},
    {"CC", 'S', "Kópia", 150, TZarovnanie::Pola, true},
    {"RECIPIENT", 'S', "Adresát", 150, TZarovnanie::Pola, true},
};

// Lists received e-mails the same way as received e-government messages: through the link table,
// keyed by the message id, with every cell read as stored.
void naplnEmailovPrijatych(TPlnenie& p)
{
    const TZdroj linky(p.Data, "EMAIL_MESSAGES_SPISY"), spravy(p.Data, "EMAIL_MESSAGES");
    const TField* linkSprava = linky.Pole("EMAIL_MESSAGES");
    const TField* prijata = spravy.Pole("RECEIVED");
    const TField* predmet = spravy.Pole("MESSAGE_SUBJECT");
    const TField* odosielatel = spravy.Pole("SENDER");
    const TField* kopia = spravy.Pole("CC");
    const TField* prijemca = spravy.Pole("RECIPIENT");
    PreZaznamySpisu(linky, "SPISY", p.Spis, [&](qint64, int r) {
        const qint64 m = IdOdkazu(linky.Hodnota(linkSprava, r));
        if (m == 0) return; // a link without a message, as above
        const int rm = spravy.Riadok(m);
        p.Riadky.Pridaj(m, "EMAIL_MESSAGES", m,
                        {spravy.Hodnota(prijata, rm), spravy.Hodnota(predmet, rm), spravy.Hodnota(odosielatel, rm),
                         spravy.Hodnota(kopia, rm), spravy.Hodnota(prijemca, rm)});
    });
}

} // namespace

const TPohlad PohladEmailovPrijatych = {"mtEmailPrijate", "tsEmailPrijate", 7, StlpceEmailovPrijatych,
                                        naplnEmailovPrijatych};

namespace {

// A size in bytes divided into larger units; Null stays Null.
QVariant velkost(const THodnota& iBajty, double iJednotka)
{
    // Example: 1536 bytes give 1.5 with iJednotka 1024, and about 0.00146 with 1048576.
    return iBajty.JeNull() ? QVariant() : QVariant(double(iBajty.Cislo()) / iJednotka);
}

} // namespace

namespace {

// The fields of view 9, in the order of each row's cells.
constexpr TStlpecPohladu StlpceEmailovOdoslanych[] = {
    {"CREATED", 'T', "Vytvorené", 110, TZarovnanie::Stred},
    {"ADRESAT", 'S', "Adresát správy", 255, TZarovnanie::Pola, true},
    {"MESSAGE_SUBJECT", 'S', "Predmet správy", 161, TZarovnanie::Pola, true},
    {"SENT", 'T', "Odoslané", 110, TZarovnanie::Stred},
    {"POCET_PRILOH", 'I', "Príloh", 36, TZarovnanie::Stred},
    {"FILES_SIZE_KB", 'F', "Veľ. kB", 45},
    {"FILES_SIZE_MB", 'F', "Veľ. MB", 45},
    {"STAV", 'S', "Stav správy", 136, TZarovnanie::Stred},
};

// Lists the sent e-mails of the case. FILES_SIZE feeds both size cells, once in kB and once in MB,
// and FILES_COUNT fills the attachment cell as stored.
void naplnEmailovOdoslanych(TPlnenie& p)
{
    const TZdroj spravy(p.Data, "EMAIL_OUTBOX");
    TPopisy adresar(p.Data, "ADRESAR");
    const TKody stavy("email_outbox_stav");
    const TField* vytvorena = spravy.Pole("CREATED");
    const TField* adresat = spravy.Pole("ADRESAR");
    const TField* predmet = spravy.Pole("MESSAGE_SUBJECT");
    const TField* odoslana = spravy.Pole("SENT");
    const TField* pocet = spravy.Pole("FILES_COUNT");
    const TField* bajty = spravy.Pole("FILES_SIZE");
    const TField* stav = spravy.Pole("STAV");
    const TZaznamy zoznam = Zaznamy(spravy, "SPISY", p.Spis);
    adresar.Priprav(*adresat, zoznam.Riadky);
    PreZaznamy(zoznam, [&](qint64 j, int r) {
        p.Riadky.Pridaj(j, "EMAIL_OUTBOX", j,
                        {{vytvorena, r},
                         adresar({adresat, r}),
                         {predmet, r},
                         {odoslana, r},
                         {pocet, r},
                         velkost({bajty, r}, 1024.0),
                         velkost({bajty, r}, 1048576.0),
                         stavy({stav, r})});
    });
}

} // namespace

const TPohlad PohladEmailovOdoslanych = {"mtEmailOdoslane", "tsEmailOdoslane", 8, StlpceEmailovOdoslanych,
                                         naplnEmailovOdoslanych};

namespace {

// Both paths of zaciatokSpravy cut at this count, so they measure the preview alike.
constexpr qsizetype DlzkaZaciatkuSpravy = 100; // characters as QString counts them (UTF-16 units)

// Where a well-formed text has had iZnakov UTF-16 units; npos when that would split a character
// written as two units.
std::size_t poZnakoch(std::string_view iUtf8, qsizetype iZnakov)
{
    // Steps from lead byte to lead byte by each character's byte length; a 4-byte character counts
    // as two units, others as one. Example: with iZnakov 2, the text aé stops after 3 bytes. A
    // text shorter than the limit returns its whole size.
    std::size_t i = 0;
    for (qsizetype znakov = 0; i < iUtf8.size() && znakov < iZnakov;) {
        // Relies on the text being well-formed: the lead byte alone decides how far to step.
        const std::size_t n = DlzkaPodlaPrvehoBajtu(static_cast<unsigned char>(iUtf8[i]));
        znakov += n == 4 ? 2 : 1;
        // Example: with 99 units used and a 4-byte character next, the count would reach 101, so
        // the cut point is refused.
        if (znakov > iZnakov) return std::string_view::npos;
        i += n;
    }
    return i;
}

// The start of a message on one line: its first 100 characters, every line break one space. A
// well-formed stored text is cut and joined as bytes.
THodnota zaciatokSpravy(const THodnota& iSprava)
{
    if (iSprava.JeNull()) return {};
    if (iSprava.Pole && iSprava.Pole->IsTextType()) {
        const std::string_view text = iSprava.Pole->AsUtf8At(iSprava.Riadok);
        // An ill-formed text, or a cut inside a two-unit character, gives npos and drops to the
        // QString path below.
        if (const std::size_t koniec =
                JePlatneUtf8(text) ? poZnakoch(text, DlzkaZaciatkuSpravy) : std::string_view::npos;
            koniec != std::string_view::npos) {
            // The output is never longer than the cut span, as each step writes one byte for one
            // or two read, so koniec bytes are enough.
            QByteArray riadok(qsizetype(koniec), Qt::Uninitialized);
            char* o = riadok.data();
            for (std::size_t i = 0; i < koniec; ++i) {
                // A CR LF pair inside the cut becomes one space, and a lone LF becomes a space; a
                // lone CR is kept. Example: the bytes a, CR, LF, b give a space between a and b.
                if (text[i] == '\r' && i + 1 < koniec && text[i + 1] == '\n') {
                    *o++ = ' ';
                    ++i;
                } else {
                    *o++ = text[i] == '\n' ? ' ' : text[i];
                }
            }
            // Shrinks to the bytes written, one fewer for each CR LF pair.
            riadok.truncate(o - riadok.data());
            return riadok;
        }
    }
    // QString::left counts UTF-16 units, the same measure poZnakoch uses.
    QString text = iSprava.Text().left(DlzkaZaciatkuSpravy);
    // Pairs are replaced first: replacing lone line feeds first would leave each CR in front of a
    // space.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\n', u' ');
    return THodnota(QVariant(text));
}

} // namespace

namespace {

// The fields of view 10, in the order of each row's cells.
constexpr TStlpecPohladu StlpceSms[] = {
    {"DATUM", 'T', "Vytvorené", 110},
    {"ADRESAT", 'S', "Adresát", 243, TZarovnanie::Pola, true},
    {"PRIJEMCA", 'S', "Mobilné číslo", 146},
    {"SPRAVA", 'S', "Správa", 103, TZarovnanie::Pola, true},
    {"SPRAVA_DLZKA", 'I', "Dĺžka", 38, TZarovnanie::Stred},
    {"STAV_TEXT", 'S', "Stav", 123, TZarovnanie::Stred},
    {"ODOSLANE", 'T', "Odoslané", -1, TZarovnanie::Stred},
    {"ZMENENE", 'T', "Zmena", 110, TZarovnanie::Stred},
};

// Lists the SMS messages of the case. The text is shown as its one-line start, the length as
// stored in SPRAVA_DLZKA, and STAV through the codes sms_stav.
void naplnSms(TPlnenie& p)
{
    const TZdroj sms(p.Data, "SMS");
    TPopisy adresar(p.Data, "ADRESAR");
    const TKody stavy("sms_stav");
    const TField* datum = sms.Pole("DATUM");
    const TField* adresat = sms.Pole("ADRESAR");
    const TField* prijemca = sms.Pole("PRIJEMCA");
    const TField* sprava = sms.Pole("SPRAVA");
    const TField* dlzka = sms.Pole("SPRAVA_DLZKA");
    const TField* stav = sms.Pole("STAV");
    const TField* odoslana = sms.Pole("ODOSLANE");
    const TField* zmenena = sms.Pole("ZMENENE");
    const TZaznamy zoznam = Zaznamy(sms, "SPISY", p.Spis);
    adresar.Priprav(*adresat, zoznam.Riadky);
    PreZaznamy(zoznam, [&](qint64 j, int r) {
        p.Riadky.Pridaj(j, "SMS", j,
                        {{datum, r},
                         adresar({adresat, r}),
                         {prijemca, r},
                         zaciatokSpravy({sprava, r}),
                         {dlzka, r},
                         stavy({stav, r}),
                         {odoslana, r},
                         {zmenena, r}});
    });
}

} // namespace

const TPohlad PohladSms = {"mtSMS", "tsSMS", 9, StlpceSms, naplnSms};

} // namespace kalden::pohlady
