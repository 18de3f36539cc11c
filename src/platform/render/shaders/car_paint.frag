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

uniform vec4 _PaintKey;
uniform sampler2D _MetallicGlossMap;

// One picture may hold a whole car. Only where it shows the key colour is there paint; decals, chrome and tyres keep
// their own colour, metal and roughness.
vec3 WithUnpainted(vec3 paintLight, vec3 map, vec3 n, vec3 v, vec3 occlusion) {
    vec3 key = ToSrgb(_PaintKey.rgb);
    float away = distance(map, key);
    // At a decal's rim the picture blends in the key colour, which would leave a seam of the old paint.
    float painted = 1.0 - smoothstep(0.08, min(0.3 + 2.0 * fwidth(away), 0.75), away);

    vec2 finish = vec2(0.5, 0.0);
#ifdef HAS_MetallicGlossMap
    finish = texture(_MetallicGlossMap, uv).gb;
#endif
    vec3 own = Shaded(ToLinear(map), finish.y, Antialiased(finish.x, n), n, v, 1.0) * occlusion;
    return mix(own, paintLight, painted);
}

vec3 PaintColor(vec3 base, float facing) {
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

    vec3 map = BaseMap().rgb;
#ifdef PAINT_KEY
    vec3 color = PaintColor(_BaseColor.rgb, facing);
#else
    vec3 color = PaintColor(_BaseColor.rgb * ToLinear(map), facing);
#endif
    vec3 mirrored = Reflection(reflect(-v, flakeNormal), Antialiased(roughness, n));
    mirrored *= 1.0 + flake.x * abs(flake.y) * _BumpScale * 3.0;
    vec3 scattered = mix(Diffuse(n), mirrored, _UseIndirectSpecularForBaseColor);
    // Under a coat the pigment has no surface of its own to shine.
    vec3 sheen = Reflectance(mix(vec3(0.04), color, _Metallic), roughness, facing);
    vec3 light = (color * scattered * (1.0 - _Metallic) + mirrored * mix(sheen, color * _Metallic, _CoatMask));
    light = light * occlusion + color * _BaseColorAsEmissionRatio;
    light = Coated(light, _CoatMask, _CoatSmoothness, n, v, occlusion.g);
#ifdef PAINT_KEY
    light = WithUnpainted(light, map, n, v, occlusion);
#endif
    WriteBlended(Display(WithEffects(light, facing)), _BaseColor.a);
}
