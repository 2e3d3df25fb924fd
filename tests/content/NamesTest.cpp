// What is named exists, and what exists is named.
#include "content/ContentTest.h"
#include "core/app/AudioPlayer.h"
#include "core/app/GlobalConstants.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/SoundBank.h"
#include "engine/base/Assets.h"
#include "engine/localization/Localization.h"
#include "gameplay/world/SpawnTable.h"

using namespace Orrikel;
using namespace Orrikel::Vrom;

namespace {

Names ToNames(const std::vector<std::string>& list) {
    return {list.begin(), list.end()};
}

// Collects the keys of all files in the language's folder and ignores the texts. A term that
// stands in two files appears once in the result.
Names Terms(const std::string& language = "English") {
    Names terms;
    const auto folder = "texts/" + language + '/';
    for (const auto& file : Assets::List(folder)) {
        for (const auto& [term, text] : Assets::Load(folder + file).Members()) terms.emplace(term);
    }
    return terms;
}

Names Sprites() {
    Names sprites;
    for (const auto& atlas : Assets::List("atlases")) {
        for (const auto& page : Assets::Load("atlases/" + atlas).Items()) {
            for (const auto& [name, place] : page["sprites"].Members()) {
                // A name ending in "@half" is left out, so neither its use nor its absence is
                // tested; the plain name stands for both.
                if (!name.empty() && !name.ends_with("@half")) sprites.emplace(name);
            }
        }
    }
    return sprites;
}

/// Fails for each of `names` that is not among `others`.
void ExpectAmong(const Names& names, const Names& others, const std::string& complaint) {
    for (const auto& name : names) {
        // ADD_FAILURE does not end the test, so one run lists all the offending names rather than
        // just the first.
        if (!others.contains(name)) ADD_FAILURE() << '"' << name << "\" " << complaint;
    }
}

// Compares both ways. With `named` {a, b} and `existing` {b, c}, a "is missing" and c "is unused".
void ExpectSame(const Names& named, const Names& existing) {
    ExpectAmong(named, existing, "is missing");
    ExpectAmong(existing, named, "is unused");
}

class NamesTest : public ContentTest {
protected:
    // Looser than the second half of ExpectSame: a name passes as soon as CanSpell accepts it, so
    // names that code puts together from pieces need no list of their own.
    static void ExpectUsed(const Names& names) {
        for (const auto& name : names) {
            if (!Mentioned().CanSpell(name)) ADD_FAILURE() << '"' << name << "\" is unused";
        }
    }
};

// Pools terms, sprites and templates, because a bare string in the code does not tell which of the
// three it refers to. Only the direction from code to content is tested here; the tests below look
// for unused content.
TEST_F(NamesTest, EveryPathInTheCodeLeadsToATemplateASpriteOrATerm) {
    auto existing = Terms();
    existing.merge(Sprites());
    existing.merge(ToNames(Template::List("")));

    // Keeps the slash: "Boss/Dunes" gives "Boss/". Without a slash, find returns npos, npos + 1
    // wraps to 0, and the result is empty.
    const auto folderOf = [](const std::string& path) { return path.substr(0, path.find('/') + 1); };
    Names folders;
    for (const auto& path : existing) folders.insert(folderOf(path));
    // Names without a slash have put an empty folder into the set. If it stayed, each slashless
    // literal in the code would be taken for a path.
    folders.erase("");

    // The raw string needs its own delimiter, since the pattern itself contains a parenthesis
    // followed by a quote, which would end a plain one.
    auto named = Mentioned().InCode(R"re((?:Template|Sprite|SetTerm|Translate)\("([^"]+)"\))re");
    for (const auto& literal : Mentioned().Literals()) {
        // A literal that ends in a slash or a space, or that holds a brace, is only a piece of a
        // name or a format, such as "Boss/", and cannot be looked up as it stands.
        const bool isWhole = !literal.ends_with('/') && !literal.ends_with(' ') && literal.find('{') == literal.npos;
        if (isWhole && folders.contains(folderOf(literal))) named.insert(literal);
    }
    ExpectAmong(named, existing, "is missing");
}

// Works out the template paths that node data and castle ids combine into and expects each to
// exist. Then it turns round and expects the existing templates to be used.
TEST_F(NamesTest, Templates) {
    Names named;
    Names castles;
    for (const auto& castle : Rows<CastleConfig>()) castles.insert(castle.ID());
    ForEachNode([&](const Node& node) {
        for (const auto* dress : {"sprites", "skins"}) {
            if (const auto byCastle = node.Has("CastleDress") ? node.Field("CastleDress", dress) : std::nullopt) {
                for (const auto& [castle, look] : byCastle->Members())
                    ExpectAmong({std::string(castle)}, castles, "is no castle");
            }
        }
        for (const auto& castle : Rows<CastleConfig>()) {
            // Does not depend on the node, so it repeats for each one; the set absorbs the
            // repeats.
            named.insert({"Background/" + castle.ID(), "Boss/" + castle.ID()});
            if (!node.Has("CastleLook")) continue;

            // One template per castle: folder "Walls" and castle "Dunes" give "Walls/Dunes", and a
            // suffix "_Top" makes that "Walls/Dunes_Top".
            const auto look = node.data["CastleLook"]["folder"].String() + '/' + castle.ID();
            const auto suffix = node.Field("CastleLook", "suffix");
            named.insert(look + (suffix ? suffix->String() : ""));
            if (!node.Has("Wall")) continue;

            const auto wall = node.data["Wall"];
            // A wall needs a second template per castle, its cracked look. It is built from the
            // same stem and takes crackSuffix in place of the suffix above.
            named.insert(look + wall["crackSuffix"].String());
            for (const auto* hole : {"holeIn", "holeOut"}) {
                // The holes are looked up by name in the look without a suffix, so each castle's
                // wall must have children with exactly these names.
                EXPECT_TRUE(Build(look).front().object->FindChild(wall[hole].String())) << look << " has no " << hole;
            }
        }
    });
    for (const auto& enemy : GlobalConstants::Gameplay::AllEnemyID()) named.insert("EnemyDebris/" + enemy);

    const auto existing = ToNames(Template::List(""));
    ExpectAmong(named, existing, "is missing");
    // The assignment yields `named` itself, so this replaces the names gathered above with a copy
    // of all templates and then drops the scenes, which are exempt from the search for unused
    // ones.
    std::erase_if(named = existing, [](const auto& path) { return path.starts_with("Scenes/"); });
    ExpectUsed(named);
}

// Walks from milestones to spawn tables to templates and compares both ends exactly: a table that
// no milestone names fails, and so does a template in the three entity folders that nothing
// spawns.
TEST_F(NamesTest, SpawnTablesAndWhatTheySpawn) {
    // The lootbox carrier is entered by hand, so its template counts as spawned whether or not a
    // table lists it.
    Names tables, spawned{std::string("AerialEnemy/") + GlobalConstants::Gameplay::LootboxCarrierID}, existing;
    Names unlocked{GlobalConstants::Gameplay::DefaultUnlockedEnemies.begin(),
                   GlobalConstants::Gameplay::DefaultUnlockedEnemies.end()};
    // Takes the value of each row, whatever its feature type, so the set may hold more than
    // enemies. That does no harm, as it is only searched for enemy and building ids.
    for (const auto& row : Rows<GameUnlockableConfig>()) unlocked.insert(row.feature.valueString);

    for (const auto& milestone : Rows<MilestoneConfig>()) {
        tables.insert(milestone.spawnTable);
        const auto table = SpawnTable::Load(milestone.spawnTable);
        const std::map<std::string, std::vector<EntitySpawnConfig>> byFolder{
            {"GroundEnemy", table.groundEnemies.Specials()},
            {"AerialEnemy", table.aerialEnemies.Specials()},
            {"Building", table.buildings.Specials()}};
        for (const auto& [folder, specials] : byFolder) {
            // The normal variant is required of each folder without a look at the table's normal
            // entries: "Building" demands "Building/Building_Normal".
            spawned.insert(folder + '/' + folder + "_Normal");
            for (const auto& special : specials) {
                // An empty entry spawns nothing, so it has neither a template nor an unlock.
                if (special.id == GlobalConstants::EMPTY_ID) continue;
                spawned.insert(folder + '/' + special.id);
                ExpectAmong({special.id}, unlocked, "is never unlocked");
            }
            // List returns names relative to the folder. The prefix goes back on so that they
            // compare with `spawned`.
            for (const auto& id : Template::List(folder)) existing.insert(folder + '/' + id);
        }
    }
    ExpectSame(tables, ToNames(Assets::List("DataAssets/SpawnTables")));
    ExpectSame(spawned, existing);
}

// Adds the terms that are put together from ids to those that the data names outright, then
// compares each language with English.
TEST_F(NamesTest, TermsInEveryLanguage) {
    auto named = Mentioned().InData(".*terms?");
    for (const auto& castle : Rows<CastleConfig>()) named.insert("Castle/" + castle.ID());
    for (const auto& item : Rows<UnderpantsConfig>()) named.insert("Dynamic/" + item.ID());
    // The member names of the enum are part of the terms: throwPwr needs "Dynamic/throwPwr_name"
    // and "Dynamic/throwPwr_desc". Renaming a member means renaming its terms in each language.
    for (const auto& [attribute, number] : EnumMembers<UnderpantsAttribute>()) {
        named.insert({"Dynamic/" + attribute + "_name", "Dynamic/" + attribute + "_desc"});
    }
    // The result is dropped on purpose of the check: only what Translate itself reports about a
    // term can fail this step.
    for (const auto& term : named) Localization::Translate(term);
    ExpectUsed(Terms());
    // The entries carry the language as their first folder, so "French/Menu" leads to
    // Terms("French"). Both directions count: a translation may neither lack a term nor add one.
    for (const auto& file : Assets::List("texts")) ExpectSame(Terms(), Terms(file.substr(0, file.find('/'))));
}

// Starts from all sprites and strikes out those with a known user: first the skins of skeletons,
// then exact mentions in data and code. Whatever is left must be a name that the code assembles.
TEST_F(NamesTest, SkeletonsAndSprites) {
    const auto skeletons = ToNames(Assets::List("skeletons"));
    ExpectUsed(skeletons);

    auto sprites = Sprites();
    // Reward cards are found by the id of their row, so a new reward needs a sprite of the same
    // name under "cards/".
    for (const auto& reward : Rows<LootboxRollItemConfig>())
        ExpectAmong({"cards/" + reward.ID()}, sprites, "is missing");
    for (const auto& skeleton : skeletons) {
        for (const auto& [skin, pictures] : SkeletonData::Load(skeleton)->skins) {
            for (const auto& picture : pictures) sprites.erase(picture.Name());
        }
    }
    // Spelling is too lenient here: a skeleton mentions its sheet, and the ids in it are common words.
    for (const auto& mentions : {Mentioned().InData(".*"), Mentioned().Literals()}) {
        for (const auto& name : mentions) sprites.erase(name);
    }
    for (const auto& sprite : sprites) {
        // For a name built in code, the folder must also stand there as a literal of its own:
        // "cards/Coins_Big" needs the literal "cards/".
        const bool isSpeltByCode = Mentioned().Literals().contains(sprite.substr(0, sprite.find('/') + 1));
        EXPECT_TRUE(isSpeltByCode && Mentioned().CanSpell(sprite)) << '"' << sprite << "\" is unused";
    }
}

TEST_F(NamesTest, Effects) {
    const auto database = Assets::Load("DataAssets/VFXDatabase");
    const auto ids = Read<std::vector<std::string>>(database["vfxKeys"]);
    // Keys and values are two parallel lists. The count uses the vector, before ToNames below
    // would fold repeated keys together.
    EXPECT_EQ(ids.size(), database["vfxValue"].Items().size());
    for (const auto& effect : database["vfxValue"].Items()) {
        // The component has to sit on the first node of the built template; one on a later node
        // does not count.
        EXPECT_TRUE(Build(effect.String()).front().Has("AutoRecycleParticle")) << effect.String();
    }

    auto named = Mentioned().InData(".*vfx|beatBestDistance");
    // This one refers to an object.
    for (const auto& object : Mentioned().InData("woodLaunchVfx")) named.erase(object);
    ExpectSame(named, ToNames(ids));
}

// Gathers sound names from data fields, from literals in code and from two enums, then expects
// exactly these in the sound bank.
TEST_F(NamesTest, Sounds) {
    Names named = Mentioned().InData(".*sfxName"), existing;
    named.merge(Mentioned().InCode(R"re((?:PlaySFX\(|SfxName = )"(\w+)")re"));
    // An enum member is the id of its sound, so adding or renaming one requires a matching entry
    // in the bank.
    for (const auto& member : EnumMembers<SfxGame>()) named.insert(member.name);
    for (const auto& member : EnumMembers<Bgm>()) named.insert(member.name);
    for (const auto& [id, sound] : LoadSoundBank()) existing.insert(id);
    ExpectSame(named, existing);
}

TEST_F(NamesTest, SettingsAndTables) {
    for (const auto& name : Assets::List("settings")) ExpectUsed({"settings/" + name});
    for (const std::string folder : {"settings/", "Configurations/", "DataAssets/"}) {
        // Loading is the whole check, and the content is dropped. It reaches files that no other
        // test here opens.
        for (const auto& file : Assets::List(folder)) Assets::Load(folder + file);
    }

    Names milestones, castles;
    for (const auto& milestone : Rows<MilestoneConfig>()) milestones.insert(milestone.ID());
    for (const auto& castle : Rows<CastleConfig>()) castles.insert(castle.ID());
    // Runs both ways: a castle may not list an unknown milestone, and each milestone must belong
    // to some castle.
    ExpectSame(Mentioned().InData("milestoneIds"), milestones);

    const auto tutorials = ToNames(GlobalConstants::Tutorial::AllID());
    for (const auto& [feature, trigger] : Rows<GameUnlockableConfig>()) {
        using enum GameUnlockableTriggerType;
        // The type of the trigger decides which table its id points into. The types not named here
        // are left unchecked.
        if (trigger.type == OnDefeatBoss) ExpectAmong({trigger.id}, castles, "is no castle");
        if (trigger.type == CompleteTutorial) ExpectAmong({trigger.id}, tutorials, "is no tutorial");
        if (feature.type == GameUnlockableFeatureType::Tutorial) {
            ExpectAmong({feature.valueString}, tutorials, "is no tutorial");
        }
    }
}

}  // namespace
