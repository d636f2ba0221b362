/*
 * Routes messages through one process-wide hook that can be replaced at run time.
 */
#include "lq8/message.h"

#include <cstdio>

namespace lq8 {

namespace {

// Built on first use, so it is ready even during static initialisation.
MessageHook& Hook() {
    static MessageHook hook;
    return hook;
}

}  // namespace

void SetMessageHook(MessageHook hook) {
    Hook() = std::move(hook);
}

void ShowMessage(const char* text) {
    if (Hook()) {
        Hook()(text);
    } else {
        std::fprintf(stderr, "LQ8: %s\n", text);
    }
}

}  // namespace lq8
