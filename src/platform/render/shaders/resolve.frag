// Turns the drawn scene into the finished picture: smooths its edges, scales it up and tone maps it.
#include "color.glsl"

in vec2 uv;
out vec4 fragment;

uniform sampler2D scene;
uniform vec2 texel;

#ifdef SMOOTH_EDGES
// Finds the direction of an edge from the four corners of the pixel and blurs along it, never across.
vec4 Scene() {
    vec4 a = texture(scene, uv + texel * vec2(-0.5, -0.5));
    vec4 b = texture(scene, uv + texel * vec2(0.5, -0.5));
    vec4 c = texture(scene, uv + texel * vec2(-0.5, 0.5));
    vec4 d = texture(scene, uv + texel * vec2(0.5, 0.5));
    vec3 dx = (b + d - a - c).rgb;
    vec3 dy = (c + d - a - b).rgb;
    vec2 along = vec2(-Luminance(dy), Luminance(dx));
    along *= texel * (0.75 / max(length(along), 0.12));
    return 0.5 * (texture(scene, uv - along) + texture(scene, uv + along));
}
#else
vec4 Scene() {
    return texture(scene, uv);
}
#endif

void main() {
    fragment = Scene();
#ifdef HDR
    fragment.rgb = ToneMap(fragment.rgb);
#endif
}
