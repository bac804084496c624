/*
 * Holds the GLSL text for drawing meshes, filling the shadow map and copying a texture to the
 * screen. The mesh fragment text has neither a #version line nor a MODE value, so whatever is put
 * before it must supply both, with #version first. Its fog is linear by distance from the camera:
 * from 8 to 30, a point at 19 keeps half its colour. The shadow bias grows from 0.0015 for a
 * surface facing the light to 0.0055 at a grazing angle. The glow modes write colour already
 * multiplied by strength and an alpha of 0.
 */
#pragma once
// GLSL ES 3.00 sources of the built-in shaders, so the same programs run on a phone.

namespace Engine::GlShaderSources {

// The #version directive has to open the text, which is why it follows the raw string's bracket
// directly; a line break before it would break compilation. The attribute locations 0 to 3 are a
// contract with the vertex layout, and the out names and types must match the fragment program's
// inputs. The world position is computed once and feeds the fog, the shadow lookup and the clip
// position. Normals have a matrix of their own because the model matrix would tilt them under
// uneven scaling; they may arrive at any length, as the fragment code normalizes them.
inline constexpr const char* MeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
uniform mat4 u_lightViewProjection;
out vec3 v_worldPos;
out vec4 v_lightPos;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPos = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv;
    v_color = a_color;
    v_lightPos = u_lightViewProjection * world;
    gl_Position = u_viewProjection * world;
}
)";

// Shared by the mesh fragment shaders: light and fog. MODE selects the program.
inline constexpr const char* MeshFragment = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 v_worldPos;
in vec4 v_lightPos;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_mainTex;
uniform vec4 u_color;
uniform vec4 u_glowColor;
uniform vec3 u_ambient;
uniform vec3 u_lightColor;
uniform vec3 u_lightDirection;
uniform vec3 u_cameraPosition;
uniform vec4 u_fog;        // start, end, enabled, unused
uniform vec3 u_fogColor;
uniform sampler2DShadow u_shadowMap;
uniform float u_receiveShadows;
uniform vec2 u_water;      // "_WaterLevel", "_WaterDepth"
uniform vec4 u_planet;     // "_Translation", "_TranslationDetail", "_Level1", "_Level2"
out vec4 o_color;

// 1 where the light reaches, 0 in shadow; outside the map everything is lit.
float Shadow(float slope) {
    vec3 p = v_lightPos.xyz / v_lightPos.w * 0.5 + 0.5;
    if (u_receiveShadows < 0.5 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) {
        return 1.0;
    }
    float bias = 0.0015 + 0.004 * (1.0 - slope);
    return texture(u_shadowMap, vec3(p.xy, p.z - bias));
}

vec3 Light(vec3 albedo) {
    vec3 n = normalize(v_normal);
    float slope = dot(n, -u_lightDirection);
    float diffuse = max(slope, 0.0) * Shadow(max(slope, 0.0));
    return albedo * (u_ambient + u_lightColor * diffuse);
}

vec3 Fog(vec3 color) {
    if (u_fog.z < 0.5) {
        return color;
    }
    float d = length(v_worldPos - u_cameraPosition);
    float range = max(u_fog.y - u_fog.x, 1e-5);
    float f = clamp((u_fog.y - d) / range, 0.0, 1.0);
    return mix(u_fogColor, color, f);
}

// Smooth value noise in [0, 1].
float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), u.x), u.y);
}

