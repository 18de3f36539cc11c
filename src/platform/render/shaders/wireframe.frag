// The edges of triangles whose corners carry the coordinates (1, 0), (0, 1) and (0, 0).
#include "surface.glsl"

uniform vec4 _WireColor;
uniform float _WireWidth;

void main() {
    vec3 weights = vec3(uv, 1.0 - uv.x - uv.y);
    vec3 pixels = weights / max(fwidth(weights), 1e-6);
    float nearest = min(pixels.x, min(pixels.y, pixels.z));
    WriteBlended(_WireColor.rgb, _WireColor.a * clamp(_WireWidth + 0.5 - nearest, 0.0, 1.0));
}
