/*
 * Turns the JSON text of the run-end settings into a RunSettings object, starting from the
 * defaults in the header and overwriting a value when the document holds an acceptable one.
 * Instance and Validate both load the resource and hand its text to FromText, which parses it and
 * passes the root object to Read; Read goes section by section and leaves the shop list to
 * ReadShop. Problems gather in a list along the way instead of stopping the reading, so one pass
 * reports the faults of several sections. FromText then logs that list and copies it to the caller
 * if asked.
 */
#include "core/RunSettings.h"

#include "platform/engine/JsonReader.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace hl {

namespace {

using Json = nlohmann::ordered_json;

// Builds the start of a message, so "Strength.Count" gives "Data/RunSettings: Strength.Count".
std::string Where(const std::string& key) {
    return std::string(RunSettings::kResource) + ": " + key;
}

// A whole number from lo to hi under `key` (named `path` in messages); anything else keeps `out`.
void ReadInt(const Json& doc, const std::string& key, const std::string& path, int lo, int hi, int& out,
             std::vector<std::string>& problems) {
    // The key is looked up in the object passed in, while messages need the full path: for the
    // stamina count the key is "Count" and the path "Strength.Count".
    auto it = doc.find(key);
    if (it == doc.end()) {
        problems.push_back(Where(path) + ": missing; using " + std::to_string(out));
        return;
    }
    // The range is checked in long long before the cast to int, so 5000000000 is refused rather
    // than cut down to some other int. A number written as 5.0 is refused too, because the JSON
    // library stores it as a float.
    if (!it->is_number_integer() || it->get<long long>() < lo || it->get<long long>() > hi) {
        problems.push_back(Where(path) + ": must be a whole number from " + std::to_string(lo) + " to " +
                           std::to_string(hi) + ", not " + it->dump() + "; using " + std::to_string(out));
        return;
    }
    out = static_cast<int>(it->get<long long>());
}

// A missing key, a value of another type and an empty text share one message, and out then keeps
// what it held. The "RebornTexts." prefix is fixed here, so the helper suits keys of that section
// and no other.
void ReadText(const Json& doc, const std::string& key, std::string& out, std::vector<std::string>& problems) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_string() || it->get<std::string>().empty()) {
        problems.push_back(Where("RebornTexts." + key) + ": must be a text that is not empty; using \"" + out + "\"");
        return;
    }
    out = it->get<std::string>();
}

}  // namespace

RunSettings& RunSettings::Instance() {
    // The lambda runs on the first call and its result lives until the program ends. Later calls
    // return the same object, so a change made through the reference is seen by every later
    // caller, and a file edited meanwhile is not read again.
    static RunSettings settings = [] {
        if (!Resources::Exists(kResource)) {
            Log::Error("{}: missing; the run-end settings keep their defaults", kResource);
            return RunSettings{};
        }
        return FromText(Resources::LoadText(kResource));
    }();
    return settings;
}

// Works on a fresh RunSettings, which is why a value that Read skips still has its default.
RunSettings RunSettings::FromText(const std::string& text, std::vector<std::string>* problems) {
    RunSettings s;
    std::vector<std::string> found;
    std::string why;
    auto doc = JsonReader::Parse(text, &why);
    if (!doc || !doc->is_object()) {
        // Two cases meet here: text that does not parse, reported with the parser's reason, and
        // valid JSON whose root is not an object, such as a bare list.
        found.push_back(std::string(kResource) + ": " + (doc ? "must be a JSON object" : why) +
                        "; every setting keeps its default");
    } else {
        s.Read(*doc, found);
    }
    for (const std::string& p : found) Log::Error("{}", p);
    // The problems are appended, so a caller can collect those of several checks in one list.
    if (problems) problems->insert(problems->end(), found.begin(), found.end());
    return s;
}

void RunSettings::Validate(std::vector<std::string>& problems) {
    if (!Resources::Exists(kResource)) {
        problems.push_back(std::string(kResource) + ": missing");
        return;
    }
    // The settings returned are dropped, as the problem list is what counts here; the object
    // behind Instance stays untouched.
    FromText(Resources::LoadText(kResource), &problems);
}

