// Advice to the kernel about the pages under a large buffer that the loader
// is about to fill. Part of the loader, not of its interface.
#pragma once

#include <cstddef>

// Asks for huge pages under a large buffer that is about to be filled: a fresh
// 4 KiB page costs a fault each, and the faults of a list of a million nouns
// take as long as parsing it. Only whole huge pages inside the buffer are advised.
void AdviseHugePages(void* pBuffer, std::size_t iBytes);

// Maps the pages under a buffer that is about to be written, in one call
// instead of one fault a page; where the system cannot, the faults come as
// before.
void PrefaultPages(void* pBuffer, std::size_t iBytes);
