// Every field, static, method and event the shell's classes name resolves by the name a
// script writes; the text table and the district's sale prices behave as scripts see them.
#include "shell_names.h"

#include <string>

#include "flow_fixture.h"
#include "platform/script/event_registry.h"
#include "shell/TextsHolder.h"

using engine::Bindings;

namespace {

class ShellNamesTest : public FlowTest {};

// Walks the name table and looks up "Class.member" for fields and statics. A missing field or
// method is reported and the walk goes on; a missing static ends the test.
TEST_F(ShellNamesTest, EveryNamedFieldStaticAndMethodResolves) {
    for (const ShellClassNames& c : ShellNames()) {
        for (const std::string& f : c.fields) {
            const std::string q = c.cls + "." + f;
            // A field may be registered as a plain, a computed or an object field, and a script
            // doesn't see which, so one hit among the three is enough.
            const bool found =
                Bindings::FindField(q) || Bindings::FindComputedField(q) || Bindings::FindObjectField(q);
            EXPECT_TRUE(found) << "field " << q;
        }
        for (const std::string& s : c.statics) {
            const std::string q = c.cls + "." + s;
            const Bindings::StaticField* st = Bindings::FindStatic(q);
            // This has to be an assertion that stops, because the next check reads through the
            // pointer.
            ASSERT_NE(st, nullptr) << "static " << q;
            // A static can be read through a getter or through its place in memory; either will
            // do.
            EXPECT_TRUE(st->get || st->place) << "static " << q << " can't be read";
        }
        for (const std::string& m : c.methods)
            EXPECT_NE(Bindings::Find(c.cls, m), nullptr) << "method " << c.cls << "." << m;
    }
}

TEST_F(ShellNamesTest, TheShopWindowsAndTheBakerysEventsAreRegistered) {
    for (const char* e : {"ChoosePanel.OnGasShopPanSelected", "ChoosePanel.OnIngrShopPanSelected",
                          "ChoosePanel.OnRecipShopPanSelected", "ChoosePanel.OnRoomShopPanSelected",
                          "CustomersCtrl.OnSellProduct"})
        EXPECT_NE(engine::Events::Find(e), nullptr) << e;
}

TEST_F(ShellNamesTest, EveryTextIsAStaticAScriptSetsAndTheGameReads) {
    int texts = 0;
    // rfind with position 0 matches at the start of the name only, so it is a prefix test. The
    // array is left out because its entries are text fields that are counted already.
    for (const std::string& name : Bindings::StaticNames())
        if (name.rfind("TextsHolder.", 0) == 0 && name != "TextsHolder.personsTextsD3") ++texts;
    EXPECT_EQ(texts, 262);

    const Bindings::StaticField* ok = Bindings::FindStatic("TextsHolder.okBtnText");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(ok->set);
    EXPECT_TRUE(ok->set("Fine"));
    EXPECT_EQ(TextsHolder::okBtnText, "Fine");
    // The array reads through to the fields it names.
    const Bindings::StaticField* persons = Bindings::FindStatic("TextsHolder.personsTextsD3");
    ASSERT_NE(persons, nullptr);
    ASSERT_TRUE(persons->place);
    // The array is exposed as an address with a type that knows its layout, so size and element
    // access go through the type and take the raw pointer.
    const engine::reflect::Type* list = persons->place.type;
    ASSERT_EQ(list->kind, engine::reflect::Kind::List);
    EXPECT_EQ(list->size(persons->place.ptr), 10u);
    auto* rapper = static_cast<std::string*>(list->at(persons->place.ptr, 0));
    // The element has to be the field itself and not a copy; otherwise the text set by name below
    // would not show up in the array.
    ASSERT_EQ(rapper, &TextsHolder::rapperText2);
    // With ten entries the last index is 9, so 10 is the first one outside and must give null.
    EXPECT_EQ(list->at(persons->place.ptr, 10), nullptr);
    ASSERT_TRUE(Bindings::FindStatic("TextsHolder.rapperText2")->set("Need a cake"));
    EXPECT_EQ(*TextsHolder::personsTextsD3[0], "Need a cake");

    // A fresh run puts every text back.
    Bindings::ResetStatics();
    EXPECT_NE(TextsHolder::okBtnText, "Fine");
    EXPECT_NE(TextsHolder::rapperText2, "Need a cake");
}

TEST_F(ShellNamesTest, SalePricesAreReadOnlyAndFollowTheDistrictOnEveryRead) {
    // A script changes the base prices; the property picks by the district at each read.
    for (const auto& [name, value] : {std::pair{"weedSellingPrice_SD", "31"},
                                      {"weedSellingPrice_BD", "32"},
                                      {"weedSellingPrice_PH", "35"},
                                      {"weedSellingPrice_GSC", "36"}})
        ASSERT_TRUE(Bindings::FindStatic(std::string("RemoteValuesHolder.") + name)->set(value)) << name;
    struct Case {
        int district, strain;
        const char* price;
    };
    // Strain 1 costs 31 in districts 1 and 3 but 32 in district 2; strain 5 costs 35 in district 5
    // but 36 in district 2. Prices compare as text because the getter returns text.
    for (const Case& c :
         {Case{1, 1, "31"}, Case{2, 1, "32"}, Case{3, 1, "31"}, Case{5, 5, "35"}, Case{2, 5, "36"}}) {
        Globals::curDistrictNum = c.district;
        const auto* st =
            Bindings::FindStatic("RemoteValuesHolder.WeedSellingPrice_WeedType" + std::to_string(c.strain));
        ASSERT_NE(st, nullptr);
        EXPECT_EQ(st->get(), c.price) << c.district << "/" << c.strain;
        // A refused write must report false and also leave the price as it was, so both are
        // checked.
        EXPECT_FALSE(st->set("1"));
        EXPECT_EQ(st->get(), c.price);
    }
}

}  // namespace
