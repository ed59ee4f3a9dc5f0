/*
 * Keeps the game's wording as static strings, one for each message or fragment, so that code can
 * show a text without building or owning it. A text is reached either by naming its field in code
 * or by giving the field's name to the script side, through Find and Register. Related fields
 * share a prefix or a suffix, and whoever joins fragments depends on the exact spaces and signs at
 * their ends. The request lines of district 3 can also be reached by number, through a table that
 * points at the same strings.
 */
#pragma once
// The game's text table: every text that the code puts on a label, a button or a floating
// message, English only. The fields are filled by static initialisation; only a script
// changes them afterwards (every reader takes the text as it stands). They are inline so
// that every file that includes this header initialises them before its own statics, and a
// static elsewhere may safely copy a text.
//
// Markup of the UI toolkit stays in the texts: "[F1FF00]" starts yellow-green text, "[-]" ends
// it, "[b]" and "[/b]" enclose bold text. No text holds a placeholder; readers append numbers
// and names themselves (for example buyDollarText followed by the price).
#include <array>
#include <string>
#include <string_view>

// Nothing here needs an instance, since the data and the functions are static. The strings are not
// const and carry no lock, so a change is seen by the next reader, while a copy taken earlier
// keeps the old words. A pointer to a field, such as those in personsTextsD3, stays valid through
// a change, but a string_view or c_str() taken from the field may dangle once it is assigned
// again. Field names are part of what scripts use, so renaming one also changes the name they must
// ask for.
class TextsHolder {
public:
    // Level requirements
    static inline std::string lvl3RequiredText = "Level 3 required";
    // The level is spelled out in the words, so the text and the level that a check compares with
    // are two separate values. Moving a requirement from 4 to 5 therefore also means switching to
    // lvl5RequiredText. There is no text for a level in between, such as 12.
    static inline std::string lvl4RequiredText = "Level 4 required";
    static inline std::string lvl5RequiredText = "Level 5 required";
    static inline std::string lvl6RequiredText = "Level 6 required";
    static inline std::string lvl10RequiredText = "Level 10 required";
    static inline std::string lvl15RequiredText = "Level 15 required";
    static inline std::string lvl20RequiredText = "Level 20 required";
    static inline std::string lvl25RequiredText = "Level 25 required";
    static inline std::string lvl30RequiredText = "Level 30 required";
    static inline std::string orWaitForLvl3Text = "Or wait for Lvl 3";
    // These begin with "Or", so they read as the second half of a choice. Levels 4 and 5 have a
    // plain requirement text above but no partner here, so a field name built from the level has
    // no match for those two.
    static inline std::string orWaitForLvl6Text = "Or wait for Lvl 6";
    static inline std::string orWaitForLvl10Text = "Or wait for Lvl 10";
    static inline std::string orWaitForLvl15Text = "Or wait for Lvl 15";
    static inline std::string orWaitForLvl20Text = "Or wait for Lvl 20";
    static inline std::string orWaitForLvl25Text = "Or wait for Lvl 25";
    static inline std::string orWaitForLvl30Text = "Or wait for Lvl 30";
    // StartSceneManager shows the phone and the newspaper of a continued game from Level 3 on, so
    // this 3 and the comparison there have to change together.
    static inline std::string forNewspapLvl3ReqText = "For newspaper Level 3 is required";

    // Grow-room notices and labels
    static inline std::string needToUnlockLampText = "You need to unlock the lamp for this pot first";
    static inline std::string needToRepairLampText = "You need to repair the lamp for this pot first";
    static inline std::string waterText = "Water";
    static inline std::string sorryYourQuestListIsFullText = "Sorry, your quest list is full";
    static inline std::string maxLvlText = "Max level";
    // Ends in the dollar sign with no space after it, so that the amount follows directly:
    // appending 250 gives "Buy $250". The repair text below has the same shape, and 40 gives
    // "Repair $40". A space added at the end would split the sign from its number.
    static inline std::string buyDollarText = "Buy $";
    static inline std::string repairDollarText = "Repair $";
    static inline std::string upgradeText = "Upgrade";
    // A full caption of its own, not upgradeText with a word appended, so a new wording for
    // "Upgrade" has to be entered in both.
    static inline std::string upgradeBoxText = "Upgrade Box";

