/*
 * Has the kernel map a buffer's pages for writing ahead of use, where MADV_POPULATE_WRITE is
 * defined.
 */
#include "memorypages.h"

#include <sys/mman.h>

#include <cstdint>

void PrefaultPages(void* pBuffer, std::size_t iBytes) {
#if defined(MADV_POPULATE_WRITE)
    constexpr std::uintptr_t iPage = 4096;
    // Widened to whole pages, as madvise needs an aligned start: 5000 bytes at address 4100 become
    // 4096 to 12288.
    const std::uintptr_t iBegin = reinterpret_cast<std::uintptr_t>(pBuffer) & ~(iPage - 1);
    const std::uintptr_t iEnd =
        (reinterpret_cast<std::uintptr_t>(pBuffer) + iBytes + iPage - 1) & ~(iPage - 1);
    if (iBytes > 0)
        ::madvise(reinterpret_cast<void*>(iBegin), iEnd - iBegin, MADV_POPULATE_WRITE);
#else
    (void)pBuffer;
    (void)iBytes;
#endif
}
