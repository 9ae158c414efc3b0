/*
 * Keeps a process-wide library of parsed template trees and turns a tree into live objects in two
 * passes. Lookups load the files on first use. Instantiate walks a tree with Build, which goes
 * through BuildTree for a node that names another template; this creates the objects and
 * components and queues a load for each component. When the whole tree stands, the queue is
 * replayed so components read their fields, and only then is the root parented and activated.
 * Content errors are logged and counted, and the bad entry is skipped while the rest goes on.
 */
#include "platform/engine/Templates.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonReader.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SafeFile.h"

#include <map>

namespace hl {
namespace {

struct TemplateEntry {
    Templates::Json tree;
    std::string file;
};

struct Library {
    std::map<std::string, TemplateEntry> templates;
    bool loaded = false;
    // Survives Clear, so the count covers every load since start-up.
    int problems = 0;
};

// Built on first call, so it is ready whenever the first lookup happens.
Library& Lib() {
    static Library lib;
    return lib;
}

// Every content error raised here goes through this, which keeps the counter and the error log in
// step; the correction at the end of Instantiate relies on that.
template <typename... Args>
void Problem(fmt::format_string<Args...> f, Args&&... args) {
    ++Lib().problems;
    Log::Error(f, std::forward<Args>(args)...);
}

// The keys a tree node may have. Any other key is reported, but the node is still built.
const std::vector<std::string> kNodeKeys = {"name",     "tag",   "layer",      "active",   "position",
                                            "rotation", "scale", "components", "children", "template"};

// A component waiting for its fields. The node points into the library's own tree, so the library
// must not be cleared before the queue has been replayed.
struct PendingLoad {
    Component* component;
    const Templates::Json* node;
    std::string context;
    GameObject* owner;
};

// State shared by the whole recursion of one Instantiate call. The file is that of the tree being
// built at the moment, root is the first object created, and depth counts nested templates.
struct BuildContext {
    std::string file;
    GameObject* root = nullptr;
    std::vector<PendingLoad> loads;
    int depth = 0;
};

// A single number fills all three axes, so 2 gives (2, 2, 2); two numbers leave z at 0, so [4, 5]
// gives (4, 5, 0). On failure out is left untouched.
bool ReadVec3(const Templates::Json& v, glm::vec3& out) {
    if (v.is_number()) {
        out = glm::vec3(v.get<float>());
        return true;
    }
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
    for (auto& e : v)
        if (!e.is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
    return true;
}

// Applies name, tag, layer and transform of a node; `active` is handled by the caller.
void ApplyNode(const Templates::Json& node, GameObject* go, const std::string& where,
               const std::string& file) {
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (std::find(kNodeKeys.begin(), kNodeKeys.end(), it.key()) == kNodeKeys.end())
            Problem("{}: {}: unknown key '{}'", file, where, it.key());
    }
    if (auto it = node.find("name"); it != node.end()) {
        if (it->is_string())
            go->name = it->get<std::string>();
        else
            Problem("{}: {}: 'name' must be a string", file, where);
    }
    if (auto it = node.find("tag"); it != node.end()) {
        if (it->is_string())
            go->tag = it->get<std::string>();
        else
            Problem("{}: {}: 'tag' must be a string", file, where);
    }
    // 31 is accepted; 32, -1 and 7.0 are reported and the object keeps the layer it had.
    if (auto it = node.find("layer"); it != node.end()) {
        if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < 32)
            go->layer = it->get<int>();
        else
            Problem("{}: {}: 'layer' must be an integer 0..31", file, where);
    }
    glm::vec3 v;
    if (auto it = node.find("position"); it != node.end()) {
        if (ReadVec3(*it, v))
            go->transform()->SetLocalPosition(v);
        else
            Problem("{}: {}: 'position' must be [x, y, z]", file, where);
    }
    if (auto it = node.find("rotation"); it != node.end()) {
        if (ReadVec3(*it, v))
            go->transform()->SetLocalEulerAngles(v);
        else
            Problem("{}: {}: 'rotation' must be [x, y, z] in degrees", file, where);
    }
    if (auto it = node.find("scale"); it != node.end()) {
        if (ReadVec3(*it, v))
            go->transform()->SetLocalScale(v);
        else
            Problem("{}: {}: 'scale' must be [x, y, z] or a number", file, where);
    }
}

// Declared early because Build and BuildTree call each other.
GameObject* Build(const Templates::Json& node, Transform* parent, BuildContext& ctx, const std::string& path);

GameObject* BuildTree(const std::string& name, Transform* parent, BuildContext& ctx,
                      const std::string& path) {
    const TemplateEntry* e = nullptr;
    auto& t = Lib().templates;
    if (auto it = t.find(name); it != t.end()) e = &it->second;
    if (!e) {
        Problem("{}: {}: unknown template '{}'", ctx.file, path, name);
        return nullptr;
    }
    // The outermost template is built without passing here, so 16 nested levels are allowed below
    // it and the 17th is refused. This is what ends the recursion of a template that contains
    // itself.
    if (++ctx.depth > 16) {
        Problem("{}: {}: templates nest too deeply (a template that contains itself?)", ctx.file, path);
        --ctx.depth;
        return nullptr;
    }
    // Messages about the nested tree must name its own file and path; the caller's file is put
    // back because the caller still has its own keys and children to report on.
    std::string outerFile = ctx.file;
    ctx.file = e->file;
    GameObject* go = Build(e->tree, parent, ctx, name);
    ctx.file = outerFile;
    --ctx.depth;
    return go;
}

GameObject* Build(const Templates::Json& node, Transform* parent, BuildContext& ctx,
                  const std::string& path) {
    if (!node.is_object()) {
        Problem("{}: {}: an object must be a JSON object", ctx.file, path);
        return nullptr;
    }
    // A node naming a template gets that template's finished object and then applies its own keys,
    // components and children on top. If the nested template fails, this node is dropped with
    // everything under it.
    GameObject* go = nullptr;
    if (auto it = node.find("template"); it != node.end()) {
        if (!it->is_string()) {
            Problem("{}: {}: 'template' must be a template name", ctx.file, path);
            return nullptr;
        }
        go = BuildTree(it->get<std::string>(), parent, ctx, path);
        if (!go) return nullptr;
    } else {
        go = GameObject::Create("GameObject", parent);
        // Only the first object created becomes the root, even when the outermost node is itself a
        // reference to another template.
        if (!ctx.root) {
            ctx.root = go;
            go->SetActive(false);  // nothing wakes before every field is read
        }
    }
    std::string where = path;
    ApplyNode(node, go, where, ctx.file);
    // The root is left out because activating it here would wake components before their fields
    // are read; Instantiate decides its state at the end.
    if (auto it = node.find("active"); it != node.end() && go != ctx.root) {
        if (it->is_boolean())
            go->SetActive(it->get<bool>());
        else
            Problem("{}: {}: 'active' must be true or false", ctx.file, where);
    }
    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) {
            Problem("{}: {}: 'components' must be an array", ctx.file, where);
        } else {
            for (auto& c : *it) {
                auto type = c.find("type");
                if (!c.is_object() || type == c.end() || !type->is_string()) {
                    Problem("{}: {}: a component needs a \"type\"", ctx.file, where);
                    continue;
                }
                std::string typeName = type->get<std::string>();
                Component* comp = go->AddComponent(typeName);
                if (!comp) {
                    Problem("{}: {}: unknown component type '{}'", ctx.file, where, typeName);
                    continue;
                }
                // Loads run in this order: a nested template's components first, then the node's
                // own, then those of its children.
                ctx.loads.push_back({comp, &c, ctx.file + ": " + where + " [" + typeName + "]", go});
            }
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            Problem("{}: {}: 'children' must be an array", ctx.file, where);
        } else {
            for (auto& child : *it) {
                std::string childName =
                    child.is_object() && child.contains("name") && child["name"].is_string()
                        ? child["name"].get<std::string>()
                        : "?";
                // The result is ignored, so a child that fails does not stop its siblings. The
                // path grows on the way down, as in "Road_1/Gun".
                Build(child, go->transform(), ctx, where + "/" + childName);
            }
        }
    }
    return go;
}

}  // namespace

