// Advice to the kernel about the pages under a large buffer that the loader
// is about to fill. Part of the loader, not of its interface.
//
// Huge pages are not asked for: on a virtual machine whose free memory goes
// back to its host, a fresh huge page took up to 7 ms to clear, and a start
// with a million nouns took 1.6 to 5.3 times the shipped list's (median 3.8);
// in pages of 4 KiB, 1.7 to 3.8 (median 2.3). See docs/performance.md.
#pragma once

#include <cstddef>

// Maps the pages under a buffer that is about to be written, in one call
// instead of one fault a page; where the system cannot, the faults come as
// before.
void PrefaultPages(void* pBuffer, std::size_t iBytes);
