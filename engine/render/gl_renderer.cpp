// The OpenGL ES 3.0 renderer (entry points through libepoxy). World winding is clockwise; GL is told once.
#include "engine/render/GlShaderSources.h"
#include "engine/render/Renderer.h"

#include "engine/Log.h"

#include <epoxy/gl.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Engine {
namespace {

// Has to equal the number of ShaderProgram values, because the program table is indexed by the
// enum value.
constexpr int ProgramCount = 11;
constexpr int ShadowMapSize = 2048;

// A linked program with its uniform locations. One struct serves every program: a uniform the
// program lacks stays at -1, and GL silently ignores a glUniform call on location -1.
struct MeshProgram {
    GLuint id = 0;
    GLint model = -1, viewProjection = -1, normalMatrix = -1, mainTex = -1, color = -1, glowColor = -1;
    GLint ambient = -1, lightColor = -1, lightDirection = -1, cameraPosition = -1, fog = -1, fogColor = -1;
    GLint intensity = -1;
    GLint lightViewProjection = -1, shadowMap = -1, receiveShadows = -1;
    GLint water = -1, planet = -1;
};

// The GPU copy of one mesh. The version tells which state of the mesh was uploaded, and the byte
// sizes tell whether the buffers can be refilled without a new allocation. An index count of 0
// means there is nothing to draw.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    uint64_t version = 0;
    GLsizeiptr vboBytes = 0, iboBytes = 0;
    GLsizei indexCount = 0;
    bool hasNormals = false, hasUVs = false, hasColors = false;
};

// The GPU side of a texture. The framebuffer and depth buffer are used only for textures that are
// drawn into, so an ordinary texture keeps both at 0. Texture versions start at 1, so the 0 here
// forces the first upload.
struct GpuTexture {
    GLuint id = 0;
    GLuint fbo = 0, depth = 0;
    uint64_t version = 0;
    int width = 0, height = 0;
};

GLuint Compile(GLenum type, const std::string& source, const char* what) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 2048> log{};
        glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
        // The log is read before the shader is deleted, since deletion discards it.
        glDeleteShader(shader);
        throw std::runtime_error(std::string("GL shader ") + what + " does not compile: " + log.data());
    }
    return shader;
}

GLuint Link(const std::string& vertex, const std::string& fragment, const char* what) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, what);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, what);
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Both shaders are still attached, so GL only marks them here and frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(program, GLsizei(log.size()), nullptr, log.data());
        glDeleteProgram(program);
        throw std::runtime_error(std::string("GL program ") + what + " does not link: " + log.data());
    }
    return program;
}

// GL returns -1 for a name that is not an active uniform, including one the compiler removed
// because the chosen mode does not use it.
MeshProgram Locate(GLuint id) {
    MeshProgram p;
    p.id = id;
    p.model = glGetUniformLocation(id, "u_model");
    p.viewProjection = glGetUniformLocation(id, "u_viewProjection");
    p.normalMatrix = glGetUniformLocation(id, "u_normalMatrix");
    p.mainTex = glGetUniformLocation(id, "u_mainTex");
    p.color = glGetUniformLocation(id, "u_color");
    p.glowColor = glGetUniformLocation(id, "u_glowColor");
    p.ambient = glGetUniformLocation(id, "u_ambient");
    p.lightColor = glGetUniformLocation(id, "u_lightColor");
    p.lightDirection = glGetUniformLocation(id, "u_lightDirection");
    p.cameraPosition = glGetUniformLocation(id, "u_cameraPosition");
    p.fog = glGetUniformLocation(id, "u_fog");
    p.fogColor = glGetUniformLocation(id, "u_fogColor");
    p.intensity = glGetUniformLocation(id, "u_intensity");
    p.lightViewProjection = glGetUniformLocation(id, "u_lightViewProjection");
    p.shadowMap = glGetUniformLocation(id, "u_shadowMap");
    p.receiveShadows = glGetUniformLocation(id, "u_receiveShadows");
    p.water = glGetUniformLocation(id, "u_water");
    p.planet = glGetUniformLocation(id, "u_planet");
    return p;
}

void SetColor(GLint location, const Color& c) {
    if (location >= 0) {
        glUniform4f(location, c.r, c.g, c.b, c.a);
    }
}

