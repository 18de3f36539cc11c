// The sky's gradient. The colours are sRGB, with tint and exposure applied.
uniform vec3 skyZenith;
uniform vec3 skyHorizon;
uniform vec3 skyNadir;

vec3 SkyColor(float height) {
    float away = min(abs(height) * 1.7, 1.0);
    return mix(skyHorizon, height > 0.0 ? skyZenith : skyNadir, away * away * (3.0 - 2.0 * away));
}