void main() {
    vec4 tex = texture(u_mainTex, v_uv);
#if MODE == 0
    // Block: atlas times colour, darkened by the red channel (ambient occlusion) of the vertex colour.
    vec4 albedo = tex * u_color;
    o_color = vec4(Fog(Light(albedo.rgb * v_color.r)), 1.0);
#elif MODE == 1
    vec4 albedo = tex * u_color;
    o_color = vec4(Fog(Light(albedo.rgb * v_color.r)), albedo.a * v_color.a);
#elif MODE == 2
    vec4 albedo = tex * u_color * v_color;
    o_color = vec4(Fog(Light(albedo.rgb)), albedo.a);
#elif MODE == 3
    o_color = tex * u_color * v_color;
#elif MODE == 10
    // Interface grayscale: the luminance of the tinted texel, alpha kept.
    vec4 c = tex * u_color * v_color;
    float y = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    o_color = vec4(vec3(y), c.a);
#elif MODE == 4
    vec4 glow = tex * u_glowColor * v_color;
    o_color = vec4(glow.rgb * glow.a, 0.0);
#elif MODE == 6
    // Ground: the deeper below the water line, the more the sea's colour swallows it.
    // The texture's bands run round the tower; tufts and patches come from the world position.
    float tufts = Noise(v_worldPos.xz * 0.45) * 0.6 + Noise(v_worldPos.xz * 1.7) * 0.4;
    vec3 lit = Light((tex * u_color).rgb * (0.9 + 0.2 * tufts));
    float depth = clamp((u_water.x - v_worldPos.y) * u_water.y, 0.0, 1.0);
    lit = mix(lit, lit * vec3(0.22, 0.48, 0.62), depth);
    o_color = vec4(Fog(lit), 1.0);
#elif MODE == 7
    // Water: see-through from above, a mirror of the sky towards the horizon, the sun's glint.
    vec3 n = normalize(vec3((tex.r - 0.5) * 0.12, 1.0, (tex.g - 0.5) * 0.12));
    vec3 v = normalize(u_cameraPosition - v_worldPos);
    float fresnel = pow(1.0 - max(dot(n, v), 0.0), 4.0);
    vec3 base = u_color.rgb * (u_ambient + u_lightColor * max(dot(n, -u_lightDirection), 0.0)) * (0.94 + 0.12 * tex.b);
    float glint = pow(max(dot(reflect(-v, n), -u_lightDirection), 0.0), 80.0);
    vec3 color = mix(base, u_fogColor, fresnel * 0.6) + u_lightColor * glint * 0.7;
    o_color = vec4(Fog(color), mix(u_color.a, 1.0, fresnel));
#elif MODE == 8
    // Planet: the globe's colours with a finer pattern that keeps its size on screen while the
    // camera climbs; it fades out as the globe gets far.
    vec4 albedo = tex * u_color;
    float near = Noise(v_uv * 4096.0 / max(u_planet.z, 1e-3));
    float far = Noise(v_uv * 4096.0 / max(u_planet.w, 1e-3) + 17.0);
    float detail = mix(near, far, u_planet.y);
    albedo.rgb *= 1.0 + (detail - 0.5) * 0.3 * (1.0 - u_planet.x);
    o_color = vec4(Fog(Light(albedo.rgb)), 1.0);
#else
    // Glow: drawn from inside (its far side), brightest where the view goes through the most air.
    vec3 n = normalize(v_normal);
    vec3 v = normalize(u_cameraPosition - v_worldPos);
    float through = pow(clamp(abs(dot(n, v)), 0.0, 1.0), 3.0);
    vec3 glow = u_color.rgb * u_color.a * tex.rgb * through * 0.45;
    o_color = vec4(glow, 0.0);
#endif
}
)";

// Depth only, from the light.
inline constexpr const char* ShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_lightViewProjection;
void main() {
    gl_Position = u_lightViewProjection * u_model * vec4(a_position, 1.0);
}
)";

// The empty main is enough: the depth of each fragment is written without any colour output. The
// light matrix used in this pass must be the one the mesh program gets, or the shadows would not
// line up with their casters.
inline constexpr const char* ShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// Takes positions that are already in clip space, so no matrix is involved. The mapping turns
// -1..1 into 0..1: the corner (-1, 1) reads the texture at (0, 1), and the centre reads it at
// (0.5, 0.5).
inline constexpr const char* BlitVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;
out vec2 v_uv;
void main() {
    v_uv = a_position * 0.5 + 0.5;
    gl_Position = vec4(a_position, 0.0, 1.0);
}
)";

// With a red of 0.8, a tint of 0.5 and an intensity of 0.5, the result is halfway between 0.8 and
// 0.4, so 0.6. Intensity 0 copies the colour unchanged. GL starts uniforms at 0, so the default of
// 1 has to be uploaded by the code that uses this program. The source's alpha is dropped and the
// output is opaque.
inline constexpr const char* BlitFragment = R"(#version 300 es
precision highp float;
in vec2 v_uv;
uniform sampler2D u_mainTex;
uniform vec4 u_color;
uniform float u_intensity;
out vec4 o_color;
void main() {
    vec4 c = texture(u_mainTex, v_uv);
    // A colour-correction tint blended in by "_Intensity" (1 when unset).
    o_color = vec4(mix(c.rgb, c.rgb * u_color.rgb, u_intensity), 1.0);
}
)";

} // namespace Engine::GlShaderSources
