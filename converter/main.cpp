/*
 * Passes the command line to kv2tga, whose result becomes the exit status.
 */
#include "Kv2Tga.h"

int main(int argc, char** argv) { return kv2tga(argc, argv); }
