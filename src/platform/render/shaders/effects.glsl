// The two effects that triggers lay over a vehicle's part: a glowing rim and a patterned wipe.

uniform vec4 _FresnelColor;
uniform float _FresnelEmission;

vec3 Highlight(float facing) {
    float rim = 1.0 - facing;
    return _FresnelColor.rgb * (_FresnelColor.a * max(_FresnelEmission, 0.0) * (0.12 + 1.6 * rim * rim));
}

uniform sampler2D _FlipBookOverlayPattern;
uniform float _FlipBookOverlayPower;
uniform float _FPOverlayHOffset;
uniform float _FPOverlayVOffset;
uniform float _FPOverlayTilingX;
uniform float _FPOverlayTilingY;
uniform vec4 _FPColorIn;
uniform vec4 _FPColorOut;

// Offset 1 shows the colour "in" everywhere and -1 the colour "out"; the pattern frays the front between them.
// The wipe follows whichever offset lies further from rest.
vec4 FlipBookOverlay() {
    float pattern = 0.5;
#ifdef HAS_FlipBookOverlayPattern
    pattern = texture(_FlipBookOverlayPattern, uv * vec2(_FPOverlayTilingX, _FPOverlayTilingY)).r;
    pattern = pow(max(pattern, 1e-4), _FlipBookOverlayPower);
#endif
    vec2 progress = 0.5 - 0.5 * vec2(_FPOverlayHOffset, _FPOverlayVOffset);
    vec2 reached = progress * 1.05 - (clamp(uv, 0.0, 1.0) * 0.7 + pattern * 0.3);
    return mix(_FPColorIn, _FPColorOut, clamp(max(reached.x, reached.y) * 20.0, 0.0, 1.0));
}

vec3 WithEffects(vec3 light, float facing) {
#ifdef EFFECTS
    vec4 overlay = FlipBookOverlay();
    light = mix(light, overlay.rgb, overlay.a) + Highlight(facing);
#endif
    return light;
}
