/*
 * Builds a Subject from one seed. An Rng seeded with that seed decides between person and company
 * and fills the matching name and identifier fields. It then fills the address, phone and bank
 * fields that both kinds share, and the member functions format those fields for output. Every
 * value comes from draws taken in a fixed order, so moving or adding a draw changes every later
 * field for the same seed.
 */
#include "subject.h"

#include "rng.h"
#include "slovak_words.h"
#include "text_utils.h"

#include <cstdio>

namespace {
// Returns count random decimal digits. A leading zero is replaced by 1, so for count 8 the result
// lies between 10000000 and 99999999.
std::string digits(Rng& rng, int count)
{
    std::string s;
    for (int i = 0; i < count; ++i) s.push_back(char('0' + rng.below(10)));
    if (s[0] == '0') s[0] = '1';
    return s;
}

std::string twoDigits(int v)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

void fillPerson(Subject& s, Rng& rng)
{
    s.female = rng.chance(0.5);
    const NamePair& surname = rng.pick(words::surnames);
    s.surname = s.female ? surname.female : surname.male;
    s.given = s.female ? rng.pick(words::femaleGiven) : rng.pick(words::maleGiven);
    if (rng.chance(0.2)) s.titleBefore = rng.pick(words::titlesBefore);
    s.birthYear = int(rng.between(1948, 2004));
    s.birthMonth = int(rng.between(1, 12));
    // Days stop at 28, so every drawn month has the day without leap-year checks. Example: a woman
    // born 1985-03-07 gets "85", then 03 + 50 = "53", then "07", giving "855307/" followed by four
    // digits.
    s.birthDay = int(rng.between(1, 28));
    // Birth number: yymmdd with 50 added to the month for women, "/", four digits.
    s.rodneCislo = twoDigits(s.birthYear % 100) + twoDigits(s.birthMonth + (s.female ? 50 : 0)) + twoDigits(s.birthDay)
                   + "/" + digits(rng, 4);
    // The given name and surname are joined with a dot and passed through foldDiacritics and
    // lowerAscii before a domain is chosen by a coin toss.
    const std::string mailName = lowerAscii(foldDiacritics(s.given + "." + s.surname));
    s.email = mailName + (rng.chance(0.5) ? "@posta.sk" : "@mail.sk");
}

void fillCompany(Subject& s, Rng& rng)
{
    s.companyName = std::string(rng.pick(words::companyStems)) + rng.pick(words::legalForms);
    s.ico = digits(rng, 8);
    s.dic = "20" + digits(rng, 8);
    std::string domain;
    for (char c : lowerAscii(foldDiacritics(s.companyName))) {
        if (c >= 'a' && c <= 'z') domain.push_back(c);
        // Only the letters a to z are kept, up to 14 of them. Spaces, commas, periods and '&' drop
        // out, so a long stem yields a domain cut at fourteen letters.
        if (domain.size() == 14) break;
    }
    s.email = "info@" + domain + ".sk";
}
} // namespace

Subject makeSubject(std::uint64_t seed, double companyShare)
{
    Rng rng(seed);
    Subject s;
    s.company = rng.chance(companyShare);
    if (s.company) fillCompany(s, rng);
    else fillPerson(s, rng);
    s.street = rng.pick(words::streets);
    s.supisne = std::to_string(rng.between(100, 4999));
    s.orientacne = std::to_string(rng.between(1, 120));
    const Town& town = rng.pick(words::towns);
    s.town = town.name;
    s.psc = town.psc;
    s.phone = "+421 9" + digits(rng, 2) + " " + digits(rng, 3) + " " + digits(rng, 3);
    const Bank& bank = rng.pick(words::banks);
    s.bankName = bank.name;
    s.bankCode = bank.code;
    s.swift = bank.swift;
    // When no prefix is drawn, the field stays empty but the IBAN uses six zeros. Either way the
    // IBAN has 2 + 2 + 4 + 6 + 10 = 24 characters, and its two check digits are drawn from 10 to
    // 99.
    s.accountPrefix = rng.chance(0.3) ? std::string("000019") : std::string();
    s.accountNo = digits(rng, 10);
    std::string prefix = s.accountPrefix.empty() ? std::string("000000") : s.accountPrefix;
    s.iban = "SK" + twoDigits(int(rng.between(10, 99))) + bank.code + prefix + s.accountNo;
    return s;
}

std::string Subject::fullName() const
{
    if (company) return companyName;
    return titleBefore.empty() ? given + " " + surname : titleBefore + " " + given + " " + surname;
}

std::string Subject::sortName() const
{
    return company ? companyName : surname + " " + given;
}

std::string Subject::streetLine() const
{
    return street + " " + supisne + "/" + orientacne;
}

std::string Subject::pscTown() const
{
    return psc + " " + town;
}

std::string Subject::birthDate() const
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", birthYear, birthMonth, birthDay);
    return buf;
}

std::string Subject::uri() const
{
    if (company) return "ico://sk/" + ico;
    std::string rc;
    for (char c : rodneCislo)
        if (c != '/') rc.push_back(c);
    // The slash is removed from the birth number, and the folded, lower-cased surname and given
    // name follow, joined by underscores.
    return "rc://sk/" + rc + "_" + lowerAscii(foldDiacritics(surname + "_" + given));
}