// A broken text adds nothing. A name already taken is reported and keeps its first definition,
// while the other names in the text are still added and the result is true.
bool Templates::AddFromText(const std::string& label, const std::string& text) {
    std::string why;
    auto parsed = JsonReader::Parse<Json>(text, &why);
    if (!parsed) {
        Problem("{}: broken JSON: {}", label, why);
        return false;
    }
    Json& doc = *parsed;
    if (!doc.is_object()) {
        Problem("{}: expected an object of template name -> object tree", label);
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (Lib().templates.count(it.key())) {
            Problem("{}: template '{}' is already defined in {}", label, it.key(),
                    Lib().templates[it.key()].file);
            continue;
        }
        Lib().templates[it.key()] = TemplateEntry{it.value(), label};
    }
    return true;
}

void Templates::LoadAll() {
    if (Lib().loaded) return;
    // Set before reading, so files that fail are not tried again until Clear.
    Lib().loaded = true;
    for (auto& path : Resources::List("Templates", ".json")) {
        auto text = SafeFile::ReadAll(path);
        std::string label = "Templates/" + path.filename().string();
        if (!text) {
            Problem("{}: cannot read the file", label);
            continue;
        }
        AddFromText(label, *text);
    }
}

// The next lookup reads the files again. Pointers obtained from Find are invalid afterwards.
void Templates::Clear() {
    Lib().templates.clear();
    Lib().loaded = false;
}

