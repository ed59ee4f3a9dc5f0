#pragma once
// What both room top bars show alike: the player level, the strongbox level and the cash.
#include <string>
#include <utility>

#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/save/prefs.h"

namespace engine {
class UILabel;
}

namespace topbar {

// A stored int key as the store holds it now (presence, and the value read with default 0),
// read again only when the store has changed since the last read.
class StoredInt {
public:
    explicit StoredInt(std::string key) : key_(std::move(key)) {}
    const engine::PrefKey& key() const { return key_; }
    bool Has() {
        Refresh();
        return has_;
    }
    int Get() {
        Refresh();
        return value_;
    }

private:
    void Refresh() {
        const unsigned long long serial = engine::Prefs::ChangeSerial();
        if (serial == serial_) return;
        has_ = engine::Prefs::HasKey(key_);
        value_ = engine::Prefs::GetInt(key_, 0);
        serial_ = serial;
    }
    engine::PrefKey key_;
    unsigned long long serial_ = 0;  // the store's change serial at the last read; 0: never
    bool has_ = false;
    int value_ = 0;
};

// Up to 9999 the plain number; from 10000 on thousands (truncated) followed by "k".
std::string CashText(int cash);

// Shows "Level", the strongbox ("Safe " and "SafeLevel" when above 0) and "Cash"; a
// negative "Cash" is written back as 0 first.
void ShowLevelSafeCash(engine::UILabel* levelLbl, engine::Object* safeIcon, engine::UILabel* safeLbl,
                       engine::UILabel* cashLbl);

}  // namespace topbar
