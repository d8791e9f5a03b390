// Road source meshes as OBJ text.
#include "Tools/LevelBuilder/RoadModels.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace LevelBuilder {

namespace {

// Generates five coloured low-poly models and writes each to its own OBJ file. A build function
// per model describes its shape to an ObjWriter, which turns every face into vertex lines and a
// face line. The three road pieces are slabs from -1 to 1 across and 0 to 1 along, with shared
// edges and a middle of their own; the tree and the rock are made of cones. Faces must be given
// clockwise as seen from outside, or they point the wrong way.
struct Rgb {
    float r, g, b;
};

constexpr Rgb kAsphalt{0.29f, 0.31f, 0.35f};
constexpr Rgb kLine{0.95f, 0.95f, 0.92f};
constexpr Rgb kKerbRed{0.86f, 0.2f, 0.18f};
constexpr Rgb kSide{0.22f, 0.23f, 0.26f};
constexpr Rgb kBlack{0.08f, 0.08f, 0.1f};
constexpr float kTop = 0.25f;

// Collects the text of one model. Faces share no vertices: each writes its own corners with their
// colour, so neighbouring faces can differ in colour without blending. The running vertex count
// belongs to the whole model, so a writer serves one file.
class ObjWriter {
public:
    // A top quad over [x0, x1] x [z0, z1], facing up.
    void Top(float x0, float x1, float z0, float z1, Rgb c) {
        // With x to the right and z up the page this runs clockwise from above. It relies on x0 <
        // x1 and z0 < z1; swapping one pair would turn the face downward.
        Face({{x0, kTop, z0}, {x0, kTop, z1}, {x1, kTop, z1}, {x1, kTop, z0}}, c);
    }
    // The slab's outer wall at x = +1 or -1, facing out.
    void Side(float x, Rgb c) {
        // The two walls face opposite ways, so their corners run in opposite orders.
        if (x > 0)
            Face({{x, 0, 0}, {x, kTop, 0}, {x, kTop, 1}, {x, 0, 1}}, c);
        else
            Face({{x, 0, 0}, {x, 0, 1}, {x, kTop, 1}, {x, kTop, 0}}, c);
    }
    // A convex polygon, clockwise seen from outside.
    void Polygon(const std::vector<std::array<float, 3>>& points, Rgb c) {
        // The face line is gathered separately and added after the vertices, so its indices refer
        // to lines already written.
        std::ostringstream face;
        face << "f";
        for (const auto& p : points) {
            char line[128];
            std::snprintf(line, sizeof line, "v %.4f %.4f %.4f %.3f %.3f %.3f\n", p[0], p[1], p[2], c.r, c.g,
                          c.b);
            body_ << line;
            face << ' ' << ++count_;
        }
        body_ << face.str() << "\n";
    }
    std::string Text(const std::string& title) const {
        return "# " + title + " (written by level-builder)\nshading flat\n" + body_.str();
    }

private:
    struct P {
        float x, y, z;
    };
    void Face(std::initializer_list<P> points, Rgb c) {
        std::ostringstream face;
        face << "f";
        for (const P& p : points) {
            char line[128];
            std::snprintf(line, sizeof line, "v %.4f %.4f %.4f %.3f %.3f %.3f\n", p.x, p.y, p.z, c.r, c.g,
                          c.b);
            body_ << line;
            // OBJ counts vertices from 1, hence the increment before use: the first quad of a
            // model becomes "f 1 2 3 4" and the second "f 5 6 7 8".
            face << ' ' << ++count_;
        }
        body_ << face.str() << "\n";
    }
    std::ostringstream body_;
    int count_ = 0;
};

// Kerbs, edge lines and walls shared by every road piece; the middle [-0.89, 0.89] is left to
// the caller.
void Edges(ObjWriter& obj) {
    for (float s : {-1.f, 1.f}) {
        const float outer = s, kerb = s * 0.93f, line = s * 0.89f;
        auto span = [&](float a, float b, float z0, float z1, Rgb c) {
            // On the right side the outer edge is the larger x, on the left the smaller. Sorting
            // them keeps the quad facing up on both.
            obj.Top(std::min(a, b), std::max(a, b), z0, z1, c);
        };
        span(outer, kerb, 0.f, 0.5f, kKerbRed);
        span(outer, kerb, 0.5f, 1.f, kLine);
        span(kerb, line, 0.f, 1.f, kLine);
        obj.Side(outer, kSide);
    }
}

void Road(ObjWriter& obj) {
    Edges(obj);
    obj.Top(-0.89f, -0.015f, 0.f, 1.f, kAsphalt);
    obj.Top(0.015f, 0.89f, 0.f, 1.f, kAsphalt);
    // The centre strip fills the gap left between the two asphalt halves, so no two faces lie in
    // the same plane and flicker. Half line and half asphalt give a dashed line when pieces follow
    // one another.
    obj.Top(-0.015f, 0.015f, 0.f, 0.5f, kLine);
    obj.Top(-0.015f, 0.015f, 0.5f, 1.f, kAsphalt);
}

void Start(ObjWriter& obj) {
    Edges(obj);
    obj.Top(-0.89f, 0.89f, 0.f, 0.08f, kLine);
    obj.Top(-0.89f, 0.89f, 0.08f, 1.f, kAsphalt);
}

void Finish(ObjWriter& obj) {
    Edges(obj);
    constexpr int columns = 8;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < columns; ++col) {
            // Each column is 1.78 / 8 = 0.2225 wide: the first runs from -0.89 to -0.6675 and the
            // last ends at 0.89.
            const float x0 = -0.89f + 1.78f * static_cast<float>(col) / columns;
            const float x1 = -0.89f + 1.78f * static_cast<float>(col + 1) / columns;
            // An odd sum gives black, so row 0 starts light and row 1 starts black, which makes
            // the chequered pattern.
            obj.Top(x0, x1, 0.25f * static_cast<float>(row), 0.25f * static_cast<float>(row + 1),
                    (row + col) % 2 ? kBlack : kLine);
        }
    obj.Top(-0.89f, 0.89f, 0.5f, 1.f, kAsphalt);
}

