#pragma once
// What the program asks of the operating system before anything else runs.

// On Linux: restarts the program once with the C library told to back its heap with huge pages and to
// keep big buffers on the heap. A load writes hundreds of megabytes of columns and payloads once; with
// 4 KiB pages, first touching that memory costs as much as the parsing itself. Returns only when no
// restart is needed or it is not possible.
void PripravPamat(char** argv);
