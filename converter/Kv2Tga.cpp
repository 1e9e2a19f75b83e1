/*
 * Turns one picture file into a TGA file by reading it whole into memory, checking its size and
 * handing it to the encoder, with the outcome given as an exit status.
 */
#include "Kv2Tga.h"

#include <cstdio>

#include "RgbImage.h"
#include "Tga.h"

int kv2tga(int argc, char** argv) {
    if (argc != 3) {
        std::printf("Grainsmith3 - tga2kv v3.00 (%s) by Ardle\n", KV2TGA_BUILD_DATE);
        std::printf("%s <srcfile> <dstfile>\n", argc > 0 && argv[0] ? argv[0] : "");
        return kKv2TgaUsage;
    }
    const char* source = argv[1];
    const char* destination = argv[2];
    // The line stays open here: the destination or the error text completes it.
    std::printf("%s -> ", source);
    RgbImage* image = ovmread(source);
    if (!image) {
        std::printf("ERROR - could not read %s\n", source);
        return kKv2TgaFailed;
    }
    std::printf("%s\n", destination);
    const RgbHeader* header = image->header;
    // Tested here because tgawrite refuses such an image without printing a reason.
    if (header->width > kTgaLargestSide || header->height > kTgaLargestSide) {
        std::printf("ERROR - %s is %ld x %ld pixels, a TGA holds at most %ld a side\n", source,
                    static_cast<long>(header->width), static_cast<long>(header->height),
                    static_cast<long>(kTgaLargestSide));
        rgbdestroy(image);
        return kKv2TgaFailed;
    }
    int written = tgawrite(destination, image);
    rgbdestroy(image);
    return written ? kKv2TgaDone : kKv2TgaFailed;
}
