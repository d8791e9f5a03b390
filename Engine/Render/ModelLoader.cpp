/*
 * Reads a line-based text model into a mesh plus named anchor points. Parse walks the lines once,
 * collecting positions, colours, texture coordinates and faces, and builds the mesh only after the
 * last line, because the shading mode and the texture coordinate count are not final before that.
 * A malformed statement throws ModelError with the source name and line, so the caller never
 * receives a half-built model. LoadFile reads a file and passes its text through the same path.
 */
#include "Engine/Render/ModelLoader.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

namespace Engine {

std::optional<Vector3> Model::Anchor(const std::string& name) const {
    auto it = anchors.find(name);
    if (it == anchors.end()) return std::nullopt;
    return it->second;
}

namespace {
struct Parser {
    const std::string& source;
    int line = 0;

    [[noreturn]] void Fail(const std::string& problem) const {
        throw ModelError(source + ":" + std::to_string(line) + ": " + problem);
    }

    // Consumes the rest of the line. Checking the count is left to the caller, so an empty result
    // is possible here.
    std::vector<float> Numbers(std::istringstream& in, const char* what) const {
        std::vector<float> out;
        std::string token;
        while (in >> token) {
            try {
                size_t used = 0;
                float v = std::stof(token, &used);
                // stof stops at the first character it can't use: for "1.5x" it reports 3 of 4
                // used. This throw lands in the catch below, giving trailing junk, infinities and
                // out-of-range values the same message.
                if (used != token.size() || !std::isfinite(v)) throw std::invalid_argument(token);
                out.push_back(v);
            } catch (const std::exception&) {
                Fail(std::string("'") + token + "' is not a number in " + what);
            }
        }
        return out;
    }

