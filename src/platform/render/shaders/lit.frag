// The metal and roughness model of glTF, with its textures and an optional clear coat.
#include "surface.glsl"
#include "lighting.glsl"
#include "effects.glsl"

uniform vec4 _BaseColor;
uniform float _Metallic;
uniform float _Roughness;
uniform float _BumpScale;
uniform vec4 _EmissionColor;
uniform float _EmissionStrength;
uniform float _CoatMask;
uniform float _CoatSmoothness;
uniform sampler2D _MetallicGlossMap;
uniform sampler2D _BumpMap;
uniform sampler2D _OcclusionMap;
uniform sampler2D _EmissionMap;

// Meshes carry no tangents: the directions of u and v are found from how they change across the screen.
vec3 Bumped(vec3 n) {
#ifdef HAS_BumpMap
    vec3 across = cross(dFdy(worldPosition), n);
    vec3 along = cross(n, dFdx(worldPosition));
    vec3 tangent = across * dFdx(uv.x) + along * dFdy(uv.x);
    vec3 bitangent = across * dFdx(uv.y) + along * dFdy(uv.y);
    float scale = sign(dot(dFdx(worldPosition), across)) *
                  inversesqrt(max(max(dot(tangent, tangent), dot(bitangent, bitangent)), 1e-30));
    vec3 bump = texture(_BumpMap, uv).xyz * 2.0 - 1.0;
    // The map's green points up in the picture, and v runs down.
    return normalize((tangent * bump.x - bitangent * bump.y) * (scale * _BumpScale) + n * bump.z);
#else
    return n;
#endif
}

void main() {
    vec4 map = BaseMap();
    vec4 base = _BaseColor * vertexColor * vec4(ToLinear(map.rgb), map.a);
    float metallic = _Metallic;
    float roughness = _Roughness;
#ifdef HAS_MetallicGlossMap
    vec4 channels = texture(_MetallicGlossMap, uv);
    roughness *= channels.g;
    metallic *= channels.b;
#endif
    float occlusion = 1.0;
#if defined(OCCLUSION_IN_METALLIC_MAP)
    occlusion = channels.r;
#elif defined(HAS_OcclusionMap)
    occlusion = texture(_OcclusionMap, uv).r;
#endif
    vec3 emission = _EmissionColor.rgb * _EmissionStrength;
#ifdef HAS_EmissionMap
    emission *= ToLinear(texture(_EmissionMap, uv).rgb);
#endif

    vec3 smoothNormal = Normal();
    vec3 n = Bumped(smoothNormal);
    vec3 v = ToCamera();
    float facing = clamp(dot(n, v), 0.0, 1.0);
    roughness = Antialiased(clamp(roughness, 0.0, 1.0), smoothNormal);
    // Shade that is painted into the vertices dims the shine too; a metal's already comes with its colour.
    float shade = max(vertexColor.r, max(vertexColor.g, vertexColor.b));
    vec3 light = Shaded(base.rgb, metallic, roughness, n, v, mix(shade, 1.0, metallic)) * occlusion;
    light += emission;
#ifdef CLEAR_COAT
    light = Coated(light, _CoatMask, _CoatSmoothness, smoothNormal, v, occlusion * shade);
#endif
    CutOut(base.a);
    WriteBlended(Display(WithEffects(light, facing)), base.a);
}
