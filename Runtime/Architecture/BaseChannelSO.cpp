/*
 * Keeps a channel's debug history, which grows only in debug mode, and forwards a plain raise to
 * the listener set.
 */
#include "Runtime/Architecture/BaseChannelSO.h"

#include "Runtime/Architecture/SOArchitectureUtility.h"

namespace SOArchitecture {

namespace {
// Drops the oldest record before appending, so the 65th one evicts the first and 64 remain.
void Keep(std::vector<StackTraceEntry>& records, StackTraceEntry entry) {
    if (records.size() >= SOArchitectureUtility::MaxStackTraces) records.erase(records.begin());
    records.push_back(std::move(entry));
}
} // namespace

void BaseChannelSO::AddStackTrace() {
    if (SOArchitectureUtility::IsDebugMode()) Keep(stackTraces_, StackTraceEntry::Create());
}

void BaseChannelSO::AddStackTrace(const DebugValue& value) {
    if (SOArchitectureUtility::IsDebugMode()) Keep(stackTraces_, StackTraceEntry::Create(value));
}

void BaseChannelSO::Raise() {
    Listeners.Invoke();
}

} // namespace SOArchitecture
