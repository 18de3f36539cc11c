// A lamp: a polished reflector behind a clear lens, which glows while it is switched on.
#include "surface.glsl"
#include "lighting.glsl"
#include "effects.glsl"

uniform vec4 _BaseColor;
uniform vec4 _EmissionColor;
uniform float _EmissionStrength;
uniform float _Intensity;
uniform sampler2D _EmissionMap;

void main() {
    vec3 n = Normal();
    vec3 v = ToCamera();
    float facing = clamp(dot(n, v), 0.0, 1.0);
    vec3 base = _BaseColor.rgb * vertexColor.rgb * ToLinear(BaseMap().rgb);
    vec3 emission = _EmissionColor.rgb * (_EmissionStrength * _Intensity * (0.55 + 0.45 * facing));
#ifdef HAS_EmissionMap
    emission *= ToLinear(texture(_EmissionMap, uv).rgb);
#endif
    vec3 light = base * (0.6 * Diffuse(n) + 0.4 * Reflection(reflect(-v, n), 0.3)) + emission;
    WriteBlended(Display(WithEffects(Coated(light, 1.0, 0.97, n, v, 1.0), facing)), _BaseColor.a);
}
