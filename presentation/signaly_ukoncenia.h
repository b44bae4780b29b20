#pragma once
// The window's answer to SIGTERM, SIGHUP and SIGINT (a kill, logging out, Ctrl+C in a terminal): the
// temporary copies of opened attachments are removed, then the program ends as the signal asks. The
// handler only writes into a pipe; the removal runs in the event loop.
void SledujSignalyUkoncenia();
