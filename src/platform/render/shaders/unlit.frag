// A colour and a picture as they are: displays, videos and painted shadows.
// A soft shadow with holes in it would look wrong, so a transparent surface fades instead of dissolving.
#ifdef TRANSPARENT
#define FADES
#endif
#include "surface.glsl"

uniform vec4 _BaseColor;

void main() {
    vec4 color = _BaseColor * BaseMap();
#ifdef VERTEX_COLORS
    color *= vec4(ToSrgb(vertexColor.rgb), vertexColor.a);
#endif
    CutOut(color.a);
    WriteBlended(color.rgb, color.a);
}
