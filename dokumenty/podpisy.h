#pragma once
// Signatures of CMS files (.p7m, .p7s) and ASiC containers (CAdES or XAdES): who signed, when, and
// whether what was signed still matches. Only what is named in TPodpis::Kontrola is checked; trust in
// the certificate's issuer and its revocation never are, and the texts say so.
#include "dokumenty/obsah_dokumentu.h"
#include "dokumenty/podpis_cms.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Each signer of iCms. iObsah: the signed content when it travels apart (null: the CMS's own content);
// without any content nothing is compared, and the result says so.
QList<TPodpis> PodpisyCms(const TCms& iCms, const QByteArray* iObsah = nullptr);
// Each signature of an ASiC container (META-INF/signature*.p7s, META-INF/signatures*.xml).
QList<TPodpis> PodpisyAsic(QByteArrayView iData, TRozpocetDokumentu& ioRozpocet);
