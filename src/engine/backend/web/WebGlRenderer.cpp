/*
 * Draws through one pending batch: DrawTriangles appends to it, and Flush uploads it and issues
 * the GL call. Whatever touches state the pending triangles rely on, such as the clip or their
 * texture, has to flush first, and so does reading pixels back. The flags lost_ and ready_ keep
 * drawing away from GL while there is no usable context. Texture ids index a table that outlives
 * the context: ContextLost clears the GL names in it, and ContextRestored fills them in again from
 * the stored images, so callers keep their ids. Rendered text becomes an ordinary texture in the
 * same table.
 */
#include "engine/backend/web/WebGlRenderer.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/TrueTypeText.h"

namespace engine {

namespace {

// Window pixels (y down) to clip space; the texture is multiplied by the vertex colour.
const char* const kVertexShader = R"(#version 300 es
uniform vec2 uScreen;
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
out vec4 vColor;
out vec2 vUv;
void main() {
  vColor = aColor;
  vUv = aUv;
  gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* const kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTex;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTex, vUv); }
)";

// Returns 0 when the build fails, which MakeObjects checks before it links.
GLuint Compile(GLenum kind, const char* source) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Log::Error(std::string("webgl: the shader does not compile: ") + log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

WebGlRenderer::WebGlRenderer(Vec2i size) : size_(size) { ready_ = MakeObjects(); }

WebGlRenderer::~WebGlRenderer() {
  if (lost_) return;
  for (const Texture& t : textures_)
    if (t.gl) glDeleteTextures(1, &t.gl);
  // GL ignores the name 0 in these deletes, so objects that a failed MakeObjects never reached do
  // no harm here.
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
  glDeleteVertexArrays(1, &vao_);
  glDeleteProgram(program_);
}

bool WebGlRenderer::MakeObjects() {
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vs || !fs) return false;
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // A shader marked for deletion lives on while it is attached, so both go away together with the
  // program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    Log::Error("webgl: the shader does not link");
    return false;
  }
  // glUniform1i writes to the program in use, so this must come before the sampler is set to
  // texture unit 0.
  glUseProgram(program_);
  screenLoc_ = glGetUniformLocation(program_, "uScreen");
  glUniform1i(glGetUniformLocation(program_, "uTex"), 0);

  glGenVertexArrays(1, &vao_);
  // The vertex array records the attribute layout and the element buffer binding, so it is bound
  // before either is set. Each attribute pointer also captures the array buffer bound at that
  // moment, which is why vbo_ is bound before them.
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, x)));
  // GL_TRUE scales the colour bytes to 0..1, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, r)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, u)));

  // Sampling this texel gives 1 in each channel, so the shader's product leaves the vertex colour
  // as it is and untextured triangles need no second program.
  Image white = Image::Make(1, 1);
  white.rgba = {255, 255, 255, 255};
  white_ = Upload(white);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  return true;
}

GLuint WebGlRenderer::Upload(const Image& img) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  // Only level 0 is uploaded. The default minifying filter expects mipmaps, and without this
  // setting the texture would be incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.w, img.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
  return t;
}

TextureId WebGlRenderer::CreateTexture(const Image& img) {
  if (img.empty()) return 0;
  Texture t;
  // The image and the live flag are stored even while the context is lost. The GL name then stays
  // 0 until ContextRestored uploads the copy, and the id returned now stays good.
  t.image = img;
  t.live = true;
  if (!lost_) t.gl = Upload(img);  // the gathered batch binds its own texture when drawn
  if (!freeIds_.empty()) {
    const TextureId id = freeIds_.back();
    freeIds_.pop_back();
    textures_[size_t(id - 1)] = std::move(t);
    return id;
  }
  textures_.push_back(std::move(t));
  return TextureId(textures_.size());
}

void WebGlRenderer::DestroyTexture(TextureId id) {
  // Tests live and not the GL name, because a texture in use has the name 0 while the context is
  // lost.
  if (id <= 0 || size_t(id) > textures_.size() || !textures_[size_t(id - 1)].live) return;
  // Gathered triangles may still need this texture, and Flush looks its name up through batchTex_,
  // so they are drawn before the slot is emptied.
  if (batchTex_ == id) Flush();
  Texture& t = textures_[size_t(id - 1)];
  if (t.gl && !lost_) glDeleteTextures(1, &t.gl);
  t = {};
  freeIds_.push_back(id);
}

void WebGlRenderer::BeginFrame(Color c) {
  stats_ = {};
  verts_.clear();
  indices_.clear();
  if (lost_ || !ready_) return;
  glViewport(0, 0, size_.x, size_.y);
  // glClear respects the scissor box, so a clip left from the last frame would leave part of the
  // canvas uncleared.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1.f);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(program_);
  // Set each frame because the output size can change and a rebuilt program starts with its
  // uniforms at zero. The lower bound of 1 keeps the shader from dividing by zero.
  glUniform2f(screenLoc_, float(std::max(1, size_.x)), float(std::max(1, size_.y)));
}

