// Mixes the live picture with a frozen one; a blend of 1 shows the frozen one.
@cull Off
@texture _MainTex black
@texture _SecondTex black
@float _Blend 1
#include "screen.glsl"

#ifdef FRAGMENT
void main() {
    oColor = mix(textureLod(_MainTex, vUv, 0.0), textureLod(_SecondTex, vUv, 0.0), _Blend);
}
#endif
