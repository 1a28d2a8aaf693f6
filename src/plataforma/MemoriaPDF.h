#pragma once
// Memory settings for writing PDF (the PDF file and printing, which goes through the same writer).
//
// Qt's PDF writer compresses every page through two buffers of 10 MB each (16 MB blocks once
// rounded up), taken and given back page after page. The C library either maps them from the system
// and unmaps them again, or, once it has seen such a block given back, serves them from the top of
// its heap and trims the heap when they are freed together: either way the system maps and clears
// about 30 MB for every page, and that cost grew with the process's memory, so the writing of a long
// document slowed down page by page (0.9 ms a page at 2,000 pages, 3 ms at 8,500). Serving blocks
// under 32 MB from the heap and keeping up to 96 MB free at its top lets each page reuse the
// buffers of the page before: only the few pages of each buffer that are written are ever touched.
void PrepararMemoriaParaPDF();
