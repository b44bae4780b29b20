/*
 * Turns a column's TextKind into a string for one record. textValue mostly reads the person,
 * subject, company, case and files the RecordContext already holds, so the columns of a record
 * describe the same party and case; the remaining values come from rc.rng and the word lists. The
 * column's length (Dlzka) selects shorter forms when it is small, and a column without a positive
 * length gets the longer ones. For a few kinds the column's name picks the variant. textApplies
 * answers separately whether a kind belongs in an address-book record at all.
 */
#include "text_values.h"

#include "documents.h"
#include "record_context.h"
#include "slovak_words.h"
#include "text_utils.h"

#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>

namespace {
const char* const kDruhDokladu[] = {"PPD", "VPD", "BV"};

std::string hexDigits(Rng& rng, std::size_t n)
{
    static const char hex[] = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(hex[rng.below(16)]);
    return s;
}

std::string digitString(Rng& rng, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i) s.push_back(char('0' + rng.below(10)));
    return s;
}

std::string phrase(Rng& rng, int minWords, int maxWords)
{
    std::string s;
    const auto n = rng.between(minWords, maxWords);
    for (std::int64_t i = 0; i < n; ++i) {
        if (!s.empty()) s += ' ';
        s += rng.pick(words::common);
    }
    // Only an ASCII first letter is capitalised; a phrase whose first word begins with a letter
    // such as č keeps it lowercase.
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = char(s[0] - 'a' + 'A');
    return s;
}

std::string guid(Rng& rng)
{
    // A random identifier in 8-4-4-4-12 form, with the version digit fixed at 4 and the variant
    // digit at a, so it reads as a version 4 UUID.
    return hexDigits(rng, 8) + "-" + hexDigits(rng, 4) + "-4" + hexDigits(rng, 3) + "-a" + hexDigits(rng, 3) + "-"
           + hexDigits(rng, 12);
}

std::string courtFileNumber(Rng& rng, std::int64_t year)
{
    static const char* const registers[] = {"C", "Cb", "Er", "Ek", "K", "Ro", "Up"};
    // A court file number such as 12Cb/345/ followed by the year, with the register taken from a
    // fixed list.
    return std::to_string(rng.between(1, 40)) + rng.pick(std::span<const char* const>(registers)) + "/"
           + std::to_string(rng.between(1, 4999)) + "/" + std::to_string(year);
}

std::string fileNameFor(RecordContext& rc)
{
    std::string slug;
    // The topic is folded to ASCII and lowercased; letters and digits are kept, and each run of
    // other characters becomes one underscore, never a leading one. The topic "Výzva na úhradu" of
    // the record with ordinal 2 yields vyzva_na_uhradu_3.pdf.
    for (char c : lowerAscii(foldDiacritics(rc.topic()))) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) slug.push_back(c);
        else if (!slug.empty() && slug.back() != '_') slug.push_back('_');
        // The cap is checked after each character, so the slug stops at 40 bytes and can end in an
        // underscore.
        if (slug.size() >= 40) break;
    }
    return slug + "_" + std::to_string(rc.ordinal + 1) + ".pdf";
}

// The file a name or type column describes: the XML form's for XML_FORMULAR_*, else the record's first.
const RecordContext::File* fileFor(const RecordContext& rc, const TPrenosStlpec& column)
{
    if (rc.files.empty()) return nullptr;
    if (std::string_view(column.Stlpec).starts_with("XML_FORMULAR_")) {
        // When no file sits in XML_FORMULAR, the first file is used after all.
        for (const auto& f : rc.files)
            if (std::string_view(PrenosStlpce[f.column].Stlpec) == "XML_FORMULAR") return &f;
    }
    return &rc.files.front();
}

} // namespace

