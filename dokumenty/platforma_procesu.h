#pragma once
// The one place that asks the operating system to bound a process (POSIX resource limits; elsewhere
// nothing is bounded but the wall-clock time the parent allows).

// In a child process between fork and exec: its address space at most iPamat bytes, its processor
// time at most iCpuSekund seconds (then the system ends it). Only async-signal-safe calls.
void ObmedzTentoProces(long long iPamat, int iCpuSekund) noexcept;
// In a child process between fork and exec: the lowest scheduling priority, so that it takes the
// processor only when the window does not need it. Only async-signal-safe calls.
void ZnizPriorituTohtoProcesu() noexcept;
