// Places the vertices of every mesh. The linker drops the outputs that a fragment shader does not read.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texCoord;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 positionDelta;
layout(location = 5) in vec3 normalDelta;

uniform mat4 viewProjection;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform float blendShapeWeight;
uniform vec4 _BaseMap_ST;

out vec3 worldPosition;
out vec3 worldNormal;
out vec3 localPosition;
out vec2 uv;
#ifdef VERTEX_COLORS
out vec4 vertexColor;
#endif

void main() {
    vec3 p = position;
    vec3 n = normal;
#ifdef BLEND_SHAPE
    p += positionDelta * blendShapeWeight;
    n += normalDelta * blendShapeWeight;
#endif
    worldPosition = (model * vec4(p, 1.0)).xyz;
    worldNormal = normalMatrix * n;
    localPosition = p * length(model[0].xyz);
    uv = texCoord * _BaseMap_ST.xy + _BaseMap_ST.zw;
#ifdef VERTEX_COLORS
    vertexColor = color;
#endif
    gl_Position = viewProjection * vec4(worldPosition, 1.0);
}
