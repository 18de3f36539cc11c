// The patterned wipe alone, masked by the base map: light strips and decals.
#include "surface.glsl"
#include "effects.glsl"

uniform vec4 _BaseColor;

void main() {
    vec4 color = FlipBookOverlay() * _BaseColor * BaseMap();
    WriteBlended(color.rgb, color.a);
}
