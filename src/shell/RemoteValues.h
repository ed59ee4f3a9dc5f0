#pragma once
// The tuning values that the operator can change without a new build: unlock prices, harvest
// amounts, sale prices, bakery prices, reputation constants and smell values. Each value is a
// static that any component reads at any time; it holds its built-in default from program start
// until the remote settings deliver its key.
//
// RemoteValueDefaults is the defaults record of the holder object (a scene may set the public
// fields); RemoteValuesHolder copies it into the statics at its start and falls back on it for
// every key an update lacks. One table (Rows) ties each static to its remote key and its default.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/object.h"

struct RemoteValueDefaults {
    // The code-side defaults; a scene may set other values on the holder object.
    bool defaultAllowExtraAdNetwork = false;

    int defaultUnlockPlasticPotPrice = 200;
    int defaultUnlockCeramicPotPrice = 500;
    int defaultUnlockSmartPotPrice = 1300;
    int defaultUnlockAirPotPrice = 2600;
    int defaultUnlockUltraPotPrice = 4400;
    int defaultUnlockCarbonPotPrice = 2600;
    int defaultUnlockClayPotPrice = 4400;
    int defaultUnlockUltraPlastPotPrice = 6700;
    int defaultUnlockWoodenPotPrice = 9500;
    int defaultUnlockMetalPotPrice = 12800;

    int defaultUnlockVentPrice_0 = 200;
    int defaultUnlockVentPrice_1 = 500;
    int defaultUnlockVentPrice_2 = 1300;
    int defaultUnlockVentPrice_3 = 2600;
    int defaultUnlockVentPrice_4 = 4400;
    int defaultUnlockCondPrice_0 = 200;
    int defaultUnlockCondPrice_1 = 500;
    int defaultUnlockCondPrice_2 = 1300;
    int defaultUnlockCondPrice_3 = 2600;
    int defaultUnlockCondPrice_4 = 4400;
    int defaultUnlockElShieldPrice_0 = 200;
    int defaultUnlockElShieldPrice_1 = 500;
    int defaultUnlockElShieldPrice_2 = 1300;
    int defaultUnlockElShieldPrice_3 = 2600;
    int defaultUnlockElShieldPrice_4 = 4400;
    int defaultUnlockLampPrice_0 = 200;
    int defaultUnlockLampPrice_1 = 500;
    int defaultUnlockLampPrice_2 = 1300;
    int defaultUnlockLampPrice_3 = 2600;
    int defaultUnlockLampPrice_4 = 4400;
    int defaultUnlockPompPrice_0 = 200;
    int defaultUnlockPompPrice_1 = 500;
    int defaultUnlockPompPrice_2 = 1300;
    int defaultUnlockPompPrice_3 = 2600;
    int defaultUnlockPompPrice_4 = 4400;
    int defaultUnlockOvenPrice_0 = 2600;
    int defaultUnlockOvenPrice_1 = 4400;
    int defaultUnlockOvenPrice_2 = 6700;
    int defaultUnlockOvenPrice_3 = 9500;
    int defaultUnlockOvenPrice_4 = 12800;
    int defaultUnlockExHoodPrice_0 = 2600;
    int defaultUnlockExHoodPrice_1 = 4400;
    int defaultUnlockExHoodPrice_2 = 6700;
    int defaultUnlockExHoodPrice_3 = 9500;
    int defaultUnlockExHoodPrice_4 = 12800;
    int defaultUnlockGasbagPrice_0 = 2600;
    int defaultUnlockGasbagPrice_1 = 4400;
    int defaultUnlockGasbagPrice_2 = 6700;
    int defaultUnlockGasbagPrice_3 = 9500;
    int defaultUnlockGasbagPrice_4 = 12800;
    int defaultUnlockPanPrice_0 = 2600;
    int defaultUnlockPanPrice_1 = 4400;
    int defaultUnlockPanPrice_2 = 6700;
    int defaultUnlockPanPrice_3 = 9500;
    int defaultUnlockPanPrice_4 = 12800;

    int defaultWeedStashHarvestAmount_SD = 8;
    int defaultWeedStashHarvestAmount_LS = 8;
    int defaultWeedStashHarvestAmount_BG = 8;
    int defaultWeedStashHarvestAmount_Sen = 8;
    int defaultWeedStashHarvestAmount_PH = 8;