    // A face's 1-based vertex numbers, each of a vertex already defined, as 0-based indices.
    std::vector<uint32_t> Face(std::istringstream& in, size_t vertexCount) const {
        std::vector<uint32_t> face;
        std::string token;
        while (in >> token) {
            size_t used = 0;
            long index = 0;
            try {
                index = std::stol(token, &used);
            } catch (const std::exception&) {
                // Zero never equals the length of a token, so the check below rejects it.
                used = 0;
            }
            // "3/1" is refused too: stol reads one character of three.
            if (used != token.size() || index < 1)
                Fail("face index '" + token + "' is not a vertex number (1-based)");
            if (static_cast<size_t>(index) > vertexCount)
                Fail("face index " + token + " refers to a vertex not yet defined (" +
                     std::to_string(vertexCount) + " so far)");
            face.push_back(static_cast<uint32_t>(index - 1));
        }
        if (face.size() < 3) Fail("a face needs at least three vertices");
        return face;
    }
};

void AddFlatFace(const std::vector<uint32_t>& face, const std::vector<Vector3>& pos,
                 const std::vector<Color>& col, const std::vector<Vector2>& uv, Mesh& out) {
    const auto base = static_cast<uint32_t>(out.vertices.size());
    // Each cross product is twice its triangle's area long, so larger triangles of the fan weigh
    // more in the normal, and a slightly bent polygon still gets one direction for all its
    // corners.
    Vector3 n = Vector3::Zero();
    for (size_t i = 1; i + 1 < face.size(); ++i)
        n += Vector3::Cross(pos[face[i]] - pos[face[0]], pos[face[i + 1]] - pos[face[0]]);
    n = n.Normalized();
    for (uint32_t index : face) {
        out.vertices.push_back(pos[index]);
        out.colors.push_back(col[index]);
        out.normals.push_back(n);
        if (!uv.empty()) out.uvs.push_back(uv[index]);
    }
    // Fan around the first corner: a quad with base 8 gives 8, 9, 10 and 8, 10, 11.
    for (uint32_t i = 1; i + 1 < face.size(); ++i)
        out.triangles.insert(out.triangles.end(), {base, base + i, base + i + 1});
}

// The mesh of the faces: smooth shading shares the vertices and averages their normals, flat
// shading gives each face its own vertices and normal.
void BuildMesh(const std::vector<Vector3>& positions, const std::vector<Color>& colors,
               const std::vector<Vector2>& uvs, const std::vector<std::vector<uint32_t>>& faces, bool smooth,
               Mesh& mesh) {
    // Vertices keep their file order here, so face indices serve directly as mesh indices.
    if (smooth) {
        mesh.vertices = positions;
        mesh.colors = colors;
        mesh.uvs = uvs;
        for (const auto& face : faces)
            for (uint32_t i = 1; i + 1 < face.size(); ++i)
                mesh.triangles.insert(mesh.triangles.end(), {face[0], face[i], face[i + 1]});
        // Needs the triangles in place, hence after the loop.
        mesh.RecalculateNormals();
    } else {
        for (const auto& face : faces)
            AddFlatFace(face, positions, colors, uvs, mesh);
    }
    mesh.RecalculateBounds();
    mesh.MarkChanged();
}
} // namespace

Model ModelLoader::Parse(const std::string& text, const std::string& sourceName) {
    Parser parser{sourceName};
    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<std::vector<uint32_t>> faces;
    std::vector<int> faceLines;
    bool smooth = false;
    Model model;

    std::istringstream lines(text);
    std::string raw;
    while (std::getline(lines, raw)) {
        ++parser.line;
        // Cutting the comment first turns a comment-only line into a blank one, which the kind
        // check skips.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream in(raw);
        std::string kind;
        if (!(in >> kind)) continue;
        if (kind == "v") {
            auto v = parser.Numbers(in, "a vertex");
            if (v.size() != 3 && v.size() != 6 && v.size() != 7)
                parser.Fail("a vertex needs x y z, optionally followed by r g b [a]");
            positions.push_back({v[0], v[1], v[2]});
            colors.push_back(v.size() >= 6 ? Color{v[3], v[4], v[5], v.size() == 7 ? v[6] : 1.f}
                                           : Color::White());
        } else if (kind == "vt") {
            auto v = parser.Numbers(in, "texture coordinates");
            if (v.size() != 2) parser.Fail("texture coordinates need u v");
            uvs.push_back({v[0], v[1]});
        } else if (kind == "f") {
            // Checked against the vertices read so far, so a face must follow the vertices it
            // names.
            std::vector<uint32_t> face = parser.Face(in, positions.size());
            faces.push_back(std::move(face));
            faceLines.push_back(parser.line);
        } else if (kind == "anchor") {
            std::string name;
            if (!(in >> name)) parser.Fail("an anchor needs a name and x y z");
            auto v = parser.Numbers(in, "an anchor");
            if (v.size() != 3) parser.Fail("anchor '" + name + "' needs x y z");
            // A repeated name overwrites the earlier anchor.
            model.anchors[name] = {v[0], v[1], v[2]};
        } else if (kind == "shading") {
            std::string mode;
            in >> mode;
            if (mode != "flat" && mode != "smooth")
                parser.Fail("shading is 'flat' or 'smooth', not '" + mode + "'");
            // Applies to the whole model, wherever it stands; the last such statement wins.
            smooth = mode == "smooth";
        } else if (kind == "o" || kind == "g") {
            continue; // object and group names carry no meaning here
        } else {
            parser.Fail("unknown statement '" + kind + "'");
        }
    }
    // Texture coordinates pair with vertices by order, not through face indices, so the counts
    // must match. The error points at the first face, or at the last line when there is none.
    if (!uvs.empty() && uvs.size() != positions.size()) {
        parser.line = faceLines.empty() ? parser.line : faceLines.front();
        parser.Fail("there are " + std::to_string(uvs.size()) + " texture coordinates for " +
                    std::to_string(positions.size()) + " vertices; give one per vertex or none");
    }
    if (faces.empty()) {
        parser.line = 0;
        throw ModelError(sourceName + ": the model has no faces");
    }

    BuildMesh(positions, colors, uvs, faces, smooth, model.mesh);
    return model;
}

Model ModelLoader::LoadFile(const std::filesystem::path& path) {
    // Binary mode can leave carriage returns in the text, but the token reads treat them as
    // whitespace.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ModelError(path.string() + ": cannot open the model file");
    std::ostringstream text;
    text << file.rdbuf();
    Model model = Parse(text.str(), path.string());
    model.mesh.SetName(path.stem().string());
    return model;
}

} // namespace Engine
