#pragma once
// Memory settings for writing PDF (the PDF file and printing, which goes through the same writer).
//
// Qt's PDF writer compresses every page through two buffers of 10 MB each, taken and given back
// page after page. After the first such buffer is given back, the C library serves them from the
// top of its heap and, since they are freed together, hands the 20 MB back to the system at the
// end of every page and asks for them again on the next: the system's cost of growing and cutting
// the heap each page grew with the process's memory, so the writing of a long document slowed
// down page by page (0.9 ms a page at 2,000 pages, 3 ms at 8,500). Keeping up to 48 MB free at the
// heap's top, and serving blocks under 16 MB from the heap, lets each page reuse the buffers of
// the page before.
void PrepararMemoriaParaPDF();
