// Bending the channels' source meshes along the spline into the generated mesh. Vertices of a
// source mesh that share a z value share one spline sample, so a copy costs one evaluation per
// distinct cross-section rather than one per vertex.
#include "Engine/Spline/SplineMeshGenerator.h"

#include "Engine/Core/Transform.h"
#include "Engine/Spline/TrackSpline.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// What one source mesh needs for bending, computed once per rebuild.
struct PreparedMesh {
    const SplineMeshDefinition* definition = nullptr;
    float minZ = 0.0f;
    float length = 0.0f;             // along the spline at the definition's scale
    float vSpan = 1.0f;              // extent of the source v coordinates, to continue UVs
    std::vector<float> sections;     // distinct z values as 0..1 of the source length
    std::vector<uint32_t> sectionOf; // per vertex
};

bool Prepare(const SplineMeshDefinition& definition, PreparedMesh& out) {
    const Mesh* mesh = definition.mesh;
    if (!mesh || mesh->vertices.empty() || mesh->triangles.empty()) return false;
    float minZ = mesh->vertices.front().z, maxZ = minZ;
    for (const Vector3& v : mesh->vertices) {
        minZ = std::min(minZ, v.z);
        maxZ = std::max(maxZ, v.z);
    }
    const float extent = maxZ - minZ;
    out.length = extent * std::abs(definition.scale.z);
    if (out.length <= 1e-5f) return false;
    out.definition = &definition;
    out.minZ = minZ;

    if (mesh->uvs.size() == mesh->vertices.size()) {
        float minV = mesh->uvs.front().y, maxV = minV;
        for (const Vector2& uv : mesh->uvs) {
            minV = std::min(minV, uv.y);
            maxV = std::max(maxV, uv.y);
        }
        out.vSpan = maxV - minV;
    }

    out.sections.clear();
    for (const Vector3& v : mesh->vertices)
        out.sections.push_back((v.z - minZ) / extent);
    std::sort(out.sections.begin(), out.sections.end());
    out.sections.erase(std::unique(out.sections.begin(), out.sections.end()), out.sections.end());
    out.sectionOf.resize(mesh->vertices.size());
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        const float t = (mesh->vertices[i].z - minZ) / extent;
        out.sectionOf[i] = static_cast<uint32_t>(
            std::lower_bound(out.sections.begin(), out.sections.end(), t) - out.sections.begin());
    }
    return true;
}

struct Placement {
    const TrackSpline* spline;
    double splineLength;
    Matrix4x4 toLocal;
    const SplineMeshChannel* channel;
};

// Appends one copy of `prepared` covering [start, start + length] metres of the spline.
void AppendCopy(const PreparedMesh& prepared, const Placement& at, double start, double length, float vStart,
                std::vector<TrackSample>& sections, Mesh& out) {
    const SplineMeshDefinition& def = *prepared.definition;
    const Mesh& source = *def.mesh;
    sections.resize(prepared.sections.size());
    for (size_t s = 0; s < sections.size(); ++s)
        at.spline->Evaluate((start + prepared.sections[s] * length) / at.splineLength, sections[s]);

    const uint32_t base = static_cast<uint32_t>(out.vertices.size());
    const bool hasNormals = source.normals.size() == source.vertices.size();
    const bool hasUvs = source.uvs.size() == source.vertices.size();
    const bool hasColors = source.colors.size() == source.vertices.size();
    const Vector3 scale = def.scale;
    const Vector3 normalScale{scale.x != 0.0f ? 1.0f / scale.x : 0.0f,
                              scale.y != 0.0f ? 1.0f / scale.y : 0.0f,
                              scale.z != 0.0f ? 1.0f / scale.z : 0.0f};
    for (size_t i = 0; i < source.vertices.size(); ++i) {
        const TrackSample& s = sections[prepared.sectionOf[i]];
        const Vector3 v = source.vertices[i];
        const float across = (v.x * scale.x + def.offset.x) * s.size;
        const float up = v.y * scale.y + def.offset.y;
        const Vector3 world = s.position + s.right * across + s.up * up + s.forward * def.offset.z;
        out.vertices.push_back(at.toLocal.MultiplyPoint3x4(world));

        const Vector3 n = hasNormals ? Vector3::Scale(source.normals[i], normalScale) : Vector3::Up();
        out.normals.push_back(
            at.toLocal.MultiplyVector(s.right * n.x + s.up * n.y + s.forward * n.z).Normalized());
        const Vector2 uv = hasUvs ? source.uvs[i] : Vector2{v.x, 0.0f};
        out.uvs.push_back({uv.x * at.channel->uvScale.x + at.channel->uvOffset.x,
                           (uv.y + vStart) * at.channel->uvScale.y + at.channel->uvOffset.y});
        out.colors.push_back((hasColors ? source.colors[i] : Color::White()) * s.color);
    }
    // A mirroring scale turns the triangles inside out; keep them facing out.
    const bool flip = scale.x * scale.y * scale.z < 0.0f;
    for (size_t t = 0; t + 2 < source.triangles.size(); t += 3) {
        out.triangles.push_back(base + source.triangles[t]);
        out.triangles.push_back(base + source.triangles[t + (flip ? 2 : 1)]);
        out.triangles.push_back(base + source.triangles[t + (flip ? 1 : 2)]);
    }
}

} // namespace

void SplineMeshGenerator::Build() {
    mesh_.Clear();
    const TrackSpline* spline = Spline();
    const double splineLength = spline ? spline->CalculateLength() : 0.0;
    if (splineLength > 0.0) {
        Placement at{spline, splineLength,
                     GetTransform() ? GetTransform()->WorldToLocalMatrix() : Matrix4x4::Identity(), nullptr};
        std::vector<PreparedMesh> pattern;
        std::vector<TrackSample> sections;
        for (const auto& channel : channels_) {
            at.channel = channel.get();
            pattern.clear();
            double patternLength = 0.0;
            for (int m = 0; m < channel->MeshCount(); ++m) {
                PreparedMesh prepared;
                if (!Prepare(channel->GetMesh(m), prepared)) continue;
                patternLength += prepared.length;
                pattern.push_back(std::move(prepared));
            }
            if (pattern.empty()) continue;
            // A whole number of repeats, stretched or squeezed a little to end exactly at the end.
            const int repeats = std::max(1, static_cast<int>(std::lround(splineLength / patternLength)));
            const double stretch = splineLength / (repeats * patternLength);
            double along = 0.0;
            for (int r = 0; r < repeats; ++r) {
                for (const PreparedMesh& prepared : pattern) {
                    const double length = prepared.length * stretch;
                    AppendCopy(prepared, at, along, length, static_cast<float>(r) * prepared.vSpan, sections,
                               mesh_);
                    along += length;
                }
            }
        }
    }
    mesh_.RecalculateBounds();
}

} // namespace Engine
