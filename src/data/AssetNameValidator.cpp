/*
 * Checks that the names of sprites and sounds written in tables, templates and the audio container
 * lead to something that exists. Validate runs four independent passes that share nothing but the
 * problem list they append to: sprites in tables, sounds in tables, sprites in templates, and the
 * sound recipes. The first three start from a name in the data and look for its target. The last
 * also goes the other way, from the names in the code's enums to the recipes that must exist for
 * them. An empty name in a table or template counts as no reference and is passed over.
 */
#include "data/AssetNameValidator.h"

#include "data/IData.h"
#include "platform/audio/AudioContainer.h"
#include "platform/audio/AudioManger.h"
#include "platform/audio/MixerDevice.h"
#include "platform/audio/MusicName.h"
#include "platform/audio/SoundName.h"
#include "platform/audio/Synthesizer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Templates.h"

#include <nlohmann/json.hpp>

#include <map>

namespace hl {

namespace {

using AssetJson = nlohmann::ordered_json;

// Table columns whose cells name a sprite; an empty cell shows no icon and is left to the column check.
struct AssetColumn {
    // Resource name of the table; it also serves as the key under which ValidateTableSprites keeps
    // the loaded table.
    const char* table;
    const char* column;
};
// A new table column that names sprites has to be added here to be checked. A table may appear
// several times, once for each such column.
constexpr AssetColumn kSpriteColumns[] = {
    {"Data/RewardData", "IconName"},         {"Data/MissionData", "Icon"},
    {"Data/WeaponData", "spriteName"},       {"Data/ModelData", "PlayerIcon"},
    {"Data/ModelData", "RoleIcon"},          {"Data/ModelData", "MidLevelSkillIcon"},
    {"Data/ModelData", "MaxLevelSkillIcon"}, {"Data/PlayerSkillData", "TypeName"},
};

// Template component fields that name a sprite.
constexpr const char* kSpriteFields[] = {"sprite", "normalSprite", "pressedSprite", "disabledSprite"};

// Names in the data carry neither folder nor extension, so "Coin" is looked up as
// "Sprites/Coin.svg".
bool HasArt(const std::string& sprite) {
    return Resources::Exists("Sprites/" + sprite + ".svg");
}

// A table read as plain cells, whatever class the game reads it with.
struct PlainAssetTable : IData {
    // Loading happens in the constructor, so IsLoaded can be asked as soon as the object exists.
    explicit PlainAssetTable(const std::string& resource) { InitData(resource); }
};

std::string AssetCellWhere(const IData& table, const std::string& id, const char* column) {
    return table.GetFileName() + " row " + id + ", column " + column;
}

// Visits a node's components and then calls itself for each child, depth first. The path grows by
// one name per level, so a child "Icon" of the template "Shop" is reported as "Shop/Icon".
void CheckSpriteNodes(const AssetJson& node, const std::string& file, const std::string& path,
                      std::vector<std::string>& problems) {
    if (!node.is_object()) return;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
        for (const AssetJson& c : *comps) {
            if (!c.is_object()) continue;
            const std::string type = c.value("type", std::string("?"));
            for (const char* field : kSpriteFields) {
                auto it = c.find(field);
                // A component has just some of these fields or none, so a missing field is no
                // problem here; a value that is not a string is passed over too.
                if (it == c.end() || !it->is_string()) continue;
                const std::string sprite = it->get<std::string>();
                if (!sprite.empty() && !HasArt(sprite))
                    problems.push_back(file + ": " + path + " [" + type + "] field '" + field +
                                       "': no art Sprites/" + sprite + ".svg");
            }
        }
    }
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array()) {
        for (const AssetJson& child : *kids) {
            // The name is read with care because this step runs before the child is known to be an
            // object. A child without a usable name appears as "?" in the path, and one that is
            // not an object is then ignored by the call below.
            const std::string name = child.is_object() && child.contains("name") && child["name"].is_string()
                                         ? child["name"].get<std::string>()
                                         : std::string("?");
            CheckSpriteNodes(child, file, path + "/" + name, problems);
        }
    }
}

}  // namespace

void AssetNameValidator::Validate(std::vector<std::string>& problems) {
    ValidateTableSprites(problems);
    ValidateTableSounds(problems);
    ValidateTemplateSprites(problems);
    ValidateSoundRecipes(problems);
}

void AssetNameValidator::ValidateTableSprites(std::vector<std::string>& problems) {
    std::map<std::string, PlainAssetTable> tables;
    for (const AssetColumn& c : kSpriteColumns) {
        // try_emplace builds the table when its name is not in the map yet, so "Data/ModelData" is
        // loaded once although four of its columns are checked.
        auto it = tables.try_emplace(c.table, c.table).first;
        const IData& table = it->second;
        // A table that did not load has no cells to judge, and the remaining columns are still
        // checked.
        if (!table.IsLoaded()) continue;
        for (const std::string& id : table.GetRowIds()) {
            const std::string sprite = table.GetProperty(c.column, id);
            if (!sprite.empty() && !HasArt(sprite))
                problems.push_back(AssetCellWhere(table, id, c.column) + ": no sprite \"" + sprite +
                                   "\" (Sprites/" + sprite + ".svg)");
        }
    }
}

