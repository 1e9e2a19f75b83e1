// Checked allocator: every heap block of the converter goes through here.
//
// Block layout in the heap (n = size asked for):
//   offset 0      "GMEM" while live, "GFRE" once released
//   offset 4      n, signed 32-bit
//   offset 8      the caller's n bytes (the address galloc returns)
//   offset 8 + n  "GEND", right behind the caller's last byte
//
// A refused request prints one line on standard output and returns null or 0;
// the program is never stopped here.
#pragma once

#include <cstdint>

void* galloc(int32_t size);
int gfree(void* pointer);
int gfreesafe(void* pointer);

// Number of blocks handed out by galloc and not yet released (for checks at exit).
int32_t gmemlive();
