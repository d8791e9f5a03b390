// Something that keeps debug records of its raises (every channel does).
#pragma once

#include "Runtime/Architecture/StackTraceEntry.h"

#include <vector>

namespace SOArchitecture {

class IStackTraceObject {
public:
    virtual ~IStackTraceObject() = default;
    virtual const std::vector<StackTraceEntry>& StackTraces() const = 0;
    virtual void AddStackTrace() = 0;
    virtual void AddStackTrace(const DebugValue& value) = 0;
};

} // namespace SOArchitecture
