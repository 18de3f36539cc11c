// A particle: its picture, or a soft dot.
#include "surface.glsl"

uniform vec4 _BaseColor;

void main() {
    vec4 color = _BaseColor * vertexColor * BaseMap();
#ifndef HAS_BaseMap
    color.a *= 1.0 - smoothstep(0.1, 1.0, length(uv * 2.0 - 1.0));
#endif
    WriteBlended(color.rgb, color.a);
}
