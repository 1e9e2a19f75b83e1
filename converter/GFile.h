// Buffered binary files, read or written from start to end.
//
// A GFile owns its stream and one 8192-byte buffer that holds (part of) one
// 8192-aligned block of the file. Transfers past the buffered block move the
// whole blocks in between straight between the stream and the caller and only
// the last, partial block through the buffer. Positions only move forward.
// Failures print one line on standard output and give null or a short count.
//
// A name that begins with "con:" is the console: standard input for reading,
// standard output for writing.
#pragma once

#include <cstdint>
#include <cstdio>

const int32_t kGFileBlock = 8192;

struct GFile {
    FILE* stream;
    int32_t pos;         // file offset of the next byte delivered or stored
    int32_t size;        // length found at open (reading) or largest position written
    int32_t bufpos;      // file offset of buf[0]: a multiple of kGFileBlock, except for a
                         // write buffer placed mid-block after an explicit flush, which
                         // then reaches no further than that block's end
    unsigned char* cur;  // next byte taken from or stored into buf
    unsigned char* end;  // end of the valid bytes in buf
    int32_t writable;
    int32_t dirty;  // buf holds bytes not yet written to the stream
    unsigned char buf[kGFileBlock];
};

GFile* gropen(const char* name);
// For writing; expected: the bytes the file will hold at most, when known
// (0: not known), so that a small file gets no larger a buffer than it needs.
GFile* gwopen(const char* name, int64_t expected = 0);
// A record for a stream the caller opened (a memory stream, say), for
// writing when writable is non-zero; gclose closes the stream with it.
GFile* gstreamopen(FILE* stream, int32_t writable);
int32_t gread(GFile* file, void* destination, int32_t count);
int32_t gwrite(GFile* file, const void* source, int32_t count);
int32_t gwriteflush(GFile* file);
int32_t gsize(const GFile* file);
// 1 when everything reached the stream, the stream closed and the record was
// released; else 0.
int gclose(GFile* file);
