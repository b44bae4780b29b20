#pragma once
// The headless command line: parses the options and runs one command without any display.
#include <QStringList>

// Runs the command the arguments name; returns the exit status (0 done, 1 load failed, 2 usage error).
int SpustiPrikaz(const QStringList& iArgumenty);
