// Copies a picture.
@cull Off
@texture _MainTex black
#include "screen.glsl"

#ifdef FRAGMENT
void main() {
    oColor = textureLod(_MainTex, vUv, 0.0);
}
#endif
