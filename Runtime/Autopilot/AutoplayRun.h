// The program's --autoplay: the autopilot plays the game, one printed line per race. A run with
// no other end plays through the authored levels and quits once the last one is won (or after
// three tries per level, so a run always ends); `lastLevel` above 0 plays on to that level instead,
// past the authored ones.
#pragma once

namespace Tarvio::Race {

void InstallAutoplayRun(bool quitWhenDone, int lastLevel = 0);

} // namespace Tarvio::Race
