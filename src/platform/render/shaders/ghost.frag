// A part shown as an apparition: clear where it faces the viewer, tinted towards its silhouette.
#include "surface.glsl"

uniform vec4 _Color;
uniform float _FresnelScale;
uniform float _FresnelPower;

void main() {
    float rim = pow(max(1.0 - abs(dot(Normal(), ToCamera())), 1e-4), _FresnelPower);
    WriteBlended(_Color.rgb, _Color.a * clamp(0.08 + rim * _FresnelScale, 0.0, 1.0));
}
