// Ground, walls, stands and props.
#include "standard.glsl"
