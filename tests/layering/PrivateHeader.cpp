// Compiled as game code, this must fail: the loader's internals are the runtime's own.
#include PRIVATE_HEADER
