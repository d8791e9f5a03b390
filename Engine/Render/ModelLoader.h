// Reads the game's low-poly model files (Assets/Models/*.obj, written by Tools/ModelGen): an OBJ
// subset with vertex colours, one statement a line, '#' starts a comment.
//   v x y z [r g b [a]]     a vertex, colour in 0..1 (white when left out)
//   vt u v                  texture coordinates of the vertex with the same index (optional)
//   f i j k ...             a convex polygon, 1-based vertex indices, clockwise seen from outside
//   anchor Name x y z       a named point (wheel mounts, smoke spawn points, lights)
//   shading flat|smooth     flat (default): every face gets its own vertices and face normal
// Errors name the file and the line.
#pragma once

#include "Engine/Core/Mesh.h"
#include "Engine/Math/Vector3.h"

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {

class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Model {
    Mesh mesh;
    std::map<std::string, Vector3> anchors;

    std::optional<Vector3> Anchor(const std::string& name) const;
};

class ModelLoader {
public:
    // Throws ModelError "<file>:<line>: <problem>".
    static Model LoadFile(const std::filesystem::path& path);
    // `sourceName` names the text in errors.
    static Model Parse(const std::string& text, const std::string& sourceName);
};

} // namespace Engine
