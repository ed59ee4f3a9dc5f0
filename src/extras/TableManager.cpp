/*
 * Reads two saved keys and shows the matching room objects, with isInited keeping later fixed
 * steps away from the store.
 */
#include "extras/TableManager.h"

#include "extras/DecorKeys.h"
#include "platform/core/bindings.h"
#include "platform/save/prefs.h"

using engine::Prefs;
namespace key = extras::keys;

void TableManager::Init() {
    if (isInited) return;
    // The decks need a stored value of exactly 1; for the TV set the key's presence is enough,
    // whatever its value.
    if (Prefs::HasKey(key::kDecks) && Prefs::GetInt(key::kDecks, 0) == 1 && RecordDecks)
        RecordDecks->SetActive(true);
    if (Prefs::HasKey(key::kTvUnlocked) && tvSet_GO) tvSet_GO->SetActive(true);
    isInited = true;
}

void TableManager::Register() {
    using engine::Bindings;
    using T = TableManager;
    Bindings::Field<&T::RecordDecks>("RecordDecks");
    Bindings::Field<&T::tvSet_GO>("tvSet_GO");
    Bindings::Field<&T::isInited>("isInited");
    Bindings::Field<&T::Prefab>("Prefab");
    Bindings::Field<&T::Item>("Item");
    Bindings::Field<&T::one>("one");
    Bindings::Field<&T::PosterSpriteList>("PosterSpriteList");
    Bindings::Field<&T::user>("user");
    Bindings::Method<&T::Init>("Init");
}
