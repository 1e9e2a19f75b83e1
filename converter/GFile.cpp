#include "GFile.h"

#include <climits>
#include <cstring>

#include <sys/stat.h>
#include <sys/types.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "GMem.h"

namespace {

const int kOwnerRead = 0400;
const int kOwnerWrite = 0200;
const int kDirectory = 040000;

bool isconsole(const char* name) { return std::strncmp(name, "con:", 4) == 0; }

// The permission and type bits of an existing file, or -1 when there is none.
long statmode(const char* name) {
#ifdef _WIN32
    struct _stat info;
    if (_stat(name, &info) != 0) return -1;
#else
    struct stat info;
    if (stat(name, &info) != 0) return -1;
#endif
    return static_cast<long>(info.st_mode);
}

void setbinary(FILE* stream) {
#ifdef _WIN32
    _setmode(_fileno(stream), _O_BINARY);
#else
    (void)stream;
#endif
}

// A read record buffers by blocks itself: a second buffer in the stream would
// only copy the bytes again.
void unbuffer(FILE* stream) { std::setvbuf(stream, nullptr, _IONBF, 0); }

// A written file's stream gathers the record's blocks into writes of this
// size: one system call each instead of one per 8 KiB block (6,144 of them
// for a 4096 x 4096 picture). The buffer lies in the record's own block,
// behind the record, and goes with it; a file known to be smaller gets a
// buffer of its size (a 1 MiB block each time took the converter program's
// fuzz target three quarters of its time under the sanitizers).
const int32_t kStreamBuffer = 1024 * 1024;

unsigned char* streambuffer(GFile* file) { return reinterpret_cast<unsigned char*>(file + 1); }

int32_t least(int32_t a, int32_t b) { return a < b ? a : b; }

int32_t buffered(const GFile* file) { return static_cast<int32_t>(file->end - file->cur); }

GFile* newrecord(FILE* stream, int32_t size, int32_t writable, int32_t extra) {
    GFile* file = static_cast<GFile*>(galloc(static_cast<int32_t>(sizeof(GFile)) + extra));
    if (!file) return nullptr;
    file->stream = stream;
    file->pos = 0;
    file->size = size;
    file->bufpos = 0;
    file->cur = file->buf;
    file->end = file->buf;
    file->writable = writable;
    file->dirty = 0;
    return file;
}

// Places a written stream at offset. Writes go out strictly in order, so the
// stream stands there already unless a write fell short (which marks the
// stream with an error); only then is it moved. The console is never moved:
// standard output may be a file that holds other lines in front of ours.
void seekto(GFile* file, int32_t offset) {
    if (file->stream != stdout && std::ferror(file->stream)) std::fseek(file->stream, offset, SEEK_SET);
}

// Writes the buffer's bytes at bufpos to the stream and empties the buffer,
// leaving the stream's own buffering as it is. The bytes written.
int32_t writebuffer(GFile* file) {
    int32_t written = 0;
    if (file->dirty && file->writable) {
        seekto(file, file->bufpos);
        int32_t want = static_cast<int32_t>(file->end - file->buf);
        written = static_cast<int32_t>(std::fwrite(file->buf, 1, static_cast<size_t>(want), file->stream));
        if (written < want) std::printf("gwriteflush - OUT OF DISK SPACE\n");
        file->dirty = 0;
    }
    file->cur = file->buf;
    file->end = file->buf;
    return written;
}

// The stream's length, or -1 when it cannot be told (a console or a pipe).
// A file beyond what a signed 32-bit position reaches is taken up to that limit.
int32_t streamlength(FILE* stream) {
    if (std::fseek(stream, 0, SEEK_END) != 0) return -1;
    long length = std::ftell(stream);
    if (std::fseek(stream, 0, SEEK_SET) != 0 || length < 0) return -1;
    return length > INT32_MAX ? INT32_MAX : static_cast<int32_t>(length);
}

// The stream ended before the length found at open: from now on the file is
// as long as what was really read, so no byte that was not read is delivered.
void streamended(GFile* file, int32_t at) {
    if (file->size > at) file->size = at;
}

// A read record whose buffer was dropped in the middle of a block (by an
// explicit gwriteflush) no longer has its stream at pos: load the block that
// holds pos again.
void placeread(GFile* file) {
    int32_t inblock = file->pos % kGFileBlock;
    if (file->writable || inblock == 0 || file->cur != file->buf || file->end != file->buf) return;
    int32_t start = file->pos - inblock;
    int32_t want = least(file->size - start, kGFileBlock);
    if (want <= inblock) return;  // nothing of the file lies behind pos
    if (std::fseek(file->stream, start, SEEK_SET) != 0) return;
    int32_t got = static_cast<int32_t>(std::fread(file->buf, 1, static_cast<size_t>(want), file->stream));
    file->bufpos = start;
    if (got < inblock) {
        streamended(file, start + got);
        return;
    }
    file->cur = file->buf + inblock;
    file->end = file->buf + got;
}

}  // namespace

