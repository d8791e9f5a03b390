/*
 * Collects vertices and faces in memory and writes them out as one text model. Each face appends
 * its own vertices, even where corners coincide, which gives flat colours per face and means that
 * stored indices never have to change. The face methods all end in FaceColored. Translate and
 * Scale touch only what exists when they are called, so their order relative to the shape calls
 * matters.
 */
#include "Builder.h"

#include <algorithm>
#include <cstdio>

namespace ModelGen {

void Builder::Face(std::vector<V3> points, Rgba color, V3 inside) {
    if (points.size() < 3) return;
    V3 centre{};
    for (const V3& p : points)
        centre = centre + p;
    centre = centre * (1.f / static_cast<float>(points.size()));
    // Summing the cross products of the triangle fan gives a normal whose length is twice the
    // area. Only its sign against the inside point is used, so it isn't normalised. A unit square
    // at y = 0 sums to (0, 2, 0) or (0, -2, 0) by winding; with the inside point below, the second
    // is reversed.
    V3 n{};
    for (size_t i = 1; i + 1 < points.size(); ++i)
        n = n + Cross(points[i] - points[0], points[i + 1] - points[0]);
    if (Dot(n, centre - inside) < 0.f) std::reverse(points.begin(), points.end());
    FaceColored(points, std::vector<Rgba>(points.size(), color));
}

void Builder::FaceColored(const std::vector<V3>& points, const std::vector<Rgba>& colors) {
    std::vector<int> face;
    for (size_t i = 0; i < points.size(); ++i) {
        vertices_.push_back({points[i], colors[i]});
        // Taking the size after the push gives the 1-based index that OBJ expects: the first
        // vertex is 1.
        face.push_back(static_cast<int>(vertices_.size()));
    }
    faces_.push_back(std::move(face));
}

void Builder::FaceTextured(const std::vector<V3>& points, const std::vector<Rgba>& colors,
                           const std::vector<std::pair<float, float>>& uvs) {
    const size_t first = vertices_.size();
    FaceColored(points, colors);
    for (size_t i = 0; i < uvs.size() && first + i < vertices_.size(); ++i) {
        vertices_[first + i].u = uvs[i].first;
        vertices_[first + i].v = uvs[i].second;
    }
    // The flag covers the whole model, so Write emits a vt line for every vertex and the two lists
    // stay numbered alike.
    textured_ = true;
}

void Builder::Translate(V3 offset) {
    for (auto& v : vertices_)
        v.p = v.p + offset;
    for (auto& [name, p] : anchors_)
        p = p + offset;
}

void Builder::Scale(V3 f) {
    auto scale = [&](V3 p) { return V3{p.x * f.x, p.y * f.y, p.z * f.z}; };
    for (auto& v : vertices_)
        v.p = scale(v.p);
    for (auto& [name, p] : anchors_)
        p = scale(p);
}

namespace {
// Short numbers keep the files small and stable from run to run.
std::string Num(float v) {
    char buf[32];
    // Four significant digits turn 12.3456 into 12.35. Tiny values become plain 0, which also
    // avoids "-0" from rounding noise in sines and cosines.
    std::snprintf(buf, sizeof(buf), "%.4g", std::fabs(v) < 5e-5f ? 0.f : v);
    return buf;
}
} // namespace

bool Builder::Write(const std::string& path, const std::string& comment) const {
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    std::fprintf(f, "# %s\n# Made by Tools/ModelGen; regenerate instead of editing.\n", comment.c_str());
    for (const auto& [name, p] : anchors_)
        std::fprintf(f, "anchor %s %s %s %s\n", name.c_str(), Num(p.x).c_str(), Num(p.y).c_str(),
                     Num(p.z).c_str());
    for (const auto& v : vertices_) {
        std::fprintf(f, "v %s %s %s %s %s %s", Num(v.p.x).c_str(), Num(v.p.y).c_str(), Num(v.p.z).c_str(),
                     Num(v.c.r).c_str(), Num(v.c.g).c_str(), Num(v.c.b).c_str());
        if (v.c.a < 1.f) std::fprintf(f, " %s", Num(v.c.a).c_str());
        std::fprintf(f, "\n");
        if (textured_) std::fprintf(f, "vt %s %s\n", Num(v.u).c_str(), Num(v.v).c_str());
    }
    for (const auto& face : faces_) {
        std::fprintf(f, "f");
        for (int i : face)
            std::fprintf(f, " %d", i);
        std::fprintf(f, "\n");
    }
    // Buffered output may only reach the disk on closing, so a failure there counts as a failed
    // write.
    return std::fclose(f) == 0;
}

} // namespace ModelGen
