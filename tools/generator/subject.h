#pragma once
// A person or company as the address book holds it. Built from a seed alone, so any record that refers
// to a subject (a case's debtor, an act's addressee) can name it without looking it up.
#include <cstdint>
#include <string>

struct Subject {
    bool company = false;
    bool female = false;
    std::string titleBefore, given, surname, companyName;
    std::string street, supisne, orientacne, town, psc;
    std::string ico, dic, rodneCislo;
    int birthYear = 0, birthMonth = 0, birthDay = 0;
    std::string email, phone, iban, swift, bankName, bankCode, accountPrefix, accountNo;

    std::string fullName() const;   // "Ing. Ján Novák", or the company's name
    std::string sortName() const;   // "Novák Ján", or the company's name
    std::string streetLine() const; // "Hlavná 1254/12"
    std::string pscTown() const;    // "010 01 Žilina"
    std::string birthDate() const;  // yyyy-mm-dd
    std::string uri() const;        // electronic mailbox address: ico://sk/... or rc://sk/...
};

Subject makeSubject(std::uint64_t seed, double companyShare = 0.35);
