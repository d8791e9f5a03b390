// The browser has no execinfo: a stack trace comes as one text from emscripten_get_callstack,
// handed out as the last "symbol" (callers skip the first, their own frame).
#pragma once

#include <emscripten.h>
#include <stdlib.h>

static inline int backtrace(void** buffer, int size) {
    if (size < 2) return 0;
    buffer[0] = buffer[1] = 0;
    return 2;
}

static inline char** backtrace_symbols(void* const* frames, int count) {
    (void)frames;
    if (count < 1) return 0;
    const int flags = EM_LOG_C_STACK | EM_LOG_NO_PATHS;
    const int length = emscripten_get_callstack(flags, 0, 0);
    char** symbols = (char**)malloc(sizeof(char*) * (size_t)count + (size_t)length + 2);
    if (!symbols) return 0;
    char* empty = (char*)(symbols + count);
    char* text = empty + 1;
    *empty = 0;
    emscripten_get_callstack(flags, text, length + 1);
    for (int i = 0; i < count; ++i)
        symbols[i] = i == count - 1 ? text : empty;
    return symbols;
}
