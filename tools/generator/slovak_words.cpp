/*
 * Holds the fixed Slovak word tables behind the generator's texts as file-private arrays and
 * publishes each one as a span in namespace words. Nothing here draws or changes anything. Callers
 * such as makeSubject choose entries with Rng::pick, which indexes by a draw below the span's
 * size, so the length of each table sets the range of values it can produce. Adding, removing or
 * reordering entries changes which text a given seed yields, so the same seed gives a different
 * file afterwards. All strings are UTF-8 literals, so a letter with a diacritic takes more than
 * one byte.
 */
#include "slovak_words.h"

namespace {
// Given names for men, picked by fillPerson when its coin toss gives a man. The list has no link
// to the surname table, so any given name can pair with any surname.
const char* const kMaleGiven[] = {
    "Ján", "Peter", "Michal", "Martin", "Tomáš", "Jozef", "Marek", "Lukáš", "Juraj", "Pavol",
    "Miroslav", "Ľubomír", "Štefan", "Dušan", "Igor", "Vladimír", "Radoslav", "Matej", "Andrej",
    "Róbert", "Ondrej", "Jakub", "Rastislav", "Milan", "Ľuboš", "Branislav", "Šimon", "Dávid"};
// Female given names, the list fillPerson picks from for a woman. The two given-name lists are
// picked from separately, so they need not have the same length.
const char* const kFemaleGiven[] = {
    "Jana", "Mária", "Eva", "Zuzana", "Katarína", "Lucia", "Martina", "Monika", "Ivana", "Petra",
    "Andrea", "Veronika", "Lenka", "Božena", "Ľudmila", "Anna", "Soňa", "Dominika", "Simona",
    "Alžbeta", "Tatiana", "Júlia", "Renáta", "Gabriela", "Hana", "Miroslava", "Žofia", "Klára"};
// Each entry holds a surname in its male and female form. fillPerson makes one draw for the family
// and then takes the form that matches the subject's sex. A pair may repeat the same spelling
// where the name has only one form.
const NamePair kSurnames[] = {
    {"Novák", "Nováková"}, {"Kováč", "Kováčová"}, {"Horváth", "Horváthová"}, {"Varga", "Vargová"},
    {"Tóth", "Tóthová"}, {"Nagy", "Nagyová"}, {"Baláž", "Balážová"}, {"Szabó", "Szabóová"},
    {"Molnár", "Molnárová"}, {"Lukáč", "Lukáčová"}, {"Kráľ", "Kráľová"}, {"Šimko", "Šimková"},
    {"Mikuláš", "Mikulášová"}, {"Polák", "Poláková"}, {"Čierny", "Čierna"}, {"Malý", "Malá"},
    {"Hudák", "Hudáková"}, {"Krajčí", "Krajčí"}, {"Oravec", "Oravcová"}, {"Kollár", "Kollárová"},
    {"Gašpar", "Gašparová"}, {"Štefánik", "Štefániková"}, {"Ďurica", "Ďuricová"},
    {"Žiak", "Žiaková"}, {"Kučera", "Kučerová"}, {"Jánoš", "Jánošová"}, {"Hrebík", "Hrebíková"},
    {"Šťastný", "Šťastná"}, {"Ľupták", "Ľuptáková"}, {"Pálffy", "Pálffyová"}, {"Blaho", "Blahová"},
    {"Zelenák", "Zelenáková"}, {"Bartoš", "Bartošová"}, {"Lacko", "Lacková"}, {"Sýkora", "Sýkorová"}};
// Academic titles written before a name, drawn for about a fifth of persons. One entry holds two
// words separated by a space, so a title in fullName is not always one space-free token.
const char* const kTitlesBefore[] = {"Ing.", "Mgr.", "JUDr.", "MUDr.", "Bc.", "PhDr.", "RNDr.", "Ing. arch."};
// Titles written after a name. Subject has no field for them, and subject.cpp never reads this
// list.
const char* const kTitlesAfter[] = {"PhD.", "MBA", "CSc.", "LL.M."};
// Street names for addresses. streetLine appends the house numbers after a single space, giving a
// name followed by something like 1254/12. Several names contain spaces, periods or abbreviations,
// so the street cannot be recovered by splitting that line at its first space.
const char* const kStreets[] = {
    "Hlavná", "Štúrova", "Námestie SNP", "Mierová", "Hviezdoslavova", "Záhradnícka", "Jesenského",
    "Kukučínova", "Námestie slobody", "Ružová", "Sládkovičova", "Bernolákova", "Komenského",
    "Obchodná", "Vajanského", "Partizánska", "Družstevná", "Školská", "Lesná", "Poľná", "Krátka",
    "Dlhá", "Javorová", "Lipová", "Palárikova", "Rázusova", "Šafárikova", "Tatranská",
    "Železničná", "Cintorínska", "Hurbanova", "Kpt. Nálepku", "Ľudovíta Štúra", "Pri potoku",
    "Slnečná", "Vŕbová", "Čsl. armády", "Nábrežie Ľ. Svobodu"};
// Towns paired with postal codes in the form of three digits, a space and two digits. Each town
// carries its own code, so pscTown prints a code and town that belong together, such as "010 01"
// followed by a space and the town.
const Town kTowns[] = {
    {"Bratislava", "811 01"}, {"Košice", "040 01"}, {"Prešov", "080 01"}, {"Žilina", "010 01"},
    {"Banská Bystrica", "974 01"}, {"Nitra", "949 01"}, {"Trnava", "917 01"}, {"Trenčín", "911 01"},
    {"Martin", "036 01"}, {"Poprad", "058 01"}, {"Prievidza", "971 01"}, {"Zvolen", "960 01"},
    {"Považská Bystrica", "017 01"}, {"Nové Zámky", "940 01"}, {"Michalovce", "071 01"},
    {"Spišská Nová Ves", "052 01"}, {"Komárno", "945 01"}, {"Levice", "934 01"},
    {"Humenné", "066 01"}, {"Bardejov", "085 01"}, {"Liptovský Mikuláš", "031 01"},
    {"Ružomberok", "034 01"}, {"Piešťany", "921 01"}, {"Topoľčany", "955 01"}, {"Čadca", "022 01"},
    {"Dunajská Streda", "929 01"}, {"Rimavská Sobota", "979 01"}, {"Lučenec", "984 01"},
    {"Skalica", "909 01"}, {"Senica", "905 01"}, {"Dolný Kubín", "026 01"}, {"Ľubotín", "065 41"},
    {"Šaľa", "927 01"}, {"Štúrovo", "943 01"}, {"Sečovce", "078 01"}, {"Veľký Krtíš", "990 01"}};
// Company name stems that fillCompany completes with one legal form. Some stems contain '&',
// spaces or diacritics. The mail domain derived from the name keeps only the letters a to z after
// folding and lower-casing, so those characters vanish from it.
const char* const kCompanyStems[] = {
    "Dunajská úverová", "Tatranská finančná", "Považská energetika", "Stavby Kováč",
    "Agro Hron", "Poľnohospodárske družstvo Lúky", "Novák & syn", "Horváth & partneri",
    "Pekáreň U Kláry", "Autoservis Hrebík", "Lesy a píly Čierny Balog", "Vodárne Malá Fatra",
    "Teplo mesta Žiar", "Stavebniny Jánoš", "Inkaso Západ", "Pohľadávky Stred", "Mobilná sieť Sever",
    "Spotrebný úver Plus", "Nábytok Šťastný", "Kominárstvo Čierny", "Elektro Ďurica",
    "Správa bytov Krásna", "Lízing Javor", "Zdravotná poisťovňa Úsvit", "Plynárne Hornád"};
// Suffixes appended directly to a stem. Five begin with a comma and a space, and the last begins
// with a space only. A stem S therefore becomes either "S, s.r.o." or "S s.r.o.", depending on the
// draw.
const char* const kLegalForms[] = {", s.r.o.", ", a.s.", ", k.s.", ", družstvo", ", v.o.s.", " s.r.o."};
// Banks as name, four-digit bank code and eight-character SWIFT code. makeSubject copies all three
// from one entry and builds the IBAN from the same code, so a subject's IBAN, bank code and bank
// name agree.
const Bank kBanks[] = {
    {"Dunajská banka, a.s.", "0900", "DUBASKBX"}, {"Tatranská sporiteľňa, a.s.", "1100", "TASPSKBX"},
    {"Poštová úverová banka, a.s.", "6500", "POUBSKBA"}, {"Roľnícka banka, a.s.", "0200", "ROBASKBX"},
    {"Banka Malý Dunaj, a.s.", "7500", "BAMDSKBA"}, {"Prima sporiteľňa, a.s.", "5600", "PRSPSKBX"}};
// Court names at district and regional level. One entry carries an extra part after a dash, so
// court names do not all follow one pattern.
const char* const kCourts[] = {
    "Okresný súd Bratislava I", "Okresný súd Bratislava III", "Okresný súd Košice I",
    "Okresný súd Banská Bystrica", "Okresný súd Žilina", "Okresný súd Trnava", "Okresný súd Nitra",
    "Okresný súd Prešov", "Okresný súd Trenčín", "Okresný súd Martin", "Okresný súd Poprad",
    "Krajský súd v Žiline", "Krajský súd v Košiciach", "Okresný súd Banská Bystrica - exekučný súd"};
// Subjects of outgoing enforcement documents. Several join two parts with a dash and some run past
// sixty characters, so a consumer with a narrow fixed-width field may have to cut them.
const char* const kDocumentSubjects[] = {
    "Upovedomenie o začatí exekúcie", "Exekučný príkaz na zrážky zo mzdy",
    "Exekučný príkaz na prikázanie pohľadávky z účtu v banke", "Výzva na súpis majetku",
    "Žiadosť o súčinnosť - Sociálna poisťovňa", "Žiadosť o súčinnosť - daňový úrad",
    "Žiadosť o súčinnosť - kataster nehnuteľností", "Oznámenie o zastavení exekúcie",
    "Upovedomenie o pokračovaní v exekúcii", "Príkaz na úhradu oprávnenému",
    "Vyúčtovanie trov exekúcie", "Správa oprávnenému o stave exekúcie", "Protokol o súpise hnuteľných vecí",
    "Dražobná vyhláška", "Zápisnica z dražby", "Rozvrhové uznesenie", "Výzva na zaplatenie dlhu",
    "Potvrdenie o zaplatení pohľadávky", "Oznámenie o splátkovom kalendári",
    "Žiadosť o vydanie poverenia", "Návrh na zastavenie exekúcie", "Odpoveď na námietky povinného",
    "Exekučný príkaz na predaj hnuteľných vecí", "Exekučný príkaz na predaj nehnuteľnosti",
    "Oznámenie zamestnávateľovi o zrážkach zo mzdy", "Upovedomenie o zrušení exekučného príkazu"};
// Subjects of incoming mail, such as replies, proposals and objections. It is a separate table
// from the outgoing subjects, so a caller can pick by the direction of the correspondence.
const char* const kIncomingSubjects[] = {
    "Vyjadrenie povinného k exekúcii", "Odpoveď banky na žiadosť o súčinnosť",
    "Odpoveď Sociálnej poisťovne", "Návrh na vykonanie exekúcie", "Žiadosť o splátkový kalendár",
    "Doručenka k upovedomeniu", "Námietky povinného", "Oznámenie zamestnávateľa o skončení pomeru",
    "Plnomocenstvo právneho zástupcu", "Výpis z listu vlastníctva", "Uznesenie súdu o poverení",
    "Oznámenie oprávneného o úhrade", "Žiadosť o informáciu o stave exekúcie",
    "Sťažnosť povinného", "Potvrdenie o príjme zo zamestnania"};
// Short diary tasks, each a single imperative phrase with no closing punctuation.
const char* const kDiaryTasks[] = {
    "Skontrolovať doručenie upovedomenia", "Urgovať súčinnosť banky", "Pripraviť exekučný príkaz",
    "Overiť zamestnávateľa povinného", "Telefonovať oprávnenému", "Skontrolovať platby na účte",
    "Pripraviť vyúčtovanie trov", "Súpis majetku v byte povinného", "Odoslať správu oprávnenému",
    "Preveriť vozidlá povinného", "Doplniť rodné číslo povinného", "Zaradiť spis do archívu",
    "Naplánovať dražbu", "Vyžiadať list vlastníctva", "Preveriť konkurz povinného"};
// Whole sentences for notes. One contains '<', '&' and '€', and another a colon and a day number.
// Text written from this table must therefore survive characters that markup and single-byte
// encodings treat specially.
const char* const kNoteSentences[] = {
    "Povinný sa dostavil na úrad a prisľúbil úhradu do konca mesiaca.",
    "Oprávnený žiada o informáciu o stave vymáhania.",
    "Zásielka sa vrátila s poznámkou adresát neznámy.",
    "Povinný je zamestnaný, zamestnávateľ potvrdil príjem.",
    "Na účte povinného neboli zistené žiadne prostriedky.",
    "Dohodnutý splátkový kalendár, prvá splátka zaplatená včas.",
    "Súpis majetku sa nepodarilo vykonať, povinný nebol zastihnutý.",
    "Podľa listu vlastníctva je povinný podielovým spoluvlastníkom nehnuteľnosti.",
    "Právny zástupca oprávneného zaslal aktualizovaný výpočet pohľadávky.",
    "Pohľadávka bola uhradená v plnej výške vrátane trov.",
    "Povinný namieta premlčanie, vec postúpená súdu.",
    "Vozidlo povinného bolo zablokované v evidencii.",
    "Exekúcia pozastavená na základe uznesenia súdu.",
    "Oprávnený vzal návrh späť v časti príslušenstva.",
    "Suma < 100 € sa neúčtuje samostatne & presúva sa do ďalšieho obdobia.",
    "Telefonát s povinným: žiada odklad do 15. dňa mesiaca.",
    "Doručené do elektronickej schránky, prevzaté fikciou doručenia.",
    "Zamestnávateľ oznámil ukončenie pracovného pomeru dohodou."};
// SMS texts. One embeds a CR LF pair and an IBAN written in groups, so an SMS value can span two
// lines and contain digits that look like an account.
const char* const kSmsTexts[] = {
    "Dobrý deň, pripomíname splátku podľa splátkového kalendára. Exekútorský úrad.",
    "Vaša platba bola pripísaná, ďakujeme. Zostatok nájdete v liste, ktorý Vám zašleme.",
    "Prosíme o kontaktovanie úradu v súvislosti s exekúciou, tel. 041 123 45 67.",
    "Upozornenie: termín súpisu majetku je stanovený na pondelok o 9:00.",
    "Dobrý deň,\r\nzasielame údaje na úhradu: IBAN SK31 0900 0000 0001 2345 6789, VS podľa čísla spisu.",
    "Oznamujeme zastavenie exekúcie. Ďakujeme za spoluprácu."};
// Names of property items. One contains an escaped double quote, so the stored text holds a
// literal '"' character.
const char* const kProperties[] = {
    "Osobný automobil Škoda Octavia", "Televízor Samsung 55\"", "Rodinný dom so záhradou",
    "Notebook Lenovo ThinkPad", "Obývacia stena, dub", "Chladnička s mrazničkou",
    "Pozemok - orná pôda", "Motocykel Jawa 350", "Stavebné lešenie", "Práčka Whirlpool",
    "Akcie spoločnosti Agro Hron, a.s.", "Byt 3+1 na 2. poschodí", "Kosačka na trávu",
    "Zlatý prsteň s diamantom", "Traktor Zetor 7211"};
// Titles of court decisions, one phrase each.
const char* const kCourtDecisions[] = {
    "Uznesenie o udelení poverenia", "Uznesenie o zastavení exekúcie", "Uznesenie o odklade exekúcie",
    "Uznesenie o námietkach povinného", "Uznesenie o trovách exekúcie", "Rozsudok o vylúčení veci",
    "Uznesenie o zmene exekútora", "Uznesenie o príklepe"};
// Purposes of official trips, one phrase each with no closing punctuation.
const char* const kTripPurposes[] = {
    "Súpis majetku povinného", "Doručenie písomnosti", "Dražba hnuteľných vecí", "Obhliadka nehnuteľnosti",
    "Odvoz zaisteného vozidla", "Jednanie na súde", "Súpis a zaistenie hnuteľných vecí"};
// Vehicle model names. There are six entries, so a uniform pick gives each about one draw in six.
const char* const kVehicles[] = {
    "Škoda Octavia", "Volkswagen Passat", "Dacia Duster", "Kia Ceed", "Hyundai i30", "Ford Transit"};
// Status messages of a register reply. Success and failure texts sit in one table, so a uniform
// pick returns failures in proportion to their share of the list.
const char* const kRegisterMessages[] = {
    "Spracované bez chyby", "Požiadavka prijatá", "Osoba nebola nájdená", "Čaká na spracovanie",
    "Chyba overenia podpisu", "Duplicitná požiadavka", "Údaje boli aktualizované"};
// Parameter names in upper-case ASCII with underscores. They are the only identifiers here; every
// other table holds natural Slovak text.
const char* const kParameterNames[] = {
    "SUMA_ISTINY", "SUMA_UROKOV", "DATUM_SPLATNOSTI", "POCET_SPLATOK", "ZALOHA_TROVY",
    "ODMENA_EXEKUTORA", "HOTOVE_VYDAVKY", "POSTOVNE", "CISLO_UCTU", "TEXT_UPOVEDOMENIA"};
// Everyday words for building free text word by word. Apart from a few country names they are
// lower case and carry no punctuation, so capitals and full stops must come from the code that
// joins them.
const char* const kCommon[] = {
    "exekúcia", "povinný", "oprávnený", "pohľadávka", "istina", "úrok", "trovy", "splátka", "úhrada",
    "účet", "banka", "súd", "uznesenie", "príkaz", "návrh", "poverenie", "doručenie", "zásielka",
    "lehota", "mzda", "zrážky", "zamestnávateľ", "majetok", "súpis", "dražba", "nehnuteľnosť",
    "vozidlo", "byt", "dom", "pozemok", "list", "vlastníctvo", "kataster", "register", "poisťovňa",
    "daňový", "úrad", "obec", "mesto", "ulica", "číslo", "suma", "eur", "mesiac", "rok", "deň",
    "podanie", "schránka", "správa", "odpoveď", "žiadosť", "súčinnosť", "informácia", "oznámenie",
    "potvrdenie", "výpis", "zmluva", "úver", "dlh", "pokuta", "poplatok", "odmena", "výdavky",
    "preplatok", "nedoplatok", "vyúčtovanie", "záloha", "platba", "prevod", "hotovosť", "pokladňa",
    "doklad", "faktúra", "dobropis", "zostatok", "obdobie", "termín", "odklad", "zastavenie",
    "námietky", "odvolanie", "rozhodnutie", "právoplatnosť", "vykonateľnosť", "titul", "rozsudok",
    "platobný", "rozkaz", "zápisnica", "protokol", "vyhláška", "príklep", "vydražiteľ", "znalec",
    "posudok", "ocenenie", "hodnota", "cena", "podiel", "spoluvlastník", "manžel", "manželka",
    "dieťa", "výživné", "dôchodok", "dávka", "invalidný", "nemocenské", "prídavky", "príjem",
    "pracovný", "pomer", "dohoda", "brigáda", "živnosť", "podnikateľ", "spoločnosť", "konateľ",
    "štatutár", "likvidácia", "konkurz", "reštrukturalizácia", "oddlženie", "správca", "veriteľ",
    "dlžník", "ručiteľ", "zástava", "záložné", "právo", "ťarcha", "vecné", "bremeno", "zápis",
    "výmaz", "zmena", "adresa", "pobyt", "trvalý", "prechodný", "cudzina", "občan", "preukaz",
    "rodné", "dátum", "narodenia", "telefón", "e-mail", "kontakt", "stretnutie", "návšteva",
    "pondelok", "utorok", "streda", "štvrtok", "piatok", "ráno", "popoludní", "týždeň", "včas",
    "neskoro", "opätovne", "bezodkladne", "čiastočne", "úplne", "písomne", "elektronicky",
    "osobne", "poštou", "doporučene", "do", "vlastných", "rúk", "fikcia", "uloženie", "pošta",
    "vrátené", "prevzaté", "odmietnuté", "neznámy", "odsťahovaný", "zomrelý", "dedič", "dedičstvo",
    "notár", "konanie", "spis", "číslo", "značka", "evidencia", "archív", "skartácia", "kópia",
    "originál", "podpis", "pečiatka", "overenie", "autorizácia", "kvalifikovaný", "certifikát",
    "formulár", "príloha", "dokument", "šablóna", "tlač", "obálka", "podací", "hárok", "známka",
    "poštovné", "kuriér", "schôdza", "porada", "pokyn", "upozornenie", "výzva", "urgencia",
    "sťažnosť", "podnet", "dohľad", "kontrola", "komora", "exekútor", "koncipient", "kandidát",
    "zamestnanec", "účtovníctvo", "denník", "saldokonto", "depozit", "bežný", "devízový", "kurz",
    "mena", "koruna", "dolár", "zahraničie", "Česko", "Maďarsko", "Rakúsko", "Poľsko", "Ukrajina"};
}  // namespace

