// Glyphs from a distance field, which keeps their outline one pixel soft at any size.
#include "surface.glsl"

uniform vec4 _BaseColor;

void main() {
    float inside = BaseMap().a - 0.485;
    float coverage = clamp(inside / max(length(vec2(dFdx(inside), dFdy(inside))), 1e-4) + 0.5, 0.0, 1.0);
    WriteBlended(_BaseColor.rgb * vertexColor.rgb, _BaseColor.a * vertexColor.a * coverage);
}
