// People and what they carry: a soft step from light to shade, and a rim light.
@skinned
#define TWO_TONE
#include "standard.glsl"
