#pragma once
// An e-mail message (RFC 5322 with MIME): its main headers, the text of its body (the plain part, else
// the HTML part as text) and its attachments as inner files.
#include "dokumenty/obsah_dokumentu.h"

#include <QByteArrayView>

// Text: "Od:", "Komu:", "Kópia:", "Dátum:", "Predmet:" lines (those the message has), an empty line,
// the body, and when there are attachments an empty line, "Prílohy:" and one line per attachment.
// Subory: the attachments, decoded. Parts nest at most iRozpocet's depth.
TObsahDokumentu CitajEml(QByteArrayView iData, TRozpocetDokumentu& ioRozpocet);
