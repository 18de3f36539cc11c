// A spot to touch, on a quad: a ring round a dot, on a dark disc that sets it off from any paint.
#include "surface.glsl"

uniform vec4 _BaseColor;
uniform float _Glow;

void main() {
    float radius = length(uv * 2.0 - 1.0);
    float blur = fwidth(radius);
    float disc = smoothstep(-blur, blur, 0.72 - radius);
    float ring = disc * smoothstep(-blur, blur, radius - 0.61);
    float centre = smoothstep(-blur, blur, mix(0.24, 0.5, _Glow) - radius);
    float halo = _Glow * (1.0 - smoothstep(0.4, 1.0, radius));
    float light = max(max(ring, centre), halo * 0.7);
    Write(_BaseColor.rgb * light, max(light, disc * 0.55));
}