    int defaultWeedSellingPrice_SD = 10;
    int defaultWeedSellingPrice_LS = 11;
    int defaultSellingPrice_BG = 12;
    int defaultSellingPrice_Sen = 13;
    int defaultSellingPrice_PH = 14;
    int defaultWeedSellingPrice_BD = 16;
    int defaultWeedSellingPrice_GDP = 18;
    int defaultWeedSellingPrice_OGK = 20;
    int defaultWeedSellingPrice_GC = 22;
    int defaultWeedSellingPrice_GSC = 24;

    int defaultCookieSellingPrice_0 = 90;
    int defaultCookieSellingPrice_1 = 140;
    int defaultCookieSellingPrice_2 = 240;
    int defaultCookieSellingPrice_3 = 280;
    int defaultCookieSellingPrice_4 = 400;
    int defaultCookieSellingPrice_5 = 420;
    int defaultCookieSellingPrice_6 = 450;
    int defaultCookieSellingPrice_7 = 470;
    int defaultCookieSellingPrice_8 = 520;
    int defaultCookieSellingPrice_9 = 560;
    int defaultChocolateSellingPrice_0 = 270;
    int defaultChocolateSellingPrice_1 = 310;
    int defaultChocolateSellingPrice_2 = 330;
    int defaultChocolateSellingPrice_3 = 400;
    int defaultChocolateSellingPrice_4 = 490;
    int defaultChocolateSellingPrice_5 = 530;

    int defaultSmell_SD = 1;
    int defaultSmell_LS = 2;
    int defaultSmell_BG = 3;
    int defaultSmell_SEN = 4;
    int defaultSmell_PH = 5;
    int defaultSmellCommonFert_SD = 1;
    int defaultSmellCommonFert_LS = 1;
    int defaultSmellCommonFert_BG = 2;
    int defaultSmellCommonFert_SEN = 2;
    int defaultSmellCommonFert_PH = 2;
    int defaultSmellFert_SD = 1;
    int defaultSmellFert_LS = 2;
    int defaultSmellFert_BG = 2;
    int defaultSmellFert_SEN = 3;
    int defaultSmellFert_PH = 3;

private:
    // These always hold the values written here: no scene changes them.
    std::string defaultRefLinkDefault_1 = "https://example.com/shop/1";
    std::string defaultRefLinkDefault_2 = "https://example.com/shop/2";
    std::string defaultRefLinkDefault_3 = "https://example.com/shop/3";

    int default_p_start_reputation = 15;
    int default_c_start_reputation = 15;
    int default_p_max_reputation = 300;
    int default_c_max_reputation = 500;
    int default_p_customer_leave_price = -2;
    int default_p_customer_leave_door = 0;
    int default_p_customer_leave_user = -1;
    int default_p_customer_leave_weed = 0;
    int default_p_customer_high_price = 0;
    int default_p_customer_standart_price = 1;
    int default_p_customer_low_price = 2;
    int default_c_customer_leave_price = -2;
    int default_c_customer_leave_user = -1;
    int default_c_customer_high_price = 0;
    int default_c_customer_standart_price = 1;
    int default_c_customer_low_price = 1;
    int default_p_next_customer_access = 200;

    friend class RemoteValuesHolder;
};

// A tuning value as the script driver reads and sets it.
using RemoteStaticRef = std::variant<int*, bool*, std::string*>;
using RemoteDefaultRef =
    std::variant<int RemoteValueDefaults::*, bool RemoteValueDefaults::*, std::string RemoteValueDefaults::*>;

struct RemoteValueRow {
    std::string_view property;  // the static's name
    std::string_view key;       // the remote settings key; empty for values no update changes
    RemoteStaticRef value;
    RemoteDefaultRef builtIn;
};

// The holder component: one per run, kept across scene loads. At its start it copies its
// defaults record into the statics and follows the remote settings' updates from then on.
class RemoteValuesHolder : public engine::Behaviour {
    KV_CLASS(RemoteValuesHolder)
public:
    // The code-side defaults; a scene may set other values on the holder object.
    RemoteValueDefaults defaults;

    void OnCreate() override;
    void OnStart() override;
    void HandleRemoteUpdate();

    // Ads of a further ad network; nothing reads it.
    static inline bool allowExtraAdNetwork = false;

    // Affiliate shop links; nothing reads them and no update changes them.
    static inline std::string refLink_1 = "https://example.com/shop/1";
    static inline std::string refLink_2 = "https://example.com/shop/2";
    static inline std::string refLink_3 = "https://example.com/shop/3";

