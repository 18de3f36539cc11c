// Tinted glass: it darkens what lies behind it, more so at a slant, and mirrors the studio at full strength.
#include "surface.glsl"
#include "lighting.glsl"
#include "effects.glsl"

uniform vec4 _BaseColor;
uniform float _Smoothness;

void main() {
    vec3 n = Normal();
    vec3 v = ToCamera();
    float facing = clamp(dot(n, v), 0.0, 1.0);
    // A pane has two faces that mirror. From inside the cabin it is the dim cabin that they mirror.
    float mirroring = min(Fresnel(facing) * 1.5, 1.0) * (gl_FrontFacing ? 1.0 : 0.1);
    vec3 mirrored = Reflection(reflect(-v, n), Antialiased(1.0 - _Smoothness, n)) * mirroring;
    float tint = _BaseColor.a * (gl_FrontFacing ? 1.0 : 0.4);
    vec3 color = Display(WithEffects(_BaseColor.rgb * Diffuse(n) * tint * tint + mirrored, facing));
    // Blending adds sRGB values, which overstates a sum of light, so a bright reflection hides the rest.
    float seenThrough = (1.0 - tint) * (1.0 - mirroring) * (1.0 - 0.8 * min(Luminance(color), 1.0));
    Write(color, 1.0 - seenThrough);
}
