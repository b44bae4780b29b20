#pragma once
// The texts that describe the loaded file and the program itself: shared by the information window and
// the headless command line.
#include <QString>
#include <QStringList>

class TViewerData;

QStringList RiadkyInformacii(const TViewerData& iData); // the file information, line for line
QStringList RiadkyOPrograme();                          // the about text
QString VerziaProgramu();                               // "major.minor.release.build", or empty
int RokZostavenia();
QString TitulokProgramu();
QString PoznamkaProduktu(const QString& iRoky); // product notice carrying a year part

// Texts of the load command's messages.
QString TextChybyNacitania(const QString& iSprava);
QString TextUpozorneniNacitania(int iPocet);