    // Pot types
    static inline std::string plasticPotNameText = "Plastic Pot";
    // A requirement text below repeats its pot's name in full and is not joined from it at run
    // time. Renaming a pot for the player therefore means editing two strings, here
    // ceramicPotNameText and ceramicPotReqText.
    static inline std::string ceramicPotNameText = "Ceramic Pot";
    static inline std::string smartPotNameText = "Smart Pot";
    static inline std::string airPotNameText = "Air Pot";
    static inline std::string ultraPotNameText = "Ultra Pot";
    // The carbon pot and the plastic pot have a name but no requirement text; the ReqText fields
    // cover the other eight pots. A field name built from the pot and "ReqText" has no match for
    // these two.
    static inline std::string carbonPotNameText = "Carbon Pot";
    static inline std::string clayPotNameText = "Clay Pot";
    static inline std::string ultraPlastPotNameText = "UltraPlast Pot";
    static inline std::string woodenPotNameText = "Wooden Pot";
    static inline std::string metalPotNameText = "Metal Pot";
    static inline std::string ceramicPotReqText = "Ceramic Pot required";
    static inline std::string smartPotReqText = "Smart Pot required";
    static inline std::string airPotReqText = "Air Pot required";
    static inline std::string ultraPotReqText = "Ultra Pot required";
    static inline std::string clayPotReqText = "Clay Pot required";
    static inline std::string ultraPlastPotReqText = "UltraPlast Pot required";
    static inline std::string woodenPotReqText = "Wooden Pot required";
    static inline std::string metalPotReqText = "Metal Pot required";

    // Strains unlocked by pot type
    static inline std::string openedSeedTypeText_SD = "Unlocked Sour Diesel";
    // The ending after the underscore is the strain's short code, and the seed and fertilizer
    // fields use the same code in other positions. Lemon Skunk, for instance, has
    // openedSeedTypeText_LS, LS_SeedsShopText and _1LSFertShopText, so a new strain needs an entry
    // in each of the three groups.
    static inline std::string openedSeedTypeText_LS = "Unlocked Lemon Skunk";
    static inline std::string openedSeedTypeText_BG = "Unlocked Bubble Gum";
    static inline std::string openedSeedTypeText_Sen = "Unlocked Sensi Star";
    static inline std::string openedSeedTypeText_PH = "Unlocked Purple Haze";
    static inline std::string openedSeedTypeText_BD = "Unlocked Blue Dream";
    static inline std::string openedSeedTypeText_GDP = "Unlocked Granddaddy Purple";
    static inline std::string openedSeedTypeText_OGK = "Unlocked OG Kush";
    static inline std::string openedSeedTypeText_GC = "Unlocked Green Crack";
    static inline std::string openedSeedTypeText_GSC = "Unlocked Girl Scout Cookies";

    // Shop item names of the grow room
    static inline std::string _10BottlesShopText = "x 10 Bottles";
    // The leading underscore is needed because a C++ name can't begin with a digit; inside a
    // class, an underscore followed by a digit is allowed. The amount is part of the words, so it
    // is separate from the quantity a purchase adds, and the two must be kept equal.
    static inline std::string _50BottlesShopText = "x 50 Bottles";
    static inline std::string _100BottlesShopText = "x 100 Bottles";
    static inline std::string unlimBottlesShopText = "Unlimited Bottles";
    // Here the short code comes first, where the unlock texts have it last. The strain's name is
    // written out again, so the unlock message and the shop entry are edited separately.
    static inline std::string SD_SeedsShopText = "Sour Diesel Seeds";
    static inline std::string LS_SeedsShopText = "Lemon Skunk Seeds";
    static inline std::string BG_SeedsShopText = "Bubble Gum Seeds";
    static inline std::string Sen_SeedsShopText = "Sensi star Seeds";
    static inline std::string PH_SeedsShopText = "Purple Haze Seeds";
    static inline std::string BD_SeedsShopText = "Blue Dream Seeds";
    static inline std::string GDP_SeedsShopText = "Granddaddy Purple Seeds";
    static inline std::string OGK_SeedsShopText = "OG Kush Seeds";
    static inline std::string GC_SeedsShopText = "Green Crack Seeds";
    static inline std::string GSC_SeedsShopText = "Girl Scout Cookies Seeds";
    // Unlike the bottle texts, the words leave out the 10 of the field's name, so a reader that
    // wants the amount on screen has to add it.
    static inline std::string _10InstGrowShopText = "Instant Grow";
    // The general fertilizer names no strain, while the fields below put short letters before the
    // word. The 1 in these field names appears in none of their texts.
    static inline std::string _1DefaultFertShopText = "Fertilizer";
    static inline std::string _1SDFertShopText = "SD Fertilizer";
    static inline std::string _1LSFertShopText = "LS Fertilizer";
    static inline std::string _1BGFertShopText = "BG Fertilizer";
    static inline std::string _1SenFertShopText = "Sen Fertilizer";
    static inline std::string _1PHFertShopText = "PH Fertilizer";
    static inline std::string _1BDFertShopText = "BD Fertilizer";
    static inline std::string _1GDPFertShopText = "GDP Fertilizer";
    static inline std::string _1OGKFertShopText = "GK Fertilizer";
    static inline std::string _1GCFertShopText = "GC Fertilizer";
    static inline std::string _1GSCFertShopText = "GSC Fertilizer";

