// The backdrop, wherever nothing else was drawn.
#include "color.glsl"
#include "sky.glsl"

in vec3 viewDirection;
out vec4 fragment;

void main() {
    fragment = vec4(SkyColor(normalize(viewDirection).y) + Dither(), 1.0);
}
