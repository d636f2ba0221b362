// Start-up state of the model for each test, with its messages recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lq8/message.h"
#include "lq8/table.h"
#include "lq8/val.h"
#include "lq8/vars.h"

class ModelTest : public ::testing::Test {
  protected:
    std::vector<std::string> messages;

    void SetUp() override {
        lq8::ResetVars();
        ASSERT_EQ(lq8::AllocBuffers(lq8::Npixel, lq8::NN), 1);
        lq8::ZT.ClearAll();
        lq8::SetRandState(1);
        lq8::SetMessageHook([this](const char* text) { messages.emplace_back(text); });
    }
    void TearDown() override {
        lq8::SetMessageHook(nullptr);
        lq8::FreeBuffers();
    }

    void Resize(int npixel, int nn = 64) {
        ASSERT_EQ(lq8::AllocBuffers(static_cast<int16_t>(npixel), static_cast<int16_t>(nn)), 1);
    }
    // Appends a law with its parameters, as the law dialog would store them.
    void AddLaw(int16_t kind, float p1, float p2 = 0, float p3 = 0) {
        ASSERT_EQ(lq8::ZT.Add(static_cast<unsigned>(kind)), 1);
        lq8::ZT.setP1(p1);
        lq8::ZT.setP2(p2);
        lq8::ZT.setP3(p3);
    }
    std::vector<float> Realisation() const { return {lq8::Y, lq8::Y + lq8::Npixel}; }
};
