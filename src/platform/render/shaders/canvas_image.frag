// A rectangle of a canvas, with rounded corners, of which only a share may be filled.
#include "surface.glsl"

uniform vec4 _BaseColor;
// Width, height and corner radius.
uniform vec4 _Shape;
// The amount, the method (horizontal, vertical, radial) and whether it starts from the far side.
uniform vec4 _Fill;

float FilledAt() {
    vec2 centred = uv - 0.5;
    float along = _Fill.y < 0.5 ? uv.x : _Fill.y < 1.5 ? 1.0 - uv.y : atan(-centred.x, centred.y) / 6.2831853 + 0.5;
    return abs(_Fill.z - along);
}

void main() {
    vec2 corner = abs(uv - 0.5) * _Shape.xy - (_Shape.xy * 0.5 - _Shape.z);
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - _Shape.z;
    float inside = clamp(0.5 - outside / max(fwidth(outside), 1e-6), 0.0, 1.0);
    vec4 color = _BaseColor * BaseMap();
    WriteBlended(color.rgb, _Fill.x >= 1.0 || FilledAt() < _Fill.x ? color.a * inside : 0.0);
}
