// Glyphs from a distance field, which keeps their outline one pixel soft at any size.
#include "surface.glsl"

uniform vec4 _BaseColor;

// Read from a finer level than the pixel asks for: in the coarse ones, thin strokes have faded away.
float Inside(vec2 offset) {
    return texture(_BaseMap, uv + offset.x * dFdx(uv) + offset.y * dFdy(uv), -2.0).a - 0.485;
}

void main() {
    // Four points of the pixel, so that distant lettering turns grey instead of breaking up.
    vec4 inside = vec4(Inside(vec2(-0.375, -0.125)), Inside(vec2(0.375, 0.125)), Inside(vec2(0.125, -0.375)),
                       Inside(vec2(-0.125, 0.375)));
    float slope = max(0.63 * length(inside.xz - inside.yw), 1e-4);
    float coverage = dot(clamp(inside / slope + 0.5, 0.0, 1.0), vec4(0.25));
    WriteBlended(_BaseColor.rgb * vertexColor.rgb, _BaseColor.a * vertexColor.a * coverage);
}
