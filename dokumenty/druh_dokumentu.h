#pragma once
// Which reader takes a file: decided by the extension the program gives the file for saving and
// opening (store/prilohy.h: its own name's, else its MIME type's, else its bytes').
#include <QString>

enum class TDruhDokumentu {
    Neznamy,
    Pdf,
    Obrazok,
    Text,
    Xml,
    Html,
    Eml,
    Docx,
    Xlsx,
    Odt,
    Ods,
    Zip,
    Asic,
    Cms,
    Gzip,
    StaryOffice,
};

// The kind of a file named iNazov (only its extension counts, in any letter case).
TDruhDokumentu DruhPodlaNazvu(const QString& iNazov);
// Whether a kind holds other files.
bool JeKontajner(TDruhDokumentu iDruh);
