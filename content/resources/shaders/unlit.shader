// Things that need no light, such as lamps, screens and the far skyline. Fog and grading still apply.
#define UNLIT
#include "standard.glsl"
