#pragma once
// Word lists the generated transfers draw their texts from: Slovak names, places, institutions and the
// subjects and notes of an enforcement office's paperwork. All texts are UTF-8.
#include <span>

using Words = std::span<const char* const>;

struct NamePair {
    const char* male;
    const char* female;
};
struct Town {
    const char* name;
    const char* psc;
};
struct Bank {
    const char* name;
    const char* code;
    const char* swift;
};

namespace words {
extern const Words maleGiven;
extern const Words femaleGiven;
extern const std::span<const NamePair> surnames;
extern const Words titlesBefore;
extern const Words titlesAfter;
extern const Words streets;
extern const std::span<const Town> towns;
extern const Words companyStems;
extern const Words legalForms;
extern const std::span<const Bank> banks;
extern const Words courts;
extern const Words documentSubjects;
extern const Words incomingSubjects;
extern const Words diaryTasks;
extern const Words noteSentences;
extern const Words smsTexts;
extern const Words properties;
extern const Words courtDecisions;
extern const Words tripPurposes;
extern const Words vehicles;
extern const Words registerMessages;
extern const Words parameterNames;
extern const Words common; // everyday words for free text
} // namespace words
