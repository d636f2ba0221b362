// The model's messages to the user ("Файл не содержит сигнала", "<0)", ...).
// The model hands each text to the hook the program installed; the windowed
// program shows it in a message box with the standard caption (its entry
// installs the hook). Without a hook a message goes to the standard error
// stream, so none is lost.
#pragma once

#include <functional>

namespace lq8 {

using MessageHook = std::function<void(const char* text)>;

// Installs the hook (an empty function: back to the standard error stream).
void SetMessageHook(MessageHook hook);

// Shows TEXT to the user through the hook.
void ShowMessage(const char* text);

// Texts said by the model and by the windows.
inline constexpr const char* kOpenCancelled = "Отказ от открытия файла";
inline constexpr const char* kNotSignal = "Файл не содержит сигнала";
inline constexpr const char* kCannotWrite = "Невозможно записать файл.";

}  // namespace lq8
