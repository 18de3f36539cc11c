// The flare of a light source on a quad: a hot core in a halo, strongest when it shines at the viewer.
#include "surface.glsl"

uniform vec4 _Color;
uniform float _Alpha_Multiplier;
uniform vec4 _SourcePosition;
uniform vec4 _SourceDirection;

void main() {
    float aimed = 1.0;
    if (dot(_SourceDirection.xyz, _SourceDirection.xyz) > 0.0) {
        aimed = smoothstep(0.0, 0.9, dot(normalize(cameraPosition - _SourcePosition.xyz), _SourceDirection.xyz));
    }
    float halo = max(1.0 - length(uv * 2.0 - 1.0), 0.0);
    halo *= halo;
    vec4 color = _Color * BaseMap();
    WriteBlended(color.rgb + halo * halo * halo, min(color.a * halo * aimed * _Alpha_Multiplier, 1.0));
}