    // Level-up popup
    static inline std::string youGotText = "You got";
    static inline std::string yourLvlBonusText = "Your level bonus";
    // Ends without a space, as do the two texts before it: joined directly to 7 it gives "LEVEL7",
    // so a reader that wants a gap has to put one in.
    static inline std::string LEVELText = "LEVEL";
    static inline std::string congratulatText = "Congratulations!!!";

    // Tutorial
    static inline std::string nextBtnText = "Next";
    static inline std::string skipBtnText = "Skip";
    static inline std::string startBtnText = "Start";
    static inline std::string finishBtnText = "Finish";
    static inline std::string okBtnText = "Ok";
    static inline std::string startGameText = "Start game";
    static inline std::string showTutorialText = "Show tutorial";
    static inline std::string iGotItLetsPlayText = "I got it, Let's play";
    static inline std::string iWantFullTutorialText = "I want full Tutorial";
    static inline std::string tutorialTextStep0 =
        "Hi buddy, welcome to Kelvaroth! It is time to take over this city and become Weed Marvek!";
    // Adjacent string literals are joined with nothing between them, so a piece that goes on in
    // the next line has to keep its own trailing space. The colour opens before the words that ask
    // for an action and closes right after them; without the closing mark it would run on into the
    // rest of the text.
    static inline std::string tutorialTextStep1 =
        "Since you are a beginner, let me show you everything. [F1FF00]Click on the place for the pot[-] -  "
        "my hand shows where exactly you should click on. Always watch this hand, it will lead you to "
        "wealthy and glory.";
    static inline std::string tutorialTextStep2 =
        "So, [F1FF00]tap to buy[-], cause we need equipment to start working.";
    static inline std::string tutorialTextStep3 =
        "Next - we need a good lamp. [F1FF00]Click on the place for lamp[-].";
    static inline std::string tutorialTextStep4 =
        "At the moment we can afford ourselves only standart lamp. [F1FF00]Tap to buy it[-].";
    // Has no highlighted part, because this step explains something and asks for no tap. Steps 0,
    // 15 and 20 are alike in this.
    static inline std::string tutorialTextStep5 =
        "Every lamp effects the temperature in the room, so watch its level. If it's hot in the room, your "
        "plants will need more water.";
    static inline std::string tutorialTextStep6 =
        "To grow the plant, you have to start with a seed, go for it. [F1FF00]Tap the pot[-].";
    static inline std::string tutorialTextStep7 =
        "Do you see the Seeds icon? My hand is pointing at it. [F1FF00]Tap the icon[-].";
    // The strain is named in the words, and step 13 names it again. A different starting seed
    // would touch both steps as well as the code that offers it.
    static inline std::string tutorialTextStep8 =
        "We're in the shop. Let's take Sour Diesel, that's exactly what is needed for the beginner. "
        "[F1FF00]Tap to buy[-].";
    static inline std::string tutorialTextStep9 =
        "Great seeds, but we are not done with purchases yet. [F1FF00]Click on Water[-]";
    // The 10 bottles agree with the smallest pack in the shop texts, "x 10 Bottles". The number is
    // fixed in the sentence, so a different first purchase needs a new wording here.
    static inline std::string tutorialTextStep10 =
        "Water is very important in your case. Without it we can't grow anything. 10 bottles should be "
        "enough for start. [F1FF00]Click to buy[-].";
    static inline std::string tutorialTextStep11 =
        "Now we have to plant our seeds. [F1FF00]Click on the pot[-].";
    static inline std::string tutorialTextStep12 = "[F1FF00]Now tap the Seeds icon[-].";
    static inline std::string tutorialTextStep13 =
        "Here you'll find all seeds variety for planting, but now there is only Sour Diesel available that "
        "we bought. [F1FF00]Press the Sour Diesel icon[-].";
    static inline std::string tutorialTextStep14 =
        "Plants will not grow without watering. [F1FF00]Press on the water icon[-].";
    static inline std::string tutorialTextStep15 =
        "While the plant is growing, it smells. Watch for the level of smell. If it goes up into yellow or "
        "red zone, neighbors will complain to the police.";
    // The quotes inside the text are escaped so that they don't end the literal. Step 18 names the
    // same item in the same way, so renaming it touches both steps.
    static inline std::string tutorialTextStep16 =
        "Well, let's speed up the growth of our plant. I have a very good fertilizer \"Instant Grow Bag\" in "
        "the stash, I should help us. [F1FF00]Press the pot icon[-].";
    static inline std::string tutorialTextStep17 =
        "You see, now there is a Boost icon in menu. [F1FF00]Tap it[-].";
    static inline std::string tutorialTextStep18 =
        "Here we see all boosters available, [F1FF00]tap \"Instant Grow Bag\"[-].";
    static inline std::string tutorialTextStep19 =
        "Our plant is ready to harvest. [F1FF00]Click on the plant to crop it[-].";
    static inline std::string tutorialTextStep20 =
        "Finally we got bumps for sale. Soon there will be a client, you'll see.";
    static inline std::string tutorialTextStep21 =
        "But at first we have to secure our back. We need the license, if you don't want to meet the cops. "
        "[F1FF00]Open the store[-].";
    static inline std::string tutorialTextStep22 =
        "The license is given for a certain number of sales, let's get the first one. [F1FF00]Tap to buy[-].";
    // The highlighted gesture stands in the middle of the sentence, so the closing mark comes
    // before the last words and these return to the normal colour.
    static inline std::string tutorialTextStep23 =
        "Here comes the customer, it's not polite to make him wait, [F1FF00]swipe to the right[-] to get to "
        "the hall.";
    static inline std::string tutorialTextStep24 = "Let the customer in and sell him our weed.";
    static inline std::string tutorialTextStep25 =
        "Your reputation with local buyers or companies can be viewed in the \"Reputation\" tab.";
    static inline std::string tutorialTextStep26 = "Well, let me tell you about the equipment we have.";
    static inline std::string tutorialTextStep27 =
        "Water pump, a true friend of our pot. You should fill it with water for irrigation. Upgrading the "
        "pump you can add more water in it.";
    // The Switchboard is named again in rule 9 of tutorialTextShortTutorText, so both texts have
    // to use one name for it.
    static inline std::string tutorialTextStep28 =
        "And the last in the list, but the first at work - Switchboard. This buddy will help us to energize "
        "all our equipment. Air conditioner, pumps, vent system and lamp won't work without it.";
    static inline std::string tutorialTextStep29 =
        "Track the energy level, with lack of energy you can't upgrade the equipment.";
    static inline std::string tutorialTextStep30 =
        "That's it, I've told you everything you need to know. Good luck with your business.";
    // Step 30 closes the tour, and this text belongs to an event: trouble with the police. Steps
    // 32, 33 and 40 likewise speak of smell, breakdowns and heat. The number identifies a text and
    // does not promise that it follows the one before it.
    static inline std::string tutorialTextStep31 =
        "Well, you grabed the attention of the cops. If you deal without a license, they just can't stay "
        "away. Extend your license. Otherwise you should buy a lockbox, cause the police will take all we've "
        "got.";
    static inline std::string tutorialTextStep32 =
        "I've heard that neighbors complain about the smell. This can bring us troubles. Let's set up a new "
        "carbon filter. By improving the filters you can solve the issue with strong smell.";
    static inline std::string tutorialTextStep33 =
        "Things used to broke, mainly at a wrong time. You can't use or get bonuses from things while they "
        "are in bad condition. It may be a pot, or a conditioner, or ventilation.";
    // The long dash is not ASCII. In UTF-8 it takes three bytes, so size() counts more than the
    // characters on screen, and cutting the string at a byte position could split the sign. The
    // label's font also needs a glyph for it.
    static inline std::string tutorialTextStep34 =
        "Look what we have here — fresh press. Read it and you will definitelly find something interesting "
        "for you";
    static inline std::string tutorialTextStep35 =
        "You see! I knew it — there is a lot of ads from potential customers here.";
    static inline std::string tutorialTextStep36 = "[F1FF00]Click on “Add Contact”[-]";
    // The curly quotes need no backslash, since only the straight quote ends a literal. The words
    // between them repeat addContactText, so a new caption there needs the same edit here.
    static inline std::string tutorialTextStep37 =
        "Now let’s go to our phone, cause if we have contract — we should call it.";
    static inline std::string tutorialTextStep38 = "Call the company and agree on the deal.";
    static inline std::string tutorialTextStep39 =
        "Great, now repeat it 100 times and we are going to be rich!";
    // The last numbered step. StartSceneManager sets TutorialStage to 100 for a continued game, a
    // number that has no text of its own, since the steps here run from 0 to 40.
    static inline std::string tutorialTextStep40 =
        "It is rather hot here, isn't it? We need a lot of water to keep growing. Well, it is time for us to "
        "set up the air - conditioner. By upgrading air conditioner or using its better versions you can "
        "keep normal temperature in the room.";
    // Carries no step number in its name, so counting from tutorialTextStep0 to tutorialTextStep40
    // reaches neither this text nor the short rules below.
    static inline std::string tutorialTextChooseTutorWay =
        "Are you ready to grow first bush or you need some additional information before starting your "
        "business?";
    // One string of eleven lines: a heading and ten rules, parted by line breaks. Where a rule
    // runs over two literals, as rule 4 does, the first piece ends in a space and not in a line
    // break. Bold opens inside the colour and closes before it, so the marks nest. The rule
    // numbers are typed in, so inserting a rule means renumbering those after it.
    static inline std::string tutorialTextShortTutorText =
        "[F1FF00][b]Let me remind you the main rules:[/b][-]\n"
        "1. From the very beginning you need pot, lamp and seed.\n"
        "2. To activate some item or equipment - just tap on it.\n"
        "3. You will find all you need in the store.\n"
        "4. Every lamp and its upgrade increases the temperature in the room, by upgrading the air "
        "conditioner you can decrease the temperature.\n"
        "5. The hotter there is in the room, the more water your plants need for growing.\n"
        "6. Every additional kush as well as fertilizers effects the level of smell. To deal with smell you "
        "should upgrade ventilation. \n"
        "7. If the smell from your room is strong, police will certainly come to you. \n"
        "8. Always watch the number of licenses.\n"
        "9. To get more energy for equipment you should upgrade the Switchboard.\n"
        "10. Grow your reputation among customers and companies - the higher it is the more buds you will "
        "sell next time.";

