// The shadow of a surface that neither cuts holes nor moves its vertices. Only where its vertices fall counts, and
// every shader that includes surface.glsl places them alike, so all of their bare shadows are drawn with this one,
// with bones or without.
@skinned
#include "frame.glsl"
#include "vertex.glsl"

#ifdef FRAGMENT
out vec4 oColor;

void main() {
    oColor = vec4(1.0);
}
#endif