// Each section is checked on its own, so a broken "RebornCost" does not keep "Strength" from being
// read. A section that is missing or not an object gives one problem and leaves its fields at
// their defaults.
void RunSettings::Read(const Json& doc, std::vector<std::string>& problems) {
    ReadInt(doc, "FreeRebornTimes", "FreeRebornTimes", 0, 1000, freeRebornTimes, problems);
    if (auto it = doc.find("RebornCost"); it == doc.end() || !it->is_object()) {
        problems.push_back(Where("RebornCost") + ": must be an object with \"CostType\" and \"Count\"");
    } else {
        auto type = it->find("CostType");
        // Names are compared exactly, so "coin" is refused. The fallback named in the message is
        // the field's default, so the two must change together.
        if (type != it->end() && type->is_string() && (*type == "Coin" || *type == "Jewel")) {
            rebornCostType = *type == "Coin" ? PlayerData::ItemType::Coin : PlayerData::ItemType::Jewel;
        } else {
            problems.push_back(Where("RebornCost.CostType") + ": must be \"Coin\" or \"Jewel\"; using \"Jewel\"");
        }
        // The lowest cost is 1, while FreeRebornTimes above accepts 0: free revives are set by
        // that count and not by a price of zero.
        ReadInt(*it, "Count", "RebornCost.Count", 1, 1000000, rebornCostCount, problems);
    }
    if (auto it = doc.find("RebornTexts"); it == doc.end() || !it->is_object()) {
        problems.push_back(Where("RebornTexts") + ": must be an object of texts");
    } else {
        // The test that follows looks at whichever text is now in place, from the file or the
        // default. A line from the file without "NameStr" is reported but still used.
        ReadText(*it, "NameLine", rebornNameText, problems);
        // The revive offer puts the hero's name where "NameStr" stands; without it the line names nobody.
        if (rebornNameText.find("NameStr") == std::string::npos)
            problems.push_back(Where("RebornTexts.NameLine") + ": no \"NameStr\" where the hero's name goes");
        ReadText(*it, "HintFree", rebornHintFree, problems);
        ReadText(*it, "HintPaid", rebornHintPaid, problems);
        ReadText(*it, "HintEffect", rebornHintEffect, problems);
        ReadText(*it, "Button", rebornButtonText, problems);
        ReadText(*it, "FreeButton", rebornFreeButtonText, problems);
    }
    if (auto it = doc.find("Strength"); it == doc.end() || !it->is_object()) {
        problems.push_back(Where("Strength") + ": must be an object with \"JewelPrice\" and \"Count\"");
    } else {
        ReadInt(*it, "JewelPrice", "Strength.JewelPrice", 1, 1000000, strengthJewelPrice, problems);
        ReadInt(*it, "Count", "Strength.Count", 1, 1000, strengthBuyCount, problems);
    }
    ReadShop(doc, problems);
}

// An absent "Shop" is a valid choice and gives no problem, unlike the sections in Read; an empty
// list or another type does give one.
void RunSettings::ReadShop(const Json& doc, std::vector<std::string>& problems) {
    auto it = doc.find("Shop");
    if (it == doc.end()) return;  // the shop keeps its own offers
    if (!it->is_array() || it->empty()) {
        problems.push_back(Where("Shop") + ": must be a list of {\"Item\", \"Count\", \"JewelPrice\"}; the shop keeps its own offers");
        return;
    }
    static const std::pair<const char*, PlayerData::ItemType> kItems[] = {
        {"Coin", PlayerData::ItemType::Coin},
        {"ProtectShield", PlayerData::ItemType::ProtectShield},
        {"FlyBomb", PlayerData::ItemType::FlyBomb},
        {"BulletTime", PlayerData::ItemType::BulletTime}};
    // Offers are collected apart from shopOffers, so the defaults stay whole until it is known
    // that the file has something to replace them.
    std::vector<ShopOffer> offers;
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& row = (*it)[i];
        const std::string where = "Shop[" + std::to_string(i) + "]";
        if (!row.is_object()) {
            problems.push_back(Where(where) + ": must be an object; the offer is left out");
            continue;
        }
        // A new offer for each row makes 1 the fallback for both numbers, so nothing carries over
        // from the row before.
        ShopOffer offer;
        auto item = row.find("Item");
        bool known = false;
        if (item != row.end() && item->is_string()) {
            for (const auto& [name, type] : kItems) {
                if (*item == name) {
                    offer.item = type;
                    known = true;
                }
            }
        }
        // Without a known item there is nothing to sell, so the row is dropped. A bad number is
        // milder: a "FlyBomb" row with Count 0 and JewelPrice 6 is reported and stays as one bomb
        // for 6 jewels.
        if (!known) {
            problems.push_back(Where(where + ".Item") +
                               ": must be \"Coin\", \"ProtectShield\", \"FlyBomb\" or \"BulletTime\"; the offer is left out");
            continue;
        }
        ReadInt(row, "Count", where + ".Count", 1, 1000000, offer.count, problems);
        ReadInt(row, "JewelPrice", where + ".JewelPrice", 1, 1000000, offer.jewelPrice, problems);
        offers.push_back(offer);
    }
    // The file's list replaces the default offers as a whole and is not merged with them: two good
    // rows mean a shop with two offers. If every row was dropped, the defaults stay.
    if (!offers.empty()) shopOffers = std::move(offers);
}

}  // namespace hl