    // Visitor lines (Text1: small bubble, Text2: large bubble)
    static inline std::string alienText1 = "Any Earthman at home?";
    static inline std::string alienText2 =
        "Hey, man, you got canna cakes? My spaceship can’t wait. I need...";
    // The line break in the string fixes where this greeting wraps, giving two lines. A greeting
    // such as oldmanText1 has no fixed break.
    static inline std::string bisinessmanText1 = "Hey mate, It's Mike.\nYou there buddy?";
    static inline std::string bisinessmanText2 = "I need some good weed cakes mate, i need...";
    static inline std::string deathText1 = "Ready or not, here I come,\nyou can't hide";
    static inline std::string deathText2 =
        "Don’t be scared, chicken, I came for my stuff, not for you. I need...";
    static inline std::string doctorText1 = "Hi, it’s me, your doctor.";
    // The first literal ends in a line break, so the second starts a new line and no joining space
    // is needed.
    static inline std::string doctorText2 =
        "I need some marijuana cookies for my patients,\n"
        "the bake you sell is so good. I need...";
    static inline std::string farmerText1 = "Alright dude, that's Fred here.\nWould you let me in boy?";
    // Ends in a bare "i need", without the dots of alienText2 or doctorText2, so code that appends
    // an order can't count on one common ending.
    static inline std::string farmerText2 = "I want to get stoned on my tractor boy, i need";
    static inline std::string hippyText1 = "Hi Man, Sammy wanna\nget high to chill out?";
    static inline std::string hippyText2 = "Hey baby, you gota do me a good deal, say...";
    // A lookup by name needs the field's own spelling. This person's lines are under nurce, while
    // the referral text further down is under Nurse, so one name can't be derived from the other.
    static inline std::string nurceText1 = "Hello, I need some stuff...\nfor medicinal reasons!";
    static inline std::string nurceText2 = "Seriously this is for medicinal reasons, i need...";
    static inline std::string oldmanText1 = "Khe-khe, boy, are you home?";
    static inline std::string oldmanText2 = "You, I like pot cookies! Do you have...";
    static inline std::string prostituteText1 = "Hey, sweetie, did you miss me?";
    static inline std::string prostituteText2 =
        "I wanna get rocked tonight, have you got any puff for me? I need...";
    static inline std::string rapperText1 = "Word Up Bro, its me...\nBig Dogg!";
    // This is the line of person 0 in personsTextsD3. The order of that table decides the number,
    // not the order of the fields here: deathText2 stands near the top of this group but is person
    // 9. The table holds addresses, so a changed text shows there too.
    static inline std::string rapperText2 = "Got a gig tonight bro, need some bake, give me..";
    static inline std::string rastaText1 = "Man, time to smoke\nsome good stuff, right?";
    static inline std::string rastaText2 = "Hows it going man, hit me up with some stuff. I need...";
    // This person, mafioMan and alien have both bubble texts but no entry in personsTextsD3, so a
    // district-3 person number does not lead to them.
    static inline std::string discoManText1 = "Hi man it's Anthony. Let me in!\nI need some good buds.";
    static inline std::string discoManText2 = "Give me some stuff, man. I want to relax tonignt.";
    static inline std::string mafioManText1 = "Hey dude, It's Rosario!!!\nYou there buddy?";
    static inline std::string mafioManText2 = "I wanna get some good cookies...";
    // From here to lambText2 the persons have a Text2 and no Text1. Code that builds a field name
    // from a person and a bubble number gets null from Find for invalidText1 and has to handle
    // that.
    static inline std::string invalidText2 =
        "Hi man, I need your best buds to explore all the mysteries of the Universe...";
    static inline std::string dropperGuyText2 =
        "I'm dying bro. I need good stuff bro. I need the best natural stuff bro...";
    static inline std::string drunkCowgirlText2 =
        "I was.. er.. looking to maybe.. Sell me some spliff and I'll kiss your face off...";
    static inline std::string grannyText2 =
        "It is so boring to be retired, young man. Gimme some green. I got a prescription.";
    static inline std::string mafiosoText2 =
        "I am VIP client, you got it, man. VIP. Give me some primo ganja now.";
    static inline std::string superHeroText2 =
        "I am Weedman. I need weed, man, cause without weed I am just a man. You got me? Sell me the best "
        "you have.";
    static inline std::string hinduText2 =
        "My dear friend, your product is delightful. May your karma be good to you. Let me taste it again.";
    static inline std::string dogDudeText2 = "Woof, woof, Weed. Woof woof!";
    static inline std::string japanRobotText2 =
        "My integrated circuits are overloaded. I need urgent diversion. Weed request, weed request,...";
    // The space at the end belongs to the string and counts in its length, so words appended here
    // need no further gap, unlike those after lambText2.
    static inline std::string fairyText2 =
        "Mmm. what a great smell. Your pot is a real magic for me, that's why I always come back ";
    static inline std::string chickenManText2 =
        "Yes, I am cool and I know it! These feathers are so soft, just like clouds. Clouds of white smoke.";
    static inline std::string mimeManText2 =
        "You know you have invisible door right here, don't you? Let me show it to you.";
    static inline std::string ninjaManText2 =
        "I live in the shadows. I need only best ingredients for my potions.";
    static inline std::string gnomeManText2 =
        "If someone tells you dwarves are greedy - don't listen to him)) Just give me some discount, man";
    static inline std::string rockerGirlText2 =
        "I really love to smoke after concert...well, and before it..You got me.";
    static inline std::string housemaidText2 =
        "Everything should be perfect. Maybe you could brighten up this evening for me?";
    static inline std::string cosmonautText2 =
        "Have you ever seen the Earth from space? It is so lonely there.";
    static inline std::string builderGirlText2 = "Give me the best buds you have. For me and my team.";
    static inline std::string uncleSamText2 =
        "We need you. The hands that cultivated these quality buds are wonderful.";
    static inline std::string lambText2 = "Can I buy some buds from you, they smell so good.";

