#pragma once
// What a text column holds, judged from its name (and for a few columns from its table): a person's
// given name, a street, a case number, a note... so that generated texts read as a bailiff's data.
#include <cstdint>

enum class TextKind : std::uint8_t {
    Phrase,
    Code,
    Note,
    Topic,
    GivenName,
    Surname,
    FullName,
    PersonName,
    SortName,
    CompanyName,
    TitleBefore,
    TitleAfter,
    Street,
    StreetLine,
    HouseNo,
    Town,
    Psc,
    PscTown,
    Country,
    Ico,
    Dic,
    IcDph,
    RodneCislo,
    BirthText,
    Email,
    Phone,
    Iban,
    Swift,
    BankName,
    BankCode,
    AccountPrefix,
    AccountNo,
    VarSymbol,
    ConstSymbol,
    SpecSymbol,
    CaseNumber,
    CourtFileNo,
    Ecli,
    Court,
    Hash,
    Guid,
    Uri,
    Mime,
    FileName,
    Currency,
    UserMark,
    Login,
    Property,
    Decision,
    TripPurpose,
    Route,
    Vehicle,
    Plate,
    BarCode,
    LedgerAccount,
    DocKind,
    ParamName,
    MsgCode,
    MsgText,
    SmsText,
    DiaryTask,
    IncomingSubject,
    Language
};

struct TextColumn {
    TextKind kind = TextKind::Phrase;
    bool searchForm = false; // the "_X" twin of a column: upper case without diacritics
};

// The kind of a ptText column, by its index in PrenosStlpce (looked up once, then cached).
TextColumn textColumn(int column);
