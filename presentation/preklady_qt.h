#pragma once
// Qt's own texts (the buttons of message boxes, the file dialogs) in Slovak, like the rest of the
// program, from the translations Qt installs beside itself.

// Installs them once for the application's life; false when they are not installed.
bool NacitajPrekladyQt();
