// The game's models, each built into a Builder. Cars face +z with their wheels on y = 0; road
// pieces are 1 x 1 source meshes (x across, z along, top at y = 0.25) that the track bends and
// scales along its splines; everything else stands on y = 0 at the origin.
#pragma once

#include "Builder.h"

namespace ModelGen {

void MakeCarSport(Builder& b);
void MakeCarMuscle(Builder& b);
void MakeCarCity(Builder& b);
void MakeCarPickup(Builder& b);
void MakeCarFormula(Builder& b);
void MakeCarVan(Builder& b);
void MakeCarRally(Builder& b);
void MakeCarRoadster(Builder& b);
void MakeCarGt(Builder& b);
void MakeCarBuggy(Builder& b);
void MakeWheel(Builder& b);
void MakeBlobShadow(Builder& b);

void MakeRoad(Builder& b);
void MakeRoadStart(Builder& b);
void MakeRoadFinish(Builder& b);
void MakeFinishArch(Builder& b);
void MakeGate(Builder& b);
void MakeGroundTile(Builder& b);

void MakePineTree(Builder& b);
void MakeRoundTree(Builder& b);
void MakeRock(Builder& b);
void MakeBush(Builder& b);
void MakeTrafficCone(Builder& b);
void MakePalmTree(Builder& b);
void MakeCityBlock(Builder& b);
void MakeStreetLamp(Builder& b);

} // namespace ModelGen
