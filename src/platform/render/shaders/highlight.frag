// The glowing rim alone, for a shell around a part.
#include "surface.glsl"
#include "effects.glsl"

uniform vec4 _EmissionColor;

void main() {
    vec3 glow = Highlight(abs(dot(Normal(), ToCamera()))) + _EmissionColor.rgb * max(_FresnelEmission, 0.0) * 0.25;
    vec3 color = Display(glow);
    Write(color, min(Luminance(color), 1.0) * 0.7);
}
