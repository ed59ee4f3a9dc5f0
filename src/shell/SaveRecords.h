#pragma once
// The records of the ten XML save files, XMLOp that writes and reads them, and
// JsonHelper that keeps arrays of records as {"Items":[...]} text in preference strings.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/save/json_record.h"
#include "platform/save/record.h"
#include "platform/save/xml_record.h"

// "user.xml": display values of the room's equipment.
struct UserData {
    static constexpr const char* kRoot = "UserData";
    std::vector<std::string> AllPosters;
    int ElectricShield = 0;
    int Conditioner = 0;
    int Lamp = 0;
    int Ventilation = 0;
    int TV = 0;
    int Pompe = 0;
    static constexpr auto Fields() {
        using engine::Field;
        return engine::RecordFields(
            Field("AllPosters", &UserData::AllPosters), Field("ElectricShield", &UserData::ElectricShield),
            Field("Conditioner", &UserData::Conditioner), Field("Lamp", &UserData::Lamp),
            Field("Ventilation", &UserData::Ventilation), Field("TV", &UserData::TV),
            Field("Pompe", &UserData::Pompe));
    }
    // The values a newly created file holds.
    static UserData NewFile() {
        UserData u;
        u.ElectricShield = 1;
        u.Conditioner = 1;
        u.Lamp = 0;
        u.Ventilation = 1;
        u.TV = 0;
        u.Pompe = 1;
        return u;
    }
};

// "Quests.xml": the phone's call list, three entries per taken ad (header, units, strain).
struct GottenQuests {
    static constexpr const char* kRoot = "GottenQuests";
    std::vector<std::string> questList;
    static constexpr auto Fields() {
        return engine::RecordFields(engine::Field("questList", &GottenQuests::questList));
    }
};

// One newspaper ad slot; QuestData1..QuestData8 differ only in their root element.
struct QuestDataBase {
    int backInd = 0;
    int headerTextInd = 0;
    std::optional<std::string> headerText;
    int spriteInd = 0;
    std::optional<std::string> weedTypeNeed;
    int needCount = 0;
    bool isTaken = false;
    static constexpr auto Fields() {
        using engine::Field;
        return engine::RecordFields(
            Field("backInd", &QuestDataBase::backInd), Field("headerTextInd", &QuestDataBase::headerTextInd),
            Field("headerText", &QuestDataBase::headerText), Field("spriteInd", &QuestDataBase::spriteInd),
            Field("weedTypeNeed", &QuestDataBase::weedTypeNeed),
            Field("needCount", &QuestDataBase::needCount), Field("isTaken", &QuestDataBase::isTaken));
    }
};

template <int N>
struct QuestDataN : QuestDataBase {
    static constexpr const char* kRoot = N == 1   ? "QuestData1"
                                         : N == 2 ? "QuestData2"
                                         : N == 3 ? "QuestData3"
                                         : N == 4 ? "QuestData4"
                                         : N == 5 ? "QuestData5"
                                         : N == 6 ? "QuestData6"
                                         : N == 7 ? "QuestData7"
                                                  : "QuestData8";
};
using QuestData1 = QuestDataN<1>;
using QuestData2 = QuestDataN<2>;
using QuestData3 = QuestDataN<3>;
using QuestData4 = QuestDataN<4>;
using QuestData5 = QuestDataN<5>;
using QuestData6 = QuestDataN<6>;
using QuestData7 = QuestDataN<7>;
using QuestData8 = QuestDataN<8>;

class XMLOp {
public:
    // Writes the record as a whole new file (atomically); false, logged, when it failed.
    template <class T>
    static bool Serialize(const T& item, const std::filesystem::path& path) {
        return engine::xml::Write(item, path);
    }
    // The record in the file; none when the file is missing or damaged (a damaged
    // file is kept aside and logged, so the caller creates it anew).
    template <class T>
    static std::optional<T> Deserialize(const std::filesystem::path& path) {
        return engine::xml::Read<T>(path);
    }
};

class JsonHelper {
public:
    // The array held in {"Items":[...]}; malformed or empty text gives an empty array
    // and an error line.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        auto items = engine::json::FromJsonItems<T>(json, "JsonHelper.FromJson");
        return items ? std::move(*items) : std::vector<T>{};
    }
    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        return engine::json::ToJsonItems(array, prettyPrint);
    }
};