namespace words {
// Each span is built from a whole array, so its size is the array's element count and follows the
// list without further edits. The header's extern declarations, seen here through the include,
// give these namespace-scope consts external linkage. Without them a const at namespace scope
// would be internal and other files could not link to it.
const std::span<const char* const> maleGiven(kMaleGiven);
const std::span<const char* const> femaleGiven(kFemaleGiven);
// The address of a static array is a constant expression, so these spans are constant-initialized.
// They are already filled when another file's static initializer reads them.
const std::span<const NamePair> surnames(kSurnames);
const std::span<const char* const> titlesBefore(kTitlesBefore);
const std::span<const char* const> titlesAfter(kTitlesAfter);
const std::span<const char* const> streets(kStreets);
// Town and Bank spans keep related fields in one element, so a single pick returns a name and code
// that belong together.
const std::span<const Town> towns(kTowns);
const std::span<const char* const> companyStems(kCompanyStems);
const std::span<const char* const> legalForms(kLegalForms);
// makeSubject takes bank code, name and SWIFT from one element of this span. Element order and
// count decide which bank a given seed yields.
const std::span<const Bank> banks(kBanks);
const std::span<const char* const> courts(kCourts);
const std::span<const char* const> documentSubjects(kDocumentSubjects);
const std::span<const char* const> incomingSubjects(kIncomingSubjects);
const std::span<const char* const> diaryTasks(kDiaryTasks);
const std::span<const char* const> noteSentences(kNoteSentences);
const std::span<const char* const> smsTexts(kSmsTexts);
const std::span<const char* const> properties(kProperties);
const std::span<const char* const> courtDecisions(kCourtDecisions);
const std::span<const char* const> tripPurposes(kTripPurposes);
const std::span<const char* const> vehicles(kVehicles);
const std::span<const char* const> registerMessages(kRegisterMessages);
const std::span<const char* const> parameterNames(kParameterNames);
// common is the largest table. A pick from it is a draw below a size in the hundreds, so free text
// built from it repeats words rarely.
const std::span<const char* const> common(kCommon);
}  // namespace words
