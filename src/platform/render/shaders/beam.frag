// A shaft of light on a cone: it thins out with the distance from its source and towards its silhouette.
#include "surface.glsl"

uniform vec4 _Color;
uniform float _Alpha_Multiplier;
uniform float _Length;
uniform vec4 _SourcePosition;
uniform vec4 _SourceDirection;

void main() {
    float left = max(1.0 - distance(worldPosition, _SourcePosition.xyz) / max(_Length, 1e-3), 0.0);
    float thickness = dot(Normal(), ToCamera());
    // Dust scatters light mostly forwards.
    float scatter = 0.75 + 0.25 * dot(ToCamera(), _SourceDirection.xyz);
    float density = left * left * thickness * thickness * scatter * _Alpha_Multiplier;
    WriteBlended(_Color.rgb, clamp(_Color.a * density + Dither(), 0.0, 1.0));
}
