/* The image fuzzer's own copy of stb_image's decoder, compiled with the fuzzer's coverage
   instrumentation. It takes the place of the system library's uninstrumented copy (the
   program's definitions come before a shared library's), so that libFuzzer sees which
   paths of the decoder each input takes, not only the game's checks around it. */
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
