// The converter's command line: kv2tga <srcfile> <dstfile>.
#pragma once

// The build date the banner shows.
#define KV2TGA_BUILD_DATE "Nov 24 1998"

// Exit statuses: a script can tell a finished conversion from a failure.
const int kKv2TgaDone = 0;
const int kKv2TgaFailed = 1;
const int kKv2TgaUsage = 2;

// Converts the ".ovm" file argv[1] into the TGA file argv[2], printing the
// progress line on standard output. Every block taken is released before it
// returns, on every path.
int kv2tga(int argc, char** argv);
