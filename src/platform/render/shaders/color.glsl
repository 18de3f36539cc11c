// Light is computed in linear values; targets hold, and blend, sRGB values. The curves are fits that avoid pow().

vec3 ToLinear(vec3 c) {
    return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878);
}

vec3 ToSrgb(vec3 c) {
    c = clamp(c, 0.0, 16.0);
    vec3 root2 = sqrt(c);
    vec3 root4 = sqrt(root2);
    return max(0.662002687 * root2 + 0.684122060 * root4 - 0.323583601 * sqrt(root4) - 0.022541147 * c, 0.0);
}

float Luminance(vec3 c) {
    return dot(c, vec3(0.2126, 0.7152, 0.0722));
}

// Leaves all but the brightest values alone, so that paint keeps its authored hue, and rolls those off into white.
vec3 ToneMap(vec3 c) {
    const float Knee = 0.82;
    float peak = max(max(c.r, c.g), max(c.b, 1e-4));
    float excess = max(peak - Knee, 0.0);
    float mapped = peak - excess * excess / (excess + 1.0 - Knee);
    float lost = peak - mapped;
    return mix(c * (mapped / peak), vec3(mapped), lost * lost / (lost * lost + 4.0));
}

// The value to store for an amount of light. An HDR target is tone mapped as a whole, after blending.
vec3 Display(vec3 light) {
#ifdef HDR
    return ToSrgb(light);
#else
    return ToneMap(ToSrgb(light));
#endif
}

// Half a step of noise, which hides the bands of a slow gradient.
float Dither() {
    return (fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) - 0.5) / 255.0;
}