    // Pot-type unlock prices: district 1 types 1 to 5, then district 2 types 1 to 5.
    static inline int unlockPlasticPotPrice = 200;
    static inline int unlockCeramicPotPrice = 500;
    static inline int unlockSmartPotPrice = 1300;
    static inline int unlockAirPotPrice = 2600;
    static inline int unlockUltraPotPrice = 4400;
    static inline int unlockCarbonPotPrice = 2600;
    static inline int unlockClayPotPrice = 4400;
    static inline int unlockUltraPlastPotPrice = 6700;
    static inline int unlockWoodenPotPrice = 9500;
    static inline int unlockMetalPotPrice = 12800;

    // Equipment unlock prices, models 1 to 5 (the key has no underscore before the digit).
    static inline int unlockVentPrice_0 = 200;
    static inline int unlockVentPrice_1 = 500;
    static inline int unlockVentPrice_2 = 1300;
    static inline int unlockVentPrice_3 = 2600;
    static inline int unlockVentPrice_4 = 4400;
    static inline int unlockCondPrice_0 = 200;
    static inline int unlockCondPrice_1 = 500;
    static inline int unlockCondPrice_2 = 1300;
    static inline int unlockCondPrice_3 = 2600;
    static inline int unlockCondPrice_4 = 4400;
    static inline int unlockElShieldPrice_0 = 200;
    static inline int unlockElShieldPrice_1 = 500;
    static inline int unlockElShieldPrice_2 = 1300;
    static inline int unlockElShieldPrice_3 = 2600;
    static inline int unlockElShieldPrice_4 = 4400;
    static inline int unlockLampPrice_0 = 200;
    static inline int unlockLampPrice_1 = 500;
    static inline int unlockLampPrice_2 = 1300;
    static inline int unlockLampPrice_3 = 2600;
    static inline int unlockLampPrice_4 = 4400;
    static inline int unlockPompPrice_0 = 200;
    static inline int unlockPompPrice_1 = 500;
    static inline int unlockPompPrice_2 = 1300;
    static inline int unlockPompPrice_3 = 2600;
    static inline int unlockPompPrice_4 = 4400;
    static inline int unlockOvenPrice_0 = 2600;
    static inline int unlockOvenPrice_1 = 4400;
    static inline int unlockOvenPrice_2 = 6700;
    static inline int unlockOvenPrice_3 = 9500;
    static inline int unlockOvenPrice_4 = 12800;
    static inline int unlockExHoodPrice_0 = 2600;
    static inline int unlockExHoodPrice_1 = 4400;
    static inline int unlockExHoodPrice_2 = 6700;
    static inline int unlockExHoodPrice_3 = 9500;
    static inline int unlockExHoodPrice_4 = 12800;
    static inline int unlockGasbagPrice_0 = 2600;
    static inline int unlockGasbagPrice_1 = 4400;
    static inline int unlockGasbagPrice_2 = 6700;
    static inline int unlockGasbagPrice_3 = 9500;
    static inline int unlockGasbagPrice_4 = 12800;
    static inline int unlockPanPrice_0 = 2600;
    static inline int unlockPanPrice_1 = 4400;
    static inline int unlockPanPrice_2 = 6700;
    static inline int unlockPanPrice_3 = 9500;
    static inline int unlockPanPrice_4 = 12800;

    // Base harvest amount per strain, the same in both grow districts.
    static inline int weedStashHarvestAmount_SD = 8;
    static inline int weedStashHarvestAmount_LS = 8;
    static inline int weedStashHarvestAmount_BG = 8;
    static inline int weedStashHarvestAmount_Sen = 8;
    static inline int weedStashHarvestAmount_PH = 8;

    // Base sale price per strain: district 1 strains, then district 2 strains.
    static inline int weedSellingPrice_SD = 10;
    static inline int weedSellingPrice_LS = 11;
    static inline int weedSellingPrice_BG = 12;
    static inline int weedSellingPrice_Sen = 13;
    static inline int weedSellingPrice_PH = 14;
    static inline int weedSellingPrice_BD = 16;
    static inline int weedSellingPrice_GDP = 18;
    static inline int weedSellingPrice_OGK = 20;
    static inline int weedSellingPrice_GC = 22;
    static inline int weedSellingPrice_GSC = 24;

