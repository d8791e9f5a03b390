/*
 * Keeps reset functions sorted by rank. StateRegistration objects add theirs through Join as they
 * are constructed, and Reset walks the list upwards, calling those whose scope was asked for.
 */
#include "Engine/Core/StateRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine {

void StateRegistry::Join(const Entry& entry) {
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), entry.rank,
                                     [](const Entry& e, int rank) { return e.rank < rank; });
    // The search stops at the first rank not below the new one, so a duplicate can only be there:
    // with 100 and 140 held, 120 goes in before 140, while 140 throws.
    if (at != entries_.end() && at->rank == entry.rank)
        throw std::logic_error("State registry: " + std::string(entry.name) + " asks for rank " +
                               std::to_string(entry.rank) + ", already taken by " + std::string(at->name));
    entries_.insert(at, entry);
}

void StateRegistry::Reset(std::initializer_list<StateScope> scopes) const {
    for (const Entry& entry : entries_)
        if (std::find(scopes.begin(), scopes.end(), entry.scope) != scopes.end()) entry.reset();
}

StateRegistry& StateRegistry::Program() {
    // Constructed on first use: registrations in other files may run before this file's statics.
    static StateRegistry registry;
    return registry;
}

StateRegistration::StateRegistration(StateScope scope, int rank, std::string_view name,
                                     StateRegistry::ResetFunction reset) {
    StateRegistry::Program().Join({scope, rank, name, reset});
}

} // namespace Engine
