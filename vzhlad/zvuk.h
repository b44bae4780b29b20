#pragma once
// The find window's sound: "Sounds/Oops.Wav" beside the program, played without waiting when the file
// is there and the program was built with Qt Multimedia; otherwise nothing. Replaceable, so tests can
// count the sounds instead of hearing them.
#include <QString>
#include <functional>

QString CestaZvuku();
void PrehrajZvuk();
// An empty function restores the player; returns the previous one.
std::function<void()> NastavPrehravanieZvuku(std::function<void()> iNove);
