#pragma once
// The compiled-in transfer model as tab-separated lines, for the --model command.
#include <QTextStream>

// One "T" line per table, each followed by a "C" line per column of it; groups and types by name.
void VypisModel(QTextStream& out);
