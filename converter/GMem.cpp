#include "GMem.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const int32_t kHeadSize = 8;      // head mark + size
const int32_t kTailSize = 4;      // tail mark
const intptr_t kNullZone = 2047;  // addresses this close to zero count as null

// The allocator's own bookkeeping: the addresses (as returned to callers) of the
// live blocks with the size each was made for. A release looks the pointer up
// here first, so a block that is no longer live is recognised without touching
// memory that has gone back to the heap. The table lives on the C heap directly;
// it is not a converter block itself. It is given back whenever it empties.
struct LiveBlock {
    unsigned char* data;
    int32_t size;
};

LiveBlock* live = nullptr;
int32_t liveCount = 0;
int32_t liveRoom = 0;

int32_t livefind(const void* data) {
    for (int32_t i = liveCount - 1; i >= 0; --i) {
        if (live[i].data == data) return i;
    }
    return -1;
}

int liveadd(unsigned char* data, int32_t size) {
    if (liveCount == liveRoom) {
        int32_t room = liveRoom ? liveRoom * 2 : 64;
        void* grown = std::realloc(live, static_cast<size_t>(room) * sizeof(LiveBlock));
        if (!grown) return 0;
        live = static_cast<LiveBlock*>(grown);
        liveRoom = room;
    }
    live[liveCount].data = data;
    live[liveCount].size = size;
    ++liveCount;
    return 1;
}

void liveremove(int32_t slot) {
    live[slot] = live[--liveCount];
    if (liveCount == 0) {
        std::free(live);
        live = nullptr;
        liveRoom = 0;
    }
}

}  // namespace

void* galloc(int32_t size) {
    if (size <= 0) {
        std::printf("galloc - INVALID SIZE %ld\n", static_cast<long>(size));
        return nullptr;
    }
    // Plain pages: asking huge pages for the picture made runs back to back
    // faster, but a conversion after a pause, as a Load makes it, took up to
    // six times as long, every other run.
    unsigned char* block =
        static_cast<unsigned char*>(std::malloc(static_cast<size_t>(size) + kHeadSize + kTailSize));
    if (block && !liveadd(block + kHeadSize, size)) {
        std::free(block);
        block = nullptr;
    }
    if (!block) {
        std::printf("galloc - FAILED. OUT OF MEMORY. SIZE REQUESTED %ld\n", static_cast<long>(size));
        return nullptr;
    }
    std::memcpy(block, "GMEM", 4);
    std::memcpy(block + 4, &size, 4);
    std::memcpy(block + kHeadSize + size, "GEND", 4);
    return block + kHeadSize;
}

int gfree(void* pointer) {
    intptr_t value = reinterpret_cast<intptr_t>(pointer);
    if (value >= -kNullZone && value <= kNullZone) {
        std::printf("gfree - ATTEMPT TO FREE NULL POINTER\n");
        return 0;
    }
    // Only galloc's addresses come here, so one that is not live was released
    // before. Its memory belongs to the heap again and is not read.
    int32_t slot = livefind(pointer);
    if (slot < 0) {
        std::printf("gfree - ATTEMPT TO FREE MEMORY TWICE\n");
        return 0;
    }
    unsigned char* block = static_cast<unsigned char*>(pointer) - kHeadSize;
    int32_t size;
    std::memcpy(&size, block + 4, 4);
    // A size field that no longer matches the block is damage too, and the tail
    // is looked for only where it really is, so the check never reads outside.
    // The table knows each block's true size, so no plausibility bound on the
    // size is needed: a bound (say 100 MiB) would only refuse sound large
    // blocks, report them as corrupted and leak them.
    bool sound = std::memcmp(block, "GMEM", 4) == 0 && size == live[slot].size && size > 0 &&
                 std::memcmp(block + kHeadSize + size, "GEND", 4) == 0;
    if (!sound) {
        std::printf("gfree - SENTINAL CORRUPTED; PROBABLE MEMORY DATA CORRUPTION\n");
        return 0;
    }
    std::memcpy(block, "GFRE", 4);
    liveremove(slot);
    std::free(block);
    return 1;
}

int gfreesafe(void* pointer) {
    if (pointer == nullptr) return 0;
    return gfree(pointer);
}

int32_t gmemlive() { return liveCount; }