GFile* gropen(const char* name) {
    FILE* stream;
    bool console = isconsole(name);
    if (console) {
        stream = stdin;
        setbinary(stream);
    } else {
        // Some systems open a directory for reading; it is no source either way.
        long mode = statmode(name);
        if (mode != -1 && (mode & kDirectory)) return nullptr;
        stream = std::fopen(name, "rb");
        if (!stream) return nullptr;
        unbuffer(stream);
    }
    GFile* file = newrecord(stream, streamlength(stream), 0, 0);
    if (!file && !console) std::fclose(stream);
    return file;
}

GFile* gstreamopen(FILE* stream, int32_t writable) {
    if (!stream) return nullptr;
    return newrecord(stream, writable ? 0 : streamlength(stream), writable ? 1 : 0, 0);
}

GFile* gwopen(const char* name, int64_t expected) {
    long mode = statmode(name);
    if (mode != -1 && (mode & kOwnerRead) && !(mode & kOwnerWrite)) {
        std::printf("gwopen - ATTEMPT TO OPEN READONLY FILE FOR WRITING (%s)\n", name);
        return nullptr;
    }
    if (mode != -1 && (mode & kDirectory)) {
        std::printf("gwopen - ATTEMPT TO OPEN DIRECTORY FOR WRITING (%s)\n", name);
        return nullptr;
    }
    FILE* stream;
    bool console = isconsole(name);
    if (console) {
        stream = stdout;
        std::fflush(stream);
        setbinary(stream);
    } else {
        stream = std::fopen(name, "w+b");
        if (!stream) stream = std::fopen(name, "wb");
        if (!stream) return nullptr;
    }
    // The console's stream carries the program's own lines too: left as it is.
    // A small file's buffer holds it whole; a block at least.
    const int32_t buffer = expected > 0 && expected < kStreamBuffer
                               ? static_cast<int32_t>(expected < kGFileBlock ? kGFileBlock : expected)
                               : kStreamBuffer;
    GFile* file = newrecord(stream, 0, 1, console ? 0 : buffer);
    if (!file) {
        if (!console) std::fclose(stream);
        return nullptr;
    }
    if (!console && std::setvbuf(stream, reinterpret_cast<char*>(streambuffer(file)), _IOFBF, buffer) != 0)
        unbuffer(stream);
    return file;
}

int32_t gread(GFile* file, void* destination, int32_t count) {
    if (!file) return 0;
    if (count < 0) count = 0;
    unsigned char* out = static_cast<unsigned char*>(destination);
    placeread(file);

    int32_t served = least(count, buffered(file));
    if (served > 0) {
        std::memcpy(out, file->cur, static_cast<size_t>(served));
        file->cur += served;
        file->pos += served;
        out += served;
        count -= served;
    } else {
        served = 0;
    }

    count = least(count, file->size - file->pos);
    if (count < 0) {
        std::printf("gread - ATTEMPT TO READ PAST END OF FILE\n");
        return served;
    }
    if (file->cur != file->end || count == 0) return served;

    // The buffer is exhausted: whole blocks go straight to the caller, the last
    // partial one through the buffer. The stream stands at pos here.
    int32_t target = (file->pos + count) / kGFileBlock * kGFileBlock;
    gwriteflush(file);
    int32_t direct = 0;
    if (file->pos < target) {
        int32_t want = target - file->pos;
        direct = static_cast<int32_t>(std::fread(out, 1, static_cast<size_t>(want), file->stream));
        file->pos += direct;
        if (direct < want) {
            streamended(file, file->pos);
            return served + direct;
        }
        out += direct;
        count -= direct;
    }
    file->bufpos = target;
    int32_t want = least(file->size - target, kGFileBlock);
    int32_t got = static_cast<int32_t>(std::fread(file->buf, 1, static_cast<size_t>(want), file->stream));
    if (got < want) streamended(file, target + got);
    file->end = file->buf + got;
    int32_t rest = least(count, got);
    std::memcpy(out, file->buf, static_cast<size_t>(rest));
    file->cur = file->buf + rest;
    file->pos += rest;
    return served + direct + rest;
}