    // Reputation
    static inline std::string reputationText1 =
        "Hey, it is nice to deal with you, dude! I will buy much more since now.";
    // The number in these three names is not a scale: 1 promises more buying, 2 announces less,
    // and 3 keeps it as before. Code that picks a text from a change in reputation has to map
    // rise, fall and no change to 1, 2 and 3.
    static inline std::string reputationText2 =
        "You are unreliable seller, I am going to buy less weed from you.";
    static inline std::string reputationText3 = "Not bad, dude. I will keep buying from you as before.";
    static inline std::string reputationLocalTopMenuText = "Local reputation";
    static inline std::string reputationBusinessTopMenuText = "Business reputation";
    // The suffix is the person who speaks, not the new customer who is announced. It is also
    // spelled apart from the visitor lines: Reper here is rapper there, Prostit is prostitute,
    // Businessman is bisinessman and Hippie is hippy. A table or a switch is needed to get from
    // one to the other.
    static inline std::string reputToNewCustomerText_Reper =
        "You're a cool dude. I will advise you to my grandfather. He loves 2 things - good weed cakes and "
        "cheap love)))";
    static inline std::string reputToNewCustomerText_Oldman =
        "Excellent stuff, man! I know a good girl who loves to get high after a hard work))) Wait for her!";
    static inline std::string reputToNewCustomerText_Prostit =
        "You know how to please the client, sweety. A friend of mine loves good butts...Pardon... buds. I "
        "will introduce you to him.";
    // The newcomer is described in words, here "My boss", and not by a field or a number. Who
    // really arrives is decided elsewhere, so a change in the order of the persons has to be
    // checked against these sentences.
    static inline std::string reputToNewCustomerText_Nurse =
        "You have a great product! Well ... according to my patients' feedbacks, of course. My boss wants to "
        "meet you personally.";
    static inline std::string reputToNewCustomerText_Doctor =
        "You know how to do business, buddy. I have a big client. I mean ... patient! Well, he wants to buy "
        "from you directly. He'll come soon.";
    static inline std::string reputToNewCustomerText_Businessman =
        "You have great weed cakes, guy. And the prices are very attractive. I will tell my business partner "
        "about you. He respects reliable dealers.";
    static inline std::string reputToNewCustomerText_Hippie =
        "Honey, your weed is something. Believe me, I know what I'm saying. My friend will come soon to "
        "taste your product.";
    static inline std::string reputToNewCustomerText_Rasta =
        "Your bake is excellent. I have a buddy - he's a little insane, but he loves good weed and smokes "
        "everyday. So, wait for him.";
    // Shows the direction of the referral: the farmer speaks and an alien is the one to come, so
    // this text belongs to the end of the farmer's visit and not to the start of the alien's.
    static inline std::string reputToNewCustomerText_Farmer =
        "Nice weed cakes, boy. I was very stoned yesterday but still can swear that saw a UFO. Anyway, if an "
        "alien comes to you, he's from me ...";
    static inline std::string reputToNewCustomerText_Invalid =
        "I met a good guy on therapy and he will be very interested in your product. I'll refer him to you.";
    static inline std::string reputToNewCustomerText_DropperGuy =
        "My sister will definitely like you pot...except she's a bit crazy, but only when sober.";
    static inline std::string reputToNewCustomerText_DrunkCowgirl =
        "A friend of mine will visit your place after her 5th whiskey shot. Give her your best pot.";
    static inline std::string reputToNewCustomerText_Granny =
        "My grandson is a well-respected man, I'll recommend him to try your buds next time.";
    static inline std::string reputToNewCustomerText_Mafioso =
        "People in my profession tends to make enemies. I will meet you with some of these freaks)).";
    static inline std::string reputToNewCustomerText_SuperHero =
        "My great-great-grandmother is very interested in your product. Just don't be shocked when she "
        "comes.";
    static inline std::string reputToNewCustomerText_Hindu =
        "I will meet you with my friend. He is not human, but I thing you don't actually care on this "
        "regards)))";
    static inline std::string reputToNewCustomerText_DogDude = "Woof, woof. Woof woof!";
    static inline std::string reputToNewCustomerText_JapanRobot =
        "The higher power heard about you, so wait for them you bag of bones.";
    static inline std::string reputToNewCustomerText_ChickenMan =
        "I met a girl on casting, she loves weed so much. I'll tell her about you.";
    // The visitor line of this person is mimeManText2, and the suffix here drops the Man. Ninja
    // and Gnome do the same, while ChickenMan keeps it.
    static inline std::string reputToNewCustomerText_Mime =
        "A friend of mine values only 2 things - gold and weed. He'll visit you soon.";
    static inline std::string reputToNewCustomerText_Ninja =
        "Before going into space my friend prefers to relax. Consider him as your client.";
    static inline std::string reputToNewCustomerText_Gnome =
        "My wife is very interested in your product. Just be polite, she is terrible when angry.";
    static inline std::string reputToNewCustomerText_RockerGirl =
        "You've got to meet one man. He is cool, really cool!";
    static inline std::string reputToNewCustomerText_Housemaid =
        "My boss highly appreciates professionalism. I see you are good at what you do. I'll tell him about "
        "you.";
    static inline std::string reputToNewCustomerText_Cosmonaut =
        "My sister is a bit crazy and I hope your buds will pacify her a bit.";
    static inline std::string reputToNewCustomerText_BuilderGirl =
        "I shared the green with my employer and he'd come to you soon for more.";
    // The last referral text. Six persons with visitor lines have none: alien, death, discoMan,
    // mafioMan, fairy and uncleSam. Code that looks one up for them by name must be ready for
    // null.
    static inline std::string reputToNewCustomerText_Lamb =
        "My friend works for some great man. Big deals, a lot of stress. Well, I'll advise her to come to "
        "you.";