// Draws item lists with GL and caches GPU copies of meshes and textures by id. A frame runs
// BeginFrame, then DrawCamera for each camera, then EndFrame. DrawCamera renders the shadow map
// first, then the sorted items into the target or a temporary texture, and finally blits that
// texture when there is a post effect. Uploads happen on first use and again when a version
// changes. All of it, destruction included, needs the GL context current on the calling thread.
class GlRenderer final : public Renderer {
public:
    GlRenderer() {
        // epoxy reports the version as ten times the major number plus the minor one, so 3.0 is 30
        // and 3.1 is 31.
        if (epoxy_gl_version() < 30) {
            throw std::runtime_error("GL renderer: the context offers GL ES " + std::to_string(epoxy_gl_version()) +
                                     ", 3.0 is needed");
        }
        for (int mode = 0; mode < ProgramCount; ++mode) {
            if (mode == int(ShaderProgram::Blit)) {
                continue;
            }
            // One fragment source yields all mesh programs: MODE is the enum value, so Water
            // compiles with MODE 7. The version directive has to come first in the source.
            // Reordering ShaderProgram changes these numbers, and the modes in the shader source
            // have to follow.
            std::string fragment = std::string("#version 300 es\n#define MODE ") + std::to_string(mode) + "\n" +
                                   GlShaderSources::MeshFragment;
            _programs[size_t(mode)] = Locate(Link(GlShaderSources::MeshVertex, fragment, "mesh"));
        }
        _programs[size_t(ShaderProgram::Blit)] = Locate(Link(GlShaderSources::BlitVertex, GlShaderSources::BlitFragment, "blit"));

        _shadowProgram = Link(GlShaderSources::ShadowVertex, GlShaderSources::ShadowFragment, "shadow");
        _shadowModel = glGetUniformLocation(_shadowProgram, "u_model");
        _shadowLightViewProjection = glGetUniformLocation(_shadowProgram, "u_lightViewProjection");
        // A 1x1 map is enough at the start, because the shadow sampler gets a depth texture bound
        // even when shadows are off. The full size is allocated at the first shadow pass.
        CreateShadowMap(1);

        // Stands in for a missing texture: sampling gives 1 in each channel, so multiplying by it
        // leaves the material colour unchanged.
        const uint8_t white[4] = {255, 255, 255, 255};
        glGenTextures(1, &_white);
        glBindTexture(GL_TEXTURE_2D, _white);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        // GL's default minifying filter expects mipmaps, and a texture without them would count as
        // incomplete, so the filter is set explicitly.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

        // Four corners in clip space, ordered for a triangle strip: the first three make one
        // triangle and the last three the other, together covering the viewport.
        const float quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
        glGenVertexArrays(1, &_quadVao);
        glGenBuffers(1, &_quadVbo);
        glBindVertexArray(_quadVao);
        glBindBuffer(GL_ARRAY_BUFFER, _quadVbo);
        glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glBindVertexArray(0);
        _meshes.reserve(1024);
        _textures.reserve(256);
    }

    ~GlRenderer() override {
        for (auto& [id, m] : _meshes) {
            DeleteMesh(m);
        }
        for (auto& [id, t] : _textures) {
            DeleteTexture(t);
        }
        DeleteTexture(_postTexture);
        for (const MeshProgram& p : _programs) {
            glDeleteProgram(p.id);
        }
        glDeleteTextures(1, &_white);
        glDeleteProgram(_shadowProgram);
        glDeleteFramebuffers(1, &_shadowFbo);
        glDeleteTextures(1, &_shadowDepth);
        glDeleteBuffers(1, &_quadVbo);
        glDeleteVertexArrays(1, &_quadVao);
    }

    const char* Name() const override { return "gles3"; }
    bool IsHeadless() const override { return false; }

    // The counts start again at zero, and GPU objects of destroyed meshes and textures are freed
    // here, before any camera of the frame looks up its own.
    void BeginFrame(int width, int height) override {
        _stats = {};
        _screenWidth = width;
        _screenHeight = height;
        ReleaseDestroyed();
    }

