#pragma once
// The headless commands. Each returns the exit status: 0 done, 1 the file could not be loaded,
// 2 a usage error or an unknown table, record or view.
#include "app/volby.h"

int PrikazModel();
int PrikazInfo(const TVolby& iVolby);
int PrikazPohlad(const TVolby& iVolby);
int PrikazTabulka(const TVolby& iVolby);
int PrikazDetail(const TVolby& iVolby);
int PrikazSubory(const TVolby& iVolby);
int PrikazExtrahuj(const TVolby& iVolby);
int PrikazHladaj(const TVolby& iVolby);
// The text and the signatures of a record's file, read by the document worker.
int PrikazText(const TVolby& iVolby);
int PrikazPodpisy(const TVolby& iVolby);
// The embedded files' texts that hold the text, after every file is read.
int PrikazHladajVDokumentoch(const TVolby& iVolby);
