// Light from the reflection map, the sky and the one directional light.

uniform sampler2D reflectionMap;
uniform vec3 reflectionGain;
// The sky's light, linear.
uniform vec3 ambientAbove;
uniform vec3 ambientBelow;
// Diffuse light from the map and the sky together, as the nine terms of Cubemap's polynomial.
uniform vec3 irradiance[9];
uniform vec3 toLight;
uniform vec3 lightColor;

vec3 Diffuse(vec3 n) {
    vec3 light = irradiance[0] + irradiance[1] * n.x + irradiance[2] * n.y + irradiance[3] * n.z +
                 irradiance[4] * (n.x * n.y) + irradiance[5] * (n.y * n.z) + irradiance[6] * (n.x * n.z) +
                 irradiance[7] * (3.0 * n.y * n.y - 1.0) + irradiance[8] * (n.x * n.x - n.z * n.z);
#ifdef DIRECT_LIGHT
    light += lightColor * max(dot(n, toLight), 0.0);
#endif
    return max(light, 0.0);
}

// The layout, the levels and the encoding are those that Cubemap::Prefilter writes.
vec3 ReflectionMap(vec3 direction, float roughness) {
    vec2 folded = direction.xz / dot(abs(direction), vec3(1.0));
    if (direction.y < 0.0) folded = (1.0 - abs(folded.yx)) * (step(0.0, folded) * 2.0 - 1.0);
    vec3 stored = textureLod(reflectionMap, folded * 0.5 + 0.5, 5.0 * sqrt(roughness)).rgb;
    stored *= stored;
    return 2.0 * stored / max(1.0 - stored, 1.0 / 128.0);
}

vec3 Reflection(vec3 direction, float roughness) {
    float horizonWidth = 0.12 + roughness;
    vec3 light = mix(ambientBelow, ambientAbove, clamp(direction.y / horizonWidth * 0.5 + 0.5, 0.0, 1.0));
#ifdef REFLECTION_MAP
    light += ReflectionMap(direction, roughness) * reflectionGain;
#endif
#ifdef DIRECT_LIGHT
    float width = max(roughness * roughness * roughness * roughness, 2e-4);
    float spread = (0.5 + 0.5 * dot(direction, toLight)) * (width - 1.0) + 1.0;
    light += lightColor * (0.25 * width / (spread * spread));
#endif
    return light;
}

// Widens the highlights where the surface turns quickly within a pixel; they would otherwise crawl.
float Antialiased(float roughness, vec3 n) {
    vec3 turn = fwidth(n);
    return max(roughness, min(dot(turn, vec3(0.9)), 0.3));
}

// The share of the light that a rough surface mirrors, as a fit to the integral over its microfacets.
vec3 Reflectance(vec3 headOn, float roughness, float facing) {
    vec4 r = roughness * vec4(-1.0, -0.0275, -0.572, 0.022) + vec4(1.0, 0.0425, 1.04, -0.04);
    float grazing = min(r.x * r.x, exp2(-9.28 * facing)) * r.x + r.y;
    return headOn * (r.z - 1.04 * grazing) + (r.w + 1.04 * grazing);
}

// The light that leaves a surface of glTF's metal and roughness model. `shine` dims only what it mirrors.
vec3 Shaded(vec3 base, float metallic, float roughness, vec3 n, vec3 v, float shine) {
    vec3 share = Reflectance(mix(vec3(0.04), base, metallic), roughness, clamp(dot(n, v), 0.0, 1.0));
    return base * (1.0 - metallic) * Diffuse(n) + Reflection(reflect(-v, n), roughness) * share * shine;
}

float Fresnel(float facing) {
    float away = 1.0 - facing;
    return 0.045 + 0.955 * away * away * away * away * away;
}

// Lays a clear coat over the light that leaves the layer below.
vec3 Coated(vec3 below, float coat, float smoothness, vec3 n, vec3 v, float occlusion) {
    vec3 mirrored = Reflection(reflect(-v, n), Antialiased(1.0 - smoothness, n));
    return mix(below, mirrored * occlusion, coat * Fresnel(clamp(dot(n, v), 0.0, 1.0)));
}
