#pragma once
// Attachment files: what a file is called when it is saved or opened (its own name, else an extension
// from its MIME type or its bytes), read-only temporary copies handed to the desktop, saving, and the
// clean-up of the copies at program end.
#include "store/viewer_subor.h"
#include <QByteArray>
#include <QString>

// "512 B", "1,5 kB", "2,0 MB" with the current locale's decimal separator.
QString TextVelkosti(qint64 iVelkost);

// Extension (with its point) that the content's leading bytes reveal, or empty. Used also to tell
// short plain text from a recognised file.
QString PriponaPodlaObsahu(const QByteArray& iData);
// Extension (with its point) for a MIME type, or empty.
QString PriponaPodlaMime(const QString& iMime);

// Whether the name ends in a sensible extension: 2 to 6 characters with the point, ASCII letters
// and digits after it, at least one letter.
bool JePouzitelnaPripona(const QString& iNazov);
// Trimmed, characters a file name may not keep turned into "_", at most 120 characters.
QString SanitizujNazov(const QString& iNazov);
// Name for saving or opening: the last component of the file's own name, else the fallback base
// name, else "subor"; with an extension added when it has no usable one. Never names a folder.
QString NazovPrilohy(const TViewerSubor& iSubor, const QString& iZaklad);
// The name a file system takes: iNazov with " (iPoradie)" before its extension when iPoradie is above
// 1, its base shortened on a character boundary so that the whole stays within 255 bytes of UTF-8
// (the common file systems' limit); the extension is kept.
QString NazovVLimite(const QString& iNazov, int iPoradie = 1);
// Why a file could not be written, in Slovak for the common causes (iChyba: the C library's error
// number right after the failure); the system's own text iSystemovy otherwise.
QString DovodChybySuboru(int iChyba, const QString& iSystemovy);
// Whether something is at the path, a link that leads nowhere included (it is never followed).
bool CestaObsadena(const QString& iCesta);
// Whether opening a file of this name would run code (executables, scripts, shortcuts, installers).
bool JeSpustitelnySubor(const QString& iNazov);

// The desktop side of opening a copy; the windows implement it, tests fake it.
class TOtvaracPriloh {
public:
    virtual ~TOtvaracPriloh() = default;
    virtual bool Otvor(const QString& cesta) = 0;             // associated application; false on failure
    virtual void VyberAplikaciu(const QString& cesta) = 0;    // chooser when Otvor failed
    virtual bool PotvrdSpustitelny(const QString& cesta) = 0; // user confirms opening a file that runs code
};

// Writes a read-only copy into a fresh numbered subfolder of this process's temporary folder and
// opens it (a file that runs code only after the user confirms; the chooser when no application
// takes it). Returns the copy's full path. Raises EFileError when a folder or the copy cannot be made.
QString OtvorPrilohu(const TViewerSubor& iSubor, const QString& iZaklad, TOtvaracPriloh& iOtvarac);
// Writes the content to iCesta as every output is written (store/bezpecny_zapis.h), replacing what is
// there. Raises EFileError.
void UlozPrilohu(const TViewerSubor& iSubor, const QString& iCesta);
// Removes this process's temporary folder with every copy in it; failures are ignored.
void ZmazDocasneSubory() noexcept;
// This process's temporary folder; empty until the first copy is opened.
QString DocasnyPriecinok();