    // Draws one camera's view. Each call sets the GL state it relies on, because the shadow pass
    // and the blit of an earlier camera change culling, depth and blending.
    void DrawCamera(const CameraDraw& camera, const std::vector<RenderItem>& items, const RenderSettings& settings) override {
        ++_stats.cameras;
        _stats.postEffects += camera.postEffect != nullptr ? 1 : 0;
        int width = _screenWidth, height = _screenHeight;
        GLuint targetFbo = 0;
        if (camera.target != nullptr) {
            // Creates or recreates the GPU target if needed. The reference stays valid while other
            // textures are added, since an unordered_map does not move its elements when it grows.
            GpuTexture& rt = Prepare(*camera.target);
            targetFbo = rt.fbo;
            width = camera.target->Width();
            height = camera.target->Height();
        }
        // Has to run before the camera's framebuffer is bound, because the shadow pass binds its
        // own framebuffer and viewport. The result decides whether any item may sample the map in
        // this camera's draw.
        _shadowsReady = settings.shadows == ShadowQuality::Hard && RenderShadowMap(camera, items, settings);
        GLuint drawFbo = targetFbo;
        if (camera.postEffect != nullptr) {
            EnsurePostTexture(width, height);
            drawFbo = _postTexture.fbo;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, drawFbo);
        glViewport(0, 0, width, height);
        GLbitfield clear = 0;
        // With a post effect both colour and depth are cleared whatever the camera's flags, as the
        // temporary texture is shared and still holds what was drawn into it last.
        if (camera.clearColor || camera.postEffect != nullptr) {
            const Color& bg = camera.backgroundColor;
            glClearColor(bg.r, bg.g, bg.b, bg.a);
            clear |= GL_COLOR_BUFFER_BIT;
        }
        if (camera.clearDepth || camera.postEffect != nullptr) {
            // glClear obeys the depth mask, so with writes off the depth buffer would keep its old
            // values.
            glDepthMask(GL_TRUE);
            clear |= GL_DEPTH_BUFFER_BIT;
        }
        if (clear != 0) {
            glClear(clear);
        }

        // A copy takes the real target size, so the projection's aspect fits it: a 512x256 target
        // gives 2, whatever the screen's shape.
        CameraView view = camera.view;
        view.pixelWidth = width;
        view.pixelHeight = height;
        const glm::mat4 viewProjection = view.ViewProjection();
        // Fills the order that LastDrawOrder returns. It covers the whole item list, including
        // items the loop below then skips.
        SortDrawOrder(items, view.position, _order, _distances);

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Front faces wind clockwise here, the opposite of GL's default; without this line
        // back-face culling would remove the visible sides.
        glFrontFace(GL_CW);
        // Starts empty for each camera, so the camera, light and fog uniforms are sent again even
        // if the same program was bound last. Within a camera, neighbouring items with the same
        // program skip that work.
        const MeshProgram* bound = nullptr;
        for (uint32_t index : _order) {
            const RenderItem& item = items[index];
            // An item on layer 3 has mask 8, so a camera with culling mask 7 (layers 0 to 2) skips
            // it.
            if ((item.layerMask & camera.cullingMask) == 0 || item.mesh->Triangles().empty()) {
                continue;
            }
            const Material& material = *item.material;
            ShaderProgram kind = material.GetShader().Program();
            // The blit program runs on the full-screen quad only and is not compiled from the mesh
            // shaders.
            if (kind == ShaderProgram::Blit) {
                continue;
            }
            const MeshProgram& program = _programs[size_t(kind)];
            if (bound != &program) {
                glUseProgram(program.id);
                glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
                SetFrameUniforms(program, view, settings);
                bound = &program;
            }
            SetBlend(kind, material);
            glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(item.localToWorld));
            glUniform1f(program.receiveShadows, _shadowsReady && item.receiveShadows ? 1.0f : 0.0f);
            // The inverse transpose keeps normals perpendicular to their surface under uneven
            // scale: scaling x by 2 scales a normal's x by 1/2. Lengths change too, so the result
            // is not a unit vector in general.
            glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.localToWorld)));
            glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
            SetColor(program.color, material.GetColor("_Color"));
            SetColor(program.glowColor, material.HasProperty("_GlowColor") ? material.GetColor("_GlowColor")
                                                                             : material.GetColor("_Color"));
            if (program.water >= 0) {
                glUniform2f(program.water, material.GetFloat("_WaterLevel"), material.GetFloat("_WaterDepth", 0.25f));
            }
            if (program.planet >= 0) {
                glUniform4f(program.planet, material.GetFloat("_Translation"), material.GetFloat("_TranslationDetail"),
                            material.GetFloat("_Level1", 1.0f), material.GetFloat("_Level2", 1.0f));
            }
            glActiveTexture(GL_TEXTURE0);
            // The lookup may upload and so binds textures itself; unit 0 has to be active first,
            // or it would replace the shadow map on unit 1.
            glBindTexture(GL_TEXTURE_2D, TextureFor(material.GetTexture("_MainTex").get()));
            glUniform1i(program.mainTex, 0);
            GpuMesh& mesh = Prepare(*item.mesh);
            // Zero also covers a mesh whose indices were found inconsistent at upload.
            if (mesh.indexCount == 0) {
                continue;
            }
            glBindVertexArray(mesh.vao);
            // A disabled attribute array feeds the shader one constant for all vertices: white,
            // straight up, and UV (0, 0). These constants are context state and not part of the
            // vertex array, so they are set again before each such draw.
            if (!mesh.hasColors) {
                glVertexAttrib4f(3, 1.0f, 1.0f, 1.0f, 1.0f);
            }
            if (!mesh.hasNormals) {
                glVertexAttrib3f(1, 0.0f, 1.0f, 0.0f);
            }
            if (!mesh.hasUVs) {
                glVertexAttrib2f(2, 0.0f, 0.0f);
            }
            glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
            ++_stats.drawCalls;
            _stats.triangles += mesh.indexCount / 3;
        }
        // Leaves depth writes on and blending off. The last item drawn is often a transparent one,
        // which turns depth writes off.
        glBindVertexArray(0);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glCullFace(GL_BACK);

        if (camera.postEffect != nullptr) {
            // The scene is complete in the temporary texture by now; the blit carries it to the
            // real target at the same size.
            glBindFramebuffer(GL_FRAMEBUFFER, targetFbo);
            glViewport(0, 0, width, height);
            Blit(_postTexture.id, *camera.postEffect);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    void EndFrame() override { glFlush(); }

    // Reads the default framebuffer, so it has to be called after the cameras have drawn and
    // before the buffers are swapped.
    bool ReadScreen(Image& out) override {
        if (_screenWidth <= 0 || _screenHeight <= 0) {
            return false;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Read(_screenWidth, _screenHeight, out);
        return true;
    }

    // Looks the texture up without creating an entry. It fails for a texture that has not been
    // used as a target or sampled yet, as no framebuffer exists for it.
    bool ReadTexture(const RenderTexture& texture, Image& out) override {
        auto it = _textures.find(texture.Id());
        if (it == _textures.end() || it->second.fbo == 0) {
            return false;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, it->second.fbo);
        Read(texture.Width(), texture.Height(), out);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return true;
    }

private:
    static void Read(int width, int height, Image& out) {
        out.width = width;
        out.height = height;
        out.pixels.resize(size_t(width) * size_t(height) * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    }

    // Sends what stays the same for all items of one camera. It expects the program to be in use
    // already, since glUniform writes to the current program.
    void SetFrameUniforms(const MeshProgram& p, const CameraView& view, const RenderSettings& s) {
        glUniformMatrix4fv(p.lightViewProjection, 1, GL_FALSE, glm::value_ptr(_lightViewProjection));
        glActiveTexture(GL_TEXTURE1);
        // The shadow map stays on unit 1 for the whole camera, while unit 0 changes with each
        // item's texture. Unit 0 is made active again for those binds.
        glBindTexture(GL_TEXTURE_2D, _shadowDepth);
        glUniform1i(p.shadowMap, 1);
        glActiveTexture(GL_TEXTURE0);
        glUniform3f(p.ambient, s.ambientLight.r, s.ambientLight.g, s.ambientLight.b);
        // Intensity is multiplied in here, so the shader receives one colour: 0.5 at intensity 2
        // arrives as 1.
        glUniform3f(p.lightColor, s.lightColor.r * s.lightIntensity, s.lightColor.g * s.lightIntensity,
                    s.lightColor.b * s.lightIntensity);
        // Normalizing a zero vector would divide by zero, so a zero direction becomes straight
        // down.
        glm::vec3 dir = glm::length(s.lightDirection) > 0.0f ? glm::normalize(s.lightDirection) : glm::vec3(0, -1, 0);
        glUniform3f(p.lightDirection, dir.x, dir.y, dir.z);
        glUniform3f(p.cameraPosition, view.position.x, view.position.y, view.position.z);
        // The third component is the on/off switch: fog from 0 to 300 is sent as (0, 300, 1, 0).
        glUniform4f(p.fog, s.fogStartDistance, s.fogEndDistance, s.fog ? 1.0f : 0.0f, 0.0f);
        glUniform3f(p.fogColor, s.fogColor.r, s.fogColor.g, s.fogColor.b);
    }

    // Sets culling, blending and depth writes for one item. Each branch sets both the blend switch
    // and the depth mask, so nothing carries over from the item before.
    static void SetBlend(ShaderProgram kind, const Material& material) {
        // A glow shell shows its far side, so it is seen from outside and from within alike.
        glCullFace(kind == ShaderProgram::Glow ? GL_FRONT : GL_BACK);
        // Adding source to destination gives the same sum in any order, apart from clamping. Depth
        // writes are off so that one glow does not hide another, but the depth test still lets
        // solid objects cover it.
        if (kind == ShaderProgram::AdditiveGlow || kind == ShaderProgram::Glow) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            glDepthMask(GL_FALSE);
        } else if (material.IsTransparent()) {
            glEnable(GL_BLEND);
            // Ordinary alpha blending: alpha 0.25 mixes a quarter of the new colour with three
            // quarters of what is there. This depends on order, hence the sorting.
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
    }

    // Allocates the depth texture at the given size. A later call keeps the same texture and
    // framebuffer names and replaces only the storage.
    void CreateShadowMap(int size) {
        if (_shadowDepth == 0) {
            glGenTextures(1, &_shadowDepth);
            glGenFramebuffers(1, &_shadowFbo);
        }
        glBindTexture(GL_TEXTURE_2D, _shadowDepth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The sampler then returns the outcome of a depth comparison, 1 where the reference is not
        // farther than the stored depth, and not the depth itself. Linear filtering of this depth
        // format in ES 3 needs the comparison mode; without it the texture is incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowDepth, 0);
        // The framebuffer has no colour attachment, so colour drawing and reading are both
        // switched off.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        _shadowSize = size;
    }

    // Hard shadows of the one directional light over the part of the view a phone screen shows
    // sharply: the light's box is fitted around the view up to 60 units ahead.
    bool RenderShadowMap(const CameraDraw& camera, const std::vector<RenderItem>& items, const RenderSettings& settings) {
        bool anyCaster = false;
        for (const RenderItem& item : items) {
            // Culled layers do not cast: a shadow appears only for objects this camera could draw.
            anyCaster = anyCaster || (item.castShadows && item.mesh != nullptr && (item.layerMask & camera.cullingMask) != 0);
        }
        // False tells the caller to draw without shadows; the map then keeps its old contents,
        // which the items are told not to use.
        if (!anyCaster || glm::length(settings.lightDirection) <= 0.0f) {
            return false;
        }
        if (_shadowSize != ShadowMapSize) {
            CreateShadowMap(ShadowMapSize);
        }
        const CameraView& view = camera.view;
        // The sphere around the first 60 units of the view sets the box size. With range 60, a 60
        // degree field of view and aspect 0.5, t is about 0.577, the far half-height 34.6 and the
        // half-width 17.3, so the radius is sqrt(900 + 1200 + 300), about 49. One of the 2048
        // texels then covers about 98 / 2048 = 0.05 units.
        const float range = std::min(view.farClipPlane, 60.0f);
        const float t = std::tan(glm::radians(view.fieldOfView) * 0.5f);
        const float radius = std::sqrt(0.25f * range * range + (t * range) * (t * range) +
                                       (t * view.Aspect() * range) * (t * view.Aspect() * range));
        // Halfway along the range, the distance to the camera is range / 2 and the far corners are
        // exactly one radius away, so the sphere holds the whole stretch of view.
        const glm::vec3 center = view.position + view.Forward() * (range * 0.5f);
        const glm::vec3 dir = glm::normalize(settings.lightDirection);
        // An up vector parallel to the light would leave lookAt without a sideways axis. The
        // default light points straight down, so it takes the z axis here.
        const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        // The light's eye sits two radii before the centre, so the sphere lies between one and
        // three radii deep, inside the near and far planes of 0.01 and 4 radii. The spare depth
        // lets objects between the light and the view cast into it.
        const glm::mat4 lightView = glm::lookAtLH(center - dir * (radius * 2.0f), center, up);
        const glm::mat4 lightProjection = glm::orthoLH_NO(-radius, radius, -radius, radius, radius * 0.01f, radius * 4.0f);
        _lightViewProjection = lightProjection * lightView;

        glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
        glViewport(0, 0, _shadowSize, _shadowSize);
        // Depth writes have to be on before the clear, as the clear obeys the mask.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDisable(GL_BLEND);
        // Both sides go in, so thin and open meshes cast too; the offset keeps lit faces from shadowing themselves.
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(2.0f, 4.0f);
        glUseProgram(_shadowProgram);
        glUniformMatrix4fv(_shadowLightViewProjection, 1, GL_FALSE, glm::value_ptr(_lightViewProjection));
        for (const RenderItem& item : items) {
            // Transparent materials are left out, since a depth map can only record a full
            // blocker.
            if (!item.castShadows || item.mesh == nullptr || item.material == nullptr ||
                (item.layerMask & camera.cullingMask) == 0 || item.mesh->Triangles().empty() || item.material->IsTransparent()) {
                continue;
            }
            GpuMesh& mesh = Prepare(*item.mesh);
            if (mesh.indexCount == 0) {
                continue;
            }
            glUniformMatrix4fv(_shadowModel, 1, GL_FALSE, glm::value_ptr(item.localToWorld));
            glBindVertexArray(mesh.vao);
            glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
            ++_stats.shadowCasters;
        }
        glBindVertexArray(0);
        // Offset and framebuffer are put back here; face culling stays off until the caller turns
        // it on again.
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return true;
    }

    // Draws the source texture over the whole viewport of the currently bound framebuffer, so the
    // caller binds the destination first. With blending off, it replaces what was there.
    void Blit(GLuint source, const Material& material) {
        const MeshProgram& p = _programs[size_t(ShaderProgram::Blit)];
        glUseProgram(p.id);
        glDisable(GL_DEPTH_TEST);
        // The quad's triangles wind counter-clockwise, which counts as the back under the
        // clockwise rule, so culling has to be off.
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, source);
        glUniform1i(p.mainTex, 0);
        SetColor(p.color, material.GetColor("_Color"));
        glUniform1f(p.intensity, material.GetFloat("_Intensity", 1.0f));
        glBindVertexArray(_quadVao);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glBindVertexArray(0);
        glEnable(GL_DEPTH_TEST);
        ++_stats.drawCalls;
    }

    // Returns the up-to-date GPU copy of a mesh, uploading only when the version differs. It
    // leaves no vertex array bound, so callers bind the returned one afterwards.
    GpuMesh& Prepare(const Mesh& mesh) {
        GpuMesh& gpu = _meshes[mesh.Id()];
        if (gpu.version == mesh.Version()) {
            return gpu;
        }
        if (gpu.vao == 0) {
            glGenVertexArrays(1, &gpu.vao);
            glGenBuffers(1, &gpu.vbo);
            glGenBuffers(1, &gpu.ibo);
        }
        const size_t n = mesh.VertexCount();
        // An attribute counts as present only if it has one entry per vertex; an array of any
        // other length is ignored, and the draw uses a constant instead.
        gpu.hasNormals = mesh.Normals().size() == n;
        gpu.hasUVs = mesh.UVs().size() == n;
        gpu.hasColors = mesh.Colors().size() == n;
        const GLsizeiptr positionBytes = GLsizeiptr(n * sizeof(glm::vec3));
        const GLsizeiptr normalBytes = gpu.hasNormals ? positionBytes : 0;
        const GLsizeiptr uvBytes = gpu.hasUVs ? GLsizeiptr(n * sizeof(glm::vec2)) : 0;
        const GLsizeiptr colorBytes = gpu.hasColors ? GLsizeiptr(n * sizeof(Color)) : 0;
        // The attributes lie one after another in a single buffer, not interleaved. Four vertices
        // with positions and UVs take 48 + 32 = 80 bytes, with the UVs starting at byte 48.
        const GLsizeiptr total = positionBytes + normalBytes + uvBytes + colorBytes;
        const GLenum usage = mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;

        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        // A dynamic mesh of the same size is refilled in place; otherwise the store is reallocated.
        if (total != gpu.vboBytes) {
            glBufferData(GL_ARRAY_BUFFER, total, nullptr, usage);
            gpu.vboBytes = total;
        }
        GLintptr offset = 0;
        // Writes one attribute's block at the running offset and points the vertex array at it. An
        // absent attribute is disabled, because an earlier upload of the same mesh may have
        // enabled it.
        auto section = [&](GLuint attribute, GLint components, const void* data, GLsizeiptr bytes) {
            if (bytes == 0) {
                glDisableVertexAttribArray(attribute);
                return;
            }
            glBufferSubData(GL_ARRAY_BUFFER, offset, bytes, data);
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, components, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<const void*>(offset));
            offset += bytes;
        };
        section(0, 3, mesh.Vertices().data(), positionBytes);
        section(1, 3, mesh.Normals().data(), normalBytes);
        section(2, 2, mesh.UVs().data(), uvBytes);
        section(3, 4, mesh.Colors().data(), colorBytes);

        const GLsizeiptr indexBytes = GLsizeiptr(mesh.Triangles().size() * sizeof(uint32_t));
        // The index buffer binding is stored in the vertex array, so this has to happen while the
        // array is bound; the draw calls rely on it.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
        if (indexBytes != gpu.iboBytes) {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, mesh.Triangles().data(), usage);
            gpu.iboBytes = indexBytes;
        } else if (indexBytes > 0) {
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, mesh.Triangles().data());
        }
        glBindVertexArray(0);
        // Triangles refilled in place may still point past vertices that were cut; drawing those would read
        // outside the buffer, so such a mesh draws nothing until it is consistent again.
        const uint32_t highest = mesh.Triangles().empty() ? 0 : *std::max_element(mesh.Triangles().begin(), mesh.Triangles().end());
        const bool consistent = mesh.Triangles().empty() || highest < n;
        if (!consistent) {
            Log::Error("[Renderer] Mesh '" + mesh.Name() + "' has index " + std::to_string(highest) + " of " +
                       std::to_string(n) + " vertices; not drawn");
        }
        // Leftover indices that make no full triangle are dropped: 8 indices draw 6.
        gpu.indexCount = consistent ? GLsizei(mesh.Triangles().size() - mesh.Triangles().size() % 3) : 0;
        // Recorded even for an inconsistent mesh, so the error is logged once per version and the
        // upload is tried again only after the mesh changes.
        gpu.version = mesh.Version();
        ++_stats.meshUploads;
        return gpu;
    }

    // Returns the GL name to sample and uploads first if the version differs. The caller still has
    // to bind it, as the upload path is skipped for a current texture.
    GLuint TextureFor(const Texture* texture) {
        if (texture == nullptr) {
            return _white;
        }
        if (texture->IsRenderTexture()) {
            // A render texture has no CPU pixels worth uploading; its GPU target is sampled
            // directly.
            return Prepare(static_cast<const RenderTexture&>(*texture)).id;
        }
        GpuTexture& gpu = _textures[texture->Id()];
        if (gpu.version != texture->Version()) {
            if (gpu.id == 0) {
                glGenTextures(1, &gpu.id);
            }
            glBindTexture(GL_TEXTURE_2D, gpu.id);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         texture->Pixels().data());
            SetSampling(*texture);
            gpu.version = texture->Version();
        }
        return gpu.id;
    }

    // Works on whatever texture is bound to the active unit, so the caller binds it and fills its
    // pixels before calling.
    static void SetSampling(const Texture& texture) {
        GLint filter = texture.Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
        GLint wrap = texture.Wrap() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        GLint minify = filter;
        // Mipmaps are built from the pixels just uploaded. A render texture changes with each draw
        // and would need them rebuilt each time, so it falls back to linear filtering.
        if (texture.Filter() == FilterMode::Trilinear && !texture.IsRenderTexture()) {
            glGenerateMipmap(GL_TEXTURE_2D);
            minify = GL_LINEAR_MIPMAP_LINEAR;
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }

    GpuTexture& Prepare(const RenderTexture& texture) {
        GpuTexture& gpu = _textures[texture.Id()];
        // Filter and wrap changes raise the version as well as a resize, so any of them recreates
        // the target and drops its contents.
        if (gpu.version != texture.Version()) {
            DeleteTexture(gpu);
            CreateTarget(gpu, texture.Width(), texture.Height(), texture.DepthBits());
            glBindTexture(GL_TEXTURE_2D, gpu.id);
            SetSampling(texture);
            gpu.version = texture.Version();
        }
        return gpu;
    }

    // Keeps a single temporary texture for all cameras and reuses it while the size matches.
    // Cameras of different sizes with post effects make it be recreated in turn.
    void EnsurePostTexture(int width, int height) {
        if (_postTexture.fbo != 0 && _postTexture.width == width && _postTexture.height == height) {
            return;
        }
        DeleteTexture(_postTexture);
        CreateTarget(_postTexture, width, height, 16);
    }

    // Builds a colour texture with a framebuffer and, if asked for, a depth buffer. It ends with
    // the default framebuffer bound, so a caller has to bind its target afterwards.
    static void CreateTarget(GpuTexture& gpu, int width, int height, int depthBits) {
        gpu.width = width;
        gpu.height = height;
        glGenTextures(1, &gpu.id);
        glBindTexture(GL_TEXTURE_2D, gpu.id);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &gpu.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.id, 0);
        if (depthBits > 0) {
            glGenRenderbuffers(1, &gpu.depth);
            glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth);
            // More than 16 bits gives a 24-bit buffer, 1 to 16 gives a 16-bit one, and 0 creates
            // none, in which case the depth test passes for each fragment.
            glRenderbufferStorage(GL_RENDERBUFFER, depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.depth);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("[Renderer] Render texture " + std::to_string(width) + "x" + std::to_string(height) +
                       " is incomplete");
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    static void DeleteMesh(GpuMesh& m) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        glDeleteVertexArrays(1, &m.vao);
        m = {};
    }

    static void DeleteTexture(GpuTexture& t) {
        if (t.fbo != 0) {
            glDeleteFramebuffers(1, &t.fbo);
        }
        if (t.depth != 0) {
            glDeleteRenderbuffers(1, &t.depth);
        }
        if (t.id != 0) {
            glDeleteTextures(1, &t.id);
        }
        // Resetting the version to 0 along with the names makes the next use create everything
        // anew.
        t = {};
    }

    // Frees GPU copies whose owners were destroyed since the last frame. Ids without an entry
    // belong to objects that were never uploaded and are skipped.
    void ReleaseDestroyed() {
        _released.clear();
        Mesh::TakeReleased(_released);
        for (uint64_t id : _released) {
            if (auto it = _meshes.find(id); it != _meshes.end()) {
                DeleteMesh(it->second);
                _meshes.erase(it);
            }
        }
        // Cleared between the two passes because texture ids are appended to the list, and
        // leftover mesh ids could match unrelated textures.
        _released.clear();
        Texture::TakeReleased(_released);
        for (uint64_t id : _released) {
            if (auto it = _textures.find(id); it != _textures.end()) {
                DeleteTexture(it->second);
                _textures.erase(it);
            }
        }
    }

    std::array<MeshProgram, ProgramCount> _programs{};
    std::unordered_map<uint64_t, GpuMesh> _meshes;
    std::unordered_map<uint64_t, GpuTexture> _textures;
    std::vector<uint64_t> _released;
    GpuTexture _postTexture;
    GLuint _white = 0, _quadVao = 0, _quadVbo = 0;
    GLuint _shadowProgram = 0, _shadowFbo = 0, _shadowDepth = 0;
    GLint _shadowModel = -1, _shadowLightViewProjection = -1;
    int _shadowSize = 0;
    bool _shadowsReady = false;
    glm::mat4 _lightViewProjection{1.0f};
    int _screenWidth = 0, _screenHeight = 0;
};

} // namespace

std::unique_ptr<Renderer> CreateGlRenderer() { return std::make_unique<GlRenderer>(); }

} // namespace Engine
