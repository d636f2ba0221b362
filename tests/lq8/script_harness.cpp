/*
 * Turns field values into keyboard lines of an input script, and parses a script text for the
 * headless layer to start on.
 */
#include "tests/lq8/script_harness.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/host/script.h"
#include "platform/host/settings.h"
#include "platform/win/layer.h"

namespace lq8test {

// Home and Shift+End select the whole old text, so the typed text replaces it.
void Type(Lines& s, const std::string& value) {
    s.push_back("key Home");
    s.push_back("key Shift+End");
    s.push_back("text \"" + value + "\"");
}

void Fill(Lines& s, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        // No Tab before the first value: the focus must already be in the first field.
        if (i) s.push_back("key Tab");
        Type(s, values[i]);
    }
    s.push_back("key Enter");
}

bool StartLayerOnScript(const std::string& text) {
    auto script = std::make_shared<host::Script>();
    std::string error;
    EXPECT_TRUE(host::ParseScript(text, "test", script.get(), &error)) << error;
    host::Settings settings;
    settings.headless = true;
    settings.script = script;
    win::LayerOptions options;
    options.settings = settings;
    options.exit_at_script_end = false;
    if (!win::StartLayer(options, &error)) {
        ADD_FAILURE() << error;
        return false;
    }
    return true;
}

}  // namespace lq8test
