#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

// Every core test starts from an empty world at time zero.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::Clear();
    }
    void TearDown() override { engine::World::Reset(); }
    // The journal outlives the world's teardown, which still delivers callbacks.
    std::vector<std::string> j;
    static void Frames(int n, double fps = 60) {
        for (int i = 0; i < n; ++i) engine::World::Frame(1.0 / fps);
    }
};

// Records every callback it gets into a shared journal.
class Recorder : public engine::Behaviour {
    KV_CLASS(Recorder)
public:
    explicit Recorder(std::vector<std::string>* journal, std::string label)
        : j(journal), label(std::move(label)) {}
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override {
        if (logSteps) Note("fixed");
        ++fixedSteps;
    }
    void OnFrame() override {
        if (logSteps) Note("frame");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& what) { j->push_back(label + ":" + what); }
    std::vector<std::string>* j;
    std::string label;
    bool logSteps = false;
    int fixedSteps = 0;
};