// Sounds are matched against the names ParseSoundName knows and not against files. Whether each of
// those names has a recipe is checked by ValidateSoundRecipes, so the two passes together cover
// the way from cell to sound.
void AssetNameValidator::ValidateTableSounds(std::vector<std::string>& problems) {
    const PlainAssetTable weapons("Data/WeaponData");
    if (weapons.IsLoaded()) {
        for (const std::string& id : weapons.GetRowIds()) {
            const std::string sound = weapons.GetProperty("SoundName", id);
            if (!sound.empty() && !ParseSoundName(sound))
                problems.push_back(AssetCellWhere(weapons, id, "SoundName") + ": \"" + sound +
                                   "\" is not a sound the game plays");
        }
    }
    const PlainAssetTable heroes("Data/ModelData");
    // Returning is fine here because the hero table is the last one this method checks.
    if (!heroes.IsLoaded()) return;
    for (const std::string& id : heroes.GetRowIds()) {
        // The voice, its cry when hurt (the voice's name + "Hurt") and the transformation's call.
        const std::string voice = heroes.GetProperty("ZorvanSound", id);
        // One cell stands for two sounds: a voice "Roar" needs both "Roar" and "RoarHurt". The
        // second is tested only if the first is known, so a misspelt voice gives one problem and
        // not two.
        if (!voice.empty()) {
            if (!ParseSoundName(voice))
                problems.push_back(AssetCellWhere(heroes, id, "ZorvanSound") + ": \"" + voice +
                                   "\" is not a sound the game plays");
            else if (!ParseSoundName(voice + "Hurt"))
                problems.push_back(AssetCellWhere(heroes, id, "ZorvanSound") + ": no hurt cry \"" + voice +
                                   "Hurt\" among the sounds the game plays");
        }
        // Checked apart from the voice, so a hero with a bad or empty voice still has this name
        // tested.
        const std::string show = heroes.GetProperty("ZorvanShowSound", id);
        if (!show.empty() && !ParseSoundName(show))
            problems.push_back(AssetCellWhere(heroes, id, "ZorvanShowSound") + ": \"" + show +
                               "\" is not a sound the game plays");
    }
}

void AssetNameValidator::ValidateTemplateSprites(std::vector<std::string>& problems) {
    // The templates as the game loaded them (a file that does not load is the loader's to report).
    for (const std::string& name : Templates::Names())
        CheckSpriteNodes(*Templates::Find(name), Templates::FileOf(name), name, problems);
}

void AssetNameValidator::ValidateSoundRecipes(std::vector<std::string>& problems) {
    const std::string resource = AudioManger::kContainerResource;
    const std::string text = Resources::LoadText(resource);
    // Leaving here keeps the list readable: with no recipes at all, each sound and music name
    // would be reported as lacking one.
    if (text.empty()) {
        problems.push_back(resource + ": missing or empty; the game would run without sound");
        return;
    }
    AudioContainer container;
    container.Parse(text, resource);
    // Broken items do not end the check. The entries that were read are still examined, and a
    // needed sound whose item was broken can appear again below as having no recipe.
    if (container.errorCount() > 0)
        problems.push_back(resource + ": " + std::to_string(container.errorCount()) +
                           " broken items (each logged above with its position)");
    // Uses the mixer's own sample rate, so the frame counts below are worked out for the rate the
    // device runs at.
    const Synthesizer synth(MixerDevice::kSampleRate);
    // The map points into the container's entries, so the container must stay alive and unchanged
    // while the map is in use. If a name occurs twice, the later entry takes the place of the
    // earlier one.
    std::map<std::string, const AudioContainer::Entry*> byName;
    for (size_t i = 0; i < container.entries().size(); ++i) {
        const AudioContainer::Entry& e = container.entries()[i];
        byName[e.name] = &e;
        // A recipe can parse well and still come out with a length of zero frames, which would be
        // silence.
        if (synth.FrameCount(e.recipe) == 0)
            problems.push_back(resource + " item " + std::to_string(i + 1) + " \"" + e.name +
                               "\": renders to no sound");
    }
    // Reports either a missing recipe or a wrong category for a name, never both, since there is
    // no category to compare without an entry.
    auto need = [&](const std::string& name, const char* category) {
        auto it = byName.find(name);
        if (it == byName.end())
            problems.push_back(resource + ": no recipe for \"" + name + "\", which the game plays");
        else if (it->second->category != category)
            problems.push_back(resource + ": \"" + name + "\" is in category \"" + it->second->category +
                               "\"; the game plays it as \"" + category + "\"");
    };
    // Casting the index relies on SoundName running from 0 without gaps up to kSoundNameCount - 1.
    for (int i = 0; i < kSoundNameCount; ++i)
        need(SoundNameText(static_cast<SoundName>(i)), "Sound");
    // The music names are listed by hand, unlike the sounds above, so a new MusicName must be
    // added to this list to be checked.
    for (MusicName m : {MusicName::UIBackground, MusicName::GameBackground})
        need(ToString(m), "Music");
}

}  // namespace hl