std::string textValue(RecordContext& rc, const TPrenosStlpec& column, TextKind kind)
{
    Rng& rng = rc.rng;
    // The year of the record's case, or a random year for records outside any case; CourtFileNo
    // and Ecli use it.
    const std::int64_t year = rc.kase ? rc.kase->rok : rng.between(2016, 2025);
    switch (kind) {
    case TextKind::Phrase: return phrase(rng, 2, 5);
    case TextKind::Code: {
        static const char alnum[] = "ABCDEFGHJKLMNPRSTUVZ0123456789";
        // The length is the column's length capped by a draw of 1 to 6, or 4 for a column without
        // a positive length: Dlzka 3 with a draw of 5 gives 3 characters.
        const auto n = column.Dlzka > 0 ? std::min<std::int64_t>(column.Dlzka, rng.between(1, 6)) : 4;
        std::string s;
        for (std::int64_t i = 0; i < n; ++i) s.push_back(alnum[rng.below(sizeof alnum - 1)]);
        return s;
    }
    case TextKind::Note: {
        const std::size_t first = rng.below(words::noteSentences.size());
        std::string s = words::noteSentences[first];
        // A second sentence is added only to columns without a positive length, in 70 % of cases,
        // either on a new line or after a blank.
        if (column.Dlzka == 0 && rng.chance(0.7)) {
            // The offset of 1 to size-1 never lands back on first: with 10 sentences and first at
            // 9, the result is 0 to 8.
            const std::size_t second =
                (first + 1 + rng.below(words::noteSentences.size() - 1)) % words::noteSentences.size();
            s += std::string(rng.chance(0.5) ? "\n" : " ") + words::noteSentences[second];
        }
        return s;
    }
    case TextKind::Topic: return rc.topic();
    case TextKind::GivenName: return rc.person().given;
    case TextKind::Surname: return rc.person().surname;
    case TextKind::FullName: return rc.subject().fullName();
    case TextKind::PersonName: return rc.person().fullName();
    case TextKind::SortName: return rc.subject().sortName();
    case TextKind::CompanyName: return rc.company().companyName;
    // A filled title column is never blank: a person without a title gets Ing.
    case TextKind::TitleBefore: return rc.person().titleBefore.empty() ? std::string("Ing.") : rc.person().titleBefore;
    case TextKind::TitleAfter: return rng.pick(words::titlesAfter);
    case TextKind::Street: return rc.subject().street;
    case TextKind::StreetLine: return rc.subject().streetLine();
    case TextKind::HouseNo:
        // Columns with SUPISNE in their name get supisne; all others get orientacne.
        return std::string_view(column.Stlpec).find("SUPISNE") != std::string_view::npos ? rc.subject().supisne
                                                                                         : rc.subject().orientacne;
    case TextKind::Town: return rc.subject().town;
    case TextKind::Psc: {
        std::string psc = rc.subject().psc;
        if (column.Dlzka > 0 && column.Dlzka < 6) psc.erase(3, 1); // "01001" where the column is short
        return psc;
    }
    case TextKind::PscTown: return rc.subject().pscTown();
    // "Slovenská republika" is 19 characters, so any column shorter than that gets "Slovensko".
    case TextKind::Country: return column.Dlzka > 0 && column.Dlzka < 19 ? "Slovensko" : "Slovenská republika";
    case TextKind::Language: return "sk";
    case TextKind::Ico: return rc.company().ico;
    case TextKind::Dic: return rc.company().dic;
    case TextKind::IcDph: return "SK" + rc.company().dic;
    case TextKind::RodneCislo: {
        std::string rc10 = rc.person().rodneCislo;
        // Removes the character at index 6, the separator of the 11-character form, so the number
        // fits a column shorter than 11.
        if (column.Dlzka > 0 && column.Dlzka < 11) rc10.erase(6, 1);
        return rc10;
    }
    case TextKind::BirthText: {
        const Subject& p = rc.person();
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", p.birthDay, p.birthMonth, p.birthYear);
        return buf;
    }
    // The UZIVATELIA table takes the person's e-mail; every other table takes that of the record's
    // subject, which may be a company.
    case TextKind::Email: return rc.table == tableIndex("UZIVATELIA") ? rc.person().email : rc.subject().email;
    case TextKind::Phone: return rc.person().phone;
    case TextKind::Iban: return rc.subject().iban;
    case TextKind::Swift: return rc.subject().swift;
    case TextKind::BankName: return rc.subject().bankName;
    case TextKind::BankCode: return rc.subject().bankCode;
    case TextKind::AccountPrefix:
        // An empty prefix is written as six zeros rather than left blank.
        return rc.subject().accountPrefix.empty() ? std::string("000000") : rc.subject().accountPrefix;
    case TextKind::AccountNo: return rc.subject().accountNo;
    case TextKind::VarSymbol:
        // The case number followed by the year modulo 100: case 123 of a year ending in 21 gives
        // 12321. Outside a case, 8 random digits are used.
        return rc.kase ? std::to_string(rc.kase->cislo) + std::to_string(rc.kase->rok % 100) : digitString(rng, 8);
    case TextKind::ConstSymbol: return "0308";
    case TextKind::SpecSymbol: return digitString(rng, 6);
    case TextKind::CaseNumber:
        // Outside a case, a random case's number is taken; the max keeps the bound at 1 when the
        // plan has no case records.
        return rc.kase ? rc.kase->number
                       : caseNumberOf(rc.plan, std::int64_t(rng.below(std::uint64_t(
                                                   std::max<std::int64_t>(1, rc.plan.count(tableIndex("SPISY")))))))
                             .text;
    case TextKind::CourtFileNo: return courtFileNumber(rng, year);
    case TextKind::Ecli: return "ECLI:SK:OSZA:" + std::to_string(year) + ":" + digitString(rng, 10) + ".1";
    case TextKind::Court: return rng.pick(words::courts);
    // As many hex digits as the column holds, or 64 when it has no positive length.
    case TextKind::Hash: return hexDigits(rng, column.Dlzka > 0 ? std::size_t(column.Dlzka) : 64);
    case TextKind::Guid: return guid(rng);
    case TextKind::Uri: {
        // Messages come from mailboxes the transfer describes and go to the office's own.
        static const int edesk = tableIndex("ARDACO_EDESK_INFO");
        const std::string_view name = column.Stlpec;
        if (name == "RECIPIENT_ID") return std::string("ico://sk/") + officeIco();
        // A sender is the URI of a random record of the edesk table when the plan has any;
        // otherwise the column falls through to the record subject's URI.
        if (name == "SENDER_ID" && rc.plan.count(edesk) > 0)
            return subjectOfRecord(rc.plan, edesk, std::int64_t(rng.below(std::uint64_t(rc.plan.count(edesk))))).uri();
        return rc.subject().uri();
    }
    case TextKind::Mime: {
        const RecordContext::File* f = fileFor(rc, column);
        return f ? f->mime : std::string("application/pdf");
    }
    case TextKind::FileName: {
        const RecordContext::File* f = fileFor(rc, column);
        return f ? f->name : fileNameFor(rc);
    }
    case TextKind::Currency: return rng.chance(0.9) ? "EUR" : "CZK";
    case TextKind::UserMark:
        // Two bytes are taken before folding so that a first letter stored as two UTF-8 bytes,
        // such as Š, folds whole; the first folded byte is then kept. A given name beginning with
        // Š and a surname beginning with Č give SC.
        return foldDiacritics(rc.person().given.substr(0, 2)).substr(0, 1)
               + foldDiacritics(rc.person().surname.substr(0, 2)).substr(0, 1);
    case TextKind::Login: return lowerAscii(foldDiacritics(rc.person().given.substr(0, 1) + rc.person().surname));
    case TextKind::Property: return rng.pick(words::properties);
    case TextKind::Decision: return rng.pick(words::courtDecisions);
    case TextKind::TripPurpose: return rng.pick(words::tripPurposes);
    case TextKind::Route: {
        // A round trip from one town and back; the middle town is drawn independently and may
        // equal the first.
        const std::string from = rng.pick(words::towns).name;
        return from + " - " + rng.pick(words::towns).name + " - " + from;
    }
    case TextKind::Vehicle: return rng.pick(words::vehicles);
    case TextKind::Plate: {
        static const char* const districts[] = {"BA", "ZA", "KE", "PO", "BB", "NR", "TT", "TN", "MT", "LM"};
        static const char letters[] = "ABCDEFHJKLMNPRSTUVXYZ";
        return std::string(rng.pick(std::span<const char* const>(districts))) + digitString(rng, 3)
               + letters[rng.below(sizeof letters - 1)] + letters[rng.below(sizeof letters - 1)];
    }
    case TextKind::BarCode: return "RR" + digitString(rng, 9) + "SK";
    case TextKind::LedgerAccount: {
        static const char* const accounts[] = {"221000", "211000", "311100", "325000", "379000", "518000", "604000"};
        return rng.pick(std::span<const char* const>(accounts));
    }
    case TextKind::DocKind: return rng.pick(std::span<const char* const>(kDruhDokladu));
    case TextKind::ParamName: return rng.pick(words::parameterNames);
    // 80 % of messages carry code 0; the rest get E and two random digits.
    case TextKind::MsgCode: return rng.chance(0.8) ? "0" : "E" + digitString(rng, 2);
    case TextKind::MsgText: return rng.pick(words::registerMessages);
    case TextKind::SmsText: return rng.pick(words::smsTexts);
    case TextKind::DiaryTask: return rng.pick(words::diaryTasks);
    case TextKind::IncomingSubject: return rng.pick(words::incomingSubjects);
    }
    return phrase(rng, 2, 4);
}

// Columns that some records must leave empty: the address book keeps company IDs for companies and
// birth data for people only.
bool textApplies(RecordContext& rc, TextKind kind)
{
    static const int adresar = tableIndex("ADRESAR");
    // Only address-book records are restricted; every kind applies to the other tables.
    if (rc.table != adresar) return true;
    const bool company = rc.subject().company;
    switch (kind) {
    case TextKind::Ico:
    case TextKind::Dic:
    case TextKind::IcDph:
    case TextKind::CompanyName: return company;
    case TextKind::RodneCislo:
    case TextKind::BirthText:
    case TextKind::GivenName:
    case TextKind::Surname:
    case TextKind::TitleBefore:
    case TextKind::TitleAfter: return !company;
    default: return true;
    }
}