int32_t gwrite(GFile* file, const void* source, int32_t count) {
    if (!file) return 0;
    if (!file->writable) {
        std::printf("gwrite - ATTEMPT TO WRITE TO A READ ONLY FILE\n");
        return 0;
    }
    if (count < 0) count = 0;
    if (count > INT32_MAX - file->pos) count = INT32_MAX - file->pos;  // a file's size limit
    const unsigned char* in = static_cast<const unsigned char*>(source);

    // An emptied buffer is placed where writing goes on; it then reaches no
    // further than the end of that block, so the blocks behind stay aligned.
    if (file->cur == file->buf && file->end == file->buf) file->bufpos = file->pos;
    int64_t blockend = static_cast<int64_t>(file->bufpos) - file->bufpos % kGFileBlock + kGFileBlock;
    int32_t room = static_cast<int32_t>(blockend - file->pos);
    int32_t taken = least(count, room);
    if (taken > 0) {
        std::memcpy(file->cur, in, static_cast<size_t>(taken));
        file->cur += taken;
        file->pos += taken;
        if (file->end < file->cur) file->end = file->cur;
        if (file->size < file->pos) file->size = file->pos;
        file->dirty = 1;
        in += taken;
        count -= taken;
    } else {
        taken = 0;
    }
    if (count == 0) return taken;

    // The buffer is full: write it, pass the whole blocks behind it straight to
    // the stream, and keep the rest (less than a block) in the buffer. The
    // stream keeps them until its own buffer is full.
    int32_t target = (file->pos + count) / kGFileBlock * kGFileBlock;
    writebuffer(file);
    seekto(file, file->pos);
    int32_t want = target - file->pos;
    int32_t direct = 0;
    if (want > 0) {
        direct = static_cast<int32_t>(std::fwrite(in, 1, static_cast<size_t>(want), file->stream));
    }
    file->pos += direct;
    if (file->size < file->pos) file->size = file->pos;
    if (direct < want) {
        std::printf("gwrite - OUT OF DISK SPACE\n");
        return taken + direct;
    }
    in += direct;
    count -= direct;
    std::memcpy(file->buf, in, static_cast<size_t>(count));
    file->pos += count;
    file->bufpos = target;
    file->cur = file->buf + count;
    if (file->end < file->cur) file->end = file->cur;
    if (file->size < file->pos) file->size = file->pos;
    file->dirty = 1;
    return taken + direct + count;
}

int32_t gwriteflush(GFile* file) {
    if (!file) return 0;
    const int32_t want = file->dirty && file->writable ? static_cast<int32_t>(file->end - file->buf) : 0;
    const int32_t written = writebuffer(file);
    // Flushing is defined for output streams only; a read record has nothing
    // to push. What the stream could not pass on is told as the buffer's own
    // short write is, once.
    if (file->writable && std::fflush(file->stream) != 0 && written == want)
        std::printf("gwriteflush - OUT OF DISK SPACE\n");
    return written;
}

int32_t gsize(const GFile* file) { return file->size; }

int gclose(GFile* file) {
    if (!file) return 0;
    gwriteflush(file);
    // A write that failed on the way leaves its mark on the stream: then not
    // everything reached the file, and the close does not count as a success.
    bool failed = std::ferror(file->stream) != 0;
    bool closed = std::fclose(file->stream) == 0;
    bool released = gfree(file) == 1;
    return closed && !failed && released;
}
