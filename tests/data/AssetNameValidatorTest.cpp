/*
 * Runs the asset name checks over a small assets folder in which sound names and broken ones stand
 * side by side. The fixture writes tables, sprites, a template and a sound container into a
 * temporary folder and makes it the assets root. One test compares the collected problems with the
 * expected lines and also makes sure that sound entries are not named. The other removes the sound
 * container and runs the recipe check alone.
 */
#include "data/AssetNameValidator.h"

#include "data/ScopedAssetsRoot.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace hl {
namespace {

using test::Join;
using test::Mentions;

// Creates the folders on the way, so callers can name a nested path directly. The text is written
// in binary mode to keep its CR LF line ends.
void WriteAssetFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Every first row and the template's root are sound; each other row breaks one name.
class AssetNameValidatorTest : public ::testing::Test {
  protected:
    // Templates are cleared first, so that the ones read in a test come from this folder and not
    // from an earlier load.
    void SetUp() override {
        Templates::Clear();
        const auto& d = dir.path();
        WriteAssetFile(d / "Data/RewardData.csv",
                       "ID,Name,ItemType,IconName\r\n1,金币,Coin,coin_icon\r\n2,钻石,Jewel,lost_icon\r\n");
        WriteAssetFile(d / "Data/WeaponData.csv",
                       "ID,spriteName,SoundName\r\n101,gun_art,ArmShouQiang\r\n102,lost_gun,Bang\r\n");
        // Row 101 leaves both skill icons empty, and that must pass. ZorvanSound is looked up with
        // "Hurt" added, so ZorvanKuizeng is reported as ZorvanKuizengHurt.
        WriteAssetFile(
            d / "Data/ModelData.csv",
            "ID,PlayerIcon,RoleIcon,MidLevelSkillIcon,MaxLevelSkillIcon,ZorvanSound,ZorvanShowSound\r\n"
            "101,hero_role,hero_role,,,ZorvanPrimo,ZorvanPrimoShow\r\n"
            "201,lost_face,lost_role,,,ZorvanKuizeng,Shout\r\n");
        WriteAssetFile(d / "Data/PlayerSkillData.csv", "ID,TypeName\r\n1,lost_skill\r\n");
        // These four are the only sprites in the folder, so each name starting with "lost_" has no
        // file behind it.
        for (const char* art : {"coin_icon", "gun_art", "hero_role", "ok_art"})
            WriteAssetFile(d / "Sprites" / (std::string(art) + ".svg"),
                           "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
        // The bad sprite sits on a child, so the problem has to give the path Panel/Button and not
        // just the root's name.
        WriteAssetFile(d / "Templates/UI.json", R"({
  "Panel": { "name": "Panel", "components": [ { "type": "UiSprite", "sprite": "ok_art" } ],
    "children": [ { "name": "Button", "components": [
      { "type": "UiButton", "normalSprite": "ok_art", "pressedSprite": "lost_pressed" } ] } ] }
})");
        // The only recipe is ButtonClick, in the wrong category. Other sounds, such as
        // CloseBtClick and GameBackground, are therefore reported as having none.
        WriteAssetFile(d / "Audio/AudioContainer.json",
                       R"({ "items": [ { "name": "ButtonClick", "category": "Music",
  "layers": [ { "wave": "sine", "freq": 2200, "duration": 0.03, "gain": 0.4, "attack": 0.001, "decay": 0.025,
                "sustain": 0.0, "release": 0.005 } ] } ] })");
    }

    // The templates of this folder, loaded afresh.
    void TearDown() override { Templates::Clear(); }

    // Must stay above root, which takes its path when the fixture is built.
    test::TempDir dir;
    test::ScopedAssetsRoot root{dir.path()};
    Log::Capture log;
};

TEST_F(AssetNameValidatorTest, NamesTheFileRowAndColumnOfEveryMissingSpriteAndSound) {
    std::vector<std::string> problems;
    AssetNameValidator::Validate(problems);
    // Each entry needs to be only a part of some problem line, so the order and the rest of the
    // wording are free.
    const char* expected[] = {
        "Data/RewardData row 2, column IconName: no sprite \"lost_icon\" (Sprites/lost_icon.svg)",
        "Data/WeaponData row 102, column spriteName: no sprite \"lost_gun\"",
        "Data/WeaponData row 102, column SoundName: \"Bang\" is not a sound the game plays",
        "Data/ModelData row 201, column PlayerIcon: no sprite \"lost_face\"",
        "Data/ModelData row 201, column RoleIcon: no sprite \"lost_role\"",
        "Data/ModelData row 201, column ZorvanSound: no hurt cry \"ZorvanKuizengHurt\"",
        "Data/ModelData row 201, column ZorvanShowSound: \"Shout\" is not a sound the game plays",
        "Data/PlayerSkillData row 1, column TypeName: no sprite \"lost_skill\"",
        "Templates/UI.json: Panel/Button [UiButton] field 'pressedSprite': no art Sprites/lost_pressed.svg",
        "Audio/AudioContainer: \"ButtonClick\" is in category \"Music\"; the game plays it as \"Sound\"",
        "Audio/AudioContainer: no recipe for \"CloseBtClick\", which the game plays",
        "Audio/AudioContainer: no recipe for \"GameBackground\"",
    };
    for (const char* line : expected)
        EXPECT_TRUE(Mentions(problems, line)) << line << "\nin:\n" << Join(problems);
    // Parts that must not turn up: the sound rows, the sound template fields, and
    // Data/MissionData, a table this folder does not have.
    for (const char* clean : {"Data/RewardData row 1,", "Data/WeaponData row 101,", "Data/ModelData row 101,",
                              "[UiSprite]", "field 'normalSprite'", "Data/MissionData"})
        EXPECT_FALSE(Mentions(problems, clean)) << clean << "\nin:\n" << Join(problems);
}

TEST_F(AssetNameValidatorTest, AMissingSoundContainerIsOneProblem) {
    std::filesystem::remove(dir.path() / "Audio/AudioContainer.json");
    std::vector<std::string> problems;
    // Runs the recipe check by itself, because the broken tables and template would add lines of
    // their own. Without the container there must be one line, not one for each sound.
    AssetNameValidator::ValidateSoundRecipes(problems);
    ASSERT_EQ(problems.size(), 1u) << Join(problems);
    EXPECT_TRUE(Mentions(problems, "Audio/AudioContainer: missing or empty")) << Join(problems);
}

}  // namespace
}  // namespace hl
