// What the fragment shaders of all meshes share: their inputs, the dissolve and the way a colour is written.
#include "color.glsl"

in vec3 worldPosition;
in vec3 worldNormal;
in vec3 localPosition;
in vec2 uv;
#ifdef VERTEX_COLORS
in vec4 vertexColor;
#else
const vec4 vertexColor = vec4(1.0);
#endif
out vec4 fragment;

uniform vec3 cameraPosition;
uniform float opacity;
// 1 where the surface hides what is behind it by its alpha, 0 where it only adds light.
uniform float covering;
uniform float _AnimationRatio;
uniform vec4 _DissolveEdgeColor;
uniform sampler2D _DissolveMap;
uniform sampler2D _BaseMap;

vec3 Hash(vec3 cell) {
    cell = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    cell += dot(cell, cell.yxz + 33.33);
    return fract((cell.xxy + cell.yxx) * cell.zyx);
}

vec4 BaseMap() {
#ifdef HAS_BaseMap
    return texture(_BaseMap, uv);
#else
    return vec4(1.0);
#endif
}

vec3 Normal() {
    return normalize(gl_FrontFacing ? worldNormal : -worldNormal);
}

vec3 ToCamera() {
    return normalize(cameraPosition - worldPosition);
}

vec3 Waves(vec3 p) {
    vec3 ramp = abs(fract(p) * 2.0 - 1.0);
    return ramp * ramp * (3.0 - 2.0 * ramp);
}

float DissolvePattern() {
#ifdef HAS_DissolveMap
    return texture(_DissolveMap, worldPosition.xz * 0.25 + worldPosition.y * 0.2).r;
#else
    vec3 p = mat3(0.0, 0.8, 0.6, -0.8, 0.36, -0.48, -0.6, -0.48, 0.64) * worldPosition * 4.5;
    vec3 coarse = Waves(p + 0.45 * Waves(p.yzx * 1.37));
    vec3 fine = Waves(p.zxy * 3.3 + coarse * 0.6);
    return smoothstep(0.1, 0.9, dot(coarse, vec3(0.24)) + dot(fine, vec3(0.0933)));
#endif
}

// The ratio, from 0 to 1, at which this point appears: a frayed front rises through a vehicle, and runs outwards over
// what surrounds it. It is taken in the world, so that all parts agree.
float DissolveThreshold() {
    float front = worldPosition.y / 1.5 + max(length(worldPosition.xz) - 2.6, 0.0) * 0.1;
    return mix(clamp(front, 0.0, 1.0), DissolvePattern(), 0.2);
}

// Writes an sRGB colour that is already multiplied by its alpha.
void Write(vec3 color, float alpha) {
#if defined(DISSOLVE) && defined(FADES)
    color *= _AnimationRatio;
    alpha *= _AnimationRatio;
#elif defined(DISSOLVE)
    const float EdgeWidth = 0.06;
    float depth = _AnimationRatio * (1.0 + EdgeWidth) - DissolveThreshold();
    if (depth <= 0.0) discard;
#ifdef GLOWING_EDGE
    float edge = max(1.0 - depth / EdgeWidth, 0.0);
    color = mix(color, _DissolveEdgeColor.rgb * alpha, edge * edge * _DissolveEdgeColor.a);
#endif
#endif
    fragment = vec4(color, alpha * covering) * opacity;
}

// Writes an sRGB colour whose alpha counts only on a transparent surface.
void WriteBlended(vec3 color, float alpha) {
#ifndef TRANSPARENT
    alpha = 1.0;
#endif
    Write(color * alpha, alpha);
}

uniform float _Cutoff;

void CutOut(float alpha) {
#ifdef CUT_OUT
    if (alpha < _Cutoff) discard;
#endif
}
