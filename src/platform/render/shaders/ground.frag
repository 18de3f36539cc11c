// The studio's floor: lit by the sky alone, and melting into it with the distance from its centre.
#include "surface.glsl"
#include "sky.glsl"

uniform vec4 _BaseColor;
uniform float _FadeStart;
uniform float _FadeEnd;
uniform vec3 skyGain;

void main() {
    vec4 floorColor = _BaseColor * BaseMap();
    float near = 1.0 - clamp((length(localPosition.xz) - _FadeStart) / max(_FadeEnd - _FadeStart, 1e-3), 0.0, 1.0);
    near *= near * (3.0 - 2.0 * near);
    WriteBlended(mix(SkyColor(-ToCamera().y), floorColor.rgb * skyGain, near) + Dither(), floorColor.a);
}