    // Police
    static inline std::string copsTextSoldWithoutLicense =
        "Surprise! You break the law, man and go to prison.";
    // Of the four cops texts this is the one without a twin among the policeman texts below.
    static inline std::string copsTextNeighboursFeelSmell =
        "Your neighbors complain about strong smell, I have to fine you.";
    static inline std::string copsTextGotBribe = "Ah! I made a mistake everything is fine there, see you!";
    // There is a space on both sides of the line break, so the second line starts with one. Code
    // that compares or splits the text has to count with both.
    static inline std::string copsTextDontGotBribe =
        "You bribe me? I cannot be sold out! \n We will take everything we would find";
    // This and the next two hold the same words as copsTextSoldWithoutLicense, copsTextGotBribe
    // and copsTextDontGotBribe. They are separate strings, so changing one leaves its twin as it
    // was.
    static inline std::string policemanTextYouBreakTheLaw =
        "Surprise! You break the law, man and go to prison.";
    static inline std::string policemanTextImadeMistake =
        "Ah! I made a mistake everything is fine there, see you!";
    static inline std::string policemanTextIcannotBeSoldOut =
        "You bribe me? I cannot be sold out! \n We will take everything we would find";
    // Takes its amount right after the sign, as buyDollarText does: 500 gives "Bribe $500". The
    // fine text below works the same way.
    static inline std::string bribeText = "Bribe $";
    static inline std::string fineText = "Fine $";

