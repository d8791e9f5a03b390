// The thread count of Mesa's software rasteriser (llvmpipe). Left alone it starts one drawing
// thread per core this process may run on; with a few cores, some more threads than cores keep
// them busy while others wait on the binning or the buffer copy to the window. The choice goes
// into LP_NUM_THREADS, which only that rasteriser reads, before the GL library starts; a value
// the user set is kept.
#pragma once

#include <string>

namespace Engine {

// Cores this process may run on (its CPU affinity), at least 1.
int AllowedCores();

// The thread count chosen for `cores` allowed cores.
int SoftwareRasterizerThreads(int cores);

// Sets LP_NUM_THREADS unless it is set; true when it set it. Call before any GL context exists.
bool ChooseSoftwareRasterizerThreads();

// Takes the variable back when the context turned out not to be the software rasteriser, so no
// child process inherits it; `renderer` is the context's GL_RENDERER text.
void KeepRasterizerThreadsFor(const std::string& renderer);

} // namespace Engine
