// For an orthographic camera: red falls from 1 at the near plane to 0 at the far one; green and blue name the object.
#include "surface.glsl"

uniform vec4 _RayCastObjectId;

void main() {
    Write(vec3(1.0 - gl_FragCoord.z, _RayCastObjectId.gb), 1.0);
}