bool Templates::Has(const std::string& name) {
    LoadAll();
    return Lib().templates.count(name) > 0;
}

// The pointer stays valid while other templates are added, since map entries do not move.
const Templates::Json* Templates::Find(const std::string& name) {
    LoadAll();
    auto it = Lib().templates.find(name);
    return it == Lib().templates.end() ? nullptr : &it->second.tree;
}

std::string Templates::FileOf(const std::string& name) {
    LoadAll();
    auto it = Lib().templates.find(name);
    return it == Lib().templates.end() ? std::string() : it->second.file;
}

// Names come out sorted, because the map is ordered by key.
std::vector<std::string> Templates::Names() {
    LoadAll();
    std::vector<std::string> out;
    for (auto& [k, v] : Lib().templates)
        out.push_back(k);
    return out;
}

int Templates::ProblemCount() {
    return Lib().problems;
}

GameObject* Templates::Instantiate(const std::string& name, Transform* parent, bool activate) {
    LoadAll();
    auto it = Lib().templates.find(name);
    if (it == Lib().templates.end()) {
        Problem("unknown template '{}'", name);
        return nullptr;
    }
    BuildContext ctx;
    ctx.file = it->second.file;
    // Build the root detached so it does not wake under an active parent, then move it in place.
    GameObject* root = Build(it->second.tree, nullptr, ctx, name);
    if (!root) return nullptr;
    // A bad field value is logged by the component that reads it; each such line is a content problem too
    // (a template a component builds while loading counts its own).
    const int errorsBefore = Log::ErrorCount();
    // Problem raises both counts, so its lines must not be counted twice. If loading logs 3 errors
    // and 1 came through Problem, 3 - 1 = 2 is added to the 1 already counted, giving 3.
    const int problemsBefore = Lib().problems;
    // Runs after the whole tree exists, so a field can refer to an object built later than its
    // component.
    for (auto& load : ctx.loads) {
        Fields f(*load.node, load.context, load.owner, root);
        load.component->Load(f);
        bool enabled = true;
        if (f.Get("enabled", enabled) && !enabled) load.component->SetEnabled(false);
    }
    Lib().problems += (Log::ErrorCount() - errorsBefore) - (Lib().problems - problemsBefore);
    // Passing false keeps the local values, so the template's position is taken relative to the
    // new parent.
    if (parent) root->transform()->SetParent(parent, false);
    // Only the outermost tree's own key counts here; without a boolean there the root is treated
    // as active.
    bool active = true;
    if (auto a = it->second.tree.find("active"); a != it->second.tree.end() && a->is_boolean())
        active = a->get<bool>();
    if (activate && active) root->SetActive(true);
    return root;
}

}  // namespace hl
