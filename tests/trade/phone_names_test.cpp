// Every field, method, static and event of the licences, the newspaper and the phone
// resolves by the name a script writes.
#include <string>
#include <vector>

#include "platform/core/bindings.h"
#include "platform/script/event_registry.h"
#include "trade_fixture.h"

using engine::Bindings;

namespace {

// Checks that the script bindings can find, by text, the members listed here. Names() builds a
// table with one entry per class, and the test walks it, asking the bindings for each field and
// method, then looks up a few statics and events by their full dotted names. Nothing found is read
// or called: a non-null result is the whole check. A member renamed in its binding but not here
// therefore fails by name in this test, while a newly added member goes unnoticed until it is
// listed.
struct ClassNames {
    // Used in two ways: joined to a field name with a dot, and passed on its own as the first
    // argument of a method lookup.
    std::string cls;
    // Bare names without the class. PhoneDialogs lists both QuestData1 and questData1, which are
    // separate entries, so keep the case as it stands.
    std::vector<std::string> fields;
    // Looked up by name alone, so a change of parameters or return type is not noticed here.
    std::vector<std::string> methods;
};

// The spellings are the keys being looked up. Odd ones such as BoxCapasityText,
// isPhoneChatPAnelActive and Unlock3ndCallListBlock must stay the same as in the bindings; tidying
// them only here makes the lookup fail.
std::vector<ClassNames> Names() {
    return {
        {"SecurityPanelManager",
         {"Box1BuyButton",       "License1BuyButton",  "License2BuyButton",
          "License3BuyButton",   "Box1Text",           "BoxCapasityText",
          "Box1PriceText",       "License1PriceText",  "License2PriceText",
          "License3PriceText",   "License1Price",      "License2Price",
          "License3Price",       "Box1Price",          "Shop",
          "screenMessageCtrl",   "_10LicensesShopLbl", "_50LicensesShopLbl",
          "_100LicensesShopLbl", "isLblsUpdated"},
         {"InitItemsNamesTexts", "BuyLicense1", "BuyLicense2", "BuyLicense3", "BuyBox1"}},
        {"LicenseCtrl",
         {"policeUI_GO", "licenseUI_GO", "licenseLbl"},
         {"ChangeIconsState", "OnSellAction", "OnChangeLicAction"}},
        {"NewspaperController",
         {"infoClickManager", "NewspaperPanel", "newspaperDarkPanel", "botPhoneIconPanel", "tvControlsPanel",
          "recordOptionsGO", "headerTextLblArr", "headerTextList"},
         {"ShowNewspaperScreen", "ClosePanel"}},
        {"QuestGenerator",
         {"headerText", "needCountText", "needText", "questData1", "questData8", "noData", "backInd",
          "needCount", "spriteInd", "infoClickManager", "reputationController", "newspaperCtrl", "myUIButton",
          "myUIButtonText"},
         {"Generation", "GetHeader", "HeaderGenerator", "SetData", "SaveData", "isButtonActive",
          "WeedTypeNeed", "ShowWeedNameDepDistrNum"}},
        {"PhoneDialogs",
         {"NotebookPanel",
          "QuestData1",
          "QuestData8",
          "darkNotebookPanel_GO",
          "phoneBigNotebookPanel_GO",
          "questsInTheNotebookArr",
          "headerLblsInNotebookArr",
          "countLblsInNotebookArr",
          "needLblsInNotebookArr",
          "callBtnsInNotebookArr",
          "questData1",
          "questData8",
          "quests",
          "questGenerator1",
          "questGenerator8",
          "questGeneratorsArr",
          "notClick",
          "Newspaper",
          "phoneGO",
          "newsPaperUIGO",
          "numOfChoosedQuests",
          "maxQuestListLength",
          "isPhoneChatPAnelActive",
          "knockContainerGO",
          "knockContainerGO_Temp",
          "screenMessageCtrl",
          "reputationController",
          "mainCamera",
          "updateNumOfChoosenQuestsDelay",
          "nextCalcNumOfChoosenQuests",
          "whatLastQuestGO",
          "thePrice",
          "CashOffered",
          "AmountNeeded",
          "weedTypeToBuy",
          "phoneCallAnimator",
          "phoneChatPanel",
          "phoneCallPopup1Text",
          "phoneCallPopup4Text",
          "sliderPolice",
          "weedCountTextPhoneChatJar",
          "needTextPhoneChatJar",
          "weedHeaderTextPhoneChatJar",
          "wentWithoutDeal",
          "leader_weedMarvek",
          "leader_bestSeller",
          "neededWeedAmountTmp",
          "currentCustomerTmp"},
         {"GetQuest1",
          "GetQuest8",
          "RemoveQuest",
          "RemoveQuestAfterGoodDeal",
          "OnRemoveQuest",
          "RefreshQuestInfo",
          "ClosePanel",
          "OnCloseNotebookPannel",
          "ChangeQuestList",
          "QuestListShow",
          "CheckCallListBlocksLocking",
          "IsButtonActive",
          "ShortWeedTypeName",
          "GetTrueShortWeedTypeName",
          "WeedTypeNeed",
          "Test",
          "Call",
          "MakeAweragePrice",
          "Yes",
          "No",
          "ShowReputMsg"}},
        {"CallListLockPanelsCtrl",
         {"unlockCallListBlock2Price", "unlockCallListBlock3Price", "lockPanel_2", "lockPanel_3",
          "unlockPanel2Btn", "unlockPanel3Btn", "unlockPanel2BtnIsActive", "unlockPanel3BtnIsActive"},
         {"Unlock2ndCallListBlock", "Unlock3ndCallListBlock"}},
    };
}

class PhoneNamesTest : public TradeTest {};

// Uses EXPECT throughout, so one run reports all the names that fail to resolve and not just the
// first.
TEST_F(PhoneNamesTest, EveryNamedMemberResolves) {
    // The table is a temporary, which the range-for keeps alive until the loop ends, so the
    // reference c stays valid.
    for (const ClassNames& c : Names()) {
        // A field key is one string: "LicenseCtrl" and "licenseLbl" give "LicenseCtrl.licenseLbl".
        for (const std::string& f : c.fields)
            EXPECT_NE(Bindings::FindField(c.cls + "." + f), nullptr) << "field " << c.cls << "." << f;
        for (const std::string& m : c.methods)
            EXPECT_NE(Bindings::Find(c.cls, m), nullptr) << "method " << c.cls << "." << m;
    }
    // Statics have a lookup of their own, so finding the class's ordinary fields above says
    // nothing about these.
    for (const char* s : {"SecurityPanelManager.Instance", "CallListLockPanelsCtrl.callListBlock2IsUnlocked",
                          "CallListLockPanelsCtrl.callListBlock3IsUnlocked"})
        EXPECT_NE(Bindings::FindStatic(s), nullptr) << s;
    // Events live in the event registry, not in Bindings. CustomersPersCtrl has no entry in the
    // table above; only its event is checked.
    for (const char* e : {"SecurityPanelManager.OnBoughtLicenses", "CustomersPersCtrl.OnChangeLicenseNum"})
        EXPECT_NE(engine::Events::Find(e), nullptr) << e;
}

}  // namespace