    // Bakery product prices (the bakery reads the remote keys itself).
    static inline int cookieSellingPrice_0 = 90;
    static inline int cookieSellingPrice_1 = 140;
    static inline int cookieSellingPrice_2 = 240;
    static inline int cookieSellingPrice_3 = 280;
    static inline int cookieSellingPrice_4 = 400;
    static inline int cookieSellingPrice_5 = 420;
    static inline int cookieSellingPrice_6 = 450;
    static inline int cookieSellingPrice_7 = 470;
    static inline int cookieSellingPrice_8 = 520;
    static inline int cookieSellingPrice_9 = 560;
    static inline int chocolateSellingPrice_0 = 270;
    static inline int chocolateSellingPrice_1 = 310;
    static inline int chocolateSellingPrice_2 = 330;
    static inline int chocolateSellingPrice_3 = 400;
    static inline int chocolateSellingPrice_4 = 490;
    static inline int chocolateSellingPrice_5 = 530;

    // Reputation constants of persons (p_) and companies (c_); the key is the property name.
    static inline int p_start_reputation = 15;
    static inline int c_start_reputation = 15;
    static inline int p_max_reputation = 300;
    static inline int c_max_reputation = 500;
    static inline int p_customer_leave_price = -2;
    static inline int p_customer_leave_door = 0;
    static inline int p_customer_leave_user = -1;
    static inline int p_customer_leave_weed = 0;
    static inline int p_customer_high_price = 0;
    static inline int p_customer_standart_price = 1;
    static inline int p_customer_low_price = 2;
    static inline int c_customer_leave_price = -2;
    static inline int c_customer_leave_user = -1;
    static inline int c_customer_high_price = 0;
    static inline int c_customer_standart_price = 1;
    static inline int c_customer_low_price = 1;
    static inline int p_next_customer_access = 200;

    // Smell of a growing plant, of the common fertiliser and of the strain fertiliser, strains 1 to 5.
    static inline int smell_SD = 1;
    static inline int smell_LS = 2;
    static inline int smell_BG = 3;
    static inline int smell_SEN = 4;
    static inline int smell_PH = 5;
    static inline int smellCommonFert_SD = 1;
    static inline int smellCommonFert_LS = 1;
    static inline int smellCommonFert_BG = 2;
    static inline int smellCommonFert_SEN = 2;
    static inline int smellCommonFert_PH = 2;
    static inline int smellFert_SD = 1;
    static inline int smellFert_LS = 2;
    static inline int smellFert_BG = 2;
    static inline int smellFert_SEN = 3;
    static inline int smellFert_PH = 3;

    // Base sale price of strain 1 to 5 in a district: the district-2 prices in district 2, the
    // district-1 prices everywhere else.
    static int WeedSellingPrice_WeedType1(int district);
    static int WeedSellingPrice_WeedType2(int district);
    static int WeedSellingPrice_WeedType3(int district);
    static int WeedSellingPrice_WeedType4(int district);
    static int WeedSellingPrice_WeedType5(int district);
    // The same for the current district (Globals.curDistrictNum), tested on every read.
    static int WeedSellingPrice_WeedType1();
    static int WeedSellingPrice_WeedType2();
    static int WeedSellingPrice_WeedType3();
    static int WeedSellingPrice_WeedType4();
    static int WeedSellingPrice_WeedType5();
    // The running holder, if any.
    static inline engine::Ref<RemoteValuesHolder> instance;
    // Every value as "RemoteValuesHolder.<property>" for the script driver.
    static void Register();

    // The start copy: every static takes its default from the record.
    static void CopyDefaults(const RemoteValueDefaults& defaults);

    // One update of the remote settings: the boolean and the 118 integer keys are read; a
    // delivered value is taken as it stands, a key the update lacks (nullopt) gives the value's
    // default from the record. The links are not read. An empty reader counts as every key missing.
    static void ApplyUpdate(const std::function<std::optional<int>(std::string_view)>& getInt,
                            const std::function<std::optional<bool>(std::string_view)>& getBool,
                            const RemoteValueDefaults& defaults = RemoteValueDefaults{});

    // Back to the program-start state (the code-side defaults).
    static void ResetStaticsToBuiltIn();

    // The static of that property name, or nullopt when there is none.
    static std::optional<RemoteStaticRef> FindStatic(std::string_view propertyName);
    static const RemoteValueRow* FindRow(std::string_view propertyName);

    // Every value in update order: the boolean, the links, then the integers family by family.
    static std::span<const RemoteValueRow> Rows();
};
