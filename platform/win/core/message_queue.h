// The message queue: posted messages, the quit request, the characters typed
// by key messages, input waiting to be handled, script actions, message
// filters and how deep window procedures and modal loops run.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/event.h"
#include "platform/host/script.h"
#include "platform/win/core/window.h"

namespace win {

constexpr UINT kScriptMessage = 0x03FF;  // a thread message: run the next script action

struct MessageQueue {
    std::deque<MSG> queue;
    bool quit = false;
    int quitCode = 0;
    bool scriptEnded = false;
    DWORD time = 0;
    DWORD serial = 0;
    std::deque<std::pair<DWORD, std::string>> keyTexts;  // characters typed by key messages
    std::deque<host::Event> injected;
    std::deque<host::ScriptCommand> scripts;
    int callDepth = 0;  // window procedures running
    int modalDepth = 0;
    std::vector<std::pair<int, MessageFilter>> filters;
    int nextFilterKey = 1;
};

}  // namespace win