    // Customers, phone and newspaper
    static inline std::string customerYourPriceTooHighText =
        "Your price is too high, i can't afford it. Maybe you can make a discount for me?";
    // The same words as customerYourPriceTooHighText in a string of its own, so a new wording has
    // to be entered in both.
    static inline std::string personTextPriceIsTooHigh =
        "Your price is too high, i can't afford it. Maybe you can make a discount for me?";
    // The first half of a greeting that goes around a name. It ends without a space, while the
    // second half begins with its own full stop, so the joining code adds a gap before the name
    // and none after it.
    static inline std::string hiYouCallNewspapText = "Hi, you call";
    static inline std::string howCanIhalpYouNewspapText = ". How can I help you?";
    // An open sentence: what the contract is on has to follow, with a space supplied by the code
    // that joins it.
    static inline std::string iCallingYouRegardingNewspapText = "I am calling you regarding the contract on";
    static inline std::string tellMeYourPriceNewspapText = "Great, please tell me your price?";
    // Worded apart from the two refusals above, since it speaks of a budget, so an edit to those
    // does not carry over.
    static inline std::string yourPriceTooHighNewspapText =
        "Your price is too high, it exceeds our budget. Can you give us discount?";
    static inline std::string inProgressText = "In Progress";
    // Step 36 of the tutorial quotes this caption, so the player looks for exactly these words on
    // the button.
    static inline std::string addContactText = "Add Contact";
    static inline std::string addedText = "Added";

