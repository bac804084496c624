// The one translation unit that compiles the stb Ogg Vorbis decoder (Debian ships its source as a header).
#include <stb_vorbis.h>
