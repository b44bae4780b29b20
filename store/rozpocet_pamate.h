#pragma once
// How many bytes of embedded files one load may keep. A transfer of a few megabytes can inflate to
// gigabytes; the budget ends such a load with a message before the machine's memory is gone.
#include <QtGlobal>

// The variable that sets the budget: bytes, or a number with the suffix k, M or G (powers of 1024).
inline constexpr const char* PremennaRozpoctu = "KALDEN_ROZPOCET_PAMATE";

// The budget: the variable's value when it is set and readable, otherwise half of the memory the
// process can have (the machine's physical memory, or a smaller address-space limit).
qint64 RozpocetPamate();

// The memory this process can have at most, in bytes; 0 when the system does not tell.
qint64 DostupnaPamat();
