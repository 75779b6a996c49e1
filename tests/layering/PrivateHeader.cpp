// Compiled as game code, this must fail: the header is the runtime's own.
#include PRIVATE_HEADER