using P3 = std::array<float, 3>;

// A cone (or a frustum when top > 0) of `sides` faces around the y axis, with its caps.
void Cone(ObjWriter& obj, float y0, float y1, float bottom, float top, int sides, Rgb side, Rgb cap) {
    // Needs at least three sides, or the caps are not polygons. A top radius of 0 means a pointed
    // tip, which gets triangles and no lid.
    constexpr float kTau = 6.2831853f;
    auto ring = [&](float r, float y, int i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(sides);
        // Step 0 lies on +z and the angle grows toward +x. Step `sides` comes round to step 0
        // again, which closes the last face.
        return P3{r * std::sin(a), y, r * std::cos(a)};
    };
    for (int i = 0; i < sides; ++i) {
        if (top > 0.f)
            obj.Polygon(
                {ring(bottom, y0, i), ring(bottom, y0, i + 1), ring(top, y1, i + 1), ring(top, y1, i)}, side);
        else
            obj.Polygon({ring(bottom, y0, i), ring(bottom, y0, i + 1), P3{0, y1, 0}}, side);
    }
    // Going round from +z toward +x is clockwise seen from above: the lid faces up, the base down.
    std::vector<P3> base;
    for (int i = sides - 1; i >= 0; --i)
        base.push_back(ring(bottom, y0, i));
    obj.Polygon(base, cap);
    if (top > 0.f) {
        std::vector<P3> lid;
        for (int i = 0; i < sides; ++i)
            lid.push_back(ring(top, y1, i));
        obj.Polygon(lid, cap);
    }
}

void Tree(ObjWriter& obj) {
    constexpr Rgb trunk{0.45f, 0.3f, 0.18f}, leaves{0.2f, 0.58f, 0.3f}, dark{0.14f, 0.42f, 0.22f};
    Cone(obj, 0.f, 1.6f, 0.35f, 0.25f, 6, trunk, trunk);
    // The parts overlap in height: the trunk ends at 1.6 inside leaves that begin at 1.2, and the
    // upper cone starts at 3.0, below the lower one's tip at 4.2. No gap shows between them.
    Cone(obj, 1.2f, 4.2f, 2.0f, 0.f, 7, leaves, dark);
    Cone(obj, 3.0f, 5.8f, 1.5f, 0.f, 7, leaves, dark);
}

void Rock(ObjWriter& obj) {
    constexpr Rgb stone{0.55f, 0.55f, 0.58f}, shade{0.42f, 0.42f, 0.46f};
    Cone(obj, 0.f, 1.1f, 1.4f, 0.7f, 5, stone, shade);
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file);
    out << text;
    // A file that could not be opened leaves the stream failed, so the write does nothing and this
    // check reports it.
    if (!out) throw std::runtime_error(file.generic_string() + ": cannot be written");
}

} // namespace

void WriteRoadModels(const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
    // All build functions share one signature, so the pairs have one type and can stand in a
    // single list. The name becomes both the file name and the title.
    for (auto [name, build] :
         {std::pair{"Road", &Road}, std::pair{"Start", &Start}, std::pair{"Finish", &Finish},
          std::pair{"Tree", &Tree}, std::pair{"Rock", &Rock}}) {
        // A new writer for each model starts the vertex numbers at 1 again, as each file needs. An
        // exception from Write ends the loop, leaving the files already written in place.
        ObjWriter obj;
        build(obj);
        Write(directory / (std::string(name) + ".obj"), obj.Text(std::string(name) + ", track model"));
    }
}

} // namespace LevelBuilder
