// model-gen: writes every model of the game into a folder as the game's OBJ files. The output is
// the same on every run, so Assets/Models can always be regenerated from this tool:
//     model-gen Assets/Models
#include "Builder.h"
#include "Models.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

using namespace ModelGen;

// One model to write: `file` is the name without folder or extension, `make` fills an empty
// Builder, and `what` is the description passed along when the model is written.
struct Entry {
    const char* file;
    void (*make)(Builder&);
    const char* what;
};

// Models are written in this order. Each `file` must be different, because all of them become
// paths in the same folder.
const std::vector<Entry> Models = {
    {"car_sport", MakeCarSport, "Red sports coupe body; wheels mount at the Wheel anchors"},
    {"car_muscle", MakeCarMuscle, "Blue muscle car body with stripes and a rear wing"},
    {"car_city", MakeCarCity, "Yellow city hatchback body with a teal roof"},
    {"car_pickup", MakeCarPickup, "Green pickup truck body with a load bed and a roll bar"},
    {"car_formula", MakeCarFormula, "Orange open-wheel racer body with front and rear wings"},
    {"car_van", MakeCarVan, "Purple van body with a white roof and side stripes"},
    {"car_rally", MakeCarRally, "White rally hatch body with a blue stripe, spot lamps and mud flaps"},
    {"car_roadster", MakeCarRoadster, "Teal open roadster body with two seats and a windscreen"},
    {"car_gt", MakeCarGt, "Silver GT fastback body with a splitter and a tall rear wing"},
    {"car_buggy", MakeCarBuggy, "Lime beach buggy body with a roll cage and a spare wheel"},
    {"wheel", MakeWheel, "Wheel, axle along x, radius 0.36"},
    {"shadow_blob", MakeBlobShadow,
     "Blob shadow grid with per-vertex alpha and texture coordinates, 2.9 x 5.5"},
    {"road", MakeRoad, "Road source mesh: x -1..1 across, z 0..1 along, top at y 0.25"},
    {"road_start", MakeRoadStart, "Start road source mesh with the start line"},
    {"road_finish", MakeRoadFinish, "Finish road source mesh, chequered"},
    {"finish_arch", MakeFinishArch, "Finish arch over a road 10 m wide"},
    {"gate", MakeGate, "Checkpoint gate over a road 10 m wide"},
    {"ground", MakeGroundTile, "Ground tile, 40 x 40 at y 0"},
    {"tree_pine", MakePineTree, "Pine tree"},
    {"tree_round", MakeRoundTree, "Round tree"},
    {"rock", MakeRock, "Rock"},
    {"bush", MakeBush, "Bush"},
    {"traffic_cone", MakeTrafficCone, "Traffic cone"},
    {"tree_palm", MakePalmTree, "Palm tree"},
    {"city_block", MakeCityBlock, "City block with lit windows"},
    {"street_lamp", MakeStreetLamp, "Street lamp"},
};

} // namespace

// Returns 2 for a wrong argument count, 1 as soon as a model cannot be written and 0 when all are
// done. A failure stops the loop, so models earlier in the table have already been written by
// then.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: model-gen OUTPUT_DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // Makes missing parent folders as well. A folder that already exists is not an error, and this
    // overload reports problems through `ec` instead of throwing.
    std::filesystem::create_directories(dir, ec);
    for (const Entry& e : Models) {
        // A new Builder for each model keeps the faces of one out of the next, and makes the
        // printed count belong to that model alone.
        Builder b;
        e.make(b);
        // The name is turned into a std::string first because two C strings cannot be joined with
        // +. For Assets/Models and "wheel" this gives Assets/Models/wheel.obj.
        const auto path = dir / (std::string(e.file) + ".obj");
        if (!b.Write(path.string(), e.what)) {
            std::cerr << "model-gen: cannot write " << path.string() << "\n";
            return 1;
        }
        std::cout << path.string() << ": " << b.FaceCount() << " faces\n";
    }
    return 0;
}
