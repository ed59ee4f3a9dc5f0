#pragma once
// A save record with one field of every kind the record mapping knows, shared by the
// record fuzzers and the test that replays what they found.
#include <optional>
#include <string>
#include <vector>

#include "platform/save/record.h"

struct AllKinds {
    static constexpr const char* kRoot = "AllKinds";
    int count = 7;
    float rate = 0.5f;
    bool on = true;
    std::string name = "name";
    std::optional<std::string> note;
    std::vector<std::string> tags;
    static constexpr auto Fields() {
        using engine::Field;
        return engine::RecordFields(Field("count", &AllKinds::count), Field("rate", &AllKinds::rate),
                                    Field("on", &AllKinds::on), Field("name", &AllKinds::name),
                                    Field("note", &AllKinds::note), Field("tags", &AllKinds::tags));
    }
};