    // Security tab
    static inline std::string strongboxText = "Strongbox";
    // Has no colon, while strBoxCapacityUnlimShopText below spells out "Capacity: Unlimited" in
    // one string. A reader that shows a number adds the colon and the gap itself to match:
    // "Capacity" with ": 20" gives "Capacity: 20".
    static inline std::string capacityText = "Capacity";
    // The same sizes as the bottle packs, 10, 50 and 100, again with the amount fixed in the
    // words.
    static inline std::string _10LicensesShopText = "x 10 License";
    static inline std::string _50LicensesShopText = "x 50 License";
    static inline std::string _100LicensesShopText = "x 100 License";
    static inline std::string unlimStrongBoxShopText = "Unlimited Strongbox";
    static inline std::string strBoxCapacityUnlimShopText = "Capacity: Unlimited";

    // Room extras
    static inline std::string alreadyPurchasedText = "Already Purchased";
    static inline std::string useText = "Use";
    // Names a state, while activateText below names what a tap does. The two fields differ by two
    // letters, so a slip between them still compiles and shows the wrong kind of caption.
    static inline std::string activeText = "Active";
    static inline std::string turnOffText = "Turn Off";
    static inline std::string activateText = "Activate";
    static inline std::string trackText = "Track";

    // Not shown anywhere
    static inline std::string energyLowText = "Energy low";
    // Being fields like the rest, these texts are also within the reach of Find and Register, so
    // removing one takes away a name that a script could ask for.
    static inline std::string yourTvIsLastModelText = "Your TV is the last model";
    static inline std::string evenCavemanWatchesTvText = "Even a caveman watches TV.";
    // Begins with the percent sign because a number goes before it: 15 gives "15% productivity".
    // The two other texts in this group that start with the sign work the same way.
    static inline std::string percentPoductivityText = "% productivity";
    static inline std::string potPlaceText = "pot place";
    static inline std::string percentGrowSpeedText = "% grow speed";
    static inline std::string percentCapacityText = "% capacity";
    static inline std::string tvShopText = "TV";
    static inline std::string recordDecksShopText = "Record Decks";
    static inline std::string reggaeBeatsShopText = "Reggae Beats";
    static inline std::string houseMusicShopText = "House Music";
    static inline std::string tranceMusicShopText = "Trance Music";
    static inline std::string havingFunText = "Having fun?";
    static inline std::string reviewText = "We want to know what you think...\nSo leave us a review!";
    static inline std::string deliveryContrText = "Delivery Contract";
    static inline std::string callText = "Call";

    // The request lines of the district-3 walk-in persons, by person number 0 to 9.
    static inline std::array<const std::string*, 10> personsTextsD3{
        &rapperText2,      &oldmanText2, &prostituteText2, &nurceText2,  &doctorText2,
        &bisinessmanText2, &hippyText2,  &rastaText2,      &farmerText2, &deathText2};

    // The text field of that name, or null when there is none (the script driver reads texts by
    // name). personsTextsD3 is not a text field and is not found here.
    static const std::string* Find(std::string_view fieldName);

    // Every text as "TextsHolder.<field>", and personsTextsD3 as a list of the ten texts it
    // names, for scripts.
    static void Register();
};
