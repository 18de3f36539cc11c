// Car paint: a coloured base that shifts towards the silhouette, metal flakes in it, and a clear coat on top.
#include "surface.glsl"
#include "lighting.glsl"
#include "effects.glsl"

uniform vec4 _BaseColor;
uniform float _BaseColorAsEmissionRatio;
uniform float _UseIndirectSpecularForBaseColor;
uniform float _Metallic;
uniform float _SmoothnessMin;
uniform float _SmoothnessMax;
uniform float _SparkleDensity;
uniform float _BumpScale;
uniform float _CoatMask;
uniform float _CoatSmoothness;
uniform float _FresnelPower;
uniform float _HasCustomEdgeColor;
uniform vec4 _EdgeColor;
uniform float _EdgeBrightness;
uniform float _EdgeSaturation;
uniform sampler2D _OcclusionMap;

vec3 PaintColor(float facing) {
    vec3 base = _BaseColor.rgb * ToLinear(BaseMap().rgb);
    vec3 edge = _HasCustomEdgeColor > 0.0 ? _EdgeColor.rgb : base;
    edge = max(mix(vec3(Luminance(edge)), edge, _EdgeSaturation), 0.0) * _EdgeBrightness;
    return mix(base, edge, smoothstep(0.0, 0.6, pow(max(1.0 - facing, 1e-4), _FresnelPower)));
}

void main() {
    vec3 n = Normal();
    vec3 v = ToCamera();
    float facing = clamp(dot(n, v), 0.0, 1.0);
    vec3 occlusion = vertexColor.rgb;
#ifdef HAS_OcclusionMap
    occlusion *= texture(_OcclusionMap, uv).r;
#endif

    // Each cell of a fine grid is one flake, with a tilt and a polish of its own. Flakes far smaller than a pixel
    // average out, as they do for the eye.
    vec3 cell = localPosition * (_SparkleDensity * 0.08);
    float visible = min(3.0 / max(dot(fwidth(cell), vec3(1.0)), 1e-3), 1.0) * min(_BumpScale * 2.0, 1.0);
    vec3 flake = (Hash(floor(cell)) - 0.5) * visible;
    vec3 flakeNormal = normalize(n + flake * (_BumpScale * 0.3));
    float roughness = clamp(1.0 - mix(_SmoothnessMin, _SmoothnessMax, 0.5 + flake.z), 0.0, 1.0);

    vec3 color = PaintColor(facing);
    vec3 mirrored = Reflection(reflect(-v, flakeNormal), Antialiased(roughness, n));
    mirrored *= 1.0 + flake.x * abs(flake.y) * _BumpScale * 3.0;
    vec3 scattered = mix(Diffuse(n), mirrored, _UseIndirectSpecularForBaseColor);
    // Under a coat the pigment has no surface of its own to shine.
    vec3 sheen = Reflectance(mix(vec3(0.04), color, _Metallic), roughness, facing);
    vec3 light = (color * scattered * (1.0 - _Metallic) + mirrored * mix(sheen, color * _Metallic, _CoatMask));
    light = light * occlusion + color * _BaseColorAsEmissionRatio;
    light = Coated(light, _CoatMask, _CoatSmoothness, n, v, occlusion.g);
    WriteBlended(Display(WithEffects(light, facing)), _BaseColor.a);
}
