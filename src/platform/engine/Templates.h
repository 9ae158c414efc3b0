#pragma once
// Object templates from assets/Templates/*.json. Each file is an object of template name -> tree:
//   { "name": "Road_1", "tag": "RoadStart", "layer": 0, "active": true,
//     "position": [x, y, z], "rotation": [x, y, z] (degrees), "scale": [x, y, z] or s,
//     "components": [ { "type": "BoxCollider", "enabled": true, ...fields } ],
//     "children": [ { ...tree... }, { "template": "OtherName", "name": "Gun", "position": [...] } ] }
// A child with "template" builds that template there (its own keys override name, tag, layer, active
// and transform). Fields are read after the whole tree is built, so they may name objects by path;
// Awake and OnEnable run after every field is read.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace hl {

class GameObject;
class Transform;

class Templates {
  public:
    using Json = nlohmann::ordered_json;

    // Loads every template file under the assets folder (once; again after Clear).
    static void LoadAll();
    // Adds the templates of one JSON text, as if it were the file `label`; false on a parse error.
    static bool AddFromText(const std::string& label, const std::string& text);
    static void Clear();
    static bool Has(const std::string& name);
    static std::vector<std::string> Names();
    static const Json* Find(const std::string& name);
    // The file a template came from ("Templates/UI.json"); "" for a name that is no template.
    static std::string FileOf(const std::string& name);

    // Builds a template under `parent` (world root when null). With activate false the root stays
    // inactive (pools activate on spawn); otherwise it takes the template's "active".
    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr,
                                   bool activate = true);

    // Problems logged while loading and building templates since start-up (content validation).
    static int ProblemCount();
};

}  // namespace hl