void WebGlRenderer::DrawTriangles(TextureId tex, BlendMode blend, const Vertex* verts, int vertCount,
                                  const int* indices, int indexCount) {
  if (lost_ || !ready_ || vertCount <= 0 || indexCount <= 0) return;
  // Unknown and destroyed ids become 0 before the comparison below, so they join an untextured
  // batch instead of splitting it.
  if (tex <= 0 || size_t(tex) > textures_.size() || !textures_[size_t(tex - 1)].live) tex = 0;
  if (!indices_.empty() && (tex != batchTex_ || blend != batchBlend_)) Flush();
  batchTex_ = tex;
  batchBlend_ = blend;
  // Indices arrive relative to their own vertices and are shifted to the batch's: with 4 vertices
  // already gathered, 0, 1, 2 become 4, 5, 6.
  const auto base = GLuint(verts_.size());
  verts_.insert(verts_.end(), verts, verts + vertCount);
  for (int i = 0; i < indexCount; ++i)
    if (indices[i] >= 0 && indices[i] < vertCount) indices_.push_back(base + GLuint(indices[i]));
}

void WebGlRenderer::Flush() {
  if (indices_.empty() || lost_ || !ready_) {
    verts_.clear();
    indices_.clear();
    return;
  }
  glBindTexture(GL_TEXTURE_2D, batchTex_ > 0 ? textures_[size_t(batchTex_ - 1)].gl : white_);
  // As the desktop blends: alpha over, or light added; the drawable's alpha is not shown.
  if (batchBlend_ == BlendMode::Additive)
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  else
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // This also brings back ibo_ as the element buffer. The array buffer binding is not part of the
  // vertex array, so vbo_ is bound separately for the upload.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts_.size() * sizeof(Vertex)), verts_.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(GLuint)), indices_.data(),
               GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_INT, nullptr);
  verts_.clear();
  indices_.clear();
}

void WebGlRenderer::SetClip(const Rect* p) {
  // The gathered triangles belong to the old clip, so they are drawn before it changes.
  Flush();
  if (lost_ || !ready_) return;
  if (!p) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  // Rounds outwards as the desktop renderer does. A y of 100.5 with height 49 covers rows 100 to
  // 150, so h is 50; in a 600 pixel high output the scissor box then starts at 600 - 150 = 450.
  const int x0 = Mathf::FloorToInt(p->x), y0 = Mathf::FloorToInt(p->y);
  const int w = std::max(0, Mathf::CeilToInt(p->x + p->w) - x0);
  const int h = std::max(0, Mathf::CeilToInt(p->y + p->h) - y0);
  glEnable(GL_SCISSOR_TEST);
  // Scissor boxes count from the bottom row.
  glScissor(x0, size_.y - (y0 + h), w, h);
}

// Nothing is presented here: the browser shows the canvas after the frame's callback returns.
void WebGlRenderer::EndFrame() { Flush(); }

TrueTypeText& WebGlRenderer::Text() {
  if (!text_) text_ = std::make_unique<TrueTypeText>();
  return *text_;
}

Vec2i WebGlRenderer::MeasureText(const std::string& utf8, int pixelSize, bool bold) {
  return Text().Measure(utf8, std::clamp(pixelSize, 1, 512), bold);
}

TextureId WebGlRenderer::RenderText(const std::string& utf8, int pixelSize, bool bold, Vec2i* size) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  // Measured before the early returns, so the caller gets a size even when no texture is made; the
  // rendered image's own size replaces it below.
  if (size) *size = Text().Measure(utf8, pixelSize, bold);
  if (utf8.empty()) return 0;
  const Image line = Text().Render(utf8, pixelSize, bold);
  if (line.empty()) return 0;
  if (size) *size = {line.w, line.h};
  ++stats_.textDraws;
  return CreateTexture(line);
}

bool WebGlRenderer::ReadPixels(Image* out) {
  Flush();
  if (lost_ || !ready_ || size_.x <= 0 || size_.y <= 0) return false;
  // Reads into a local image, so a failed read leaves the caller's untouched.
  Image img = Image::Make(size_.x, size_.y);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
  if (glGetError() != GL_NO_ERROR) {
    Log::Error("webgl: cannot read the frame back");
    return false;
  }
  // GL's rows start at the bottom; the image's at the top. The alpha is not the picture's.
  *out = Image::Make(size_.x, size_.y);
  // Copies whole rows in reverse: at a height of 3, output row 0 comes from row 2 of what GL
  // returned.
  const size_t row = size_t(size_.x) * 4;
  for (int y = 0; y < size_.y; ++y)
    std::copy_n(img.rgba.begin() + std::ptrdiff_t(size_t(size_.y - 1 - y) * row), row,
                out->rgba.begin() + std::ptrdiff_t(size_t(y) * row));
  for (size_t i = 3; i < out->rgba.size(); i += 4) out->rgba[i] = 255;
  return true;
}

void WebGlRenderer::ContextLost() {
  lost_ = true;
  ready_ = false;
  verts_.clear();
  indices_.clear();
  // Only the GL name is cleared. The image, the live flag and freeIds_ stay as they are, since
  // ContextRestored works from them.
  for (Texture& t : textures_) t.gl = 0;
  program_ = vao_ = vbo_ = ibo_ = white_ = 0;
}

void WebGlRenderer::ContextRestored() {
  lost_ = false;
  ready_ = MakeObjects();
  if (!ready_) return;
  for (Texture& t : textures_)
    if (t.live) t.gl = Upload(t.image);
  // Each destroyed slot has its id in freeIds_ once, so the difference is the number of live
  // textures.
  Log::Info("webgl: the context came back; " + std::to_string(textures_.size() - freeIds_.size()) +
            " textures made again");
}

}  // namespace engine
