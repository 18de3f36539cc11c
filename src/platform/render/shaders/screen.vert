// One triangle that covers the target, at the far plane.
uniform mat4 clipToDirection;

out vec2 uv;
out vec3 viewDirection;

void main() {
    uv = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
    viewDirection = (clipToDirection * gl_Position).xyz;
}
