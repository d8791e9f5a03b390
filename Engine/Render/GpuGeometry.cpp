/*
 * Turns a CPU mesh into one interleaved vertex buffer plus an index buffer and draws it instanced.
 * The cache looks a mesh up by its address, creates the geometry on first request and uploads when
 * the stored version differs from the mesh's. The constructor fixes the per-vertex layout in the
 * vertex array; Draw fills in the per-instance pointers, since the instance buffer and offset
 * arrive with each call.
 */
#include "Engine/Render/GpuGeometry.h"

#include <epoxy/gl.h>

#include <vector>

namespace Engine {

namespace {
constexpr int VertexFloats = 12; // position 3, normal 3, colour 4, uv 2

Bounds MeasureBounds(const Mesh& mesh) {
    if (mesh.vertices.empty()) return {};
    Bounds b{mesh.vertices.front(), mesh.vertices.front()};
    for (const auto& v : mesh.vertices) {
        b.min = Vector3::Min(b.min, v);
        b.max = Vector3::Max(b.max, v);
    }
    return b;
}
} // namespace

GpuGeometry::GpuGeometry() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = VertexFloats * sizeof(float);
    const int sizes[] = {3, 3, 4, 2};
    size_t offset = 0;
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(i);
        // The offsets come out as 0, 12, 24 and 40 bytes in a 48-byte stride, matching the order
        // in which Upload packs the floats.
        glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += static_cast<size_t>(sizes[i]) * sizeof(float);
    }
    // Slots 4 to 10 advance once per instance instead of per vertex; their pointers stay unset
    // until Draw.
    for (GLuint i = 4; i <= 10; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    // The vertex array records the element buffer binding, so this must come before it is unbound;
    // Upload and Draw rely on it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBindVertexArray(0);
}

GpuGeometry::~GpuGeometry() {
    glDeleteBuffers(1, &ebo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuGeometry::Upload(const Mesh& mesh) {
    const size_t n = mesh.vertices.size();
    std::vector<float> data(n * VertexFloats);
    // An attribute array whose length differs from the vertex count is ignored whole and a default
    // fills in, so the loop never indexes past its end.
    const bool hasNormals = mesh.normals.size() == n;
    const bool hasColors = mesh.colors.size() == n;
    const bool hasUvs = mesh.uvs.size() == n;
    for (size_t i = 0; i < n; ++i) {
        float* d = &data[i * VertexFloats];
        const Vector3 p = mesh.vertices[i];
        const Vector3 nr = hasNormals ? mesh.normals[i] : Vector3::Up();
        const Color c = hasColors ? mesh.colors[i] : Color::White();
        const Vector2 uv = hasUvs ? mesh.uvs[i] : Vector2{};
        const float v[VertexFloats] = {p.x, p.y, p.z, nr.x, nr.y, nr.z, c.r, c.g, c.b, c.a, uv.x, uv.y};
        std::copy(v, v + VertexFloats, d);
    }
    // Indices past the vertices would read outside the buffer; drop those triangles.
    std::vector<uint32_t> indices;
    indices.reserve(mesh.triangles.size());
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const uint32_t a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
        if (a < n && b < n && c < n) indices.insert(indices.end(), {a, b, c});
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    indexCount_ = static_cast<int>(indices.size());
    bounds_ = MeasureBounds(mesh);
}

void GpuGeometry::Draw(unsigned instanceBuffer, size_t instanceOffset, int instances) const {
    if (indexCount_ == 0 || instances <= 0) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const GLsizei stride = InstanceFloats * sizeof(float);
    // Four columns of the model matrix, then three of the normal matrix, which begins 64 bytes
    // into the instance.
    for (GLuint i = 0; i < 7; ++i)
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(instanceOffset + i * 4 * sizeof(float)));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, instances);
}

const GpuGeometry& GpuMeshCache::Get(const Mesh& mesh, uint64_t frame) {
    Entry& e = entries_[&mesh];
    if (!e.geometry) e.geometry = std::make_unique<GpuGeometry>();
    if (e.version != mesh.Version()) {
        e.geometry->Upload(mesh);
        e.version = mesh.Version();
    }
    e.lastUsed = frame;
    return *e.geometry;
}

void GpuMeshCache::Evict(uint64_t frame, uint64_t keepFrames) {
    // Adding to lastUsed avoids unsigned wrap-around in early frames. With keepFrames 60, geometry
    // last used in frame 100 survives frame 160 and goes in 161.
    std::erase_if(entries_, [&](const auto& kv) { return kv.second.lastUsed + keepFrames < frame; });
}

} // namespace Engine
