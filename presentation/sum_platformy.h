#pragma once
// What Qt's platform layer says on standard error that a command run without a window does not care
// about: a headless command prints only its own messages (and every real warning).
#include <QString>

// True for a platform notice that says nothing about the command's work: no runtime folder
// ("QStandardPaths: XDG_RUNTIME_DIR not set…") and what the off-screen platform cannot do to a
// window ("This plugin does not support …").
bool JeSumPlatformy(const QString& iSprava);
// From here on such notices are dropped; every other message goes where it went before.
void PotlacSumPlatformy();
